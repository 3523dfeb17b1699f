// Drawn tables for the table-shape tests: lines, texts, and cells written as short strings so a
// mismatch reads at a glance.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/table/table_model.h"
#include "jwwgaibu/jwwgaibu.h"

namespace shape_fixtures {

using app::TableCell;
using app::TableModel;

inline TJwwEntLine Line(double x1, double y1, double x2, double y2) {
  TJwwEntLine l;
  l.x1 = x1;
  l.y1 = y1;
  l.x2 = x2;
  l.y2 = y2;
  return l;
}
inline TJwwEntLine HLine(double y, double x1, double x2) { return Line(x1, y, x2, y); }
inline TJwwEntLine VLine(double x, double y1, double y2) { return Line(x, y1, x, y2); }

// A text whose direction vector runs `width` to the right, as the host draws horizontal text.
inline TJwwEntText Text(double x, double y, std::u16string st, double width = 4, double mh = 0,
                        std::u16string font = u"", Integer layer_group = 0) {
  TJwwEntText t;
  t.x1 = x;
  t.y1 = y;
  t.x2 = width;
  t.y2 = 0;
  t.mh = mh;
  t.fo = std::move(font);
  t.att.LGrp = layer_group;
  t.st = std::move(st);
  return t;
}

inline std::array<double, 16> UnitScales() {
  std::array<double, 16> s{};
  s.fill(1.0);
  return s;
}

// Every line of a full grid, each drawn whole.
inline std::vector<TJwwEntLine> FullGrid(const std::vector<double>& xs,
                                         const std::vector<double>& ys) {
  std::vector<TJwwEntLine> lines;
  for (double y : ys) lines.push_back(HLine(y, xs.front(), xs.back()));
  for (double x : xs) lines.push_back(VLine(x, ys.back(), ys.front()));
  return lines;
}

inline std::string Narrow(const std::u16string& s) {
  std::string out;
  for (char16_t ch : s) out += ch < 0x80 ? static_cast<char>(ch) : '?';
  return out;
}

// A cell as "row,column rows x columns: line|line", so a mismatch reads at a glance.
inline std::string Describe(const TableCell& c) {
  std::string s = std::to_string(c.row) + "," + std::to_string(c.column) + " " +
                  std::to_string(c.row_span) + "x" + std::to_string(c.column_span) + ":";
  for (std::size_t i = 0; i < c.lines.size(); ++i) s += (i ? "|" : "") + Narrow(c.lines[i]);
  return s;
}
inline std::vector<std::string> Describe(const TableModel& m) {
  std::vector<std::string> out;
  for (const TableCell& c : m.cells) out.push_back(Describe(c));
  return out;
}

// A cell's sides: T B L R, '-' for a side without a border.
inline std::string Borders(const TableCell& c) {
  return std::string{c.border_top ? 'T' : '-', c.border_bottom ? 'B' : '-',
                     c.border_left ? 'L' : '-', c.border_right ? 'R' : '-'};
}

}  // namespace shape_fixtures
