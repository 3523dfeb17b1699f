// The rules an entity command (S_...) and the append of the same kind (A_...) share: when
// geometry is degenerate, how out-of-range codes are normalised, the text a dimension measures.
// One home, so a command and its append cannot drift apart.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "myfunc/myfunc.h"

namespace jwwgaibu {

inline constexpr double kTolerance = 1e-10;

// Both coordinate differences strictly below the tolerance.
inline bool Coincide(double xa, double ya, double xb, double yb) {
  return std::fabs(xb - xa) < kTolerance && std::fabs(yb - ya) < kTolerance;
}
// A radius not above the tolerance (negative included) is missing.
inline bool RadiusMissing(double r) { return r <= kTolerance; }
// A height, a scale or one value of a text's direction pair that counts as zero.
inline bool NearZero(double v) { return std::fabs(v) <= kTolerance; }
// A text's second pair is tested against zero, not against the first pair.
inline bool DirectionMissing(double x2, double y2) { return NearZero(x2) && NearZero(y2); }
// The ring solids need an outer radius, an inner one clearly inside it, and a height.
inline bool RingMissing(double r, double h, double ri) {
  return RadiusMissing(r) || RadiusMissing(ri) || ri >= r - kTolerance || NearZero(h);
}
// A text is blank when TxtStripBlanks would leave nothing of it.
inline bool BlankText(const std::u16string& s) { return !TxtHasVisible(s); }

// What is left of a four-point solid whose corners coincide: neighbouring corners that coincide
// leave a triangle, opposite ones nothing. `corner` holds 0-based corner numbers, `n` of them.
struct Solid4Corners {
  int n = 4;
  std::array<int, 4> corner{0, 1, 2, 3};
};
inline Solid4Corners ReduceSolid4(const std::array<double, 4>& x, const std::array<double, 4>& y) {
  auto same = [&](int a, int b) { return Coincide(x[a], y[a], x[b], y[b]); };
  if (same(0, 1)) return {3, {0, 2, 3, 0}};
  if (same(0, 2)) return {0, {}};
  if (same(0, 3)) return {3, {0, 1, 2, 0}};
  if (same(1, 2)) return {3, {0, 1, 3, 0}};
  if (same(1, 3)) return {0, {}};
  if (same(2, 3)) return {3, {0, 1, 2, 0}};
  return {};
}

// A mark code outside -7..11 becomes -3; a scale that counts as zero becomes 1.
inline Integer MarkCode(Integer cod) { return cod < -7 || cod > 11 ? -3 : cod; }
inline double MarkScale(double bai) { return NearZero(bai) ? 1.0 : bai; }

// The codes a circular solid ("sc") and an elliptic one ("se") accept; others are declined.
inline bool SolidCCodeValid(Integer cod) { return cod == 0 || cod == 5 || cod == 100 || cod == -1; }
inline bool SolidDCodeValid(Integer cod) { return cod == 0 || cod == 100; }

// The keywords of the ten text kinds, "ch" (0) ... "c2" (9).
inline constexpr std::array<std::u16string_view, 10> kTextKeywords = {
    u"ch", u"cv", u"cs", u"cr", u"co", u"cp", u"ct", u"ck", u"cz", u"c2"};
// A text kind outside 0..9 is kind 0.
inline Integer TextKind(Integer no) { return no >= 1 && no <= 9 ? no : 0; }

// The text of a dimension given none: the length of its line, rounded to the tolerance's grid
// in floating point, so a huge or infinite length cannot overflow an integer conversion.
inline std::u16string MeasuredText(double lx1, double ly1, double lx2, double ly2) {
  const double d = PtDistance(lx1, ly1, lx2, ly2);
  return DblToTxt(std::trunc(d / kTolerance + 0.5) * kTolerance);
}

}  // namespace jwwgaibu
