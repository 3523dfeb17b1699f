// How many entities of each kind an object holds, and how many entity commands of each kind a
// queue holds, so a save can be compared with what a load of it gives back.
#pragma once

#include <array>

#include "jwwgaibu/jwwgaibu.h"

namespace fuzz {

struct Census {
  std::array<long long, 16> kind{};  // by kind code 1..15
  long long grouped_lines = 0;       // lines inside polyline groups
  long long groups = 0;              // polyline groups that hold at least one line

  // "sl" solids: the reader may reduce a three- or four-point solid whose corners coincide
  // once written with 15 digits, so only their total is kept across a save.
  long long PointSolids() const {
    return kind[kKindSolid2] + kind[kKindSolid3] + kind[kKindSolid4];
  }
};

// The loaded or appended entities (counts), and the polyline groups of the lines.
Census CountModel(const TJGdata& jg);

// The entity commands in the queue t_Mem[0 .. t_MemN), classified by the command vocabulary:
// keyword and number of values ("ci" with 3 is a circle, with 7 an arc; "msg" opens the three
// lines of a dimension; "pl" ... "#" brackets a polyline group; four bare numbers are a line).
Census CountQueue(const TJGdata& jg);

}  // namespace fuzz
