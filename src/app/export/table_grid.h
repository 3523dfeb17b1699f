// The grid a drawn table stands on, shared by the text export and the table-shape analysis so
// both see the same rows, columns and cell of every text: the kept row and column coordinates
// of the horizontal and vertical lines, and the cell each visible text's reference point lies in.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"

namespace app {

// Lines within this of exactly horizontal/vertical count; also the slack of the cell bounds.
inline constexpr double kGridEpsilon = 1e-10;
// Grid lines this close to an earlier kept one are the same grid line.
inline constexpr double kGridMergeDistance = 0.1;

// Only these lines make grid lines; anything oblique or without length is ignored.
bool IsGridHorizontal(const TJwwEntLine& line);
bool IsGridVertical(const TJwwEntLine& line);

struct GridLines {
  // Row r spans ys[r] (top) .. ys[r + 1]; column c spans xs[c] (left) .. xs[c + 1].
  std::vector<double> xs;  // ascending
  std::vector<double> ys;  // descending
  std::size_t RowCount() const { return ys.size() < 2 ? 0 : ys.size() - 1; }
  std::size_t ColumnCount() const { return xs.size() < 2 ? 0 : xs.size() - 1; }
};

// A line adds its coordinate unless a kept one lies within kGridMergeDistance. O(n log n).
GridLines FindGridLines(std::span<const TJwwEntLine> lines);

// Kept small (rows, columns and texts all count below 2^31: they come from Integer counts), as
// a large table places tens of thousands of them.
struct PlacedText {
  std::int32_t row;
  std::int32_t column;
  std::int32_t load_index;  // index into the texts; keeps the texts of one cell in load order
};

// Every text with a visible character whose reference point (x1, y1) lies in a cell, in load
// order. A point on an inner vertical line belongs to the column on its right, one on the
// rightmost line to none; a point on an inner horizontal line to the row above.
std::vector<PlacedText> PlaceTexts(const GridLines& grid, std::span<const TJwwEntText> texts);

// Sorted by row, column and load order.
void SortByCell(std::vector<PlacedText>& placed);

}  // namespace app
