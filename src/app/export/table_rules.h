// Which drawn lines are the table's rules, read outside in: the table is the outermost
// structure of connected lines; where its outer edge was not selected, the ends of the rules
// that run on toward texts stand for it; then a line is a rule when it meets two rules at two
// places (or reaches the table's edge), so it divides cells. A figure inside a cell (a door
// elevation, a check box, hatching, a legend's sample strokes) meets no rule twice and stays a
// picture; a tick mark meets one.
#pragma once

#include <span>
#include <vector>

#include "app/export/axis_pieces.h"
#include "app/export/text_bodies.h"

namespace app {

struct TableRules {
  bool found = false;
  double left = 0, right = 0, bottom = 0, top = 0;  // the table's outer edge
  std::vector<AxisPiece> drawn;                     // rules as drawn, cut at the outer edge
  std::vector<AxisPiece> assumed;                   // outer edges the selection left out
};

// `scale`: the table's text height (or, without texts, a measure of its cells): a rule stopping
// short of another by little more than it still meets it, edges need room for a text.
// O((n + meetings) log n).
TableRules FindTableRules(std::span<const AxisPiece> pieces, std::span<const TextBody> bodies,
                          double scale);

}  // namespace app
