// The cells of an HTML table placed on its grid as browsers place them: each at the first free
// column of its row, spans reaching down into later rows, a span that would overlap an earlier
// cell cut short. Counts the range against the text reader's limits as it goes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/table/table_model.h"
#include "app/table/table_status.h"

namespace app {

struct GridCell {
  // As written, already clamped to the limits; kMaxTableRows for rowspan=0, which reaches the
  // end of the row group.
  std::size_t row_span = 1, column_span = 1;
  // Styled display:none: it takes no column, except one a <col> hides (Excel hides a column's
  // <col> and each of its cells), and is not drawn.
  bool hidden = false;
  // Excel's overflow run: the cell takes one column, the others it names become empty cells.
  bool ignore_colspan = false;
  CellAlign align = CellAlign::kGeneral;
  std::vector<std::u16string> lines;  // none for an empty cell
  std::size_t visible_lines = 0;
};

class HtmlTableGrid {
 public:
  // A <tr>; a hidden row's cells are never added, but rows spanned from above still cover it.
  void StartRow(bool hidden);
  bool RowHidden() const { return row_hidden_; }
  // Whether cells are still stored: once a limit is passed the rest is only counted.
  bool Storing() const { return storing_; }
  // A cell of the current row (StartRow must have been called).
  void AddCell(GridCell cell);
  // The end of a row group (<thead>, <tbody>, <tfoot>): no cell spans down past it.
  void EndRowGroup();
  // The columns <col> and <colgroup> give, before the first row: whether each is hidden. No
  // span reaches past them; without them, none reaches past the last column a cell starts in.
  void DeclareColumns(std::vector<bool> hidden);

  TableStatus Status() const;
  TableCounts Counts() const { return counts_; }
  // The table when the status is kOk: no grid position covered twice. In the first
  // kPreviewRows rows every position is covered, by an empty cell where the rows left a gap;
  // past them only the cells that draw something: a visible line, or a merge.
  TableModel TakeModel();

 private:
  void Place(GridCell& cell, std::size_t span);
  void CheckLimits();
  void DropHiddenColumns(TableModel& model);

  TableCounts counts_;
  bool storing_ = true;
  bool row_hidden_ = false;
  std::size_t source_rows_ = 0;  // <tr>s so far, hidden ones too
  std::size_t cursor_ = 0;       // the next column to try in the current row
  // For each column, the first source row no longer covered by a cell from a row above; tracked
  // only while storing, which bounds the work by the grid's size.
  std::vector<std::size_t> covered_until_;
  std::vector<bool> row_visible_;      // by source row
  std::vector<TableCell> cells_;       // rows as source rows until TakeModel
  std::size_t group_first_cell_ = 0;   // the first cell of the current row group
  std::vector<bool> declared_hidden_;  // by declared column
  std::size_t last_start_ = 0;         // 1 + the last column a cell starts in
  bool any_cell_ = false;              // a <td> or <th> that shows, blank or not
};

}  // namespace app
