#include "app/export/axis_pieces.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace app {

std::vector<AxisPiece> ReadAxisPieces(std::span<const TJwwEntLine> lines, double scale) {
  std::vector<AxisPiece> pieces;
  for (const TJwwEntLine& l : lines) {
    const double dx = std::fabs(l.x2 - l.x1), dy = std::fabs(l.y2 - l.y1);
    if (!std::isfinite(dx) || !std::isfinite(dy)) continue;
    const double length = std::max(dx, dy);
    if (!(length > 0)) continue;
    const double across = std::min(dx, dy);
    if (across > 0.01 * length) continue;
    if (scale > 0 && across > 0.1 * scale) continue;
    if (dx >= dy) {
      pieces.push_back({false, 0.5 * (l.y1 + l.y2), std::min(l.x1, l.x2), std::max(l.x1, l.x2)});
    } else {
      pieces.push_back({true, 0.5 * (l.x1 + l.x2), std::min(l.y1, l.y2), std::max(l.y1, l.y2)});
    }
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

Meetings FindMeetingsWithShortStops(std::span<const AxisPiece> pieces, double slack, double reach) {
  std::vector<double> before(pieces.size(), slack), after(pieces.size(), slack);
  std::vector<bool> lo_met(pieces.size(), false), hi_met(pieces.size(), false);
  for (auto [h, v] : FindMeetings(pieces, before, after)) {
    const AxisPiece& ph = pieces[h];
    const AxisPiece& pv = pieces[v];
    if (std::fabs(pv.at - ph.lo) <= slack) lo_met[h] = true;
    if (std::fabs(pv.at - ph.hi) <= slack) hi_met[h] = true;
    if (std::fabs(ph.at - pv.lo) <= slack) lo_met[v] = true;
    if (std::fabs(ph.at - pv.hi) <= slack) hi_met[v] = true;
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!lo_met[i]) before[i] = reach;
    if (!hi_met[i]) after[i] = reach;
  }
  return FindMeetings(pieces, before, after);
}

}  // namespace app
