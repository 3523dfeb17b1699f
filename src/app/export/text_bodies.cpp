#include "app/export/text_bodies.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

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
    units += IsHankaku(c) ? 0.6 : 1.0;
  }
  return units;
}

// EstimateTextHeight with the run's length already measured.
double HeightFromRun(const TJwwEntText& text, double run,
                     const std::array<double, 16>& layer_group_scales) {
  const double typed = TextHeight(text, layer_group_scales);
  const double units = WidthInHeights(text.st);
  const double measured = (std::isfinite(run) && run > 0 && units > 0) ? run / units : 0;
  return measured > 0 && std::isfinite(measured) ? measured : typed;
}

// An unsigned image of a finite double that sorts as the double does (-0 with 0).
std::uint64_t OrderedBits(double v) {
  if (v == 0) v = 0;
  const auto b = std::bit_cast<std::uint64_t>(v);
  return (b >> 63) != 0 ? ~b : (b | (std::uint64_t{1} << 63));
}

// Sorts `items` by `x`, keeping the order of equal ones: least significant byte first, the
// counts of every byte from one pass, bytes every item shares skipped (coordinates of one drawing
// share their high bytes, round ones their low bytes too). For the large groups where comparing
// doubles costs most.
template <typename Item>
void StableSortByX(std::span<Item> items, std::vector<std::pair<std::uint64_t, std::uint32_t>>& a,
                   std::vector<std::pair<std::uint64_t, std::uint32_t>>& b,
                   std::vector<Item>& moved) {
  const std::size_t n = items.size();
  a.resize(n);
  b.resize(n);
  std::array<std::array<std::uint32_t, 257>, 8> counts{};
  for (std::size_t i = 0; i < n; ++i) {
    a[i] = {OrderedBits(items[i].x), static_cast<std::uint32_t>(i)};
    for (int byte = 0; byte < 8; ++byte) ++counts[byte][((a[i].first >> (8 * byte)) & 0xFF) + 1];
  }
  for (int shift = 0; shift < 64; shift += 8) {
    std::array<std::uint32_t, 257>& start = counts[static_cast<std::size_t>(shift / 8)];
    if (std::find(start.begin() + 1, start.end(), n) != start.end()) continue;
    for (std::size_t d = 1; d < start.size(); ++d) start[d] += start[d - 1];
    for (const auto& e : a) b[start[(e.first >> shift) & 0xFF]++] = e;
    a.swap(b);
  }
  moved.resize(n);
  for (std::size_t i = 0; i < n; ++i) moved[i] = items[a[i].second];
  std::copy(moved.begin(), moved.end(), items.begin());
}

// Numbers texts by content, in the order contents first appear: an open-addressing table of
// (hash, number) pairs, so numbering a text allocates nothing and compares strings only
// when the hashes agree.
class ContentNumbers {
 public:
  // Room for every text, the table at most half full.
  explicit ContentNumbers(std::size_t texts) {
    std::size_t size = 16;
    while (size < 2 * texts) size *= 2;
    slots_.assign(size, Slot{0, kEmpty});
    firsts_.reserve(texts);
  }
  // The number of `st`, new or already given; `added` tells which.
  std::uint32_t Number(std::u16string_view st, bool& added) {
    const std::size_t hash = std::hash<std::u16string_view>{}(st);
    const auto check = static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      Slot& s = slots_[at];
      if (s.number == kEmpty) {
        s = {check, count_};
        firsts_.push_back(st);
        added = true;
        return count_++;
      }
      if (s.check == check && firsts_[s.number] == st) {
        added = false;
        return s.number;
      }
    }
  }

 private:
  struct Slot {
    std::uint32_t check;  // the hash's high half (its low bits chose the slot)
    std::uint32_t number;
  };
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;

  std::vector<Slot> slots_;
  std::vector<std::u16string_view> firsts_;
  std::uint32_t count_ = 0;
};

}  // namespace

double EstimateTextHeight(const TJwwEntText& text,
                          const std::array<double, 16>& layer_group_scales) {
  return HeightFromRun(text, RunLength(text.x2, text.y2), layer_group_scales);
}

std::vector<TextBody> ReadTextBodies(std::span<const TJwwEntText> texts,
                                     const std::array<double, 16>& layer_group_scales) {
  // Shadows: equal contents sorted together by x; a later copy within a quarter height of an
  // earlier kept one goes. Only copies within that distance in x are compared. Contents are
  // numbered as the bodies are read (one pass over the text records, which a large drawing
  // does not hold in cache) and the texts grouped by number (a counting pass), so only groups
  // of equal texts are sorted, on small keys side by side, and a text drawn once is not looked
  // at again.
  struct ShadowKey {
    std::uint32_t body;
    double x, y;  // the reference point
    double near;  // a quarter of the height
  };
  std::vector<TextBody> bodies;
  bodies.reserve(texts.size());
  std::vector<ShadowKey> in_order;
  in_order.reserve(texts.size());
  std::vector<std::uint32_t> content;
  content.reserve(texts.size());
  std::vector<std::uint32_t> group_start;  // by content number, then the end
  ContentNumbers ids(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const TJwwEntText& t = texts[i];
    if (!TxtHasVisible(t.st)) continue;
    if (!std::isfinite(t.x1) || !std::isfinite(t.y1)) continue;
    const double raw_run = RunLength(t.x2, t.y2);
    const double h = HeightFromRun(t, raw_run, layer_group_scales);
    double dx = std::isfinite(t.x2) ? t.x2 : 0, dy = std::isfinite(t.y2) ? t.y2 : 0;
    // The same length unless a component is not finite.
    const double run = dx == t.x2 && dy == t.y2 ? raw_run : RunLength(dx, dy);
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
    // Filled in place: a record copied through the stack costs as much as computing it.
    TextBody& b = bodies.emplace_back();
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
    in_order.push_back({static_cast<std::uint32_t>(bodies.size() - 1), t.x1, t.y1, 0.25 * h});
    bool added = false;
    const std::uint32_t number = ids.Number(t.st, added);
    content.push_back(number);
    if (added) group_start.push_back(0);
    ++group_start[number];
  }

  std::uint32_t sum = 0;
  for (std::uint32_t& g : group_start) sum += std::exchange(g, sum);
  group_start.push_back(sum);
  std::vector<ShadowKey> keys(bodies.size());
  {
    std::vector<std::uint32_t> next(group_start.begin(), group_start.end() - 1);
    for (std::size_t i = 0; i < bodies.size(); ++i) keys[next[content[i]]++] = in_order[i];
  }
  std::vector<bool> repeated(bodies.size(), false);
  std::vector<std::pair<std::uint64_t, std::uint32_t>> radix_a, radix_b;
  std::vector<ShadowKey> moved;
  for (std::size_t g = 0; g + 1 < group_start.size(); ++g) {
    const auto first = keys.begin() + group_start[g], last = keys.begin() + group_start[g + 1];
    if (last - first < 2) continue;
    // By x, then load order: a group is filled in load order, so a stable sort by x keeps it.
    if (last - first >= 256) {
      StableSortByX(std::span<ShadowKey>(first, last), radix_a, radix_b, moved);
    } else {
      std::sort(first, last, [](const ShadowKey& a, const ShadowKey& b) {
        if (a.x != b.x) return a.x < b.x;
        return a.body < b.body;
      });
    }
    for (auto k = first; k != last; ++k) {
      const std::size_t a = k->body;
      if (repeated[a]) continue;
      // Bounded: a run of equal texts in one place is a stack of shadows, looked at a few at a
      // time.
      for (auto m = k + 1; m != last && m - k < 16; ++m) {
        if (m->x - k->x > k->near) break;
        if (std::fabs(m->y - k->y) <= k->near) repeated[std::max<std::size_t>(a, m->body)] = true;
      }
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
