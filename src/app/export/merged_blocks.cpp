/*
 * Joins grid cells whose shared side is not drawn into regions, and keeps as a merged block each
 * region of two or more cells that fills its bounding rectangle. The constructor works in passes:
 * join neighbours, measure each region's box, number the blocks. At then only looks up the result,
 * giving a cell outside every block as its own 1 x 1.
 */
#include "app/export/merged_blocks.h"

#include <algorithm>
#include <numeric>

namespace app {
namespace {

class Regions {
 public:
  explicit Regions(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0u); }
  std::uint32_t Find(std::uint32_t a) {
    while (parent_[a] != a) a = parent_[a] = parent_[parent_[a]];
    return a;
  }
  void Join(std::uint32_t a, std::uint32_t b) {
    a = Find(a);
    b = Find(b);
    // The smaller root wins, so a root is the first cell of its region in row-major order; the
    // numbering pass relies on this.
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);
  }

 private:
  std::vector<std::uint32_t> parent_;
};

}  // namespace

MergedBlocks::MergedBlocks(const GridLines& grid, const DrawnSegments& dividers)
    : columns_(grid.ColumnCount()), block_of_(grid.RowCount() * grid.ColumnCount(), kAlone) {
  const std::size_t rows = grid.RowCount();
  Regions regions(rows * columns_);
  bool any_open = false;
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::size_t c = 0; c < columns_; ++c) {
      const auto i = static_cast<std::uint32_t>(r * columns_ + c);
      if (c + 1 < columns_ &&
          !DrawnSegments::Drawn(dividers.BesideRow(r, c + 1), grid.ys[r] - grid.ys[r + 1])) {
        regions.Join(i, i + 1);
        any_open = true;
      }
      if (r + 1 < rows &&
          !DrawnSegments::Drawn(dividers.AcrossColumn(r + 1, c), grid.xs[c + 1] - grid.xs[c])) {
        regions.Join(i, i + static_cast<std::uint32_t>(columns_));
        any_open = true;
      }
    }
  }
  if (!any_open) return;
  // Roots are the smallest index of their region, its top-left cell's row-major position.
  struct Box {
    std::uint32_t top = UINT32_MAX, bottom = 0, left = UINT32_MAX, right = 0, count = 0;
  };
  std::vector<Box> boxes(rows * columns_);
  for (std::uint32_t r = 0, i = 0; r < rows; ++r) {
    for (std::uint32_t c = 0; c < columns_; ++c, ++i) {
      Box& b = boxes[regions.Find(i)];
      b.top = std::min(b.top, r);
      b.bottom = std::max(b.bottom, r);
      b.left = std::min(b.left, c);
      b.right = std::max(b.right, c);
      ++b.count;
    }
  }
  for (std::uint32_t i = 0; i < rows * columns_; ++i) {
    const std::uint32_t root = regions.Find(i);
    const Box& b = boxes[root];
    if (b.count < 2) continue;
    const std::uint32_t h = b.bottom - b.top + 1, w = b.right - b.left + 1;
    // An L of three cells has a 2 x 2 box and 3 != 4, so its cells all stay kAlone.
    if (b.count != h * w) continue;
    // The root is reached before the rest of its region, so the block gets its number there and
    // the later cells copy it.
    if (block_of_[root] == kAlone) {
      block_of_[root] = static_cast<std::uint32_t>(blocks_.size());
      blocks_.push_back({b.top, b.left, h, w});
    }
    block_of_[i] = block_of_[root];
  }
}

CellBlock MergedBlocks::At(std::uint32_t row, std::uint32_t column) const {
  const std::uint32_t b = block_of_[static_cast<std::size_t>(row) * columns_ + column];
  return b == kAlone ? CellBlock{row, column, 1, 1} : blocks_[b];
}

}  // namespace app
