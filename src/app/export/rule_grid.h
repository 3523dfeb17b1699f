// The grid of a table read as drawn: the rules' coordinates, lines that are clearly one rule
// (a fraction of a text height apart, or a narrow strip holding no text) taken as one, and a
// table without rules in one direction split along its texts' lines or columns.
#pragma once

#include <span>
#include <vector>

#include "app/export/table_grid.h"
#include "app/export/table_rules.h"
#include "app/export/text_bodies.h"

namespace app {

struct RuleGrid {
  GridLines grid;  // xs ascending, ys descending; the outer edge first and last
  // Rules as drawn, each exactly along an axis, for the sides drawn and the borders.
  std::vector<TJwwEntLine> drawn;
  // What divides cells: the drawn rules, the assumed outer edges and the splits along texts.
  std::vector<TJwwEntLine> dividers;
};

// `scale`: the table's text height (or a measure of its cells). O(n log n).
RuleGrid BuildRuleGrid(const TableRules& rules, std::span<const TextBody> bodies, double scale);

}  // namespace app
