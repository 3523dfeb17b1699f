#include "app/draw/area_grid.h"

#include <algorithm>
#include <limits>

namespace app {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

}  // namespace

AreaGrid::AreaGrid(const TableModel& table)
    : rows_(table.rows), columns_(table.columns), owner_(rows_ * columns_, kNone) {
  // First the model's cells by index, then every position by its area in reading order: the
  // model's own order need not be trusted.
  std::vector<GridArea> placed;
  for (const TableCell& cell : table.cells) {
    if (cell.row >= rows_ || cell.column >= columns_) continue;
    GridArea a{cell.row, cell.column, std::clamp<std::size_t>(cell.row_span, 1, rows_ - cell.row),
               std::clamp<std::size_t>(cell.column_span, 1, columns_ - cell.column), &cell};
    auto free = [&](const GridArea& g) {
      for (std::size_t r = g.top; r < g.top + g.rows; ++r) {
        for (std::size_t c = g.left; c < g.left + g.columns; ++c) {
          if (owner_[r * columns_ + c] != kNone) return false;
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
  std::vector<std::uint32_t> renumbered(placed.size(), kNone);
  areas_.reserve(rows_ * columns_);
  for (std::size_t r = 0; r < rows_; ++r) {
    for (std::size_t c = 0; c < columns_; ++c) {
      std::uint32_t& owner = owner_[r * columns_ + c];
      if (owner == kNone) {
        owner = static_cast<std::uint32_t>(areas_.size());
        areas_.push_back({r, c, 1, 1, nullptr});
        continue;
      }
      if (renumbered[owner] == kNone) {
        renumbered[owner] = static_cast<std::uint32_t>(areas_.size());
        areas_.push_back(placed[owner]);
      }
      owner = renumbered[owner];
    }
  }
}

}  // namespace app
