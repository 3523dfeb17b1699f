// Where each text lies as drawn: the rectangle its characters cover (its body), found from the
// reference point, the run vector (dx, dy) and the height; and the texts read once when the same
// text is drawn twice in (almost) the same place, as a shadow.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"

namespace app {

struct TextBody {
  std::int32_t index;     // into the texts, load order
  double x0, y0, x1, y1;  // the body's bounding box
  double cx, cy;          // its centre
  double base;            // the reference point's y: texts of one line share it
  double height;          // 0 when nothing tells it
};

// The length of a text's run vector: hypot's value, without its cost for the horizontal and
// vertical texts most drawings hold (hypot(x, 0) is |x| exactly).
inline double RunLength(double dx, double dy) {
  if (dy == 0) return std::fabs(dx);
  if (dx == 0) return std::fabs(dy);
  return std::hypot(dx, dy);
}

// The text's height in drawing units, as the drawing shows it: the run length over the
// characters' widths (a full-width character as wide as high, a half-width one about six
// tenths). Only a text without a run falls back on its type's height (`mh` times the layer
// group's scale): converted drawings often carry a type height unrelated to the text.
double EstimateTextHeight(const TJwwEntText& text,
                          const std::array<double, 16>& layer_group_scales);

// The bodies of every text with a visible character, in load order, a text that repeats an
// earlier one (same content, reference points closer than a quarter of its height) left out.
// O(n log n).
std::vector<TextBody> ReadTextBodies(std::span<const TJwwEntText> texts,
                                     const std::array<double, 16>& layer_group_scales);

// The median of the known heights; 0 when none is known.
double MedianTextHeight(std::span<const TextBody> bodies);

}  // namespace app
