// The table model of pasted text seen as the rows of fields it was read from, for the tests
// that write those rows by hand or generate them, and the model with a cell at every field.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/table/table_model.h"
#include "support/table_model_check.h"

namespace testsupport {

using Lines = std::vector<std::u16string>;  // a field's lines; none for an empty field
using FieldRows = std::vector<std::vector<Lines>>;

// Each row up to its last cell, a position without a cell an empty field. For the rows the
// reader gives every field a cell (the first kPreviewRows), that is the row as copied.
inline FieldRows RowsOf(const app::TableModel& m) {
  FieldRows rows(m.rows);
  for (const app::TableCell& cell : m.cells) {
    std::vector<Lines>& row = rows.at(cell.row);
    if (row.size() <= cell.column) row.resize(cell.column + 1);
    row[cell.column] = cell.lines.ToVector();
  }
  return rows;
}

// Every row `m.columns` fields long.
inline FieldRows GridOf(const app::TableModel& m) {
  FieldRows rows = RowsOf(m);
  for (std::vector<Lines>& row : rows) row.resize(std::max(row.size(), m.columns));
  return rows;
}

// A cell at every field, alignment kGeneral; as many columns as the longest row has fields.
inline app::TableModel DenseModel(const FieldRows& rows) {
  app::TableModel m;
  m.rows = rows.size();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    m.columns = std::max(m.columns, rows[r].size());
    for (std::size_t c = 0; c < rows[r].size(); ++c) m.cells.push_back(One(r, c, rows[r][c]));
  }
  return m;
}

}  // namespace testsupport
