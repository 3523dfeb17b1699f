#include "app/export/table_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace app {
namespace {

struct Box {
  double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  void Add(const AxisPiece& p) {
    if (p.vertical) {
      left = std::min(left, p.at);
      right = std::max(right, p.at);
      bottom = std::min(bottom, p.lo);
      top = std::max(top, p.hi);
    } else {
      bottom = std::min(bottom, p.at);
      top = std::max(top, p.at);
      left = std::min(left, p.lo);
      right = std::max(right, p.hi);
    }
  }
  double Width() const { return right - left; }
  double Height() const { return top - bottom; }
  bool Inside(const Box& b, double slack) const {
    return left >= b.left - slack && right <= b.right + slack && bottom >= b.bottom - slack &&
           top <= b.top + slack;
  }
};

class Components {
 public:
  explicit Components(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0u); }
  std::uint32_t Find(std::uint32_t a) {
    while (parent_[a] != a) a = parent_[a] = parent_[parent_[a]];
    return a;
  }
  void Join(std::uint32_t a, std::uint32_t b) { parent_[Find(a)] = Find(b); }

 private:
  std::vector<std::uint32_t> parent_;
};

// The structures that make the table: the one spanning the largest box, one nearly as large
// (the frame drawn twice), and ones beside it of comparable size (boxes of a title block).
std::vector<bool> TableStructure(std::span<const AxisPiece> pieces, const Meetings& meet,
                                 double slack) {
  Components comps(pieces.size());
  for (auto [h, v] : meet) comps.Join(h, v);
  std::vector<Box> boxes(pieces.size());
  for (std::uint32_t i = 0; i < pieces.size(); ++i) boxes[comps.Find(i)].Add(pieces[i]);
  std::uint32_t main = 0;
  double best_area = -1, best_span = -1;
  for (std::uint32_t i = 0; i < pieces.size(); ++i) {
    if (comps.Find(i) != i) continue;
    const double area = boxes[i].Width() * boxes[i].Height();
    const double span = boxes[i].Width() + boxes[i].Height();
    if (area > best_area || (area == best_area && span > best_span)) {
      main = i;
      best_area = area;
      best_span = span;
    }
  }
  const Box& m = boxes[main];
  std::vector<bool> root_in(pieces.size(), false);
  for (std::uint32_t i = 0; i < pieces.size(); ++i) {
    if (comps.Find(i) != i) continue;
    const Box& b = boxes[i];
    const bool nearly_as_large = b.Width() >= 0.75 * m.Width() && b.Height() >= 0.75 * m.Height();
    const bool beside =
        !b.Inside(m, slack) && (b.Width() >= 0.5 * m.Width() || b.Height() >= 0.5 * m.Height());
    root_in[i] = i == main || nearly_as_large || beside;
  }
  std::vector<bool> in(pieces.size());
  for (std::uint32_t i = 0; i < pieces.size(); ++i) in[i] = root_in[comps.Find(i)];
  return in;
}

// One side of the table's box, seen from inside: `outward` is +1 for top/right, -1 for
// bottom/left; the side's pieces run along the axis `vertical` names.
struct Side {
  bool vertical;  // true: left or right side (vertical pieces)
  int outward;
};

// Where the table ends on one side. A side drawn over half its length stays. Otherwise the
// outermost rule parallel to it is the edge, unless the rules run on past it by room for a
// text toward texts lying there: then their ends are the edge, and it is assumed drawn.
void SettleSide(const Side& side, std::span<const AxisPiece> pieces, const std::vector<bool>& in,
                std::span<const TextBody> bodies, double scale, double slack, Box& box,
                std::vector<AxisPiece>& assumed) {
  double& edge = side.vertical ? (side.outward > 0 ? box.right : box.left)
                               : (side.outward > 0 ? box.top : box.bottom);
  const double along_lo = side.vertical ? box.bottom : box.left;
  const double along_hi = side.vertical ? box.top : box.right;
  const double length = along_hi - along_lo;
  double drawn = 0;
  double outer = NAN, outer_any = NAN;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const AxisPiece& p = pieces[i];
    if (!in[i] || p.vertical != side.vertical) continue;
    if (std::fabs(p.at - edge) <= slack) {
      drawn += std::max(0.0, std::min(p.hi, along_hi) - std::max(p.lo, along_lo));
      continue;
    }
    auto further = [&side](double a, double b) {
      return std::isnan(b) || side.outward * (a - b) > 0;
    };
    if (further(p.at, outer_any)) outer_any = p.at;
    if (p.hi - p.lo >= 0.25 * length && further(p.at, outer)) outer = p.at;
  }
  if (drawn >= 0.5 * length) return;
  if (std::isnan(outer)) outer = outer_any;
  if (std::isnan(outer))
    outer = side.vertical ? (side.outward > 0 ? box.left : box.right)
                          : (side.outward > 0 ? box.bottom : box.top);
  const double margin = side.outward * (edge - outer);
  bool texts_there = false;
  for (const TextBody& b : bodies) {
    const double across = side.vertical ? b.cx : b.cy;
    const double along = side.vertical ? b.cy : b.cx;
    if (along < along_lo || along > along_hi) continue;
    if (side.outward * (across - outer) > 0 && side.outward * (edge - across) >= 0) {
      texts_there = true;
      break;
    }
  }
  if (margin >= 1.25 * scale && texts_there) {
    assumed.push_back({side.vertical, edge, along_lo, along_hi});
  } else {
    edge = outer;
  }
}

}  // namespace

TableRules FindTableRules(std::span<const AxisPiece> pieces, std::span<const TextBody> bodies,
                          double scale) {
  TableRules out;
  if (pieces.empty() || !(scale > 0)) return out;
  const double slack = 0.05 * scale;  // what still counts as on a line
  const Meetings meet = FindMeetingsWithShortStops(pieces, slack, scale, scale);
  const std::vector<bool> in = TableStructure(pieces, meet, slack);

  Box box;
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (in[i]) box.Add(pieces[i]);
  std::vector<AxisPiece> assumed;
  for (const Side side : {Side{false, +1}, Side{false, -1}, Side{true, -1}, Side{true, +1}})
    SettleSide(side, pieces, in, bodies, scale, slack, box, assumed);
  if (!(box.Width() > slack) || !(box.Height() > slack)) return out;
  // Assumed edges span the box as it was finally settled.
  for (AxisPiece& a : assumed) {
    a.lo = a.vertical ? box.bottom : box.left;
    a.hi = a.vertical ? box.top : box.right;
  }

  // Every piece cut to the box is a candidate; outer edges and what lies on them seed the rules.
  std::vector<AxisPiece> candidates;
  std::vector<bool> seed;
  auto on_side = [&box, slack](const AxisPiece& p) {
    return p.vertical
               ? (std::fabs(p.at - box.left) <= slack || std::fabs(p.at - box.right) <= slack)
               : (std::fabs(p.at - box.bottom) <= slack || std::fabs(p.at - box.top) <= slack);
  };
  for (const AxisPiece& p : pieces) {
    AxisPiece c = p;
    const double a_lo = p.vertical ? box.left : box.bottom, a_hi = p.vertical ? box.right : box.top;
    const double e_lo = p.vertical ? box.bottom : box.left, e_hi = p.vertical ? box.top : box.right;
    if (c.at < a_lo - slack || c.at > a_hi + slack) continue;
    c.at = std::clamp(c.at, a_lo, a_hi);
    c.lo = std::max(c.lo, e_lo);
    c.hi = std::min(c.hi, e_hi);
    if (c.hi - c.lo <= slack) continue;
    candidates.push_back(c);
    seed.push_back(on_side(c));
  }
  const std::size_t drawn_count = candidates.size();
  for (const AxisPiece& a : assumed) {
    candidates.push_back(a);
    seed.push_back(true);
  }
  // The table's edge is reached where its side has a gap too (boxes stacked with room between
  // them, a side drawn only along part of the table): a line running from edge to edge divides.
  for (const AxisPiece& edge : {AxisPiece{true, box.left, box.bottom, box.top},
                                AxisPiece{true, box.right, box.bottom, box.top},
                                AxisPiece{false, box.bottom, box.left, box.right},
                                AxisPiece{false, box.top, box.left, box.right}}) {
    candidates.push_back(edge);
    seed.push_back(true);
  }

  // Grow from the edges inward: a piece is a rule once rules meet it at two places. A rule
  // stopping short of the frame by about a text height still divides; a long one by a quarter
  // more, as the heights are estimated from the runs, which narrow fonts shorten.
  const Meetings links = FindMeetingsWithShortStops(candidates, slack, scale, 1.25 * scale);
  std::vector<std::uint32_t> start(candidates.size() + 1, 0);
  for (auto [h, v] : links) {
    ++start[h + 1];
    ++start[v + 1];
  }
  std::partial_sum(start.begin(), start.end(), start.begin());
  std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
  std::vector<std::uint32_t> adjacent(links.size() * 2);
  for (auto [h, v] : links) {
    adjacent[next[h]++] = v;
    adjacent[next[v]++] = h;
  }
  std::vector<bool> rule(seed);
  std::vector<double> first(candidates.size(), NAN), last(candidates.size(), NAN);
  std::vector<std::uint32_t> queue;
  for (std::uint32_t i = 0; i < candidates.size(); ++i)
    if (rule[i]) queue.push_back(i);
  for (std::size_t q = 0; q < queue.size(); ++q) {
    const std::uint32_t r = queue[q];
    for (std::uint32_t k = start[r]; k < start[r + 1]; ++k) {
      const std::uint32_t n = adjacent[k];
      if (rule[n]) continue;
      const double at = candidates[r].at;
      if (std::isnan(first[n])) {
        first[n] = last[n] = at;
      } else {
        first[n] = std::min(first[n], at);
        last[n] = std::max(last[n], at);
      }
      if (last[n] - first[n] > slack) {
        rule[n] = true;
        queue.push_back(n);
      }
    }
  }

  out.found = true;
  out.left = box.left;
  out.right = box.right;
  out.bottom = box.bottom;
  out.top = box.top;
  for (std::size_t i = 0; i < drawn_count; ++i)
    if (rule[i]) out.drawn.push_back(candidates[i]);
  out.assumed = std::move(assumed);
  return out;
}

}  // namespace app
