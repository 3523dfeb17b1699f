// The lines of polyline groups ordered by group, so S_EntAllp writes each group's block without
// scanning the sequence once per group number.
#pragma once

#include <cstdint>
#include <vector>

#include "myfunc/myfunc.h"

namespace jwwgaibu {

struct GroupedLine {
  Integer group = 0;  // CrvNo, 1 or more
  Integer pos = 0;    // sequence position
};

// Orders `lines`, collected in sequence order with every group in 1..max_group, by ascending
// group and, within a group, by sequence position. A counting sort (linear) when the group
// numbers are dense; a stable sort when they are sparse, so a huge group number costs no memory.
void SortByGroup(std::vector<GroupedLine>& lines, Integer max_group);

}  // namespace jwwgaibu
