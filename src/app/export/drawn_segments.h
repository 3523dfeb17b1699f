// Which pieces of the grid are drawn. The grid's row and column lines cut each other into
// segments, one per cell side; a drawn line counts towards the kept coordinate nearest to it
// (as the grid snapped it), and a segment's drawn length is the union of those lines' extents
// clipped to it: line ends are not extended and overlapping lines count once.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "app/export/table_grid.h"

namespace app {

class DrawnSegments {
 public:
  // O(n log n + segments) for n lines.
  DrawnSegments(const GridLines& grid, std::span<const TJwwEntLine> lines);

  // The drawn length of row line i (0 = top) across column c, and of column line j (0 = left)
  // beside row r; both indexed row first, as the cells are visited.
  double AcrossColumn(std::size_t row_line, std::size_t column) const {
    return across_[row_line * columns_ + column];
  }
  double BesideRow(std::size_t row, std::size_t column_line) const {
    return beside_[row * column_lines_ + column_line];
  }

  // A piece of the grid reads as drawn when lines cover at least half of it.
  static bool Drawn(double drawn_length, double length) { return drawn_length >= 0.5 * length; }

 private:
  // Both stored by rows of the table, as the cells are visited.
  std::size_t rows_ = 0, columns_ = 0, column_lines_ = 0;
  std::vector<double> across_;  // row lines x columns
  std::vector<double> beside_;  // rows x column lines
};

}  // namespace app
