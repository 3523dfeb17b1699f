// Cells joined where nothing divides them: grid cells whose shared side is not divided (lines
// cover less than half of it) form a region; a rectangular region is one merged cell, any other
// region leaves its cells single.
#pragma once

#include <cstdint>
#include <vector>

#include "app/export/drawn_segments.h"
#include "app/export/table_grid.h"

namespace app {

struct CellBlock {
  std::uint32_t top, left, rows, columns;
};

class MergedBlocks {
 public:
  // O(rows x columns).
  MergedBlocks(const GridLines& grid, const DrawnSegments& dividers);
  CellBlock At(std::uint32_t row, std::uint32_t column) const;

 private:
  std::size_t columns_;
  std::vector<std::uint32_t> block_of_;  // per grid cell: index into blocks_, or kAlone
  std::vector<CellBlock> blocks_;
  static constexpr std::uint32_t kAlone = UINT32_MAX;
};

}  // namespace app
