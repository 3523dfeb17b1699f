// Reading a drawn table as a person does (the shape box's mode): small drawings as the host
// writes them, one trouble each, with the table a person reads in them.
#include "app/export/table_recognition.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/tsv/tsv_writer.h"
#include "support/real_tables.h"
#include "support/table_model_check.h"
#include "support/table_shape_fixtures.h"
#include "unicode/utf8.h"

namespace {

using namespace shape_fixtures;

// Texts 2.5 high: the run is as long as the characters are wide (half-width 0.6 of the height).
constexpr double kHeight = 2.5;
TJwwEntText T(double x, double y, const std::u16string& st) {
  double units = 0;
  for (char16_t c : st) units += (c < 0x80) ? 0.6 : 1.0;
  return Text(x, y, st, units * kHeight);
}

// A closed box, as check boxes, symbols and door leaves are drawn.
void Box(std::vector<TJwwEntLine>& lines, double x0, double y0, double x1, double y1) {
  lines.push_back(HLine(y0, x0, x1));
  lines.push_back(HLine(y1, x0, x1));
  lines.push_back(VLine(x0, y0, y1));
  lines.push_back(VLine(x1, y0, y1));
}

struct Drawing {
  std::vector<TJwwEntLine> lines;
  std::vector<TJwwEntText> texts;
};

// A table's rows as "a|b|c", a cell's lines joined by "/", a covered position empty.
std::vector<std::string> Rows(const app::TableModel& m) {
  std::vector<std::string> out;
  for (const auto& row : realtables::FromModel(m)) {
    std::string s;
    for (std::size_t c = 0; c < row.size(); ++c) {
      std::string cell = unicode::EncodeUtf8(row[c]);
      for (char& ch : cell)
        if (ch == '\n') ch = '/';
      s += (c ? "|" : "") + cell;
    }
    out.push_back(s);
  }
  return out;
}

struct Case {
  const char* name;
  Drawing drawing;
  std::vector<std::string> rows;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Columns 0|20|40|60, rows 30|20|10|0, every line whole.
Drawing Grid3x3() {
  Drawing d;
  d.lines = FullGrid({0, 20, 40, 60}, {0, 10, 20, 30});
  return d;
}
void Fill3x3(Drawing& d) {
  const char16_t* names[3][3] = {
      {u"a0", u"a1", u"a2"}, {u"b0", u"b1", u"b2"}, {u"c0", u"c1", u"c2"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      d.texts.push_back(T(20 * c + 2, 30 - 10 * (r + 1) + 3, names[r][c]));
}
const std::vector<std::string> kFilled = {"a0|a1|a2", "b0|b1|b2", "c0|c1|c2"};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  {
    Drawing d = Grid3x3();
    Fill3x3(d);
    cases.push_back({"clean_grid", d, kFilled});
  }
  {
    // A door schedule: the elevation row holds a door drawn as boxes and a handle stroke, none
    // touching a rule.
    Drawing d;
    d.lines = FullGrid({0, 20, 40, 60, 80}, {0, 10, 40, 50});
    for (double x : {2.0, 22.0, 42.0, 62.0}) {
      Box(d.lines, x + 3, 12, x + 13, 38);
      Box(d.lines, x + 5, 25, x + 11, 35);
      d.lines.push_back(VLine(x + 12, 18, 22));
      d.lines.push_back(HLine(16, x + 4, x + 12));
    }
    d.texts = {T(2, 43, u"記号"), T(22, 43, u"SD1"), T(42, 43, u"SD2"),
               T(62, 43, u"AW1"), T(2, 24, u"姿図"), T(2, 3, u"数量"),
               T(22, 3, u"1"),    T(42, 3, u"2"),    T(62, 3, u"3")};
    cases.push_back(
        {"door_schedule_elevation_row", d, {"記号|SD1|SD2|AW1", "姿図|||", "数量|1|2|3"}});
  }
  {
    // A legend: symbol boxes and a sample stroke touching the frame at one end.
    Drawing d;
    d.lines = FullGrid({0, 20, 60}, {0, 10, 20, 30});
    Box(d.lines, 5, 22, 12, 28);
    Box(d.lines, 5, 12, 12, 18);
    d.lines.push_back(HLine(5, 0, 15));
    d.texts = {T(22, 23, u"Door"), T(22, 13, u"Window"), T(22, 3, u"Wall")};
    cases.push_back({"legend_with_symbols", d, {"|Door", "|Window", "|Wall"}});
  }
  {
    Drawing d = Grid3x3();
    d.lines.push_back(VLine(20.5, 0, 30));
    Fill3x3(d);
    cases.push_back({"double_vertical_line", d, kFilled});
  }
  {
    Drawing d = Grid3x3();
    for (const TJwwEntLine& l : FullGrid({-0.5, 60.5}, {-0.5, 30.5})) d.lines.push_back(l);
    Fill3x3(d);
    cases.push_back({"frame_drawn_again_outside", d, kFilled});
  }
  {
    // The column line at 20 is drawn 0.3 off below the top row; a text starts just right of it.
    Drawing d;
    d.lines = FullGrid({0, 60}, {0, 10, 20, 30});
    d.lines.push_back(VLine(20, 20, 30));
    d.lines.push_back(VLine(20.3, 0, 20));
    d.lines.push_back(VLine(40, 0, 30));
    Fill3x3(d);
    d.texts[7] = T(20.5, 3, u"c1");
    cases.push_back({"column_line_off_below", d, kFilled});
  }
  {
    // Ticks at each row's start outside the frame, and one inside touching a single rule.
    Drawing d = Grid3x3();
    for (double y : {0.0, 10.0, 20.0, 30.0}) d.lines.push_back(HLine(y, -2, 0));
    d.lines.push_back(VLine(30, 18, 20));
    Fill3x3(d);
    cases.push_back({"tick_marks", d, kFilled});
  }
  {
    // A tag drawn as a triangle whose top side comes a little over a text height short of both
    // column lines: a short stroke, not a rule stopping short.
    Drawing d = Grid3x3();
    d.lines.push_back(HLine(18.5, 22.8, 37.2));
    d.lines.push_back(Line(22.8, 18.5, 30, 16));
    d.lines.push_back(Line(37.2, 18.5, 30, 16));
    Fill3x3(d);
    cases.push_back({"tag_near_both_column_lines", d, kFilled});
  }
  for (const double short_by : {2.0, 3.0}) {
    // Row rules stopping short of the frame on both sides, by less than a text height (2.5)
    // and by a little more (the height is estimated from the runs, which narrow fonts shorten).
    Drawing d;
    d.lines = FullGrid({0, 60}, {0, 30});
    for (double y : {10.0, 20.0}) d.lines.push_back(HLine(y, short_by, 60 - short_by));
    // Two lines in the top row, further apart than one entry of a list without rules.
    d.texts = {T(2, 26.5, u"one"), T(2, 21, u"uno"), T(2, 13, u"two"), T(2, 3, u"three")};
    cases.push_back({short_by < kHeight ? "rules_stopping_short" : "rules_stopping_short_by_more",
                     d,
                     {"one/uno", "two", "three"}});
  }
  {
    // Boxes with their corners cut off, stacked with room between them (a title block): the
    // sides meet through the cuts, the boxes make one table, the room an empty row.
    Drawing d;
    auto chamfered = [&d](double x0, double y0, double x1, double y1) {
      const double c = 4;  // more than a rule may stop short by
      d.lines.push_back(HLine(y0, x0 + c, x1 - c));
      d.lines.push_back(HLine(y1, x0 + c, x1 - c));
      d.lines.push_back(VLine(x0, y0 + c, y1 - c));
      d.lines.push_back(VLine(x1, y0 + c, y1 - c));
      d.lines.push_back(Line(x0, y0 + c, x0 + c, y0));
      d.lines.push_back(Line(x1 - c, y0, x1, y0 + c));
      d.lines.push_back(Line(x0, y1 - c, x0 + c, y1));
      d.lines.push_back(Line(x1 - c, y1, x1, y1 - c));
    };
    chamfered(0, 20, 60, 40);
    chamfered(0, 0, 60, 16);
    d.lines.push_back(VLine(30, 0, 16));
    d.texts = {T(2, 33, u"firm"), T(2, 25, u"address"), T(2, 8, u"project"), T(32, 8, u"sheet")};
    cases.push_back({"chamfered_boxes", d, {"firm/address|", "|", "project|sheet"}});
  }
  {
    // A revision strip above a framed box, ruled from edge to edge but with no sides of its
    // own: its rules reach the table's edges, so they divide.
    Drawing d;
    d.lines = FullGrid({0, 60}, {0, 20});
    d.lines.push_back(HLine(24, 0, 60));
    d.lines.push_back(HLine(34, 0, 60));
    d.lines.push_back(VLine(20, 24, 34));
    d.texts = {T(2, 27, u"No."), T(22, 27, u"revision"), T(2, 10, u"firm")};
    cases.push_back({"strip_without_sides_above_a_box", d, {"No.|revision", "|", "firm|"}});
  }
  {
    Drawing d = Grid3x3();
    Fill3x3(d);
    d.texts.push_back(T(2.1, 22.9, u"a0"));  // its shadow
    cases.push_back({"shadowed_text", d, kFilled});
  }
  {
    // A frame around a list: one text line a row. Lines closer than two heights are one entry.
    Drawing d;
    d.lines = FullGrid({0, 60}, {0, 40});
    d.texts = {T(2, 33, u"first"), T(2, 25, u"second"), T(2, 17, u"third"), T(2, 14, u"more"),
               T(2, 5, u"last")};
    cases.push_back({"framed_list", d, {"first", "second", "third/more", "last"}});
  }
  {
    // The top edge belongs to the sheet frame: the column rules run up to where it was.
    Drawing d;
    d.lines = {HLine(0, 0, 60), HLine(10, 0, 60), HLine(20, 0, 60)};
    for (double x : {0.0, 20.0, 40.0, 60.0}) d.lines.push_back(VLine(x, 0, 30));
    Fill3x3(d);
    cases.push_back({"top_edge_not_selected", d, kFilled});
  }
  {
    // A sign-off row: one line with dividers standing below it, texts between.
    Drawing d;
    d.lines = {HLine(10, 0, 80)};
    for (double x : {20.0, 40.0, 60.0}) d.lines.push_back(VLine(x, 0, 10));
    d.texts = {T(2, 3, u"drawn"), T(22, 3, u"checked"), T(42, 3, u"approved"), T(62, 3, u"date")};
    cases.push_back({"one_row_on_a_single_line", d, {"drawn|checked|approved|date"}});
  }
  {
    // A frame edge a hair off vertical, and a label whose reference point sits left of its
    // column line while its body lies in the column.
    Drawing d = Grid3x3();
    d.lines[4] = Line(0, 0, 1.5e-5 * 30 / 190, 30);
    Fill3x3(d);
    d.texts[4] = T(19.6, 13, u"b1 long label");
    cases.push_back({"near_axis_frame_and_label_across_a_line",
                     d,
                     {"a0|a1|a2", "b0|b1 long label|b2", "c0|c1|c2"}});
  }
  {
    // Pieces of one line loaded out of order, and a second line in the cell.
    Drawing d;
    d.lines = FullGrid({0, 20, 80}, {0, 20});
    d.texts = {T(33, 11, u"第"),   T(22, 11, u"共"), T(36.5, 11, u"1"),   T(25.5, 11, u"25"),
               T(29.5, 11, u"張"), T(39, 11, u"張"), T(22, 7.5, u"next"), T(2, 11, u"sheet")};
    cases.push_back({"baseline_joined_left_to_right", d, {"sheet|共25張第1張/next"}});
  }
  {
    // Rows without text stay; a title merged over three rows keeps them.
    Drawing d;
    d.lines = FullGrid({0, 20, 40}, {0, 10, 20, 30});
    d.lines.erase(d.lines.begin() + 1, d.lines.begin() + 3);  // rules at 10 and 20 ...
    d.lines.push_back(HLine(10, 20, 40));                     // ... drawn right of the title
    d.lines.push_back(HLine(20, 20, 40));
    d.texts = {T(2, 13, u"title"), T(22, 23, u"x")};
    cases.push_back({"empty_rows_and_merged_title_stay", d, {"title|x", "|", "|"}});
  }
  return cases;
}

class RecogniseTableTest : public ::testing::TestWithParam<Case> {};

TEST_P(RecogniseTableTest, ReadsTheTableAPersonReads) {
  const Case& c = GetParam();
  const app::TableRecognition read =
      app::RecogniseTable(c.drawing.lines, c.drawing.texts, UnitScales());
  EXPECT_EQ(Rows(read.model), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Drawings, RecogniseTableTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecogniseTableTest, BlankFormStaysAFormInBothFormats) {
  const Drawing d = Grid3x3();
  const app::TableRecognition read = app::RecogniseTable(d.lines, d.texts, UnitScales());
  EXPECT_EQ(read.model.rows, 3u);
  EXPECT_EQ(read.model.columns, 3u);
  EXPECT_EQ(read.model.cells.size(), 9u);
  EXPECT_EQ(read.row_lines, 4u);
  EXPECT_EQ(read.column_lines, 4u);
  EXPECT_EQ(app::WriteTableTsv(read.model, false), u"\t\t\t\r\n\t\t\t\r\n\t\t\t\r\n");
}

TEST(RecogniseTableTest, CountsRulesKeptAndTextsPlaced) {
  Drawing d = Grid3x3();
  Fill3x3(d);
  d.lines.push_back(VLine(20.5, 0, 30));       // doubled: one rule
  d.lines.push_back(HLine(5, 45, 55));         // a stroke in a cell: a picture
  d.texts.push_back(T(100, 100, u"outside"));  // beyond the table
  d.texts.push_back(T(2.05, 23.05, u"a0"));    // a shadow
  const app::TableRecognition read = app::RecogniseTable(d.lines, d.texts, UnitScales());
  EXPECT_EQ(read.row_lines, 4u);
  EXPECT_EQ(read.column_lines, 4u);
  EXPECT_EQ(read.texts_placed, 9u);
}

TEST(RecogniseTableTest, NothingDrawnIsNoTable) {
  const std::vector<TJwwEntText> texts = {T(0, 0, u"alone")};
  const app::TableRecognition read = app::RecogniseTable({}, texts, UnitScales());
  EXPECT_EQ(read.model.rows, 0u);
  EXPECT_TRUE(read.model.cells.empty());
  EXPECT_EQ(app::WriteTableTsv(read.model, false), u"");
}

// The text beside the HTML: the model's rows and columns, a merged area's text in its
// top-left cell, the quote option as the text export applies it.
TEST(TableTsvTest, WritesTheModelsGrid) {
  using testsupport::Cell;
  const app::TableModel m =
      testsupport::Model(2, 3,
                         {Cell(0, 0, 2, 1, {u"A", u"B"}), Cell(0, 1, 1, 2, {u"say \"hi\""}),
                          Cell(1, 1, 1, 1, {}), Cell(1, 2, 1, 1, {u"z"})});
  EXPECT_EQ(app::WriteTableTsv(m, false), u"AB\tsay \"hi\"\t\t\r\n\t\tz\t\r\n");
  EXPECT_EQ(app::WriteTableTsv(m, true), u"\"AB\"\t\"say \"\"hi\"\"\"\t\t\r\n\t\t\"z\"\t\r\n");
}

}  // namespace
