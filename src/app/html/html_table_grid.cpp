#include "app/html/html_table_grid.h"

#include <algorithm>
#include <iterator>

namespace app {

void HtmlTableGrid::StartRow(bool hidden) {
  ++source_rows_;
  row_hidden_ = hidden;
  cursor_ = 0;
  if (storing_) row_visible_.push_back(!hidden);
  if (!hidden) ++counts_.rows;
  CheckLimits();
}

void HtmlTableGrid::Place(GridCell& cell, std::size_t span) {
  const std::size_t row = source_rows_ - 1;
  std::size_t column = cursor_;
  std::size_t width = span;
  if (storing_) {
    while (column < covered_until_.size() && covered_until_[column] > row) ++column;
  }
  const bool declared_hidden = column < declared_hidden_.size() && declared_hidden_[column];
  if (cell.hidden && !declared_hidden) return;  // as browsers leave it out
  // A span wider than the range's declared columns is cut to them (Calc writes a merge's whole
  // width when the copy cuts it).
  if (column < declared_hidden_.size()) width = std::min(width, declared_hidden_.size() - column);
  if (storing_) {
    // Cut where a cell from a row above already stands.
    for (std::size_t k = 1; k < width; ++k) {
      const std::size_t c = column + k;
      if (c < covered_until_.size() && covered_until_[c] > row) {
        width = k;
        break;
      }
    }
  }
  cursor_ = column + width;
  counts_.columns = std::max(counts_.columns, cursor_);
  last_start_ = std::max(last_start_, column + 1);
  if (cell.hidden) return;  // its column goes with the <col> that hides it
  any_cell_ = true;
  if (cell.visible_lines > 0) {
    ++counts_.cells;
    counts_.texts += cell.visible_lines;
  }
  CheckLimits();
  if (!storing_) return;
  if (cell.row_span > 1) {
    if (covered_until_.size() < cursor_) covered_until_.resize(cursor_, 0);
    for (std::size_t c = column; c < cursor_; ++c) covered_until_[c] = row + cell.row_span;
  }
  // A cell that draws nothing is left out past the rows the preview shows (this row is the
  // last visible one counted): the layout takes a position no cell covers as an empty cell, and
  // a mostly empty range then costs no cell for each of its positions.
  const bool shown = counts_.rows <= kPreviewRows;
  if (!shown && cell.lines.empty() && cell.row_span == 1 && width == 1) return;
  TableCell out;
  out.row = row;
  out.column = column;
  out.row_span = cell.row_span;
  out.column_span = width;
  out.align = cell.align;
  out.lines = std::move(cell.lines);
  cells_.push_back(std::move(out));
}

void HtmlTableGrid::AddCell(GridCell cell) {
  if (!cell.ignore_colspan) {
    Place(cell, cell.column_span);
    return;
  }
  const std::size_t fillers = cell.column_span - 1;
  Place(cell, 1);
  for (std::size_t i = 0; i < fillers; ++i) {
    GridCell empty;
    empty.row_span = cell.row_span;
    Place(empty, 1);
  }
}

void HtmlTableGrid::EndRowGroup() {
  if (!storing_) return;
  for (std::size_t i = group_first_cell_; i < cells_.size(); ++i) {
    TableCell& c = cells_[i];
    c.row_span = std::min(c.row_span, source_rows_ - c.row);
  }
  for (std::size_t& until : covered_until_) until = std::min(until, source_rows_);
  group_first_cell_ = cells_.size();
}

void HtmlTableGrid::DeclareColumns(std::vector<bool> hidden) {
  if (source_rows_ == 0) declared_hidden_ = std::move(hidden);
}

void HtmlTableGrid::CheckLimits() {
  if (storing_ && PassesLimits(counts_)) {
    storing_ = false;
    cells_ = {};
    covered_until_ = {};
    row_visible_ = {};
  }
}

TableStatus HtmlTableGrid::Status() const {
  const TableStatus status = StatusOfCounts(counts_);
  // A blank range is a table too (a form to fill in), as long as it has a cell.
  if (status == TableStatus::kNoText && any_cell_) return TableStatus::kOk;
  return status;
}

void HtmlTableGrid::DropHiddenColumns(TableModel& model) {
  const std::size_t columns = model.columns;
  std::vector<std::size_t> shown_before(columns + 1, 0);
  for (std::size_t c = 0; c < columns; ++c) {
    const bool hidden = c < declared_hidden_.size() && declared_hidden_[c];
    shown_before[c + 1] = shown_before[c] + (hidden ? 0 : 1);
  }
  if (shown_before[columns] == columns) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    TableCell& c = cells_[i];
    const std::size_t first = shown_before[c.column];
    const std::size_t span = shown_before[c.column + c.column_span] - first;
    if (span == 0) {
      const auto visible = static_cast<std::size_t>(
          std::count_if(c.lines.begin(), c.lines.end(),
                        [](const std::u16string& l) { return HasVisibleText(l); }));
      if (visible > 0) --counts_.cells;
      counts_.texts -= visible;
      continue;
    }
    c.column = first;
    c.column_span = span;
    if (kept != i) cells_[kept] = std::move(c);
    ++kept;
  }
  cells_.resize(kept);
  model.columns = shown_before[columns];
}

TableModel HtmlTableGrid::TakeModel() {
  TableModel model;
  if (Status() != TableStatus::kOk) return model;
  // Source rows to visible rows; spans end at the last row, as browsers end them.
  std::vector<std::size_t> visible_before(source_rows_ + 1, 0);
  for (std::size_t r = 0; r < source_rows_; ++r) {
    visible_before[r + 1] = visible_before[r] + (row_visible_[r] ? 1 : 0);
  }
  model.rows = counts_.rows;
  // The range's width: its declared columns, else the last column a cell starts in.
  model.columns =
      declared_hidden_.empty() ? last_start_ : std::max(declared_hidden_.size(), last_start_);
  for (TableCell& c : cells_) {
    const std::size_t last = std::min(c.row + c.row_span, source_rows_);
    c.row_span = visible_before[last] - visible_before[c.row];
    c.row = visible_before[c.row];
    c.column_span = std::min(c.column_span, model.columns - c.column);
  }
  DropHiddenColumns(model);
  counts_.columns = model.columns;
  // Cells are in row order and, within a row, left to right. Past the rows the preview shows
  // only a cell that draws something stays: a span cut short (by a row group, hidden rows or
  // columns) may have left a kept one a single empty position.
  const std::size_t shown = std::min(model.rows, kPreviewRows);
  const auto past_and_blank = [shown](const TableCell& c) {
    return c.row >= shown && DrawsNothing(c);
  };
  cells_.erase(std::remove_if(cells_.begin(), cells_.end(), past_and_blank), cells_.end());
  // In the rows the preview shows, the gaps between the cells become empty cells, so that those
  // rows show as copied.
  std::vector<bool> covered(shown * model.columns, false);
  for (const TableCell& c : cells_) {
    if (c.row >= shown) break;
    for (std::size_t r = c.row; r < std::min(c.row + c.row_span, shown); ++r) {
      std::fill_n(covered.begin() + static_cast<std::ptrdiff_t>(r * model.columns + c.column),
                  c.column_span, true);
    }
  }
  const auto gaps = static_cast<std::size_t>(std::count(covered.begin(), covered.end(), false));
  if (gaps == 0) {  // a spreadsheet's range: the cells are the model as they stand
    model.cells = std::move(cells_);
    cells_ = {};
    return model;
  }
  model.cells.reserve(cells_.size() + gaps);
  std::size_t next = 0;
  for (std::size_t r = 0; r < shown; ++r) {
    for (std::size_t col = 0; col < model.columns; ++col) {
      if (next < cells_.size() && cells_[next].row == r && cells_[next].column == col) {
        model.cells.push_back(std::move(cells_[next++]));
      } else if (!covered[r * model.columns + col]) {
        TableCell empty;
        empty.row = r;
        empty.column = col;
        empty.align = CellAlign::kGeneral;
        model.cells.push_back(std::move(empty));
      }
    }
  }
  std::move(cells_.begin() + static_cast<std::ptrdiff_t>(next), cells_.end(),
            std::back_inserter(model.cells));
  cells_ = {};
  return model;
}

}  // namespace app
