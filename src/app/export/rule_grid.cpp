#include "app/export/rule_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace app {
namespace {

// Lines drawn twice, or a frame drawn again just outside, stand a fraction of a text height
// apart; an empty column or row of a drawn range is about a text height wide (the text's
// height is estimated from its run, which spacing and narrow characters stretch), so it must
// not be taken for one.
constexpr double kDoubledWithin = 0.5;

TJwwEntLine AxisLine(bool vertical, double at, double lo, double hi) {
  TJwwEntLine l;
  if (vertical) {
    l.x1 = l.x2 = at;
    l.y1 = lo;
    l.y2 = hi;
  } else {
    l.y1 = l.y2 = at;
    l.x1 = lo;
    l.x2 = hi;
  }
  return l;
}

// The coordinates of one direction, ascending, from `lo` to `hi` (the outer edge). Values
// closer than a quarter of the scale chain into one; a strip narrower than half the scale that
// holds no text's centre is a doubled line and becomes one coordinate too.
std::vector<double> Coordinates(std::vector<double> values, double lo, double hi, double scale,
                                const std::vector<double>& centres) {
  values.push_back(lo);
  values.push_back(hi);
  std::sort(values.begin(), values.end());
  // Sorted only when a narrow strip asks: a clean table has none.
  std::vector<double> text_centres;
  bool sorted = false;
  std::vector<double> kept;
  std::size_t i = 0;
  while (i < values.size()) {
    std::size_t j = i + 1;
    double sum = values[i];
    while (j < values.size() && values[j] - values[j - 1] <= 0.25 * scale) sum += values[j++];
    double v = sum / static_cast<double>(j - i);
    if (values[i] <= lo && lo <= values[j - 1]) v = lo;
    if (values[i] <= hi && hi <= values[j - 1]) v = hi;
    if (v >= lo && v <= hi) kept.push_back(v);
    i = j;
  }
  // Narrow empty strips: the outer edges stay where they are.
  std::vector<double> out;
  for (double v : kept) {
    if (!out.empty() && v - out.back() < kDoubledWithin * scale && !(out.back() == lo && v == hi)) {
      if (!sorted) {
        text_centres = centres;
        std::sort(text_centres.begin(), text_centres.end());
        sorted = true;
      }
      const auto t = std::upper_bound(text_centres.begin(), text_centres.end(), out.back());
      const bool holds_text = t != text_centres.end() && *t < v;
      if (!holds_text) {
        if (v == hi) out.back() = hi;
        continue;
      }
    }
    out.push_back(v);
  }
  if (out.size() == 1) out.push_back(hi);
  return out;
}

// Splits between runs of texts (sorted by `key` centre): a new run starts where the next
// text's body begins more than `gap` beyond the furthest end so far.
template <typename Lo, typename Hi>
std::vector<double> SplitsBetweenRuns(std::vector<const TextBody*> texts, Lo lo_of, Hi hi_of,
                                      double gap) {
  std::sort(texts.begin(), texts.end(),
            [&](const TextBody* a, const TextBody* b) { return lo_of(*a) < lo_of(*b); });
  std::vector<double> splits;
  for (std::size_t k = 0; k < texts.size();) {
    double reach = hi_of(*texts[k]);
    std::size_t m = k + 1;
    while (m < texts.size() && lo_of(*texts[m]) <= reach + gap)
      reach = std::max(reach, hi_of(*texts[m++]));
    if (m < texts.size()) splits.push_back(0.5 * (reach + lo_of(*texts[m])));
    k = m;
  }
  return splits;
}

// A rule running beside a longer one closer than half the text height, with no text between
// them over its length, is the same rule drawn twice (or the inner line of a tag or a doubled
// frame): it moves onto the longer one. Rules further apart are not compared.
void SnapDoubledRules(std::vector<AxisPiece>& rules, std::span<const TextBody* const> texts,
                      double scale) {
  for (const bool vertical : {false, true}) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < rules.size(); ++i)
      if (rules[i].vertical == vertical) order.push_back(i);
    std::sort(order.begin(), order.end(),
              [&rules](std::size_t a, std::size_t b) { return rules[a].at < rules[b].at; });
    // Text centres across this direction, for the strip test, put into buckets across when it
    // first asks (a clean table asks nothing), each bucket at least as wide as the widest strip
    // asked about, so an answer looks into two buckets.
    const double within = kDoubledWithin * scale;
    std::vector<std::uint32_t> bucket_start;
    std::vector<std::pair<double, double>> centres;  // (across, along), bucket by bucket
    double first_across = 0, bucket_width = 0;
    auto bucket_of = [&](double across) {
      const double k = std::floor((across - first_across) / bucket_width);
      return static_cast<std::size_t>(
          std::clamp(k, 0.0, static_cast<double>(bucket_start.size() - 2)));
    };
    auto text_between = [&](double a, double b, double lo, double hi) {
      auto across_of = [vertical](const TextBody* t) { return vertical ? t->cx : t->cy; };
      auto along_of = [vertical](const TextBody* t) { return vertical ? t->cy : t->cx; };
      if (bucket_start.empty()) {
        // The centres read once, side by side; each text's bucket found once.
        std::vector<std::pair<double, double>> in_order;
        in_order.reserve(texts.size());
        double last_across = -INFINITY;
        first_across = INFINITY;
        for (const TextBody* t : texts) {
          in_order.emplace_back(across_of(t), along_of(t));
          first_across = std::min(first_across, in_order.back().first);
          last_across = std::max(last_across, in_order.back().first);
        }
        if (texts.empty()) first_across = last_across = 0;
        const double cap = 4.0 * static_cast<double>(texts.size()) + 16;
        bucket_width = std::max(within, (last_across - first_across) / cap);
        if (!(bucket_width > 0)) bucket_width = 1;
        const auto buckets =
            static_cast<std::size_t>(std::floor((last_across - first_across) / bucket_width)) + 1;
        bucket_start.assign(buckets + 1, 0);
        std::vector<std::uint32_t> bucket(in_order.size());
        for (std::size_t i = 0; i < in_order.size(); ++i) {
          bucket[i] = static_cast<std::uint32_t>(bucket_of(in_order[i].first));
          ++bucket_start[bucket[i] + 1];
        }
        for (std::size_t k = 1; k < bucket_start.size(); ++k)
          bucket_start[k] += bucket_start[k - 1];
        std::vector<std::uint32_t> next(bucket_start.begin(), bucket_start.end() - 1);
        centres.resize(texts.size());
        for (std::size_t i = 0; i < in_order.size(); ++i) centres[next[bucket[i]]++] = in_order[i];
      }
      for (std::size_t k = bucket_of(a), last = bucket_of(b); k <= last; ++k) {
        for (std::uint32_t i = bucket_start[k]; i < bucket_start[k + 1]; ++i) {
          const auto [across, along] = centres[i];
          if (across > a && across < b && along >= lo && along <= hi) return true;
        }
      }
      return false;
    };
    std::vector<double> target(rules.size(), NAN);
    for (std::size_t k = 0; k < order.size(); ++k) {
      const AxisPiece& p = rules[order[k]];
      const double length = p.hi - p.lo;
      double best = NAN, best_length = length;
      auto consider = [&](const AxisPiece& q) {
        const double overlap = std::min(p.hi, q.hi) - std::max(p.lo, q.lo);
        if (q.at == p.at || q.hi - q.lo <= best_length || overlap < 0.5 * length) return;
        if (text_between(std::min(p.at, q.at), std::max(p.at, q.at), p.lo, p.hi)) return;
        best = q.at;
        best_length = q.hi - q.lo;
      };
      for (std::size_t m = k; m-- > 0 && p.at - rules[order[m]].at < within;)
        consider(rules[order[m]]);
      for (std::size_t m = k + 1; m < order.size() && rules[order[m]].at - p.at < within; ++m)
        consider(rules[order[m]]);
      target[order[k]] = best;
    }
    for (std::size_t i = 0; i < rules.size(); ++i)
      if (!std::isnan(target[i])) rules[i].at = target[i];
  }
}

}  // namespace

RuleGrid BuildRuleGrid(const TableRules& rules, std::span<const TextBody> bodies, double scale) {
  RuleGrid out;
  if (!rules.found) return out;
  std::vector<const TextBody*> inside;
  std::vector<double> cxs, cys;
  for (const TextBody& b : bodies) {
    if (b.cx < rules.left || b.cx > rules.right || b.cy < rules.bottom || b.cy > rules.top)
      continue;
    inside.push_back(&b);
    cxs.push_back(b.cx);
    cys.push_back(b.cy);
  }
  std::vector<AxisPiece> drawn = rules.drawn;
  SnapDoubledRules(drawn, inside, scale);
  std::vector<double> xs, ys;
  const std::vector<AxisPiece>* lists[] = {&drawn, &rules.assumed};
  for (const std::vector<AxisPiece>* list : lists) {
    for (const AxisPiece& p : *list) (p.vertical ? xs : ys).push_back(p.at);
  }
  xs = Coordinates(std::move(xs), rules.left, rules.right, scale, cxs);
  ys = Coordinates(std::move(ys), rules.bottom, rules.top, scale, cys);

  std::vector<TJwwEntLine> splits;
  // Ruled one way only: each text line a row (lines closer than two heights stay one cell's
  // lines), each column of texts a column.
  if (ys.size() == 2 && inside.size() > 1) {
    auto lo = [](const TextBody& b) { return -b.cy; };
    const auto s = SplitsBetweenRuns(inside, lo, lo, 2 * scale);
    for (double v : s) {
      ys.push_back(-v);
      splits.push_back(AxisLine(false, -v, rules.left, rules.right));
    }
    std::sort(ys.begin(), ys.end());
  }
  if (xs.size() == 2 && inside.size() > 1) {
    const auto s = SplitsBetweenRuns(
        inside, [](const TextBody& b) { return b.x0; }, [](const TextBody& b) { return b.x1; },
        0.5 * scale);
    for (double v : s) {
      xs.push_back(v);
      splits.push_back(AxisLine(true, v, rules.bottom, rules.top));
    }
    std::sort(xs.begin(), xs.end());
  }
  out.grid.xs = xs;
  out.grid.ys.assign(ys.rbegin(), ys.rend());

  for (const AxisPiece& p : drawn) out.drawn.push_back(AxisLine(p.vertical, p.at, p.lo, p.hi));
  out.dividers = out.drawn;
  for (const AxisPiece& p : rules.assumed)
    out.dividers.push_back(AxisLine(p.vertical, p.at, p.lo, p.hi));
  out.dividers.insert(out.dividers.end(), splits.begin(), splits.end());
  return out;
}

}  // namespace app
