// The table shape behind the HTML clipboard format: small drawn tables with known cells, spans,
// text lines, alignment, borders and fonts.
#include "app/export/table_shape.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "support/table_shape_fixtures.h"

namespace {

using app::CellAlign;
using app::TableCell;
using app::TableModel;
using namespace shape_fixtures;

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
  s[1] = 0;                                        // group 1 has no usable scale
  s[2] = std::numeric_limits<double>::infinity();  // nor group 2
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
  // At a side: that gap at most two thirds of the other; centred: gaps equal within a tenth of
  // the smaller; either only when the gaps differ, or the smaller is, by a tenth of a character
  // (the text's length over its characters, half-width ones counting half); otherwise none.
  // Texts of half-width x's, 2 wide each (a character of 4) unless a case says otherwise.
  const auto xs = [](double x, double width, double per_x = 2) {
    return Text(x, 5, std::u16string(static_cast<std::size_t>(width / per_x), u'x'), width);
  };
  return {
      {"Left", {xs(1, 10)}, CellAlign::kLeft},
      {"Right", {xs(29, 10)}, CellAlign::kRight},
      {"Centre", {xs(15, 10)}, CellAlign::kCentre},
      {"CentreWithinATenthOfTheGap", {xs(15.7, 10)}, CellAlign::kCentre},
      {"GapsFourApartNone", {xs(17, 10)}, CellAlign::kGeneral},
      {"GapsTenApartLeft", {xs(10, 10)}, CellAlign::kLeft},
      {"GapsTenApartRight", {xs(20, 10)}, CellAlign::kRight},
      // A text filling its cell: gaps under a tenth of a character are neither side nor centre.
      {"FillingTheCellNone", {xs(0.1, 39.8)}, CellAlign::kGeneral},
      {"FillingTheCellLeaningNone", {xs(0.1, 39.7)}, CellAlign::kGeneral},
      // tolvik-draw's widest text of a column, characters 2 wide: half a character on its side,
      // one on the other; centred, three quarters on each.
      {"DrawnLeftWidest", {xs(1, 37, 1)}, CellAlign::kLeft},
      {"DrawnRightWidest", {xs(2, 37, 1)}, CellAlign::kRight},
      {"DrawnCentredWidest", {xs(1.5, 37, 1)}, CellAlign::kCentre},
      {"TallTextOffCentreNone", {Text(17, 5, u"xxxxx", 10, 8)}, CellAlign::kGeneral},
      {"RunsOutRightIsLeft", {xs(2, 50)}, CellAlign::kLeft},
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

// A text of 15 units in a cell of 18 with gaps 1 and 2 is not centred, whatever its height.
TEST(TableShapeAlign, NarrowGapsOneAndTwoAreNotCentred) {
  const std::vector<TJwwEntLine> lines = {HLine(10, 0, 18), HLine(0, 0, 18), VLine(0, 0, 10),
                                          VLine(18, 0, 10)};
  for (const double mh : {0.0, 2.5, 5.0}) {
    const TableModel m =
        app::AnalyseTableShape(lines, std::vector{Text(1, 2, u"x", 15, mh)}, UnitScales());
    ASSERT_EQ(m.cells.size(), 1u);
    EXPECT_NE(m.cells[0].align, CellAlign::kCentre) << "height " << mh;
    EXPECT_NE(m.cells[0].align, CellAlign::kRight) << "height " << mh;
  }
}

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

}  // namespace
