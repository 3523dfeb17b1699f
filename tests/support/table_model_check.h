// Table models written compactly for the tests: cells built in one call, each cell that holds
// text or spans several positions in A1 notation, and the check that the cells tile the grid.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/table/table_model.h"
#include "unicode/utf8.h"

namespace testsupport {

// A cell at `row`, `column` spanning `rows` x `columns` positions; One: a 1 x 1 cell; Model: the
// grid and its cells.
inline app::TableCell Cell(std::size_t row, std::size_t column, std::size_t rows,
                           std::size_t columns, std::vector<std::u16string> lines,
                           app::CellAlign align = app::CellAlign::kGeneral) {
  app::TableCell c;
  c.row = row;
  c.column = column;
  c.row_span = rows;
  c.column_span = columns;
  c.lines = std::move(lines);
  c.align = align;
  return c;
}
inline app::TableCell One(std::size_t row, std::size_t column, std::vector<std::u16string> lines,
                          app::CellAlign align = app::CellAlign::kGeneral) {
  return Cell(row, column, 1, 1, std::move(lines), align);
}
inline app::TableModel Model(std::size_t rows, std::size_t columns,
                             std::vector<app::TableCell> cells) {
  return {rows, columns, std::move(cells)};
}

inline std::string A1(std::size_t row, std::size_t column) {
  std::string letters;
  for (std::size_t c = column + 1; c > 0; c = (c - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  }
  return letters + std::to_string(row + 1);
}

// "B9:C13/c=text|second line": range, alignment when not general (/l, /c, /r), lines joined
// by '|'. Empty single cells are left out.
inline std::vector<std::string> Describe(const app::TableModel& m) {
  std::vector<std::string> out;
  for (const app::TableCell& c : m.cells) {
    if (app::DrawsNothing(c)) continue;
    std::string s = A1(c.row, c.column);
    if (c.row_span > 1 || c.column_span > 1) {
      s += ':' + A1(c.row + c.row_span - 1, c.column + c.column_span - 1);
    }
    if (c.align == app::CellAlign::kLeft) s += "/l";
    if (c.align == app::CellAlign::kCentre) s += "/c";
    if (c.align == app::CellAlign::kRight) s += "/r";
    s += '=';
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      if (i) s += '|';
      s += unicode::EncodeUtf8(c.lines[i]);
    }
    out.push_back(s);
  }
  return out;
}

// Empty when the cells are in row order, left to right, inside the grid, and cover every
// position exactly once; otherwise what is wrong. With `dense_rows`, a reader's sparse model:
// only the positions of the first `dense_rows` rows must be covered, and past them no cell is
// an empty single one.
inline std::string TilingError(const app::TableModel& m,
                               std::size_t dense_rows = static_cast<std::size_t>(-1)) {
  std::vector<int> cover(m.rows * m.columns, 0);
  std::size_t last_row = 0, last_column = 0;
  for (std::size_t i = 0; i < m.cells.size(); ++i) {
    const app::TableCell& c = m.cells[i];
    if (c.row_span == 0 || c.column_span == 0)
      return "a cell spans nothing at " + A1(c.row, c.column);
    if (c.row + c.row_span > m.rows || c.column + c.column_span > m.columns) {
      return "a cell reaches outside the grid at " + A1(c.row, c.column);
    }
    if (i > 0 && (c.row < last_row || (c.row == last_row && c.column <= last_column))) {
      return "cells out of order at " + A1(c.row, c.column);
    }
    if (c.row >= dense_rows && app::DrawsNothing(c))
      return "an empty single cell past the dense rows at " + A1(c.row, c.column);
    last_row = c.row;
    last_column = c.column;
    for (std::size_t r = c.row; r < c.row + c.row_span; ++r) {
      for (std::size_t k = c.column; k < c.column + c.column_span; ++k) {
        if (++cover[r * m.columns + k] > 1) return "covered twice: " + A1(r, k);
      }
    }
  }
  for (std::size_t p = 0; p < cover.size() && p / m.columns < dense_rows; ++p) {
    if (cover[p] == 0) return "not covered: " + A1(p / m.columns, p % m.columns);
  }
  return "";
}

}  // namespace testsupport

namespace app {

// So a failing comparison shows the cell rather than its bytes.
inline void PrintTo(const TableCell& c, std::ostream* os) {
  *os << testsupport::A1(c.row, c.column) << " span " << c.row_span << "x" << c.column_span
      << " align " << static_cast<int>(c.align) << " lines";
  for (const std::u16string& line : c.lines) *os << " [" << unicode::EncodeUtf8(line) << "]";
}

}  // namespace app
