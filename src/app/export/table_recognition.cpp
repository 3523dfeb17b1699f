/*
 * Reads a drawn table into a TableModel: rules and text bodies give a grid, neighbouring cells
 * that nothing divides become blocks, and each block yields one cell with its texts, lines and
 * borders. The order of the steps is fixed, because the text height sets the scale, the scale
 * decides which rules count as one, and the grid built from them carries the later steps. Two sets
 * of lines are kept apart: the dividers decide which cells merge, while the drawn rules alone
 * decide which borders show.
 */
#include "app/export/table_recognition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "app/export/axis_pieces.h"
#include "app/export/cell_lines.h"
#include "app/export/cell_texts.h"
#include "app/export/drawn_segments.h"
#include "app/export/merged_blocks.h"
#include "app/export/rule_grid.h"
#include "app/export/table_rules.h"
#include "app/export/text_bodies.h"

namespace app {
namespace {

// Reorders the caller's vector, since nth_element only partly sorts it. An even count gives the
// upper of the two middle values: {1, 4, 2, 8} gives 4. An empty vector gives 0, which
// ScaleFromCells takes as no usable gap.
double Median(std::vector<double>& v) {
  if (v.empty()) return 0;
  auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
  std::nth_element(v.begin(), mid, v.end());
  return *mid;
}

// Without texts the cells give the scale: a quarter of the median distance between
// neighbouring line coordinates of one direction.
double ScaleFromCells(std::span<const AxisPiece> pieces) {
  std::vector<double> xs, ys, gaps;
  double extent = 0;
  for (const AxisPiece& p : pieces) {
    (p.vertical ? xs : ys).push_back(p.at);
    extent = std::max(extent, p.hi - p.lo);
  }
  for (auto* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    for (std::size_t i = 1; i < v->size(); ++i) {
      const double g = (*v)[i] - (*v)[i - 1];
      // Rules sharing a coordinate leave gaps of zero that would drag the median down. The
      // threshold follows the longest piece, so it suits a drawing of any size.
      if (g > 1e-9 * extent) gaps.push_back(g);
    }
  }
  const double m = Median(gaps);
  if (m > 0 && std::isfinite(m)) return 0.25 * m;
  // With no two distinct coordinates in either direction, one hundredth of the longest piece
  // stands in, and 0 when nothing has length.
  return extent > 0 && std::isfinite(extent) ? 0.01 * extent : 0;
}

// Index of the band holding v: bounds ascending, band i = [bounds[i], bounds[i+1]). `hint`, the
// band the previous text fell in, and the band after it are tried first: texts come row by row,
// left to right.
std::ptrdiff_t Band(const std::vector<double>& bounds, double v, std::ptrdiff_t& hint) {
  if (bounds.size() < 2 || v < bounds.front() || v > bounds.back()) return -1;
  // A hint of -1, as before the first text, skips this loop and goes straight to the search. A
  // value outside the bounds returns earlier and leaves the hint as it was.
  for (std::ptrdiff_t guess = hint; guess >= 0 && guess <= hint + 1; ++guess) {
    const auto g = static_cast<std::size_t>(guess);
    if (g + 1 < bounds.size() && bounds[g] <= v && v < bounds[g + 1]) return hint = guess;
  }
  const auto it = std::upper_bound(bounds.begin(), bounds.end(), v);
  const auto i = static_cast<std::ptrdiff_t>(it - bounds.begin()) - 1;
  // A value on the last bound belongs to the last band: with bounds {0, 10, 20}, 20 gives i = 2,
  // clamped to 1, while 10 gives 1 directly.
  hint = std::min<std::ptrdiff_t>(i, static_cast<std::ptrdiff_t>(bounds.size()) - 2);
  return hint;
}

}  // namespace

TableRecognition RecogniseTable(std::span<const TJwwEntLine> lines,
                                std::span<const TJwwEntText> texts,
                                const std::array<double, 16>& layer_group_scales) {
  TableRecognition out;
  const std::vector<TextBody> bodies = ReadTextBodies(texts, layer_group_scales);
  const double text_height = MedianTextHeight(bodies);
  const std::vector<AxisPiece> pieces = ReadAxisPieces(lines, text_height);
  const double scale = text_height > 0 ? text_height : ScaleFromCells(pieces);
  const TableRules rules = FindTableRules(pieces, bodies, scale);
  // Both early returns leave the counts and the model as they were constructed.
  if (!rules.found) return out;
  const RuleGrid rg = BuildRuleGrid(rules, bodies, scale);
  const GridLines& grid = rg.grid;
  const std::size_t rows = grid.RowCount(), columns = grid.ColumnCount();
  if (rows == 0 || columns == 0) return out;
  out.row_lines = grid.ys.size();
  out.column_lines = grid.xs.size();

  const DrawnSegments dividers(grid, rg.dividers);
  // The dividers are the drawn lines and then any assumed edges and splits: without those, the
  // same lines, measured once.
  std::optional<DrawnSegments> drawn_alone;
  if (rg.dividers.size() != rg.drawn.size()) drawn_alone.emplace(grid, rg.drawn);
  // Assumed edges and splits separate cells but must not show as borders, so borders are measured
  // on the drawn rules alone.
  const DrawnSegments& drawn = drawn_alone ? *drawn_alone : dividers;
  const MergedBlocks blocks(grid, dividers);

  // Each text to the block holding its body's centre, grouped by the block's top-left cell.
  const std::vector<double> ys_up(grid.ys.rbegin(), grid.ys.rend());
  std::vector<std::uint32_t> anchor_of;
  std::vector<const TextBody*> placed;
  std::ptrdiff_t column_hint = -1, row_hint = -1;
  for (const TextBody& b : bodies) {
    const std::ptrdiff_t c = Band(grid.xs, b.cx, column_hint);
    const std::ptrdiff_t up = Band(ys_up, b.cy, row_hint);
    if (c < 0 || up < 0) continue;
    // Bands count upwards from the bottom and rows downwards from the top: with 3 rows, band 0 is
    // row 2.
    const auto r = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(rows) - 1 - up);
    const CellBlock k = blocks.At(r, static_cast<std::uint32_t>(c));
    anchor_of.push_back(static_cast<std::uint32_t>(k.top * columns + k.left));
    placed.push_back(&b);
  }
  out.texts_placed = placed.size();
  // A counting sort by anchor cell: counts go one place late, so the running sum makes bound[a] to
  // bound[a + 1] the range of cell a. Anchors 0, 2, 0 over three cells give 0, 2, 2, 3.
  std::vector<std::uint32_t> bound(rows * columns + 1, 0);
  for (std::uint32_t a : anchor_of) ++bound[a + 1];
  std::partial_sum(bound.begin(), bound.end(), bound.begin());
  std::vector<const TextBody*> members(placed.size());
  {
    // The write positions advance in a copy, as bound is still needed to find each cell's range
    // below.
    std::vector<std::uint32_t> next(bound.begin(), bound.end() - 1);
    for (std::size_t i = 0; i < placed.size(); ++i) members[next[anchor_of[i]]++] = placed[i];
  }

  TableModel& model = out.model;
  model.rows = rows;
  model.columns = columns;
  model.cells.reserve(rows * columns);
  CellTextReader reader(texts, layer_group_scales);
  std::vector<std::int32_t> indices;
  std::vector<const TextBody*> scratch;
  for (std::uint32_t r = 0; r < rows; ++r) {
    for (std::uint32_t c = 0; c < columns; ++c) {
      const CellBlock k = blocks.At(r, c);
      // Only a block's top-left cell produces a model cell; the texts were grouped under that same
      // cell, so none is lost by skipping the others.
      if (k.top != r || k.left != c) continue;
      TableCell& cell = model.cells.emplace_back();
      cell.row = r;
      cell.column = c;
      cell.row_span = k.rows;
      cell.column_span = k.columns;
      const std::size_t at = static_cast<std::size_t>(r) * columns + c;
      const std::span<const TextBody* const> in(members.data() + bound[at],
                                                bound[at + 1] - bound[at]);
      indices.clear();
      for (const TextBody* b : in) indices.push_back(b->index);
      std::sort(indices.begin(), indices.end());
      // Alignment and font as the drawn-shape analysis reads them; lines by baseline.
      reader.Read(indices, grid.xs[c], grid.xs[c + k.columns], cell, false);
      ReadCellLines(in, texts, scratch, cell.lines);
      // Each side is summed over every grid cell it spans before Drawn decides, so a merged cell
      // gets one answer for the whole side.
      double top = 0, bottom = 0, left = 0, right = 0;
      for (std::uint32_t cc = c; cc < c + k.columns; ++cc) {
        top += drawn.AcrossColumn(r, cc);
        bottom += drawn.AcrossColumn(r + k.rows, cc);
      }
      for (std::uint32_t rr = r; rr < r + k.rows; ++rr) {
        left += drawn.BesideRow(rr, c);
        right += drawn.BesideRow(rr, c + k.columns);
      }
      const double width = grid.xs[c + k.columns] - grid.xs[c];
      const double height = grid.ys[r] - grid.ys[r + k.rows];
      cell.border_top = DrawnSegments::Drawn(top, width);
      cell.border_bottom = DrawnSegments::Drawn(bottom, width);
      cell.border_left = DrawnSegments::Drawn(left, height);
      cell.border_right = DrawnSegments::Drawn(right, height);
    }
  }
  return out;
}

}  // namespace app
