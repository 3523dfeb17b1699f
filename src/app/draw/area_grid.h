// A table model's cells on its grid, for the layout: which cell covers each position. A model
// read from elsewhere may be damaged, so cells reaching past the grid are cut to it, a cell
// overlapping an earlier one keeps only its top-left position (or nothing when that is taken
// too), and a position no cell covers counts as an empty cell of its own. Only the model's cells
// become areas: a range of mostly empty positions costs four bytes for each of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "app/table/table_model.h"

namespace app {

struct GridArea {
  std::size_t top = 0, left = 0, rows = 1, columns = 1;
  const TableCell* cell = nullptr;  // null for a position no cell covers
  bool Merged() const { return rows > 1 || columns > 1; }
};

class AreaGrid {
 public:
  static constexpr std::uint32_t kNoArea = std::numeric_limits<std::uint32_t>::max();

  explicit AreaGrid(const TableModel& table);

  // The areas of the model's cells, row by row, left to right by top-left position; the
  // positions no cell covers are not among them.
  const std::vector<GridArea>& Areas() const { return areas_; }
  // The index into Areas() of the area covering a position, or kNoArea.
  std::uint32_t IndexAt(std::size_t row, std::size_t column) const {
    return owner_[row * columns_ + column];
  }
  // The area covering a position; a 1 x 1 area without a cell where none does.
  GridArea At(std::size_t row, std::size_t column) const {
    const std::uint32_t index = IndexAt(row, column);
    return index == kNoArea ? GridArea{row, column, 1, 1, nullptr} : areas_[index];
  }

 private:
  std::size_t rows_ = 0, columns_ = 0;
  std::vector<std::uint32_t> owner_;  // per position: index into areas_, or kNoArea
  std::vector<GridArea> areas_;
};

}  // namespace app
