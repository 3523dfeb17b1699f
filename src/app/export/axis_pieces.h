// The lines of a drawing that can be rules of a table: those drawn along an axis or a hair off
// it, each as a piece at one coordinate with an extent along it; and which pieces meet.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"

namespace app {

struct AxisPiece {
  bool vertical;
  double at;      // y of a horizontal piece, x of a vertical one
  double lo, hi;  // its extent along the other axis, lo <= hi
};

// A line counts when its ends differ across the axis by at most a hundredth of its length and
// a tenth of `scale` (the table's text height; 0 leaves only the first test); it stands at the
// mean of its ends' coordinates. Anything else (oblique, without length, not finite) is left out,
// but an oblique starting at a piece's end and running on beyond it (a corner cut off) lengthens
// the piece to the corner.
std::vector<AxisPiece> ReadAxisPieces(std::span<const TJwwEntLine> lines, double scale);

using Meetings = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Every pair (horizontal index, vertical index) whose pieces cross once each is lengthened at
// its ends: piece i by before[i] below lo and after[i] above hi. O((n + pairs) log n) by one
// sweep across x.
Meetings FindMeetings(std::span<const AxisPiece> pieces, std::span<const double> before,
                      std::span<const double> after);

// The meetings when every end reaches `slack` further, and an end that meets nothing within
// that (a rule stopping short of the next one) reaches `reach`, or up to `long_reach` for a
// long piece (a tenth of its length): a long rule may stop a little further short, a short
// stroke no further. A figure's sides meet each other at their ends, so a closed box near a
// rule does not reach it.
Meetings FindMeetingsWithShortStops(std::span<const AxisPiece> pieces, double slack, double reach,
                                    double long_reach);

}  // namespace app
