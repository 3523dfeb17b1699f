#include "app/export/text_bodies.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "app/export/cell_texts.h"
#include "myfunc/myfunc.h"

namespace app {
namespace {

// Character widths in heights: a full-width character is as wide as high, a half-width one
// (Latin letters in the fonts drawings use) about six tenths.
double WidthInHeights(const std::u16string& st) {
  double units = 0;
  for (char16_t c : st) {
    if (c >= 0xDC00 && c <= 0xDFFF) continue;  // the second half of a pair adds nothing
    const bool half = (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F);
    units += half ? 0.6 : 1.0;
  }
  return units;
}

}  // namespace

double EstimateTextHeight(const TJwwEntText& text,
                          const std::array<double, 16>& layer_group_scales) {
  const double typed = TextHeight(text, layer_group_scales);
  const double run = std::hypot(text.x2, text.y2);
  const double units = WidthInHeights(text.st);
  const double measured = (std::isfinite(run) && run > 0 && units > 0) ? run / units : 0;
  return measured > 0 && std::isfinite(measured) ? measured : typed;
}

std::vector<TextBody> ReadTextBodies(std::span<const TJwwEntText> texts,
                                     const std::array<double, 16>& layer_group_scales) {
  std::vector<TextBody> bodies;
  bodies.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const TJwwEntText& t = texts[i];
    if (!TxtHasVisible(t.st)) continue;
    if (!std::isfinite(t.x1) || !std::isfinite(t.y1)) continue;
    const double h = EstimateTextHeight(t, layer_group_scales);
    double dx = std::isfinite(t.x2) ? t.x2 : 0, dy = std::isfinite(t.y2) ? t.y2 : 0;
    const double run = std::hypot(dx, dy);
    // The body rises from the run, to its left: (-dy, dx) scaled to the height.
    double ux = 0, uy = h;
    if (run > 0 && std::isfinite(run)) {
      ux = -dy / run * h;
      uy = dx / run * h;
    } else {
      dx = dy = 0;
    }
    const double xs[4] = {t.x1, t.x1 + dx, t.x1 + ux, t.x1 + dx + ux};
    const double ys[4] = {t.y1, t.y1 + dy, t.y1 + uy, t.y1 + dy + uy};
    TextBody b{};
    b.index = static_cast<std::int32_t>(i);
    b.x0 = *std::min_element(xs, xs + 4);
    b.x1 = *std::max_element(xs, xs + 4);
    b.y0 = *std::min_element(ys, ys + 4);
    b.y1 = *std::max_element(ys, ys + 4);
    if (!std::isfinite(b.x0) || !std::isfinite(b.x1) || !std::isfinite(b.y0) ||
        !std::isfinite(b.y1)) {
      b.x0 = b.x1 = t.x1;
      b.y0 = b.y1 = t.y1;
    }
    b.cx = 0.5 * (b.x0 + b.x1);
    b.cy = 0.5 * (b.y0 + b.y1);
    b.base = t.y1;
    b.height = h;
    bodies.push_back(b);
  }

  // Shadows: equal contents sorted together by x; a later copy within a quarter height of an
  // earlier kept one goes. Only copies within that distance in x are compared. Contents are
  // numbered first, so the sort and the scan compare small keys side by side instead of
  // reaching into the texts for every comparison.
  struct ShadowKey {
    std::uint32_t content;
    std::uint32_t body;
    double x, y;  // the reference point
    double near;  // a quarter of the height
  };
  std::vector<ShadowKey> keys(bodies.size());
  {
    std::unordered_map<std::u16string_view, std::uint32_t> ids;
    ids.reserve(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      const TJwwEntText& t = texts[static_cast<std::size_t>(bodies[i].index)];
      const auto id = static_cast<std::uint32_t>(ids.size());
      keys[i] = {ids.try_emplace(t.st, id).first->second, static_cast<std::uint32_t>(i), t.x1, t.y1,
                 0.25 * bodies[i].height};
    }
  }
  std::sort(keys.begin(), keys.end(), [](const ShadowKey& a, const ShadowKey& b) {
    if (a.content != b.content) return a.content < b.content;
    if (a.x != b.x) return a.x < b.x;
    return a.body < b.body;
  });
  std::vector<bool> repeated(bodies.size(), false);
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const std::size_t a = keys[k].body;
    if (repeated[a]) continue;
    const double near = keys[k].near;
    // Bounded: a run of equal texts in one place is a stack of shadows, looked at a few at a time.
    for (std::size_t m = k + 1; m < keys.size() && m < k + 16; ++m) {
      if (keys[m].content != keys[k].content) break;
      if (keys[m].x - keys[k].x > near) break;
      if (std::fabs(keys[m].y - keys[k].y) <= near)
        repeated[std::max<std::size_t>(a, keys[m].body)] = true;
    }
  }
  std::size_t out = 0;
  for (std::size_t i = 0; i < bodies.size(); ++i)
    if (!repeated[i]) bodies[out++] = bodies[i];
  bodies.resize(out);
  return bodies;
}

double MedianTextHeight(std::span<const TextBody> bodies) {
  std::vector<double> h;
  h.reserve(bodies.size());
  for (const TextBody& b : bodies)
    if (b.height > 0) h.push_back(b.height);
  if (h.empty()) return 0;
  auto mid = h.begin() + static_cast<std::ptrdiff_t>(h.size() / 2);
  std::nth_element(h.begin(), mid, h.end());
  return *mid;
}

}  // namespace app
