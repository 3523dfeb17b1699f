/*
 * Builds a lookup from grid position to covering cell out of a model whose cells may be disordered
 * or overlapping. Cells claim positions in model order, then the indices are rewritten to reading
 * order. The areas point into the model's cells, so the model must outlive the grid.
 */
#include "app/draw/area_grid.h"

#include <algorithm>
#include <numeric>

namespace app {

AreaGrid::AreaGrid(const TableModel& table)
    : rows_(table.rows), columns_(table.columns), owner_(rows_ * columns_, kNoArea) {
  // First the model's cells by index, then renumbered in reading order of their top-left
  // positions: the model's own order need not be trusted.
  std::vector<GridArea> placed;
  placed.reserve(table.cells.size());
  for (const TableCell& cell : table.cells) {
    if (cell.row >= rows_ || cell.column >= columns_) continue;
    // The check above guarantees upper bounds of at least 1. In a grid of 5 rows, a span of 4 from
    // row 3 is cut to 2.
    GridArea a{cell.row, cell.column, std::clamp<std::size_t>(cell.row_span, 1, rows_ - cell.row),
               std::clamp<std::size_t>(cell.column_span, 1, columns_ - cell.column), &cell};
    auto free = [&](const GridArea& g) {
      for (std::size_t r = g.top; r < g.top + g.rows; ++r) {
        for (std::size_t c = g.left; c < g.left + g.columns; ++c) {
          if (owner_[r * columns_ + c] != kNoArea) return false;
        }
      }
      return true;
    };
    if (!free(a)) {
      a.rows = a.columns = 1;
      if (!free(a)) continue;
    }
    const auto index = static_cast<std::uint32_t>(placed.size());
    placed.push_back(a);
    for (std::size_t r = a.top; r < a.top + a.rows; ++r) {
      std::fill_n(owner_.begin() + static_cast<std::ptrdiff_t>(r * columns_ + a.left), a.columns,
                  index);
    }
  }
  std::vector<std::uint32_t> order(placed.size());
  std::iota(order.begin(), order.end(), 0u);
  const auto before = [&](std::uint32_t x, std::uint32_t y) {
    const GridArea &p = placed[x], &q = placed[y];
    return p.top != q.top ? p.top < q.top : p.left < q.left;
  };
  std::sort(order.begin(), order.end(), before);
  std::vector<std::uint32_t> renumbered(placed.size());
  areas_.reserve(placed.size());
  for (const std::uint32_t i : order) {
    // order lists old indices by position, and renumbered maps old to new: with order 2, 0, 1, old
    // index 2 becomes 0.
    renumbered[i] = static_cast<std::uint32_t>(areas_.size());
    areas_.push_back(placed[i]);
  }
  for (std::uint32_t& owner : owner_) {
    if (owner != kNoArea) owner = renumbered[owner];
  }
}

}  // namespace app
