#include "app/tsv/tsv_model.h"

namespace app {
namespace {

// A field the layout draws exactly as a position without a cell: no visible text, and no more
// than the one line every row has room for.
bool DrawsAsNothing(const CellLines& lines) {
  return lines.size() <= 1 && (lines.empty() || !HasVisibleText(lines.front()));
}

}  // namespace

TableModel ModelFromClipboardTable(const ClipboardTable& table) {
  TableModel model;
  model.rows = table.rows.size();
  model.columns = table.columns;
  std::size_t filled = 0;
  for (const auto& row : table.rows) {
    for (const auto& lines : row) filled += DrawsAsNothing(lines) ? 0 : 1;
  }
  model.cells.reserve(filled);
  for (std::size_t r = 0; r < model.rows; ++r) {
    const auto& row = table.rows[r];
    for (std::size_t c = 0; c < row.size() && c < model.columns; ++c) {
      if (DrawsAsNothing(row[c])) continue;
      TableCell& cell = model.cells.emplace_back();
      cell.row = r;
      cell.column = c;
      cell.align = CellAlign::kGeneral;
      cell.lines = row[c];
    }
  }
  return model;
}

}  // namespace app
