// A table model's cells on its grid, for the layout: which cell covers each position. A model
// read from elsewhere may be damaged, so cells reaching past the grid are cut to it, a cell
// overlapping an earlier one keeps only its top-left position (or nothing when that is taken
// too), and a position no cell covers counts as an empty cell of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/table_model.h"

namespace app {

struct GridArea {
  std::size_t top = 0, left = 0, rows = 1, columns = 1;
  const TableCell* cell = nullptr;  // null for a position no cell covers
  bool Merged() const { return rows > 1 || columns > 1; }
};

class AreaGrid {
 public:
  explicit AreaGrid(const TableModel& table);

  // Row by row, left to right by top-left position.
  const std::vector<GridArea>& Areas() const { return areas_; }
  std::size_t IndexAt(std::size_t row, std::size_t column) const {
    return owner_[row * columns_ + column];
  }
  const GridArea& At(std::size_t row, std::size_t column) const {
    return areas_[IndexAt(row, column)];
  }

 private:
  std::size_t rows_ = 0, columns_ = 0;
  std::vector<std::uint32_t> owner_;  // per position: index into areas_
  std::vector<GridArea> areas_;
};

}  // namespace app
