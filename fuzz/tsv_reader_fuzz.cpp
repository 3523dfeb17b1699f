// The clipboard-table parser on arbitrary UTF-16 text (the input's bytes in pairs): it never
// fails, keeps its limits and reports the counts that decided, reads a table written back the
// way a spreadsheet copies it (and the way Tolvik's export writes it) as the same table, and the
// table lays out and draws into a file that loads again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/draw/table_draw.h"
#include "app/tsv/tsv_reader.h"
#include "fuzz_check.h"
#include "jwwgaibu/jwwgaibu.h"
#include "memory_file.h"
#include "table_status_check.h"

namespace {

// Every position of the grid quoted (a position without a cell as `""`), `""` for a quote, a
// cell's lines joined by CR LF; every row ends with CR LF. `export_form`: every field followed
// by a TAB, as Tolvik's export writes.
std::u16string Written(const app::TableModel& t, bool export_form) {
  std::vector<const app::TableCell*> at(t.rows * t.columns, nullptr);
  for (const app::TableCell& cell : t.cells) at[cell.row * t.columns + cell.column] = &cell;
  std::u16string out;
  for (std::size_t r = 0; r < t.rows; ++r) {
    for (std::size_t c = 0; c < t.columns; ++c) {
      if (c && !export_form) out += u'\t';
      out += u'"';
      const app::TableCell* cell = at[r * t.columns + c];
      for (std::size_t i = 0; cell && i < cell->lines.size(); ++i) {
        if (i) out += u"\r\n";
        for (char16_t ch : cell->lines[i])
          out += ch == u'"' ? std::u16string(u"\"\"") : std::u16string(1, ch);
      }
      out += u'"';
      if (export_form) out += u'\t';
    }
    out += u"\r\n";
  }
  return out;
}

// The cells that hold a line: what any two readings of one range must agree on (an empty
// field has a cell only in the rows the preview shows).
std::vector<app::TableCell> WithLines(const app::TableModel& t) {
  std::vector<app::TableCell> out;
  for (const app::TableCell& cell : t.cells) {
    if (!cell.lines.empty()) out.push_back(cell);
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
  fuzz_table::CheckStatus(p, false);
  if (p.status != app::TableStatus::kOk) {
    FUZZ_CHECK(p.table == app::TableModel{}, "a refused table keeps cells");
    return 0;
  }
  const app::TableModel& t = p.table;
  FUZZ_CHECK(t.rows >= 1 && t.rows <= app::kMaxTableRows, "row count out of range");
  FUZZ_CHECK(t.columns >= 1 && t.columns <= app::kMaxTableColumns, "column count out of range");
  FUZZ_CHECK(p.rows == t.rows && p.columns == t.columns, "counts differ from the table");
  std::size_t cells = 0, texts = 0;
  std::vector<bool> row_has_cell(t.rows, false);
  for (std::size_t i = 0; i < t.cells.size(); ++i) {
    const app::TableCell& cell = t.cells[i];
    FUZZ_CHECK(cell.row < t.rows && cell.column < t.columns, "a cell outside the grid");
    FUZZ_CHECK(i == 0 || cell.row > t.cells[i - 1].row ||
                   (cell.row == t.cells[i - 1].row && cell.column > t.cells[i - 1].column),
               "cells out of order");
    FUZZ_CHECK(
        cell.row_span == 1 && cell.column_span == 1 && cell.align == app::CellAlign::kGeneral,
        "a pasted cell is merged or aligned");
    FUZZ_CHECK(!(cell.lines.size() == 1 && cell.lines[0].empty()),
               "an empty field kept an empty line");
    row_has_cell[cell.row] = true;
    std::size_t visible = 0;
    bool ideographic = false;
    for (const std::u16string& line : cell.lines) {
      FUZZ_CHECK(line.find_first_of(u"\r\n") == std::u16string::npos, "a break inside a line");
      FUZZ_CHECK(line.find(u'\t') == std::u16string::npos, "a TAB inside a cell");
      FUZZ_CHECK(line.find(u'\0') == std::u16string::npos, "a NUL inside a line");
      visible += app::HasVisibleText(line) ? 1 : 0;
      ideographic = ideographic || line.find(u'\u3000') != std::u16string::npos;
    }
    FUZZ_CHECK(cell.row < app::kPreviewRows || visible > 0 || cell.lines.size() > 1 || ideographic,
               "a field that draws nothing kept a cell past the preview's rows");
    texts += visible;
    cells += visible > 0 ? 1 : 0;
  }
  for (std::size_t r = 0; r < t.rows && r < app::kPreviewRows; ++r) {
    FUZZ_CHECK(row_has_cell[r], "a row the preview shows lost its fields");
  }
  FUZZ_CHECK(cells == p.cells && texts == p.texts, "cells or lines counted wrong");
  FUZZ_CHECK(cells > 0, "a table with nothing to draw was accepted");
  FUZZ_CHECK(cells <= app::kMaxTableCells && texts <= app::kMaxTableTexts,
             "a table over the cell or line limit was accepted");

  // No cell holds a TAB, so every table has a quoted form.
  for (bool export_form : {false, true}) {
    const app::ParsedTable again = app::ParseClipboardTable(Written(t, export_form));
    FUZZ_CHECK(again.status == app::TableStatus::kOk && again.table.rows == t.rows &&
                   again.table.columns == t.columns && WithLines(again.table) == WithLines(t),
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
  FUZZ_CHECK(layout.row_lines.size() == t.rows + 1, "a row line missing");
  FUZZ_CHECK(layout.column_lines.size() >= t.columns + 1, "a column line missing");
  app::QueueTableDrawing(jg, layout, app::kTextTypeCurrent);
  FUZZ_CHECK(jg.SaveTempFile(fuzz::kSavedPath), "saving into memory failed");
  TJGdata back;
  back.OpenTempFile(fuzz::kSavedPath);
  FUZZ_CHECK(static_cast<std::size_t>(back.EntTextN) == layout.texts.size(),
             "a drawn text did not load back");
  return 0;
}
