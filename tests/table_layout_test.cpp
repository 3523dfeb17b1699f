// The layout of pasted text: the geometry of small tables whose lines and base points are
// worked out by hand (support/layout_case.h).
#include "app/draw/table_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/layout_case.h"
#include "support/pasted_rows.h"

namespace {

using app::Alignment;
using app::DrawnLine;
using app::DrawnText;
using testsupport::LayoutCase;
using testsupport::Options;

// Pasted text: a cell at every field, as many columns as the longest row.
app::TableModel Table(const testsupport::FieldRows& rows) { return testsupport::DenseModel(rows); }

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, LinesAndTexts) { ExpectLayout(GetParam()); }

// Row band 6, text height 3: a one-line row's base line sits 4.5 below its top. A column is its
// widest text plus 6: 2 on the text's aligned side, 4 on the other (3 and 3 when centred).
INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    testing::Values(
        // Auto: the number right (ends 2 before the right line), the word left (2 after).
        LayoutCase{"auto_alignment",
                   Table({{{u"ab"}, {u"12"}}, {{u"abcd"}, {u"3"}}}),
                   Options(Alignment::kAuto),
                   {{10, 100, 34, 100}, {10, 94, 34, 94}, {10, 88, 34, 88}},
                   {{10, 100, 10, 88}, {24, 100, 24, 88}, {34, 100, 34, 88}},
                   {{12, 95.5, 4, u"ab"},
                    {28, 95.5, 4, u"12"},
                    {12, 89.5, 8, u"abcd"},
                    {30, 89.5, 2, u"3"}}},
        LayoutCase{
            "centre",
            Table({{{u"a"}, {u"x"}}, {{u"abc"}, {u"x"}}}),
            Options(Alignment::kCentre),
            {{10, 100, 30, 100}, {10, 94, 30, 94}, {10, 88, 30, 88}},
            {{10, 100, 10, 88}, {22, 100, 22, 88}, {30, 100, 30, 88}},
            {{15, 95.5, 2, u"a"}, {25, 95.5, 2, u"x"}, {13, 89.5, 6, u"abc"}, {25, 89.5, 2, u"x"}}},
        LayoutCase{"right",
                   Table({{{u"a"}}, {{u"abc"}}}),
                   Options(Alignment::kRight),
                   {{10, 100, 22, 100}, {10, 94, 22, 94}, {10, 88, 22, 88}},
                   {{10, 100, 10, 88}, {22, 100, 22, 88}},
                   {{18, 95.5, 2, u"a"}, {14, 89.5, 6, u"abc"}}},
        // A two-line cell makes its row two bands high; the one-line neighbour is centred in
        // the row, a blank line keeps its band but draws nothing.
        LayoutCase{"multi_line_row",
                   Table({{{u"a", u"", u"b"}, {u"x"}}, {{}, {}}}),
                   Options(Alignment::kLeft),
                   {{10, 100, 26, 100}, {10, 82, 26, 82}, {10, 76, 26, 76}},
                   {{10, 100, 10, 76}, {18, 100, 18, 76}, {26, 100, 26, 76}},
                   {{12, 95.5, 2, u"a"}, {12, 83.5, 2, u"b"}, {20, 89.5, 2, u"x"}}},
        // The title (14 wide, needing 20) runs over the two empty cells it needs; lines 1 and 2
        // open in row 0. The short texts below decide the widths (8, 8, 8, 8).
        LayoutCase{"spill_over_two_columns",
                   Table({{{u"titlexy"}, {u""}, {u" "}, {u""}}, {{u"a"}, {u"b"}, {u"c"}, {u"d"}}}),
                   Options(Alignment::kLeft),
                   {{10, 100, 42, 100}, {10, 94, 42, 94}, {10, 88, 42, 88}},
                   {{10, 100, 10, 88},
                    {18, 94, 18, 88},
                    {26, 94, 26, 88},
                    {34, 100, 34, 88},
                    {42, 100, 42, 88}},
                   {{12, 95.5, 14, u"titlexy"},
                    {12, 89.5, 2, u"a"},
                    {20, 89.5, 2, u"b"},
                    {28, 89.5, 2, u"c"},
                    {36, 89.5, 2, u"d"}}},
        // Not enough empty room to the right: the one empty column takes the missing width.
        LayoutCase{"spill_widens_the_empty_column",
                   Table({{{u"abcdefgh"}, {}}, {{u"a"}, {u"b"}}}),
                   Options(Alignment::kLeft),
                   {{10, 100, 32, 100}, {10, 94, 32, 94}, {10, 88, 32, 88}},
                   {{10, 100, 10, 88}, {18, 94, 18, 88}, {32, 100, 32, 88}},
                   {{12, 95.5, 16, u"abcdefgh"}, {12, 89.5, 2, u"a"}, {20, 89.5, 2, u"b"}}},
        // The title over two empty columns needs 12 x 3 + 1.5 + 12 x 0.5 = 43.5 mm (2175) plus
        // the margin 225; the three columns give 3 x 550. The missing 750 goes 375 to each empty
        // column, none to the title's own: widths 550, 925, 925.
        LayoutCase{"spill_shares_missing_width_evenly",
                   Table({{{u"建具表（1階）長いタイトル"}, {u""}, {u""}},
                          {{u"品番"}, {u"品名"}, {u"数量"}}}),
                   [] {
                     app::LayoutOptions o = Options(Alignment::kAuto);
                     o.scale = 50;
                     o.size = {3, 3, 0.5};
                     return o;
                   }(),
                   {{10, 100, 2410, 100}, {10, -200, 2410, -200}, {10, -500, 2410, -500}},
                   {{10, 100, 10, -500},
                    {560, -200, 560, -500},
                    {1485, -200, 1485, -500},
                    {2410, 100, 2410, -500}},
                   {{85, -125, 2175, u"建具表（1階）長いタイトル"},
                    {85, -425, 325, u"品番"},
                    {635, -425, 325, u"品名"},
                    {1560, -425, 325, u"数量"}}},
        // Empty columns of different widths each get the same share (6 / 3), and the run ends at
        // the occupied cell: widths 8, 14, 10, 10, 8.
        LayoutCase{"spill_share_is_equal_not_equalising",
                   Table({{{u"abcdefghijklmnopqr"}, {}, {}, {}, {u"z"}},
                          {{u"a"}, {u"abc"}, {u"b"}, {u"c"}, {u"d"}}}),
                   Options(Alignment::kLeft),
                   {{10, 100, 60, 100}, {10, 94, 60, 94}, {10, 88, 60, 88}},
                   {{10, 100, 10, 88},
                    {18, 94, 18, 88},
                    {32, 94, 32, 88},
                    {42, 94, 42, 88},
                    {52, 100, 52, 88},
                    {60, 100, 60, 88}},
                   {{12, 95.5, 36, u"abcdefghijklmnopqr"},
                    {54, 95.5, 2, u"z"},
                    {12, 89.5, 2, u"a"},
                    {20, 89.5, 6, u"abc"},
                    {34, 89.5, 2, u"b"},
                    {44, 89.5, 2, u"c"},
                    {54, 89.5, 2, u"d"}}},
        // A column whose every text could run on keeps them: its widest text sets its width.
        LayoutCase{"no_spill_without_a_fixed_text",
                   Table({{{u"abc"}, {}}, {{u"a"}}, {{}, {u"x"}}}),
                   Options(Alignment::kLeft),
                   {{10, 100, 30, 100}, {10, 94, 30, 94}, {10, 88, 30, 88}, {10, 82, 30, 82}},
                   {{10, 100, 10, 82}, {22, 100, 22, 82}, {30, 100, 30, 82}},
                   {{12, 95.5, 6, u"abc"}, {12, 89.5, 2, u"a"}, {24, 83.5, 2, u"x"}}},
        // A range copied one column too wide: the header does not run into the column that is
        // empty in every row; its own column widens, and every line stays whole.
        LayoutCase{"no_spill_into_a_column_empty_in_every_row",
                   Table({{{u"header"}, {}}, {{u"1"}, {}}}),
                   Options(Alignment::kAuto),
                   {{10, 100, 32, 100}, {10, 94, 32, 94}, {10, 88, 32, 88}},
                   {{10, 100, 10, 88}, {28, 100, 28, 88}, {32, 100, 32, 88}},
                   {{12, 95.5, 12, u"header"}, {24, 89.5, 2, u"1"}}},
        // Numbers (auto: right) and multi-line texts never run on: they widen their column.
        LayoutCase{"numbers_do_not_spill",
                   Table({{{u"12345"}, {}}, {{u"1"}, {u"b"}}}),
                   Options(Alignment::kAuto),
                   {{10, 100, 34, 100}, {10, 94, 34, 94}, {10, 88, 34, 88}},
                   {{10, 100, 10, 88}, {26, 100, 26, 88}, {34, 100, 34, 88}},
                   {{14, 95.5, 10, u"12345"}, {22, 89.5, 2, u"1"}, {28, 89.5, 2, u"b"}}}),
    testsupport::CaseName<LayoutCase>);

// Shares of thirds: the three widened columns add up to a hair less than the title needs (40).
// The same title one row below, with one more empty cell, does not reach column line 4 and must
// not open it for that hair.
TEST(LayoutSpill, RoundingOfSharesOpensNoExtraLine) {
  const app::TableLayout l = app::LayOutTable(Table({{{u"abcdefghijklmnopq"}, {}, {}, {}, {u"x"}},
                                                     {{u"abcdefghijklmnopq"}, {}, {}, {}, {}},
                                                     {{u"a"}, {u"b"}, {u"c"}, {u"d"}, {u"e"}}}),
                                              Options(Alignment::kLeft));
  ASSERT_EQ(l.row_lines.size(), 4u);
  const double xs[] = {10, 18, 18 + 32.0 / 3, 18 + 64.0 / 3, 50, 58};
  EXPECT_DOUBLE_EQ(l.row_lines[0].x2, xs[5]);
  // Lines 1 to 3 open in the title rows, every other line whole.
  const std::vector<std::pair<double, double>> spans = {{100, 82}, {88, 82},  {88, 82},
                                                        {88, 82},  {100, 82}, {100, 82}};
  ASSERT_EQ(l.column_lines.size(), spans.size());
  for (std::size_t j = 0; j < spans.size(); ++j) {
    EXPECT_DOUBLE_EQ(l.column_lines[j].x1, xs[j]) << j;
    EXPECT_EQ(l.column_lines[j].y1, spans[j].first) << j;
    EXPECT_EQ(l.column_lines[j].y2, spans[j].second) << j;
  }
}

TEST(LayoutScale, SizesAreMillimetresTimesScale) {
  app::LayoutOptions o = Options(Alignment::kLeft);
  o.scale = 50;
  o.size = {2, 2, 0.5};
  o.row_factor = 1.5;
  const app::TableLayout l = app::LayOutTable(Table({{{u"ab"}}}), o);
  // Width: (1 + 1 + 0.5) mm + margin 3 mm = 5.5 mm = 275; band 3 mm = 150.
  EXPECT_EQ(l.row_lines, (std::vector<DrawnLine>{{10, 100, 285, 100}, {10, -50, 285, -50}}));
  ASSERT_EQ(l.texts.size(), 1u);
  EXPECT_DOUBLE_EQ(l.texts[0].x, 60);
  EXPECT_DOUBLE_EQ(l.texts[0].y, 100 - (150 + 100) / 2.0);
  EXPECT_DOUBLE_EQ(l.texts[0].width, 125);
}

}  // namespace
