#include "app/export/table_grid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>

#include "myfunc/myfunc.h"

namespace app {
namespace {

// The distinct grid coordinates of one direction. A line adds its coordinate unless some kept
// coordinate lies within the merge distance; which one does not matter, so an ordered set
// answers the question with its two neighbours of the new value: |k - v|, computed in doubles,
// only grows as k moves away from v on either side (rounding is monotone), so if any kept k is
// close enough, the nearest kept value on that side is too. Kept values therefore never change
// with the order of the check, and the result is the same as comparing against all of them.
class GridCoordinates {
 public:
  void Offer(double v) {
    auto above = kept_.lower_bound(v);
    if (above != kept_.end() && std::fabs(*above - v) <= kGridMergeDistance) return;
    if (above != kept_.begin() && std::fabs(*std::prev(above) - v) <= kGridMergeDistance) return;
    kept_.insert(above, v);
  }
  // Kept values differ by more than the merge distance, so sorting them has no ties.
  std::vector<double> Ascending() const { return {kept_.begin(), kept_.end()}; }
  std::vector<double> Descending() const { return {kept_.rbegin(), kept_.rend()}; }

 private:
  std::set<double> kept_;
};

// How many leading elements of `v` satisfy `pred` (v is partitioned by it): what
// std::partition_point finds, without a branch per step. Every text is looked up among the rows
// and among the columns, and a plain binary search mispredicts half of its branches.
template <typename Pred>
std::size_t PrefixLength(const std::vector<double>& v, Pred pred) {
  std::size_t n = v.size();
  if (n == 0) return 0;
  const double* base = v.data();
  // The answer stays within [base, base + n].
  while (n > 1) {
    const std::size_t half = n / 2;
    base = pred(base[half]) ? base + half : base;
    n -= half;
  }
  return static_cast<std::size_t>(base - v.data()) + (pred(*base) ? 1 : 0);
}

// Column c spans [left[c], left[c+1]) with left[c] = x of vertical line c minus epsilon: a
// point on an inner line belongs to the column on its right, one on the rightmost line to none.
class Columns {
 public:
  explicit Columns(const std::vector<double>& xs) {
    left_.reserve(xs.size());
    for (double x : xs) left_.push_back(x - kGridEpsilon);
  }
  // The column holding x, or -1. The bounds never decrease, so the half-open bands are
  // disjoint and the last bound not above x names the only candidate.
  std::ptrdiff_t Find(double x) const {
    const auto end = PrefixLength(left_, [x](double b) { return b <= x; });
    const std::ptrdiff_t c = static_cast<std::ptrdiff_t>(end) - 1;
    if (c < 0 || c + 1 >= static_cast<std::ptrdiff_t>(left_.size())) return -1;
    return x < left_[c + 1] ? c : -1;
  }

 private:
  std::vector<double> left_;
};

// Row r spans [y of line r+1 minus epsilon, y of line r plus epsilon], lines from top to bottom.
// Both bounds fall with r, so the rows holding y are a run: those whose lower bound is not above
// y form a suffix, those whose upper bound is not below y a prefix. The first row of the suffix
// is the first row holding y, if any holds it: a point on an inner line goes to the row above.
class Rows {
 public:
  explicit Rows(const std::vector<double>& ys_descending) {
    for (std::size_t r = 0; r + 1 < ys_descending.size(); ++r) {
      low_.push_back(ys_descending[r + 1] - kGridEpsilon);
      high_.push_back(ys_descending[r] + kGridEpsilon);
    }
  }
  std::ptrdiff_t Find(double y) const {
    const auto r = static_cast<std::ptrdiff_t>(PrefixLength(low_, [y](double b) { return b > y; }));
    if (r >= static_cast<std::ptrdiff_t>(low_.size())) return -1;
    return (low_[r] <= y && y <= high_[r]) ? r : -1;
  }

 private:
  std::vector<double> low_;
  std::vector<double> high_;
};

}  // namespace

bool IsGridHorizontal(const TJwwEntLine& line) {
  return std::fabs(line.y2 - line.y1) < kGridEpsilon && std::fabs(line.x2 - line.x1) > kGridEpsilon;
}

bool IsGridVertical(const TJwwEntLine& line) {
  return std::fabs(line.x2 - line.x1) < kGridEpsilon && std::fabs(line.y2 - line.y1) > kGridEpsilon;
}

GridLines FindGridLines(std::span<const TJwwEntLine> lines) {
  GridCoordinates horizontal;
  GridCoordinates vertical;
  for (const TJwwEntLine& line : lines) {
    if (IsGridHorizontal(line)) {
      horizontal.Offer(line.y1);
    } else if (IsGridVertical(line)) {
      vertical.Offer(line.x1);
    }
  }
  return {vertical.Ascending(), horizontal.Descending()};
}

std::vector<PlacedText> PlaceTexts(const GridLines& grid, std::span<const TJwwEntText> texts) {
  const Columns columns(grid.xs);
  const Rows rows(grid.ys);
  std::vector<PlacedText> placed;
  placed.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const TJwwEntText& text = texts[i];
    // A blank text is skipped; TxtHasVisible tests it without building the stripped copy.
    if (!TxtHasVisible(text.st)) continue;
    const std::ptrdiff_t c = columns.Find(text.x1);
    if (c < 0) continue;
    const std::ptrdiff_t r = rows.Find(text.y1);
    if (r < 0) continue;
    placed.push_back(
        {static_cast<std::int32_t>(r), static_cast<std::int32_t>(c), static_cast<std::int32_t>(i)});
  }
  return placed;
}

void SortByCell(std::vector<PlacedText>& placed) {
  std::sort(placed.begin(), placed.end(), [](const PlacedText& a, const PlacedText& b) {
    if (a.row != b.row) return a.row < b.row;
    if (a.column != b.column) return a.column < b.column;
    return a.load_index < b.load_index;
  });
}

}  // namespace app
