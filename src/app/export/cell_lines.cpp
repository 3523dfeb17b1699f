/*
 * Sorts a cell's text bodies by descending base, cuts that order into baselines, then sorts each
 * baseline by x0 and appends its texts to one string. Without members no line results.
 */
#include "app/export/cell_lines.h"

#include <algorithm>

namespace app {

void ReadCellLines(std::span<const TextBody* const> members, std::span<const TJwwEntText> texts,
                   std::vector<const TextBody*>& scratch, CellLines& lines) {
  lines.clear();
  // Most cells hold one text: its line is the text.
  if (members.size() == 1) {
    lines.push_back(texts[static_cast<std::size_t>(members.front()->index)].st);
    return;
  }
  scratch.assign(members.begin(), members.end());
  std::sort(scratch.begin(), scratch.end(), [](const TextBody* a, const TextBody* b) {
    if (a->base != b->base) return a->base > b->base;
    return a->index < b->index;
  });
  std::size_t begin = 0;
  while (begin < scratch.size()) {
    // One baseline: reference points lower by at most half the larger height.
    double height = scratch[begin]->height;
    std::size_t end = begin + 1;
    while (end < scratch.size()) {
      const double h = std::max(height, scratch[end]->height);
      // The drop is measured from the line's first body, not from the previous one, so small steps
      // down do not add up unnoticed. With heights of 3, bases 100 and 98.6 share a line (1.4 <=
      // 1.5), while 98.4 starts the next.
      if (scratch[begin]->base - scratch[end]->base > 0.5 * h) break;
      height = h;
      ++end;
    }
    std::sort(scratch.begin() + static_cast<std::ptrdiff_t>(begin),
              scratch.begin() + static_cast<std::ptrdiff_t>(end),
              [](const TextBody* a, const TextBody* b) {
                if (a->x0 != b->x0) return a->x0 < b->x0;
                return a->index < b->index;
              });
    std::u16string& line = lines.emplace_back();
    for (std::size_t k = begin; k < end; ++k)
      line += texts[static_cast<std::size_t>(scratch[k]->index)].st;
    begin = end;
  }
}

}  // namespace app
