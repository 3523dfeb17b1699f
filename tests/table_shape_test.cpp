// The table shape behind the HTML clipboard format: small drawn tables with known cells, spans,
// text lines, alignment, borders and fonts, then random drawn tables with random merges against
// what was drawn, with the text export checked against the plain scans on the same tables.
#include "app/export/table_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/export/table_export.h"
#include "support/table_export_reference.h"

namespace {

using app::CellAlign;
using app::TableCell;
using app::TableModel;

TJwwEntLine Line(double x1, double y1, double x2, double y2) {
  TJwwEntLine l;
  l.x1 = x1;
  l.y1 = y1;
  l.x2 = x2;
  l.y2 = y2;
  return l;
}
TJwwEntLine HLine(double y, double x1, double x2) { return Line(x1, y, x2, y); }
TJwwEntLine VLine(double x, double y1, double y2) { return Line(x, y1, x, y2); }

// A text whose direction vector runs `width` to the right, as the host draws horizontal text.
TJwwEntText Text(double x, double y, std::u16string st, double width = 4, double mh = 0,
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

std::array<double, 16> UnitScales() {
  std::array<double, 16> s{};
  s.fill(1.0);
  return s;
}

// Every line of a full grid, each drawn whole.
std::vector<TJwwEntLine> FullGrid(const std::vector<double>& xs, const std::vector<double>& ys) {
  std::vector<TJwwEntLine> lines;
  for (double y : ys) lines.push_back(HLine(y, xs.front(), xs.back()));
  for (double x : xs) lines.push_back(VLine(x, ys.back(), ys.front()));
  return lines;
}

std::string Narrow(const std::u16string& s) {
  std::string out;
  for (char16_t ch : s) out += ch < 0x80 ? static_cast<char>(ch) : '?';
  return out;
}

// A cell as "row,column rows x columns: line|line", so a mismatch reads at a glance.
std::string Describe(const TableCell& c) {
  std::string s = std::to_string(c.row) + "," + std::to_string(c.column) + " " +
                  std::to_string(c.row_span) + "x" + std::to_string(c.column_span) + ":";
  for (std::size_t i = 0; i < c.lines.size(); ++i) s += (i ? "|" : "") + Narrow(c.lines[i]);
  return s;
}
std::vector<std::string> Describe(const TableModel& m) {
  std::vector<std::string> out;
  for (const TableCell& c : m.cells) out.push_back(Describe(c));
  return out;
}

// ---- merged cells ----

struct ShapeCase {
  const char* name;
  std::vector<TJwwEntLine> lines;
  std::vector<TJwwEntText> texts;
  std::size_t rows, columns;
  std::vector<std::string> cells;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// Three columns 0|10|20|30 and three rows 30|20|10|0; `open` lists the segments left out as
// {vertical?, line index, piece index}: a vertical line's pieces are rows, a horizontal's columns.
struct Open {
  bool vertical;
  int line, piece;
};
std::vector<TJwwEntLine> Grid3x3Without(std::vector<Open> open, double short_by = 0) {
  std::vector<TJwwEntLine> lines;
  auto is_open = [&open](bool vertical, int line, int piece) {
    for (const Open& o : open)
      if (o.vertical == vertical && o.line == line && o.piece == piece) return true;
    return false;
  };
  for (int i = 0; i < 4; ++i) {
    for (int p = 0; p < 3; ++p) {
      if (!is_open(false, i, p))
        lines.push_back(HLine(30 - 10 * i, 10 * p, 10 * p + 10 - short_by));
      if (!is_open(true, i, p)) lines.push_back(VLine(10 * i, 20 - 10 * p + short_by, 30 - 10 * p));
    }
  }
  return lines;
}
// Text `st` in grid cell (row, column) of the 3 x 3 grid.
TJwwEntText At(int row, int column, std::u16string st) {
  return Text(10 * column + 1, 30 - 10 * (row + 1) + 1, std::move(st));
}
std::vector<TJwwEntText> Filled3x3(std::vector<std::pair<int, int>> skip = {}) {
  std::vector<TJwwEntText> texts;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      bool skipped = false;
      for (auto [sr, sc] : skip) skipped |= sr == r && sc == c;
      if (!skipped) {
        texts.push_back(At(r, c, std::u16string{char16_t(u'a' + r), char16_t(u'0' + c)}));
      }
    }
  }
  return texts;
}

std::vector<ShapeCase> ShapeCases() {
  const std::vector<std::string> plain = {"0,0 1x1:a0", "0,1 1x1:a1", "0,2 1x1:a2",
                                          "1,0 1x1:b0", "1,1 1x1:b1", "1,2 1x1:b2",
                                          "2,0 1x1:c0", "2,1 1x1:c1", "2,2 1x1:c2"};
  std::vector<TJwwEntText> title = Filled3x3({{0, 0}, {0, 1}, {0, 2}});
  title.push_back(At(0, 0, u"Title"));
  std::vector<TJwwEntText> header = Filled3x3({{0, 0}, {1, 0}});
  header.push_back(At(0, 0, u"Head"));
  // Four columns 0|10|20|30|40, two rows; the group header joins columns 1..3 of the top row.
  std::vector<TJwwEntLine> group_lines = {HLine(20, 0, 40), HLine(10, 0, 40), HLine(0, 0, 40),
                                          VLine(0, 0, 20),  VLine(10, 0, 20), VLine(20, 0, 10),
                                          VLine(30, 0, 10), VLine(40, 0, 20)};
  std::vector<TJwwEntText> group_texts = {Text(1, 11, u"No"), Text(11, 11, u"Group"),
                                          Text(1, 1, u"1"),   Text(11, 1, u"x"),
                                          Text(21, 1, u"y"),  Text(31, 1, u"z")};
  // The middle row holds no text: left out, and the merged first column spans one row fewer.
  std::vector<TJwwEntText> left_out = {At(0, 0, u"Tall"), At(0, 1, u"a1"), At(2, 1, u"c1"),
                                       At(2, 2, u"c2")};
  // A long text spilled over the empty cells to its right, the column lines open in its row.
  std::vector<TJwwEntText> spill = Filled3x3({{0, 0}, {0, 1}, {0, 2}});
  spill.push_back(Text(1, 21, u"A long title", 25));
  return {
      {"AllDrawn", Grid3x3Without({}), Filled3x3(), 3, 3, plain},
      {"TitleAcrossAllColumns",
       Grid3x3Without({{true, 1, 0}, {true, 2, 0}}),
       title,
       3,
       3,
       {"0,0 1x3:Title", "1,0 1x1:b0", "1,1 1x1:b1", "1,2 1x1:b2", "2,0 1x1:c0", "2,1 1x1:c1",
        "2,2 1x1:c2"}},
      {"HeaderAcrossTwoRows",
       Grid3x3Without({{false, 1, 0}}),
       header,
       3,
       3,
       {"0,0 2x1:Head", "0,1 1x1:a1", "0,2 1x1:a2", "1,1 1x1:b1", "1,2 1x1:b2", "2,0 1x1:c0",
        "2,1 1x1:c1", "2,2 1x1:c2"}},
      {"GroupHeaderAcrossThreeColumns",
       group_lines,
       group_texts,
       2,
       4,
       {"0,0 1x1:No", "0,1 1x3:Group", "1,0 1x1:1", "1,1 1x1:x", "1,2 1x1:y", "1,3 1x1:z"}},
      // (0,0) (0,1) (1,0) joined: not a rectangle, so the single cells stay.
      {"LShapedRegionStaysSingleCells", Grid3x3Without({{true, 1, 0}, {false, 1, 0}}), Filled3x3(),
       3, 3, plain},
      {"TwoRegionsSideBySide",
       Grid3x3Without({{true, 1, 0}, {true, 1, 1}, {false, 1, 2}}),
       Filled3x3(),
       3,
       3,
       {"0,0 1x2:a0a1", "0,2 2x1:a2|b2", "1,0 1x2:b0b1", "2,0 1x1:c0", "2,1 1x1:c1", "2,2 1x1:c2"}},
      {"MergedCellOverLeftOutRow",
       Grid3x3Without({{false, 1, 0}, {false, 2, 0}}),
       left_out,
       2,
       3,
       {"0,0 2x1:Tall", "0,1 1x1:a1", "0,2 1x1:", "1,1 1x1:c1", "1,2 1x1:c2"}},
      // Every piece 0.05 short of the line it meets: still drawn.
      {"LinesStoppingJustShort", Grid3x3Without({}, 0.05), Filled3x3(), 3, 3, plain},
      {"SpilledTextReadsAsMerged",
       Grid3x3Without({{true, 1, 0}, {true, 2, 0}}),
       spill,
       3,
       3,
       {"0,0 1x3:A long title", "1,0 1x1:b0", "1,1 1x1:b1", "1,2 1x1:b2", "2,0 1x1:c0",
        "2,1 1x1:c1", "2,2 1x1:c2"}},
      {"NoTextNoTable", Grid3x3Without({}), {}, 0, 0, {}},
      {"TextOutsideTheGridOnly", Grid3x3Without({}), {Text(50, 5, u"out")}, 0, 0, {}},
  };
}

class TableShapeMerges : public testing::TestWithParam<ShapeCase> {};

TEST_P(TableShapeMerges, CellsAndSpans) {
  const ShapeCase& c = GetParam();
  const TableModel m = app::AnalyseTableShape(c.lines, c.texts, UnitScales());
  EXPECT_EQ(m.rows, c.rows);
  EXPECT_EQ(m.columns, c.columns);
  EXPECT_EQ(Describe(m), c.cells);
}

INSTANTIATE_TEST_SUITE_P(Drawn, TableShapeMerges, testing::ValuesIn(ShapeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// One segment, the column line between the two cells of a row 0|10|20 x 10|0, drawn by the
// given pieces: the cells merge unless the union of the pieces covers half of it.
struct SegmentCase {
  const char* name;
  std::vector<std::pair<double, double>> pieces;  // y ranges of the middle line
  bool merged;
};
void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

std::vector<SegmentCase> SegmentCases() {
  return {
      {"Whole", {{0, 10}}, false},
      {"LessThanHalf", {{0, 4.9}}, true},
      {"ExactlyHalf", {{2, 7}}, false},
      {"MoreThanHalf", {{0, 5.1}}, false},
      {"OverlappingCountOnce", {{0, 4}, {1, 4.5}, {0.5, 3}}, true},
      {"DisjointPiecesAdd", {{0, 3}, {7, 10}}, false},
      {"EndsNotExtended", {{-20, 1}, {6, 9}}, true},
      {"BeyondTheRowCountsOnlyInside", {{-50, 4}}, true},
      {"ReversedEnds", {{10, 4}}, false},
      {"OffTheGridLineWithinMergeDistance", {{0, 10}}, false},
  };
}

class TableShapeSegments : public testing::TestWithParam<SegmentCase> {};

TEST_P(TableShapeSegments, HalfTheSegmentDecides) {
  const SegmentCase& c = GetParam();
  const bool off = std::string(c.name).starts_with("Off");
  // The frame first, and a stub below the row so the grid keeps x = 10 whatever the pieces.
  std::vector<TJwwEntLine> lines = {HLine(10, 0, 20), HLine(0, 0, 20), VLine(0, 0, 10),
                                    VLine(20, 0, 10), VLine(10, -5, -4)};
  for (auto [a, b] : c.pieces) lines.push_back(VLine(off ? 10.08 : 10, a, b));
  const std::vector<TJwwEntText> texts = {Text(1, 1, u"L"), Text(11, 1, u"R")};
  const TableModel m = app::AnalyseTableShape(lines, texts, UnitScales());
  if (c.merged) {
    EXPECT_EQ(Describe(m), std::vector<std::string>{"0,0 1x2:LR"});
  } else {
    EXPECT_EQ(Describe(m), (std::vector<std::string>{"0,0 1x1:L", "0,1 1x1:R"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Pieces, TableShapeSegments, testing::ValuesIn(SegmentCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- one cell's texts: reading order, alignment, font ----

// A single cell 0|40 x 20|0 holding the texts; the layer groups scale by `scales`.
TableCell OnlyCell(const std::vector<TJwwEntText>& texts,
                   const std::array<double, 16>& scales = UnitScales()) {
  const std::vector<TJwwEntLine> lines = FullGrid({0, 40}, {20, 0});
  const TableModel m = app::AnalyseTableShape(lines, texts, scales);
  if (m.cells.size() != 1) {
    ADD_FAILURE() << "expected one cell, got " << m.cells.size();
    return {};
  }
  return m.cells.front();
}

struct ReadingCase {
  const char* name;
  std::vector<TJwwEntText> texts;  // in load order
  std::vector<std::u16string> lines;
};
void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

std::array<double, 16> ReadingScales() {
  std::array<double, 16> s = UnitScales();
  s[1] = 0;         // group 1 has no usable scale
  s[2] = INFINITY;  // nor group 2
  s[3] = 5;
  return s;
}

std::vector<ReadingCase> ReadingCases() {
  return {
      {"SideBySideLoadedRightFirst", {Text(20, 5, u"B"), Text(2, 5, u"A")}, {u"AB"}},
      {"SameSpotKeepsLoadOrder", {Text(2, 5, u"A"), Text(2, 5, u"B")}, {u"AB"}},
      {"TwoLinesLoadedBottomFirst",
       {Text(2, 2, u"low", 4, 2), Text(2, 10, u"top", 4, 2)},
       {u"top", u"low"}},
      // Heights 2 and 3 (drawing units): a step of 1.4 stays within half the larger one.
      {"SmallStepSameLine", {Text(2, 10, u"A", 4, 2), Text(8, 8.6, u"B", 4, 3)}, {u"AB"}},
      {"StepOverHalfTheLargerHeight",
       {Text(2, 10, u"A", 4, 2), Text(8, 8.4, u"B", 4, 3)},
       {u"A", u"B"}},
      {"LeftToRightWithinEachLine",
       {Text(20, 4, u"d", 4, 2), Text(20, 10, u"b", 4, 2), Text(2, 4.2, u"c", 4, 2),
        Text(2, 10.3, u"a", 4, 2)},
       {u"ab", u"cd"}},
      {"ThreeLines",
       {Text(2, 2, u"3", 4, 2), Text(2, 14, u"1", 4, 2), Text(2, 8, u"2", 4, 2)},
       {u"1", u"2", u"3"}},
      // Without any height the merge distance 0.1 decides.
      {"UnknownHeightsWithinMergeDistance", {Text(9, 10, u"B"), Text(2, 9.95, u"A")}, {u"AB"}},
      {"UnknownHeightsBeyondMergeDistance", {Text(9, 10, u"B"), Text(2, 9.85, u"A")}, {u"B", u"A"}},
      {"ZeroScaleIsUnknown",
       {Text(9, 10, u"B", 4, 2, u"", 1), Text(2, 9.5, u"A", 4, 2, u"", 1)},
       {u"B", u"A"}},
      {"InfiniteScaleIsUnknown",
       {Text(9, 10, u"B", 4, 2, u"", 2), Text(2, 9.5, u"A", 4, 2, u"", 2)},
       {u"B", u"A"}},
      {"NegativeHeightIsUnknown",
       {Text(9, 10, u"B", 4, -4), Text(2, 9.5, u"A", 4, -4)},
       {u"B", u"A"}},
      // mh 2 in group 3 (scale 5) is 10 drawing units: a step of 4 stays on the line.
      {"HeightScaledByLayerGroup",
       {Text(9, 14, u"B", 4, 2, u"", 3), Text(2, 10, u"A", 4, 2, u"", 3)},
       {u"AB"}},
      {"OneKnownHeightDecides", {Text(9, 14, u"B", 4, 0), Text(2, 10, u"A", 4, 10)}, {u"AB"}},
      {"BlankTextsLeftOut", {Text(2, 10, u"　"), Text(2, 4, u"x")}, {u"x"}},
      {"Empty", {Text(2, 10, u" ")}, {}},
  };
}

class TableShapeReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(TableShapeReading, LinesTopToBottomLeftToRight) {
  const ReadingCase& c = GetParam();
  const std::vector<TJwwEntLine> lines = FullGrid({0, 40}, {20, 0});
  const TableModel m = app::AnalyseTableShape(lines, c.texts, ReadingScales());
  if (c.lines.empty()) {
    // A table of blank texts has no row at all, as the text export copies nothing.
    EXPECT_EQ(m, TableModel{});
    return;
  }
  ASSERT_EQ(m.cells.size(), 1u);
  EXPECT_EQ(m.cells[0].lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, TableShapeReading, testing::ValuesIn(ReadingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableShapeReading, EmptyCellHasNoLines) {
  const std::vector<TJwwEntLine> lines = FullGrid({0, 10, 20}, {10, 0});
  const TableModel m = app::AnalyseTableShape(lines, std::vector{Text(1, 1, u"x")}, UnitScales());
  ASSERT_EQ(m.cells.size(), 2u);
  EXPECT_TRUE(m.cells[1].lines.empty());
  EXPECT_EQ(m.cells[1].align, CellAlign::kLeft);
  EXPECT_EQ(m.cells[1].font, u"");
}

struct AlignCase {
  const char* name;
  std::vector<TJwwEntText> texts;  // in the cell 0..40
  CellAlign align;
};
void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

std::vector<AlignCase> AlignCases() {
  // Tolerance: the larger of a text height and 4 (a tenth of the cell).
  return {
      {"Left", {Text(1, 5, u"x", 10)}, CellAlign::kLeft},
      {"Right", {Text(29, 5, u"x", 10)}, CellAlign::kRight},
      {"Centre", {Text(15, 5, u"x", 10)}, CellAlign::kCentre},
      {"GapsFourApartCentre", {Text(17, 5, u"x", 10)}, CellAlign::kCentre},
      {"GapsSixApartRight", {Text(18, 5, u"x", 10)}, CellAlign::kRight},
      {"GapsSixApartLeft", {Text(12, 5, u"x", 10)}, CellAlign::kLeft},
      {"TallTextWidensTolerance", {Text(18, 5, u"x", 10, 8)}, CellAlign::kCentre},
      {"CentredLinesOfDifferentWidths",
       {Text(10, 10, u"wide", 20), Text(16, 3, u"mid", 8)},
       CellAlign::kCentre},
      {"LeftLinesOfDifferentWidths",
       {Text(1, 10, u"wide", 20), Text(1, 3, u"mid", 8)},
       CellAlign::kLeft},
      // The reference point at 25, the direction vector 20 to the left: the text spans 5..25.
      {"RunsAlongItsDirection", {Text(25, 5, u"x", -20)}, CellAlign::kLeft},
      {"SideBySideTextsCentred", {Text(8, 5, u"a", 10), Text(22, 5, u"b", 10)}, CellAlign::kCentre},
  };
}

class TableShapeAlign : public testing::TestWithParam<AlignCase> {};

TEST_P(TableShapeAlign, FromTheGapsToTheSides) {
  EXPECT_EQ(OnlyCell(GetParam().texts).align, GetParam().align);
}

INSTANTIATE_TEST_SUITE_P(Texts, TableShapeAlign, testing::ValuesIn(AlignCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableShapeAlign, MergedCellMeasuresItsWholeWidth) {
  // Columns 0|10|20|30 merged in one row: a text centred in its own column leans to a side of
  // the merged cell.
  const std::vector<TJwwEntLine> lines = {HLine(10, 0, 30), HLine(0, 0, 30),   VLine(0, 0, 10),
                                          VLine(30, 0, 10), VLine(10, -5, -4), VLine(20, -5, -4)};
  const struct {
    double x;
    CellAlign align;
  } cases[] = {{2, CellAlign::kLeft}, {12, CellAlign::kCentre}, {22, CellAlign::kRight}};
  for (const auto& c : cases) {
    const TableModel m =
        app::AnalyseTableShape(lines, std::vector{Text(c.x, 2, u"x", 6)}, UnitScales());
    ASSERT_EQ(Describe(m), std::vector<std::string>{"0,0 1x3:x"}) << "x = " << c.x;
    EXPECT_EQ(m.cells[0].align, c.align) << "x = " << c.x;
  }
}

// ---- borders ----

struct BorderCase {
  const char* name;
  std::vector<TJwwEntLine> lines;    // on the grid 0|10|20 x 20|10|0
  std::vector<std::string> borders;  // per cell: T B L R, '-' for a side without a border
};
void PrintTo(const BorderCase& c, std::ostream* os) { *os << c.name; }

std::string Borders(const TableCell& c) {
  return std::string{c.border_top ? 'T' : '-', c.border_bottom ? 'B' : '-',
                     c.border_left ? 'L' : '-', c.border_right ? 'R' : '-'};
}

std::vector<BorderCase> BorderCases() {
  const std::vector<TJwwEntLine> inner_and_bottom_left = {HLine(10, 0, 20), HLine(0, 0, 20),
                                                          VLine(0, 0, 20), VLine(10, 0, 20)};
  auto with = [&inner_and_bottom_left](std::vector<TJwwEntLine> more) {
    more.insert(more.end(), inner_and_bottom_left.begin(), inner_and_bottom_left.end());
    return more;
  };
  return {
      {"AllDrawn", FullGrid({0, 10, 20}, {20, 10, 0}), {"TBLR", "TBLR", "TBLR", "TBLR"}},
      // The top frame 3 long over each cell, the right one 6 long beside the lower row only.
      {"FrameStubsUnderHalf",
       with({HLine(20, 0, 3), HLine(20, 17, 20), VLine(20, 0, 6)}),
       {"-BLR", "-BL-", "TBLR", "TBLR"}},
      // The top row merged; its top side 0..4 and 12..20: 12 of 20 drawn.
      {"MergedSideOverHalfAsAWhole",
       {HLine(20, 0, 4), HLine(20, 12, 20), HLine(10, 0, 20), HLine(0, 0, 20), VLine(0, 0, 20),
        VLine(10, 0, 10), VLine(20, 0, 20)},
       {"TBLR", "TBLR", "TBLR"}},
      {"MergedSideUnderHalfAsAWhole",
       {HLine(20, 0, 4), HLine(20, 16, 20), HLine(10, 0, 20), HLine(0, 0, 20), VLine(0, 0, 20),
        VLine(10, 0, 10), VLine(20, 0, 20)},
       {"-BLR", "TBLR", "TBLR"}},
      // (0,0) (0,1) (1,0) joined, not a rectangle: the single cells lack the open sides.
      {"LShapedRegion",
       {HLine(20, 0, 20), HLine(10, 10, 20), HLine(0, 0, 20), VLine(0, 0, 20), VLine(10, 0, 10),
        VLine(20, 0, 20)},
       {"T-L-", "TB-R", "-BLR", "TBLR"}},
  };
}

class TableShapeBorders : public testing::TestWithParam<BorderCase> {};

TEST_P(TableShapeBorders, SidesDrawnOverHalf) {
  const BorderCase& c = GetParam();
  const std::vector<TJwwEntText> texts = {Text(1, 11, u"a"), Text(11, 11, u"b"), Text(1, 1, u"c"),
                                          Text(11, 1, u"d")};
  const TableModel m = app::AnalyseTableShape(c.lines, texts, UnitScales());
  std::vector<std::string> got;
  for (const TableCell& cell : m.cells) got.push_back(Borders(cell));
  EXPECT_EQ(got, c.borders);
}

INSTANTIATE_TEST_SUITE_P(Drawn, TableShapeBorders, testing::ValuesIn(BorderCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- fonts ----

struct FontCase {
  const char* name;
  std::u16string drawn;  // `fo` of the cell's first text in reading order
  std::u16string font;
  bool italic;
};
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

std::vector<FontCase> FontCases() {
  return {
      {"InAngleBrackets", u"<ＭＳ 明朝>", u"ＭＳ 明朝", false},
      {"BareName", u"ＭＳ ゴシック", u"ＭＳ ゴシック", false},
      {"ItalicAfterTheBrackets", u"<Arial>/", u"Arial", true},
      {"ItalicInsideTheBrackets", u"<Arial/>", u"Arial", true},
      {"BareItalic", u"Arial/", u"Arial", true},
      {"EmptyBrackets", u"<>", u"", false},
      {"NoFont", u"", u"", false},
      {"OnlyASlash", u"/", u"", true},
      {"BracketInsideTheName", u"A<B>", u"A<B>", false},
  };
}

class TableShapeFonts : public testing::TestWithParam<FontCase> {};

TEST_P(TableShapeFonts, FirstTextInReadingOrderNamesTheFont) {
  const FontCase& c = GetParam();
  // Loaded first but read second: its font must not be taken.
  const std::vector<TJwwEntText> texts = {Text(20, 3, u"b", 4, 2, u"<Other>/"),
                                          Text(2, 12, u"a", 4, 2, c.drawn)};
  const TableCell cell = OnlyCell(texts);
  EXPECT_EQ(cell.lines, (std::vector<std::u16string>{u"a", u"b"}));
  EXPECT_EQ(cell.font, c.font);
  EXPECT_EQ(cell.italic, c.italic);
}

INSTANTIATE_TEST_SUITE_P(Drawn, TableShapeFonts, testing::ValuesIn(FontCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- random drawn tables ----

// A grid with random widths and heights, random rectangular merges, lines drawn on every cell
// side except inside merges (whole, piece by piece, a little short, doubled, or reversed; inside
// merges sometimes a stub under half the side), and at most one text per cell, so some rows hold
// none. `expected` is the table as drawn.
class RandomDrawnTables {
 public:
  explicit RandomDrawnTables(unsigned seed) : rng_(seed) {}

  void Make(std::vector<TJwwEntLine>& lines, std::vector<TJwwEntText>& texts,
            std::vector<std::string>& expected, std::size_t& rows, std::size_t& columns) {
    do {
      MakeGrid();
    } while (!EveryInnerLineDrawnSomewhere());
    lines.clear();
    texts.clear();
    DrawLines(lines);
    PlaceTexts(texts);
    Expect(expected, rows, columns);
  }

  // Whether the last table has a merged cell shown with fewer rows than drawn.
  bool MergeSpansLeftOutRow() const {
    for (const Block& k : blocks_) {
      int kept = 0;
      for (int r = k.top; r < k.top + k.rows; ++r) kept += RowHoldsText(r) ? 1 : 0;
      if (kept > 0 && kept < k.rows) return true;
    }
    return false;
  }

 private:
  struct Block {
    int top, left, rows, columns;
  };

  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

  void MakeGrid() {
    rows_ = Uniform(1, 8);
    columns_ = Uniform(1, 6);
    xs_ = {Uniform(-100, 100) * 0.5};
    for (int c = 0; c < columns_; ++c) xs_.push_back(xs_.back() + Uniform(4, 60) * 0.5);
    ys_ = {Uniform(-100, 100) * 0.5};
    for (int r = 0; r < rows_; ++r) ys_.push_back(ys_.back() - Uniform(4, 40) * 0.5);
    blocks_.clear();
    block_of_.assign(static_cast<std::size_t>(rows_ * columns_), -1);
    for (int k = Uniform(0, 4); k > 0; --k) {
      const int h = Uniform(1, std::min(3, rows_)), w = Uniform(1, std::min(3, columns_));
      const int top = Uniform(0, rows_ - h), left = Uniform(0, columns_ - w);
      bool free = h * w > 1;
      for (int r = top; r < top + h; ++r)
        for (int c = left; c < left + w; ++c) free = free && BlockAt(r, c) < 0;
      if (!free) continue;
      for (int r = top; r < top + h; ++r)
        for (int c = left; c < left + w; ++c)
          block_of_[Index(r, c)] = static_cast<int>(blocks_.size());
      blocks_.push_back({top, left, h, w});
    }
    for (int r = 0; r < rows_; ++r) {
      for (int c = 0; c < columns_; ++c) {
        if (BlockAt(r, c) >= 0) continue;
        block_of_[Index(r, c)] = static_cast<int>(blocks_.size());
        blocks_.push_back({r, c, 1, 1});
      }
    }
  }

  std::size_t Index(int r, int c) const { return static_cast<std::size_t>(r * columns_ + c); }
  int BlockAt(int r, int c) const { return block_of_[Index(r, c)]; }
  // Row line i (0 = top) across column c, column line j beside row r.
  bool AcrossDrawn(int i, int c) const {
    return i == 0 || i == rows_ || BlockAt(i - 1, c) != BlockAt(i, c);
  }
  bool BesideDrawn(int j, int r) const {
    return j == 0 || j == columns_ || BlockAt(r, j - 1) != BlockAt(r, j);
  }

  // Otherwise the grid itself would lose that line.
  bool EveryInnerLineDrawnSomewhere() const {
    for (int j = 1; j < columns_; ++j) {
      bool any = false;
      for (int r = 0; r < rows_; ++r) any = any || BesideDrawn(j, r);
      if (!any) return false;
    }
    for (int i = 1; i < rows_; ++i) {
      bool any = false;
      for (int c = 0; c < columns_; ++c) any = any || AcrossDrawn(i, c);
      if (!any) return false;
    }
    return true;
  }

  // The pieces [bounds[p], bounds[p + 1]] flagged in `drawn`, put down as lines by `put`.
  template <typename Put>
  void DrawRuns(const std::vector<double>& bounds, const std::vector<bool>& drawn, Put put) {
    std::size_t p = 0;
    while (p < drawn.size()) {
      if (!drawn[p]) {
        // A stub under half the side leaves it open.
        if (Uniform(0, 3) == 0) {
          const double a = bounds[p], b = bounds[p + 1];
          const double start = Real(a - 0.1 * (b - a), a + 0.5 * (b - a));
          put(start, start + Real(0.01, 0.45) * (b - a));
        }
        ++p;
        continue;
      }
      std::size_t end = p;
      while (end < drawn.size() && drawn[end]) ++end;
      switch (Uniform(0, 3)) {
        case 0:
          put(bounds[p], bounds[end]);
          break;
        case 1:
          for (std::size_t k = p; k < end; ++k) put(bounds[k], bounds[k + 1]);
          break;
        case 2:  // stopping just short of the lines met
          for (std::size_t k = p; k < end; ++k) put(bounds[k] + 0.05, bounds[k + 1] - 0.05);
          break;
        default:  // drawn twice, reversed, the second overlapping the first
          put(bounds[end], bounds[p]);
          put(bounds[p], 0.5 * (bounds[p] + bounds[end]));
          break;
      }
      p = end;
    }
  }

  void DrawLines(std::vector<TJwwEntLine>& lines) {
    const std::vector<double> ys_up(ys_.rbegin(), ys_.rend());
    for (int i = 0; i <= rows_; ++i) {
      std::vector<bool> drawn;
      for (int c = 0; c < columns_; ++c) drawn.push_back(AcrossDrawn(i, c));
      const double y = ys_[static_cast<std::size_t>(i)];
      DrawRuns(xs_, drawn, [&lines, y](double a, double b) { lines.push_back(HLine(y, a, b)); });
    }
    for (int j = 0; j <= columns_; ++j) {
      std::vector<bool> drawn;  // bottom row first, as ys_up runs
      for (int r = rows_ - 1; r >= 0; --r) drawn.push_back(BesideDrawn(j, r));
      const double x = xs_[static_cast<std::size_t>(j)];
      DrawRuns(ys_up, drawn, [&lines, x](double a, double b) { lines.push_back(VLine(x, a, b)); });
    }
    std::shuffle(lines.begin(), lines.end(), rng_);
  }

  void PlaceTexts(std::vector<TJwwEntText>& texts) {
    text_of_.assign(blocks_.size(), u"");
    text_row_.clear();
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
      if (Uniform(0, 4) < 2) continue;
      const Block& k = blocks_[b];
      const auto r = static_cast<std::size_t>(Uniform(k.top, k.top + k.rows - 1));
      const auto c = static_cast<std::size_t>(Uniform(k.left, k.left + k.columns - 1));
      text_row_.push_back(static_cast<int>(r));
      text_of_[b] = u"t" + std::u16string(1, char16_t(u'A' + b % 26)) + char16_t(u'0' + b / 26);
      texts.push_back(Text(Real(xs_[c] + 0.3, xs_[c + 1] - 0.3),
                           Real(ys_[r + 1] + 0.3, ys_[r] - 0.3), text_of_[b], Real(0.1, 1.5)));
    }
    if (Uniform(0, 2) == 0) texts.push_back(Text(xs_.back() + 5, ys_.front(), u"outside"));
    if (Uniform(0, 2) == 0) texts.push_back(Text(xs_.front() + 0.2, ys_.back() + 0.2, u"　"));
    std::shuffle(texts.begin(), texts.end(), rng_);
  }

  void Expect(std::vector<std::string>& cells, std::size_t& rows, std::size_t& columns) const {
    std::vector<int> kept_before(static_cast<std::size_t>(rows_) + 1, 0);
    for (int r = 0; r < rows_; ++r) {
      kept_before[static_cast<std::size_t>(r) + 1] =
          kept_before[static_cast<std::size_t>(r)] + (RowHoldsText(r) ? 1 : 0);
    }
    cells.clear();
    rows = static_cast<std::size_t>(kept_before.back());
    columns = rows == 0 ? 0 : static_cast<std::size_t>(columns_);
    for (int r = 0; r < rows_; ++r) {
      if (!RowHoldsText(r)) continue;
      for (int c = 0; c < columns_; ++c) {
        const Block& k = blocks_[static_cast<std::size_t>(BlockAt(r, c))];
        if (c != k.left || kept_before[static_cast<std::size_t>(k.top)] !=
                               kept_before[static_cast<std::size_t>(r)]) {
          continue;
        }
        TableCell cell;
        cell.row = static_cast<std::size_t>(kept_before[static_cast<std::size_t>(r)]);
        cell.column = static_cast<std::size_t>(c);
        cell.row_span =
            static_cast<std::size_t>(kept_before[static_cast<std::size_t>(k.top + k.rows)] -
                                     kept_before[static_cast<std::size_t>(k.top)]);
        cell.column_span = static_cast<std::size_t>(k.columns);
        const std::u16string& t = text_of_[static_cast<std::size_t>(BlockAt(r, c))];
        if (!t.empty()) cell.lines = {t};
        cells.push_back(Describe(cell));
      }
    }
  }
  bool RowHoldsText(int r) const {
    return std::find(text_row_.begin(), text_row_.end(), r) != text_row_.end();
  }

  std::mt19937 rng_;
  int rows_ = 0, columns_ = 0;
  std::vector<double> xs_, ys_;  // xs_ ascending, ys_ descending
  std::vector<Block> blocks_;
  std::vector<int> block_of_;
  std::vector<std::u16string> text_of_;
  std::vector<int> text_row_;  // the grid row of each text placed in a cell
};

TEST(TableShapeRandom, CellsAndSpansAsDrawnAndTheTextUnchanged) {
  RandomDrawnTables tables(20261215);
  std::vector<TJwwEntLine> lines;
  std::vector<TJwwEntText> texts;
  std::vector<std::string> expected;
  std::size_t rows = 0, columns = 0;
  int merged = 0, left_out_inside_merge = 0;
  for (int round = 0; round < 3000; ++round) {
    tables.Make(lines, texts, expected, rows, columns);
    const TableModel m = app::AnalyseTableShape(lines, texts, UnitScales());
    ASSERT_EQ(m.rows, rows) << "round " << round;
    ASSERT_EQ(m.columns, columns) << "round " << round;
    ASSERT_EQ(Describe(m), expected) << "round " << round;
    for (const TableCell& c : m.cells) {
      // Every block's sides are drawn, the frame included.
      ASSERT_EQ(Borders(c), "TBLR") << "round " << round << " cell " << Describe(c);
      if (c.row_span * c.column_span > 1) ++merged;
    }
    const bool quote = round % 2 == 0;
    const app::TableExport fast = app::ExportTable(lines, texts, quote);
    const app::TableExport plain = reference::ExportTablePlain(lines, texts, quote);
    ASSERT_EQ(fast.progress, plain.progress) << "round " << round;
    ASSERT_EQ(fast.clipboard, plain.clipboard) << "round " << round;
    if (tables.MergeSpansLeftOutRow()) ++left_out_inside_merge;
  }
  // The generator must really merge cells, and sometimes over a left-out row.
  EXPECT_GT(merged, 1000);
  EXPECT_GT(left_out_inside_merge, 100);
}

}  // namespace
