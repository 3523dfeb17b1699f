#include "app/export/table_shape.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "app/export/cell_texts.h"
#include "app/export/drawn_segments.h"
#include "app/export/table_grid.h"

namespace app {
namespace {

// Grid cells joined across open segments, by size; a root holds minus its region's size, so a
// cell never joined stays -1. Indices are row * columns + column.
class Regions {
 public:
  explicit Regions(std::size_t cells) : parent_(cells, -1) {}
  std::int32_t Find(std::int32_t a) {
    std::int32_t root = a;
    while (parent_[static_cast<std::size_t>(root)] >= 0)
      root = parent_[static_cast<std::size_t>(root)];
    while (a != root) {
      const std::int32_t next = parent_[static_cast<std::size_t>(a)];
      parent_[static_cast<std::size_t>(a)] = root;
      a = next;
    }
    return root;
  }
  void Join(std::int32_t a, std::int32_t b) {
    a = Find(a);
    b = Find(b);
    if (a == b) return;
    if (parent_[static_cast<std::size_t>(a)] > parent_[static_cast<std::size_t>(b)])
      std::swap(a, b);
    parent_[static_cast<std::size_t>(a)] += parent_[static_cast<std::size_t>(b)];
    parent_[static_cast<std::size_t>(b)] = a;
  }
  bool Alone(std::int32_t root) const { return parent_[static_cast<std::size_t>(root)] == -1; }

 private:
  std::vector<std::int32_t> parent_;
};

// A rectangle of grid cells that is one table cell.
struct Block {
  std::uint32_t top, left, rows, columns;
};

// Most grid cells are table cells of their own; the few in merged blocks name theirs.
class Blocks {
 public:
  static constexpr std::uint32_t kAlone = UINT32_MAX;

  Blocks(const GridLines& grid, const DrawnSegments& drawn);

  Block At(std::uint32_t row, std::uint32_t column) const {
    const std::uint32_t m = merged_of_[static_cast<std::size_t>(row) * columns_ + column];
    return m == kAlone ? Block{row, column, 1, 1} : merged_[m];
  }

 private:
  std::size_t columns_;
  std::vector<std::uint32_t> merged_of_;  // per grid cell: index into merged_, or kAlone
  std::vector<Block> merged_;
};

// A region's bounding box is its block when the region fills it; any other region (an L shape)
// leaves its cells alone, as the text export shows them.
Blocks::Blocks(const GridLines& grid, const DrawnSegments& drawn)
    : columns_(grid.ColumnCount()), merged_of_(grid.RowCount() * columns_, kAlone) {
  const std::size_t rows = grid.RowCount();
  Regions regions(rows * columns_);
  bool any_open = false;
  for (std::size_t r = 0; r < rows; ++r) {
    const double height = grid.ys[r] - grid.ys[r + 1];
    for (std::size_t c = 0; c < columns_; ++c) {
      const auto i = static_cast<std::int32_t>(r * columns_ + c);
      if (c + 1 < columns_ && !DrawnSegments::Drawn(drawn.BesideRow(r, c + 1), height)) {
        regions.Join(i, i + 1);
        any_open = true;
      }
      if (r + 1 < rows &&
          !DrawnSegments::Drawn(drawn.AcrossColumn(r + 1, c), grid.xs[c + 1] - grid.xs[c])) {
        regions.Join(i, static_cast<std::int32_t>(i + static_cast<std::int32_t>(columns_)));
        any_open = true;
      }
    }
  }
  if (!any_open) return;
  // Bounding boxes and sizes; the root's own entry names its box while they are gathered.
  struct Box {
    std::uint32_t top = UINT32_MAX, bottom = 0, left = UINT32_MAX, right = 0, count = 0;
  };
  std::vector<Box> boxes;
  for (std::uint32_t r = 0, i = 0; r < rows; ++r) {
    for (std::uint32_t c = 0; c < columns_; ++c, ++i) {
      const std::int32_t root = regions.Find(static_cast<std::int32_t>(i));
      if (regions.Alone(root)) continue;
      std::uint32_t& box = merged_of_[static_cast<std::size_t>(root)];
      if (box == kAlone) {
        box = static_cast<std::uint32_t>(boxes.size());
        boxes.emplace_back();
      }
      merged_of_[i] = box;
      Box& b = boxes[box];
      b.top = std::min(b.top, r);
      b.bottom = std::max(b.bottom, r);
      b.left = std::min(b.left, c);
      b.right = std::max(b.right, c);
      ++b.count;
    }
  }
  std::vector<bool> filled(boxes.size());
  merged_.reserve(boxes.size());
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    const Box& b = boxes[k];
    const std::uint32_t height = b.bottom - b.top + 1, width = b.right - b.left + 1;
    filled[k] = b.count == height * width;
    merged_.push_back({b.top, b.left, height, width});
  }
  for (std::uint32_t& m : merged_of_) {
    if (m != kAlone && !filled[m]) m = kAlone;
  }
}

// Whether lines cover at least half of a block's side, the outer frame included.
void MarkBorders(const GridLines& grid, const DrawnSegments& drawn, const Block& block,
                 TableCell& cell) {
  const std::size_t top = block.top, left = block.left;
  const std::size_t bottom = top + block.rows, right = left + block.columns;
  double top_drawn = 0, bottom_drawn = 0, left_drawn = 0, right_drawn = 0;
  for (std::size_t c = left; c < right; ++c) {
    top_drawn += drawn.AcrossColumn(top, c);
    bottom_drawn += drawn.AcrossColumn(bottom, c);
  }
  for (std::size_t r = top; r < bottom; ++r) {
    left_drawn += drawn.BesideRow(r, left);
    right_drawn += drawn.BesideRow(r, right);
  }
  const double width = grid.xs[right] - grid.xs[left];
  const double height = grid.ys[top] - grid.ys[bottom];
  cell.border_top = DrawnSegments::Drawn(top_drawn, width);
  cell.border_bottom = DrawnSegments::Drawn(bottom_drawn, width);
  cell.border_left = DrawnSegments::Drawn(left_drawn, height);
  cell.border_right = DrawnSegments::Drawn(right_drawn, height);
}

}  // namespace

TableModel AnalyseTableShape(std::span<const TJwwEntLine> lines, std::span<const TJwwEntText> texts,
                             const std::array<double, 16>& layer_group_scales) {
  const GridLines grid = FindGridLines(lines);
  // Load order is all the cells need; the text export's sort by cell is not.
  const std::vector<PlacedText> placed = PlaceTexts(grid, texts);
  TableModel model;
  if (placed.empty()) return model;
  const std::size_t rows = grid.RowCount(), columns = grid.ColumnCount();

  // kept_before[r]: the kept rows above grid row r, i.e. the table row grid row r becomes.
  std::vector<std::uint32_t> kept_before(rows + 1, 0);
  {
    std::vector<bool> kept(rows, false);
    for (const PlacedText& p : placed) kept[static_cast<std::size_t>(p.row)] = true;
    for (std::size_t r = 0; r < rows; ++r) kept_before[r + 1] = kept_before[r] + (kept[r] ? 1 : 0);
  }
  model.rows = kept_before[rows];
  model.columns = columns;

  const DrawnSegments drawn(grid, lines);
  const Blocks blocks(grid, drawn);

  // The texts of each block in load order, grouped by its top-left grid cell (counting sort):
  // block a's texts end up at members[a == 0 ? 0 : bound[a - 1], bound[a]).
  auto anchor = [&blocks, columns](const PlacedText& p) {
    const Block b =
        blocks.At(static_cast<std::uint32_t>(p.row), static_cast<std::uint32_t>(p.column));
    return static_cast<std::size_t>(b.top) * columns + b.left;
  };
  std::vector<std::uint32_t> bound(rows * columns + 1, 0);
  for (const PlacedText& p : placed) ++bound[anchor(p) + 1];
  std::partial_sum(bound.begin(), bound.end(), bound.begin());
  std::vector<std::int32_t> members(placed.size());
  for (const PlacedText& p : placed) members[bound[anchor(p)]++] = p.load_index;

  // A table holds one cell per position at most; growing the vector would move every cell again.
  model.cells.reserve(model.rows * columns);
  CellTextReader reader(texts, layer_group_scales);
  for (std::size_t r = 0; r < rows; ++r) {
    if (kept_before[r + 1] == kept_before[r]) continue;
    for (std::size_t c = 0; c < columns; ++c) {
      const Block block = blocks.At(static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(c));
      // A block sits at its first kept row and its left column.
      if (c != block.left || kept_before[block.top] != kept_before[r]) continue;
      TableCell& cell = model.cells.emplace_back();
      cell.row = kept_before[r];
      cell.column = c;
      cell.row_span = kept_before[block.top + block.rows] - kept_before[block.top];
      cell.column_span = block.columns;
      const std::size_t at = static_cast<std::size_t>(block.top) * columns + c;
      const std::size_t begin = at == 0 ? 0 : bound[at - 1];
      const std::span<const std::int32_t> texts_in(members.data() + begin, bound[at] - begin);
      reader.Read(texts_in, grid.xs[c], grid.xs[c + block.columns], cell);
      MarkBorders(grid, drawn, block, cell);
    }
  }
  return model;
}

}  // namespace app
