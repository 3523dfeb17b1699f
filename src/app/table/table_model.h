// A table as a spreadsheet holds it: a grid of rows and columns, cells that may span several of
// each (merged cells), a cell's text as lines, its alignment, the sides drawn as borders, its
// font. The export builds one from a drawing; the HTML clipboard format is written from one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/table/cell_line_list.h"

namespace app {

// kGeneral: none given, as a spreadsheet's default alignment shows a value (numbers right, the
// rest left); a drawing always gives one of the others.
enum class CellAlign { kLeft, kCentre, kRight, kGeneral };

struct TableCell {
  std::size_t row = 0, column = 0;  // the top-left position it sits at
  std::size_t row_span = 1, column_span = 1;
  CellLines lines;  // top to bottom; none for an empty cell
  CellAlign align = CellAlign::kLeft;
  // The sides along which lines are drawn.
  bool border_top = false, border_bottom = false, border_left = false, border_right = false;
  std::u16string font;  // the font's name as drawn; empty when the text named none
  bool italic = false;
  friend bool operator==(const TableCell&, const TableCell&) = default;
};

// A cell a pasted range's model may leave out: empty and of one position (a merged empty area
// is drawn as one cell, so it stays).
inline bool DrawsNothing(const TableCell& c) {
  return c.lines.empty() && c.row_span == 1 && c.column_span == 1;
}

struct TableModel {
  std::size_t rows = 0, columns = 0;
  // Row by row, left to right by top-left position; a position a merged cell covers has no
  // cell of its own. The export's models (and the HTML builder's input) give every other
  // position exactly one, empty ones included; a model of a pasted range, read from its text or
  // its HTML, leaves empty positions out (but in the rows its preview shows, tsv/tsv_reader.h,
  // html/html_reader.h; a merged empty area stays one cell), and the drawing's layout takes a
  // position no cell covers as an empty cell.
  std::vector<TableCell> cells;
  friend bool operator==(const TableModel&, const TableModel&) = default;
};

}  // namespace app
