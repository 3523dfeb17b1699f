// Random tables with merged cells that tile the grid, for the property tests and fuzz targets:
// row by row, each free position starts a cell. The free run to its right is free in every row
// below as well (a cell from above reaching into it would have taken this row too), so any width
// up to that run and any height up to the rows left keeps the tiling.
#pragma once

#include <cstddef>
#include <vector>

#include "app/table/table_model.h"

namespace testsupport {

// `make(row, column, widest, tallest)` gives the cell starting at (row, column), its spans at
// most `widest` columns and `tallest` rows; its position is set here. Cells in reading order.
template <class Make>
std::vector<app::TableCell> TileGrid(std::size_t rows, std::size_t columns, Make make) {
  std::vector<std::vector<bool>> taken(rows, std::vector<bool>(columns, false));
  std::vector<app::TableCell> cells;
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::size_t c = 0; c < columns; ++c) {
      if (taken[r][c]) continue;
      std::size_t run = 0;
      while (c + run < columns && !taken[r][c + run]) ++run;
      app::TableCell cell = make(r, c, run, rows - r);
      cell.row = r;
      cell.column = c;
      for (std::size_t y = r; y < r + cell.row_span; ++y) {
        for (std::size_t x = c; x < c + cell.column_span; ++x) taken[y][x] = true;
      }
      cells.push_back(std::move(cell));
    }
  }
  return cells;
}

}  // namespace testsupport
