#include "app/export/drawn_segments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace app {
namespace {

// One drawn line along a kept coordinate: from lo to hi along that grid line.
struct Extent {
  std::uint32_t grid_line;
  double lo, hi;
};

// The kept coordinate nearest to v; `kept` is sorted as `before` orders it.
template <typename Before>
std::size_t Nearest(const std::vector<double>& kept, double v, Before before) {
  const auto it = std::lower_bound(kept.begin(), kept.end(), v, before);
  if (it == kept.begin()) return 0;
  const std::size_t i = static_cast<std::size_t>(it - kept.begin());
  if (it == kept.end()) return i - 1;
  return std::fabs(kept[i - 1] - v) <= std::fabs(kept[i] - v) ? i - 1 : i;
}

// Hands store(g, p, length) the drawn length of grid line g between bounds[p] and
// bounds[p + 1] (bounds ascending) for every grid line that has lines; the others stay zero.
// Sorting puts each grid line's extents together by start, so their union comes out as
// disjoint runs and one sweep along the bounds clips them.
template <typename Store>
void Cover(std::vector<Extent>& extents, const std::vector<double>& bounds, Store store) {
  const std::size_t pieces = bounds.size() < 2 ? 0 : bounds.size() - 1;
  if (pieces == 0) return;
  std::sort(extents.begin(), extents.end(), [](const Extent& a, const Extent& b) {
    if (a.grid_line != b.grid_line) return a.grid_line < b.grid_line;
    return a.lo < b.lo;
  });
  std::vector<std::pair<double, double>> runs;
  std::size_t i = 0;
  while (i < extents.size()) {
    const std::uint32_t g = extents[i].grid_line;
    runs.clear();
    for (; i < extents.size() && extents[i].grid_line == g; ++i) {
      if (!runs.empty() && extents[i].lo <= runs.back().second) {
        runs.back().second = std::max(runs.back().second, extents[i].hi);
      } else {
        runs.emplace_back(extents[i].lo, extents[i].hi);
      }
    }
    std::size_t first = 0;
    for (std::size_t p = 0; p < pieces; ++p) {
      const double a = bounds[p];
      const double b = bounds[p + 1];
      while (first < runs.size() && runs[first].second <= a) ++first;
      double length = 0;
      for (std::size_t k = first; k < runs.size() && runs[k].first < b; ++k) {
        length += std::min(runs[k].second, b) - std::max(runs[k].first, a);
      }
      store(g, p, length);
    }
  }
}

}  // namespace

DrawnSegments::DrawnSegments(const GridLines& grid, std::span<const TJwwEntLine> lines)
    : rows_(grid.RowCount()), columns_(grid.ColumnCount()) {
  std::vector<Extent> across;
  std::vector<Extent> beside;
  for (const TJwwEntLine& line : lines) {
    if (IsGridHorizontal(line) && !grid.ys.empty()) {
      const auto g = static_cast<std::uint32_t>(Nearest(grid.ys, line.y1, std::greater<>()));
      across.push_back({g, std::min(line.x1, line.x2), std::max(line.x1, line.x2)});
    } else if (IsGridVertical(line) && !grid.xs.empty()) {
      const auto g = static_cast<std::uint32_t>(Nearest(grid.xs, line.x1, std::less<>()));
      beside.push_back({g, std::min(line.y1, line.y2), std::max(line.y1, line.y2)});
    }
  }
  across_.assign(grid.ys.size() * columns_, 0.0);
  Cover(across, grid.xs, [this](std::size_t g, std::size_t p, double length) {
    across_[g * columns_ + p] = length;
  });
  // Rows run top to bottom, so along a column line they are the ascending pieces reversed.
  const std::vector<double> ys_ascending(grid.ys.rbegin(), grid.ys.rend());
  column_lines_ = grid.xs.size();
  beside_.assign(rows_ * column_lines_, 0.0);
  Cover(beside, ys_ascending, [this](std::size_t g, std::size_t p, double length) {
    beside_[(rows_ - 1 - p) * column_lines_ + g] = length;
  });
}

}  // namespace app
