// The shape of a drawn table as a spreadsheet holds it, for the HTML clipboard format: the same
// rows, columns and cell of every text as the tab-separated export, plus the cells merged where
// the drawing leaves lines open, each cell's text lines, alignment, drawn sides and font. Pure.
#pragma once

#include <array>
#include <span>

#include "app/table/table_model.h"
#include "jwwgaibu/jwwgaibu.h"

namespace app {

// Cells joined across segments drawn over less than half their length form a region; a
// rectangular region is one merged cell, any other region stays single cells. Rows that hold no
// text are left out, as the text export leaves them out; a merged cell spans the kept rows it
// covers. `layer_group_scales` turn a text's height (paper mm) into drawing units.
//
// Work and storage grow with lines log lines + texts log texts + grid rows x grid columns.
TableModel AnalyseTableShape(std::span<const TJwwEntLine> lines, std::span<const TJwwEntText> texts,
                             const std::array<double, 16>& layer_group_scales);

}  // namespace app
