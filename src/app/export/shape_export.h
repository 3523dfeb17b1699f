// The export in the shape box's mode: the table recognised once as a person reads it, and both
// clipboard formats written from that one model, with the counts the window shows (the line
// counters give the rules kept).
#pragma once

#include <array>
#include <span>

#include "app/export/table_export.h"
#include "app/table/table_model.h"
#include "jwwgaibu/jwwgaibu.h"

namespace app {

struct ShapeExport {
  TableExport text;  // counts and the tab-separated text; nullopt when no table was found
  TableModel model;  // what the HTML is built from
};

ShapeExport ExportTableShape(std::span<const TJwwEntLine> lines, std::span<const TJwwEntText> texts,
                             const std::array<double, 16>& layer_group_scales, bool quote);

}  // namespace app
