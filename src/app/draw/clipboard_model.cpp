/*
 * Fills a rectangular model row by row from rows of uneven length.
 */
#include "app/draw/clipboard_model.h"

namespace app {

TableModel ModelFromClipboardTable(const ClipboardTable& table) {
  TableModel model;
  model.rows = table.rows.size();
  model.columns = table.columns;
  model.cells.reserve(model.rows * model.columns);
  for (std::size_t r = 0; r < model.rows; ++r) {
    const auto& row = table.rows[r];
    for (std::size_t c = 0; c < model.columns; ++c) {
      TableCell& cell = model.cells.emplace_back();
      cell.row = r;
      cell.column = c;
      cell.align = CellAlign::kGeneral;
      // In a table of 3 columns, a row of 2 fields leaves its third cell without lines.
      if (c < row.size()) cell.lines = row[c];
    }
  }
  return model;
}

}  // namespace app
