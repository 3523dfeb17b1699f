// The clipboard-table parser on arbitrary UTF-16 text (the input's bytes in pairs): it never
// fails, keeps its limits and reports the counts that decided, reads a table written back the
// way a spreadsheet copies it (and the way Tolvik's export writes it) as the same table, and the
// table lays out and draws into a file that loads again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/draw/table_draw.h"
#include "app/tsv/tsv_reader.h"
#include "fuzz_check.h"
#include "jwwgaibu/jwwgaibu.h"
#include "memory_file.h"
#include "table_status_check.h"

namespace {

// Every cell quoted, `""` for a quote, its lines joined by CR LF; every row ends with CR LF.
// `export_form`: every cell followed by a TAB, as Tolvik's export writes.
std::u16string Written(const app::ClipboardTable& t, bool export_form) {
  std::u16string out;
  for (const auto& row : t.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c && !export_form) out += u'\t';
      out += u'"';
      for (std::size_t i = 0; i < row[c].size(); ++i) {
        if (i) out += u"\r\n";
        for (char16_t ch : row[c][i])
          out += ch == u'"' ? std::u16string(u"\"\"") : std::u16string(1, ch);
      }
      out += u'"';
      if (export_form) out += u'\t';
    }
    out += u"\r\n";
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string text(size / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  const app::ParsedTable p = app::ParseClipboardTable(text);
  fuzz_table::CheckStatus(p);
  if (p.status != app::TableStatus::kOk) {
    FUZZ_CHECK(p.table.rows.empty() && p.table.columns == 0, "a refused table keeps rows");
    return 0;
  }
  const app::ClipboardTable& t = p.table;
  FUZZ_CHECK(!t.rows.empty() && t.rows.size() <= app::kMaxTableRows, "row count out of range");
  FUZZ_CHECK(t.columns >= 1 && t.columns <= app::kMaxTableColumns, "column count out of range");
  FUZZ_CHECK(p.rows == t.rows.size() && p.columns == t.columns, "counts differ from the table");
  std::size_t widest = 0, cells = 0, texts = 0;
  for (const auto& row : t.rows) {
    FUZZ_CHECK(!row.empty(), "a row without cells");
    widest = row.size() > widest ? row.size() : widest;
    for (const app::CellLines& cell : row) {
      FUZZ_CHECK(!(cell.size() == 1 && cell[0].empty()), "an empty field kept an empty line");
      std::size_t visible = 0;
      for (const std::u16string& line : cell) {
        FUZZ_CHECK(line.find_first_of(u"\r\n") == std::u16string::npos, "a break inside a line");
        FUZZ_CHECK(line.find(u'\t') == std::u16string::npos, "a TAB inside a cell");
        FUZZ_CHECK(line.find(u'\0') == std::u16string::npos, "a NUL inside a line");
        visible += app::HasVisibleText(line) ? 1 : 0;
      }
      texts += visible;
      cells += visible > 0 ? 1 : 0;
    }
  }
  FUZZ_CHECK(widest == t.columns, "columns is not the longest row");
  FUZZ_CHECK(cells == p.cells && texts == p.texts, "cells or lines counted wrong");
  FUZZ_CHECK(cells > 0, "a table with nothing to draw was accepted");
  FUZZ_CHECK(cells <= app::kMaxTableCells && texts <= app::kMaxTableTexts,
             "a table over the cell or line limit was accepted");

  // No cell holds a TAB, so every table has a quoted form.
  for (bool export_form : {false, true}) {
    const app::ParsedTable again = app::ParseClipboardTable(Written(t, export_form));
    FUZZ_CHECK(again.status == app::TableStatus::kOk && again.table.rows == t.rows &&
                   again.table.columns == t.columns,
               "the table written as a spreadsheet copies it reads back differently");
  }

  // Drawn and saved in memory, the commands load back with one text per visible line.
  fuzz::MemoryFiles files;
  files.Put(
      fuzz::kExchangePath,
      "hq\r\nhs 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50\r\nhcw 2 2 2 2 2 2 2 2 2 2\r\n"
      "hch 2 2 2 2 2 2 2 2 2 2\r\nhcd 0 0 0 0 0 0 0 0 0 0\r\nhp1 10 20\r\ncn1\r\n#\r\n");
  TJGdata jg;
  jg.OpenTempFile(fuzz::kExchangePath);
  jg.S_Init();
  const app::TableLayout layout = app::LayOutTable(t, app::LayoutOptionsFor(jg, {}));
  FUZZ_CHECK(layout.row_lines.size() == t.rows.size() + 1, "a row line missing");
  FUZZ_CHECK(layout.column_lines.size() >= t.columns + 1, "a column line missing");
  app::QueueTableDrawing(jg, layout, app::kTextTypeCurrent);
  FUZZ_CHECK(jg.SaveTempFile(fuzz::kSavedPath), "saving into memory failed");
  TJGdata back;
  back.OpenTempFile(fuzz::kSavedPath);
  FUZZ_CHECK(static_cast<std::size_t>(back.EntTextN) == layout.texts.size(),
             "a drawn text did not load back");
  return 0;
}
