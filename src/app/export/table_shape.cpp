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

// Grid cells joined across open segments. Indices are row * columns + column.
class Regions {
 public:
  explicit Regions(std::size_t cells) : parent_(cells) {
    std::iota(parent_.begin(), parent_.end(), std::uint32_t{0});
  }
  std::uint32_t Find(std::uint32_t a) {
    while (parent_[a] != a) {
      parent_[a] = parent_[parent_[a]];
      a = parent_[a];
    }
    return a;
  }
  void Join(std::uint32_t a, std::uint32_t b) {
    a = Find(a);
    b = Find(b);
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);
  }

 private:
  std::vector<std::uint32_t> parent_;
};

// A rectangle of grid cells that is one table cell; `anchor` is its top-left grid cell.
struct Block {
  std::uint32_t anchor;
  std::uint32_t rows, columns;
};

// The rectangle of grid cells each grid cell belongs to: its region's bounding box when the
// region fills it, else the cell alone (an L-shaped region reads as the single cells the text
// export shows).
std::vector<Block> BlocksOf(const GridLines& grid, const DrawnSegments& drawn) {
  const std::size_t rows = grid.RowCount(), columns = grid.ColumnCount();
  Regions regions(rows * columns);
  for (std::size_t r = 0; r < rows; ++r) {
    const double height = grid.ys[r] - grid.ys[r + 1];
    for (std::size_t c = 0; c < columns; ++c) {
      const auto i = static_cast<std::uint32_t>(r * columns + c);
      if (c + 1 < columns && !DrawnSegments::Drawn(drawn.BesideRow(c + 1, r), height)) {
        regions.Join(i, i + 1);
      }
      if (r + 1 < rows &&
          !DrawnSegments::Drawn(drawn.AcrossColumn(r + 1, c), grid.xs[c + 1] - grid.xs[c])) {
        regions.Join(i, static_cast<std::uint32_t>(i + columns));
      }
    }
  }
  // The root of a region is its smallest index, so its row is the region's top row.
  struct Box {
    std::uint32_t bottom = 0, left = UINT32_MAX, right = 0, count = 0;
  };
  std::vector<Box> boxes(rows * columns);
  std::vector<std::uint32_t> root(rows * columns);
  for (std::uint32_t i = 0; i < root.size(); ++i) {
    root[i] = regions.Find(i);
    Box& b = boxes[root[i]];
    const auto r = static_cast<std::uint32_t>(i / columns),
               c = static_cast<std::uint32_t>(i % columns);
    b.bottom = std::max(b.bottom, r);
    b.left = std::min(b.left, c);
    b.right = std::max(b.right, c);
    ++b.count;
  }
  std::vector<Block> blocks(rows * columns);
  for (std::uint32_t i = 0; i < root.size(); ++i) {
    const Box& b = boxes[root[i]];
    const std::uint32_t top = root[i] / static_cast<std::uint32_t>(columns);
    const std::uint32_t height = b.bottom - top + 1, width = b.right - b.left + 1;
    if (b.count == height * width) {
      blocks[i] = {static_cast<std::uint32_t>(top * columns + b.left), height, width};
    } else {
      blocks[i] = {i, 1, 1};
    }
  }
  return blocks;
}

// Whether lines cover at least half of a block's side, the outer frame included.
void MarkBorders(const GridLines& grid, const DrawnSegments& drawn, std::size_t top,
                 std::size_t left, const Block& block, TableCell& cell) {
  const std::size_t bottom = top + block.rows, right = left + block.columns;
  double top_drawn = 0, bottom_drawn = 0, left_drawn = 0, right_drawn = 0;
  for (std::size_t c = left; c < right; ++c) {
    top_drawn += drawn.AcrossColumn(top, c);
    bottom_drawn += drawn.AcrossColumn(bottom, c);
  }
  for (std::size_t r = top; r < bottom; ++r) {
    left_drawn += drawn.BesideRow(left, r);
    right_drawn += drawn.BesideRow(right, r);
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
  const std::vector<Block> blocks = BlocksOf(grid, drawn);

  // The texts of each block, grouped by its anchor (counting sort).
  std::vector<std::uint32_t> first(rows * columns + 1, 0);
  for (const PlacedText& p : placed) {
    ++first[blocks[static_cast<std::size_t>(p.row) * columns + static_cast<std::size_t>(p.column)]
                .anchor +
            1];
  }
  std::partial_sum(first.begin(), first.end(), first.begin());
  std::vector<std::int32_t> members(placed.size());
  {
    std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
    for (const PlacedText& p : placed) {
      const std::size_t i =
          static_cast<std::size_t>(p.row) * columns + static_cast<std::size_t>(p.column);
      members[next[blocks[i].anchor]++] = p.load_index;
    }
  }

  CellTextReader reader(texts, layer_group_scales);
  for (std::size_t r = 0; r < rows; ++r) {
    if (kept_before[r + 1] == kept_before[r]) continue;
    for (std::size_t c = 0; c < columns; ++c) {
      const Block& block = blocks[r * columns + c];
      const std::size_t top = block.anchor / columns, left = block.anchor % columns;
      // A block sits at its first kept row and its left column.
      if (c != left || kept_before[top] != kept_before[r]) continue;
      TableCell& cell = model.cells.emplace_back();
      cell.row = kept_before[r];
      cell.column = c;
      cell.row_span = kept_before[top + block.rows] - kept_before[top];
      cell.column_span = block.columns;
      const std::span<const std::int32_t> texts_in(members.data() + first[block.anchor],
                                                   first[block.anchor + 1] - first[block.anchor]);
      reader.Read(texts_in, grid.xs[left], grid.xs[left + block.columns], cell);
      MarkBorders(grid, drawn, top, left, block, cell);
    }
  }
  return model;
}

}  // namespace app
