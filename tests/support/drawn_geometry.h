// The geometry checks both random round trips of the drawing tool take of what was drawn and
// loaded back, measured again without the layout code: the grid the lines give, the text size
// the host drew with, and where each text may lie.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"
#include "support/draw_host_file.h"

namespace draw_host {

// The distinct coordinates of the loaded lines: vertical ones left to right, horizontal ones
// top to bottom.
struct DrawnGrid {
  std::vector<double> xs, ys;
};
inline DrawnGrid GridOfLines(const std::vector<TJwwEntLine>& lines) {
  std::set<double> xs, ys;
  for (const TJwwEntLine& l : lines) {
    if (l.x1 == l.x2) xs.insert(l.x1);
    if (l.y1 == l.y2) ys.insert(l.y1);
  }
  return {{xs.begin(), xs.end()}, {ys.rbegin(), ys.rend()}};
}

// The text type the host drew with in scenario `s`: width and spacing in paper millimetres,
// height and the margin (half a full-width character) in drawing units.
struct DrawnSize {
  double w = 0, d = 0, h = 0, margin = 0, scale = 1;
};
inline DrawnSize SizeDrawn(const Scenario& s) {
  const int type = s.chosen_type != 0 ? s.chosen_type : s.current_type;
  DrawnSize size;
  size.w = type == 0 ? s.free_w : kTypes[type][0];
  size.d = type == 0 ? s.free_d : kTypes[type][2];
  size.h = (type == 0 ? s.free_h : kTypes[type][1]) * s.scale;
  size.margin = size.w * s.scale / 2;
  size.scale = s.scale;
  return size;
}

// The room a text has: from its cell's left line to the right line of the cell or of the empty
// cells it runs on into, between its top and bottom lines.
struct Room {
  double left, right, top, bottom;
};

// Text `t` shows `line` at its measured width, level, inside `room` by the margin (`eps` of
// rounding allowed), and no column line of `lines` crosses it. `where` names it in a failure.
inline void CheckDrawnText(const TJwwEntText& t, const std::u16string& line, const DrawnSize& size,
                           const Room& room, const std::vector<TJwwEntLine>& lines, double eps,
                           const std::string& where) {
  ASSERT_EQ(t.st, line) << where;
  EXPECT_NEAR(t.x2, MeasuredWidth(line, size.w, size.d) * size.scale, eps) << where;
  EXPECT_EQ(t.y2, 0) << where;
  EXPECT_GE(t.x1, room.left + size.margin - eps) << where;
  EXPECT_LE(t.x1 + t.x2, room.right - size.margin + eps) << where;
  EXPECT_GT(t.y1, room.bottom) << where;
  EXPECT_LE(t.y1 + size.h, room.top + eps) << where;
  for (const TJwwEntLine& l : lines) {
    const double lo = std::min(l.y1, l.y2), hi = std::max(l.y1, l.y2);
    if (l.x1 == l.x2 && l.x1 > t.x1 && l.x1 < t.x1 + t.x2 && lo < t.y1 + size.h && hi > t.y1) {
      ADD_FAILURE() << "a column line crosses the text of " << where;
    }
  }
}

}  // namespace draw_host
