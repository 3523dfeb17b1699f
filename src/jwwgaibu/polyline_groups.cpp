// Ordering polyline segments by group for the second pass of S_EntAllp.
#include "polyline_groups.h"

#include <algorithm>
#include <cstddef>

namespace jwwgaibu {

void SortByGroup(std::vector<GroupedLine>& lines, Integer max_group) {
  const std::size_t n = lines.size();
  // Group numbers come from the file's polyline counter, so they are normally dense; a bucket
  // per number is then cheaper than comparing.
  if (max_group <= 0 || static_cast<std::size_t>(max_group) > 4 * n + 1024) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const GroupedLine& a, const GroupedLine& b) { return a.group < b.group; });
    return;
  }
  std::vector<std::size_t> start(static_cast<std::size_t>(max_group) + 2, 0);
  for (const GroupedLine& l : lines) ++start[static_cast<std::size_t>(l.group) + 1];
  for (std::size_t g = 1; g < start.size(); ++g) start[g] += start[g - 1];
  std::vector<GroupedLine> sorted(n);
  // Walking the input in sequence order keeps each group's lines in sequence order.
  for (const GroupedLine& l : lines) sorted[start[static_cast<std::size_t>(l.group)]++] = l;
  lines.swap(sorted);
}

}  // namespace jwwgaibu
