// The clipboard HTML reader on arbitrary bytes: it never fails, its status follows its counts,
// the counts keep the limits, and an accepted table's cells lie on its grid in row order with
// the counted cells and lines, no position covered twice: every position of the rows the
// preview shows covered, past them only cells that draw something (the model is sparse).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/html/html_reader.h"
#include "app/tsv/tsv_reader.h"
#include "fuzz_check.h"
#include "table_status_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const app::ParsedHtmlTable p = app::ParseClipboardHtml(bytes);
  fuzz_table::CheckStatus(p, true);
  if (p.status != app::TableStatus::kOk) {
    FUZZ_CHECK(p.table.cells.empty() && p.table.rows == 0, "a refused table keeps cells");
    return 0;
  }
  const app::TableModel& t = p.table;
  FUZZ_CHECK(t.rows == p.rows && t.columns == p.columns, "counts differ from the table");
  FUZZ_CHECK(t.rows >= 1 && t.rows <= app::kMaxTableRows, "row count out of range");
  FUZZ_CHECK(t.columns >= 1 && t.columns <= app::kMaxTableColumns, "column count out of range");
  std::vector<std::uint8_t> cover(t.rows * t.columns, 0);
  std::size_t cells = 0, texts = 0;
  for (std::size_t i = 0; i < t.cells.size(); ++i) {
    const app::TableCell& c = t.cells[i];
    FUZZ_CHECK(c.row_span >= 1 && c.column_span >= 1, "a cell spanning nothing");
    FUZZ_CHECK(c.row + c.row_span <= t.rows && c.column + c.column_span <= t.columns,
               "a cell reaching outside the grid");
    if (i > 0) {
      const app::TableCell& b = t.cells[i - 1];
      FUZZ_CHECK(b.row < c.row || (b.row == c.row && b.column < c.column), "cells out of order");
    }
    for (std::size_t r = c.row; r < c.row + c.row_span; ++r) {
      for (std::size_t k = c.column; k < c.column + c.column_span; ++k) {
        FUZZ_CHECK(++cover[r * t.columns + k] == 1, "a position covered twice");
      }
    }
    std::size_t visible = 0;
    for (const std::u16string& line : c.lines) visible += app::HasVisibleText(line) ? 1 : 0;
    FUZZ_CHECK(c.lines.empty() == (visible == 0), "a cell of blank lines kept its lines");
    FUZZ_CHECK(c.row < app::kPreviewRows || !app::DrawsNothing(c),
               "an empty single cell past the preview's rows");
    texts += visible;
    cells += visible > 0 ? 1 : 0;
  }
  const std::size_t shown = std::min(t.rows, app::kPreviewRows) * t.columns;
  for (std::size_t i = 0; i < shown; ++i) {
    FUZZ_CHECK(cover[i] == 1, "a position of the preview's rows no cell covers");
  }
  FUZZ_CHECK(cells == p.cells && texts == p.texts, "cells or lines counted wrong");
  FUZZ_CHECK(cells <= app::kMaxTableCells && texts <= app::kMaxTableTexts,
             "a table over the cell or line limit was accepted");
  return 0;
}
