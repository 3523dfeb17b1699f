#include "app/export/axis_pieces.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace app {

namespace {

struct PieceEnd {
  double x, y;
  std::uint32_t piece;
  bool hi;  // the piece's hi end, else its lo end
};

// A corner cut off by a short slanted line (a chamfered box, as title blocks draw them) leaves
// the sides short of each other: an oblique line that starts at a piece's end and goes on
// beyond it lengthens the piece to where the oblique ends along its axis, so the sides meet at
// the corner again. Only obliques no longer than the piece count: a corner is a detail of it.
void ExtendThroughCutCorners(std::vector<AxisPiece>& pieces,
                             const std::vector<TJwwEntLine>& obliques, double tolerance) {
  std::vector<PieceEnd> ends;
  ends.reserve(pieces.size() * 2);
  for (std::uint32_t i = 0; i < pieces.size(); ++i) {
    const AxisPiece& p = pieces[i];
    for (const bool hi : {false, true}) {
      const double along = hi ? p.hi : p.lo;
      ends.push_back(p.vertical ? PieceEnd{p.at, along, i, hi} : PieceEnd{along, p.at, i, hi});
    }
  }
  // By x, then y: the ends near a point are found a column of equal x at a time, by y within
  // it (a table's rules all end on its frame, so one x may hold a thousand ends).
  std::sort(ends.begin(), ends.end(), [](const PieceEnd& a, const PieceEnd& b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
  });
  std::vector<AxisPiece> extended = pieces;
  for (const TJwwEntLine& l : obliques) {
    const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
    for (const bool from_first : {true, false}) {
      const double px = from_first ? l.x1 : l.x2, py = from_first ? l.y1 : l.y2;
      const double qx = from_first ? l.x2 : l.x1, qy = from_first ? l.y2 : l.y1;
      auto column = std::lower_bound(ends.begin(), ends.end(), px - tolerance,
                                     [](const PieceEnd& e, double x) { return e.x < x; });
      while (column != ends.end() && column->x <= px + tolerance) {
        const double x = column->x;
        const auto column_end = std::upper_bound(
            column, ends.end(), x, [](double v, const PieceEnd& e) { return v < e.x; });
        auto it = std::lower_bound(column, column_end, py - tolerance,
                                   [](const PieceEnd& e, double y) { return e.y < y; });
        for (; it != column_end && it->y <= py + tolerance; ++it) {
          const AxisPiece& p = pieces[it->piece];
          if (length > p.hi - p.lo) continue;
          AxisPiece& e = extended[it->piece];
          const double to = p.vertical ? qy : qx;
          if (it->hi && to > p.hi) e.hi = std::max(e.hi, to);
          if (!it->hi && to < p.lo) e.lo = std::min(e.lo, to);
        }
        column = column_end;
      }
    }
  }
  pieces = std::move(extended);
}

}  // namespace

std::vector<AxisPiece> ReadAxisPieces(std::span<const TJwwEntLine> lines, double scale) {
  std::vector<AxisPiece> pieces;
  std::vector<TJwwEntLine> obliques;
  double longest = 0;
  for (const TJwwEntLine& l : lines) {
    const double dx = std::fabs(l.x2 - l.x1), dy = std::fabs(l.y2 - l.y1);
    if (!std::isfinite(dx) || !std::isfinite(dy)) continue;
    const double length = std::max(dx, dy);
    if (!(length > 0)) continue;
    const double across = std::min(dx, dy);
    if (across > 0.01 * length || (scale > 0 && across > 0.1 * scale)) {
      obliques.push_back(l);
      continue;
    }
    longest = std::max(longest, length);
    if (dx >= dy) {
      pieces.push_back({false, 0.5 * (l.y1 + l.y2), std::min(l.x1, l.x2), std::max(l.x1, l.x2)});
    } else {
      pieces.push_back({true, 0.5 * (l.x1 + l.x2), std::min(l.y1, l.y2), std::max(l.y1, l.y2)});
    }
  }
  if (!obliques.empty() && !pieces.empty()) {
    const double tolerance = scale > 0 ? 0.05 * scale : 1e-9 * longest;
    ExtendThroughCutCorners(pieces, obliques, tolerance);
  }
  return pieces;
}

Meetings FindMeetings(std::span<const AxisPiece> pieces, std::span<const double> before,
                      std::span<const double> after) {
  // Events along x: a horizontal opens at lo - reach and closes at hi + reach; a vertical asks
  // at its x for the open horizontals within its lengthened extent. Opening sorts before
  // asking before closing, so pieces that just touch meet.
  struct Event {
    double x;
    int kind;  // 0 open, 1 ask, 2 close
    std::uint32_t piece;
  };
  std::vector<Event> events;
  events.reserve(pieces.size() * 2);
  for (std::uint32_t i = 0; i < pieces.size(); ++i) {
    const AxisPiece& p = pieces[i];
    if (p.vertical) {
      events.push_back({p.at, 1, i});
    } else {
      events.push_back({p.lo - before[i], 0, i});
      events.push_back({p.hi + after[i], 2, i});
    }
  }
  std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.piece < b.piece;
  });
  std::set<std::pair<double, std::uint32_t>> open;
  Meetings meetings;
  for (const Event& e : events) {
    const AxisPiece& p = pieces[e.piece];
    if (e.kind == 0) {
      open.emplace(p.at, e.piece);
    } else if (e.kind == 2) {
      open.erase({p.at, e.piece});
    } else {
      const double lo = p.lo - before[e.piece], hi = p.hi + after[e.piece];
      for (auto it = open.lower_bound({lo, 0}); it != open.end() && it->first <= hi; ++it)
        meetings.emplace_back(it->second, e.piece);
    }
  }
  return meetings;
}

Meetings FindMeetingsWithShortStops(std::span<const AxisPiece> pieces, double slack, double reach,
                                    double long_reach) {
  std::vector<double> before(pieces.size(), slack), after(pieces.size(), slack);
  std::vector<bool> lo_met(pieces.size(), false), hi_met(pieces.size(), false);
  Meetings first = FindMeetings(pieces, before, after);
  for (auto [h, v] : first) {
    const AxisPiece& ph = pieces[h];
    const AxisPiece& pv = pieces[v];
    if (std::fabs(pv.at - ph.lo) <= slack) lo_met[h] = true;
    if (std::fabs(pv.at - ph.hi) <= slack) hi_met[h] = true;
    if (std::fabs(ph.at - pv.lo) <= slack) lo_met[v] = true;
    if (std::fabs(ph.at - pv.hi) <= slack) hi_met[v] = true;
  }
  bool lengthened = false;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const double r = std::clamp(0.1 * (pieces[i].hi - pieces[i].lo), reach, long_reach);
    if (!lo_met[i]) before[i] = r;
    if (!hi_met[i]) after[i] = r;
    lengthened = lengthened || !lo_met[i] || !hi_met[i];
  }
  // Every end met (a clean grid): the same reaches, the same meetings.
  if (!lengthened) return first;
  return FindMeetings(pieces, before, after);
}

}  // namespace app
