// A cell's text as a person reads it: texts on one baseline joined left to right ("共 25 張 第
// 1 張" from its six pieces, whatever order they were drawn in), baselines top to bottom.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/export/text_bodies.h"
#include "app/table/cell_line_list.h"
#include "jwwgaibu/jwwgaibu.h"

namespace app {

// `members`: the cell's text bodies. Reuses `scratch` between cells.
void ReadCellLines(std::span<const TextBody* const> members, std::span<const TJwwEntText> texts,
                   std::vector<const TextBody*>& scratch, CellLines& lines);

}  // namespace app
