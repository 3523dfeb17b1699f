// The table read as a person reads the drawing, for the shape box's mode: the one model both
// clipboard formats are written from. Near-axis lines count; only lines that divide cells are
// rules (figures in cells stay pictures); missing outer edges are taken from the rules' ends;
// texts go where their body lies, a text drawn twice in place is read once; a table ruled one
// way only is split along its texts; rows and merged areas without text stay.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "app/table/table_model.h"
#include "jwwgaibu/jwwgaibu.h"

namespace app {

struct TableRecognition {
  TableModel model;              // empty when no table was found
  std::size_t row_lines = 0;     // horizontal rules kept, the outer edges included
  std::size_t column_lines = 0;  // vertical rules kept
  std::size_t texts_placed = 0;
};

// O(n log n) in lines + texts (plus the meetings of lines, which a table's rules bound) and
// rows x columns of the grid.
TableRecognition RecogniseTable(std::span<const TJwwEntLine> lines,
                                std::span<const TJwwEntText> texts,
                                const std::array<double, 16>& layer_group_scales);

}  // namespace app
