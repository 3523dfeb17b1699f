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

// Row band 6, text height 3: a one-line row's base line sits 4.5 below its top.
INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    testing::Values(
        // Auto: the number right (ends 2 before the right line), the word left (2 after).
        LayoutCase{"auto_alignment",
                   Table({{{u"ab"}, {u"12"}}, {{u"abcd"}, {u"3"}}}),
                   Options(Alignment::kAuto),
                   {{10, 100, 30, 100}, {10, 94, 30, 94}, {10, 88, 30, 88}},
                   {{10, 100, 10, 88}, {22, 100, 22, 88}, {30, 100, 30, 88}},
                   {{12, 95.5, 4, u"ab"},
                    {24, 95.5, 4, u"12"},
                    {12, 89.5, 8, u"abcd"},
                    {26, 89.5, 2, u"3"}}},
        LayoutCase{
            "centre",
            Table({{{u"a"}, {u"x"}}, {{u"abc"}, {u"x"}}}),
            Options(Alignment::kCentre),
            {{10, 100, 26, 100}, {10, 94, 26, 94}, {10, 88, 26, 88}},
            {{10, 100, 10, 88}, {20, 100, 20, 88}, {26, 100, 26, 88}},
            {{14, 95.5, 2, u"a"}, {22, 95.5, 2, u"x"}, {12, 89.5, 6, u"abc"}, {22, 89.5, 2, u"x"}}},
        LayoutCase{"right",
                   Table({{{u"a"}}, {{u"abc"}}}),
                   Options(Alignment::kRight),
                   {{10, 100, 20, 100}, {10, 94, 20, 94}, {10, 88, 20, 88}},
                   {{10, 100, 10, 88}, {20, 100, 20, 88}},
                   {{16, 95.5, 2, u"a"}, {12, 89.5, 6, u"abc"}}},
        // A two-line cell makes its row two bands high; the one-line neighbour is centred in
        // the row, a blank line keeps its band but draws nothing.
        LayoutCase{"multi_line_row",
                   Table({{{u"a", u"", u"b"}, {u"x"}}, {{}, {}}}),
                   Options(Alignment::kLeft),
                   {{10, 100, 22, 100}, {10, 82, 22, 82}, {10, 76, 22, 76}},
                   {{10, 100, 10, 76}, {16, 100, 16, 76}, {22, 100, 22, 76}},
                   {{12, 95.5, 2, u"a"}, {12, 83.5, 2, u"b"}, {18, 89.5, 2, u"x"}}},
        // The title runs over the two empty cells it needs; lines 1 and 2 open in row 0. The
        // short texts below decide the widths (6, 6, 6).
        LayoutCase{"spill_over_two_columns",
                   Table({{{u"title"}, {u""}, {u" "}, {u""}}, {{u"a"}, {u"b"}, {u"c"}, {u"d"}}}),
                   Options(Alignment::kLeft),
                   {{10, 100, 34, 100}, {10, 94, 34, 94}, {10, 88, 34, 88}},
                   {{10, 100, 10, 88},
                    {16, 94, 16, 88},
                    {22, 94, 22, 88},
                    {28, 100, 28, 88},
                    {34, 100, 34, 88}},
                   {{12, 95.5, 10, u"title"},
                    {12, 89.5, 2, u"a"},
                    {18, 89.5, 2, u"b"},
                    {24, 89.5, 2, u"c"},
                    {30, 89.5, 2, u"d"}}},
        // Not enough empty room to the right: the one empty column takes the missing width.
        LayoutCase{"spill_widens_the_empty_column",
                   Table({{{u"abcdefgh"}, {}}, {{u"a"}, {u"b"}}}),
                   Options(Alignment::kLeft),
                   {{10, 100, 30, 100}, {10, 94, 30, 94}, {10, 88, 30, 88}},
                   {{10, 100, 10, 88}, {16, 94, 16, 88}, {30, 100, 30, 88}},
                   {{12, 95.5, 16, u"abcdefgh"}, {12, 89.5, 2, u"a"}, {18, 89.5, 2, u"b"}}},
        // The title over two empty columns needs 12 x 3 + 1.5 + 12 x 0.5 = 43.5 mm (2175) plus
        // the margin 150; the three columns give 3 x 475. The missing 900 goes 450 to each empty
        // column, none to the title's own: widths 475, 925, 925.
        LayoutCase{"spill_shares_missing_width_evenly",
                   Table({{{u"建具表（1階）長いタイトル"}, {u""}, {u""}},
                          {{u"品番"}, {u"品名"}, {u"数量"}}}),
                   [] {
                     app::LayoutOptions o = Options(Alignment::kAuto);
                     o.scale = 50;
                     o.size = {3, 3, 0.5};
                     return o;
                   }(),
                   {{10, 100, 2335, 100}, {10, -200, 2335, -200}, {10, -500, 2335, -500}},
                   {{10, 100, 10, -500},
                    {485, -200, 485, -500},
                    {1410, -200, 1410, -500},
                    {2335, 100, 2335, -500}},
                   {{85, -125, 2175, u"建具表（1階）長いタイトル"},
                    {85, -425, 325, u"品番"},
                    {560, -425, 325, u"品名"},
                    {1485, -425, 325, u"数量"}}},
        // Empty columns of different widths each get the same share (12 / 3), and the run ends at
        // the occupied cell: widths 6, 14, 10, 10, 6.
        LayoutCase{"spill_share_is_equal_not_equalising",
                   Table({{{u"abcdefghijklmnopqr"}, {}, {}, {}, {u"z"}},
                          {{u"a"}, {u"abc"}, {u"b"}, {u"c"}, {u"d"}}}),
                   Options(Alignment::kLeft),
                   {{10, 100, 56, 100}, {10, 94, 56, 94}, {10, 88, 56, 88}},
                   {{10, 100, 10, 88},
                    {16, 94, 16, 88},
                    {30, 94, 30, 88},
                    {40, 94, 40, 88},
                    {50, 100, 50, 88},
                    {56, 100, 56, 88}},
                   {{12, 95.5, 36, u"abcdefghijklmnopqr"},
                    {52, 95.5, 2, u"z"},
                    {12, 89.5, 2, u"a"},
                    {18, 89.5, 6, u"abc"},
                    {32, 89.5, 2, u"b"},
                    {42, 89.5, 2, u"c"},
                    {52, 89.5, 2, u"d"}}},
        // A column whose every text could run on keeps them: its widest text sets its width,
        // and the empty column beside it is one character wide.
        LayoutCase{"no_spill_without_a_fixed_text",
                   Table({{{u"abc"}, {}}, {{u"a"}}}),
                   Options(Alignment::kLeft),
                   {{10, 100, 24, 100}, {10, 94, 24, 94}, {10, 88, 24, 88}},
                   {{10, 100, 10, 88}, {20, 100, 20, 88}, {24, 100, 24, 88}},
                   {{12, 95.5, 6, u"abc"}, {12, 89.5, 2, u"a"}}},
        // Numbers (auto: right) and multi-line texts never run on: they widen their column.
        LayoutCase{"numbers_do_not_spill",
                   Table({{{u"12345"}, {}}, {{u"1"}, {u"b"}}}),
                   Options(Alignment::kAuto),
                   {{10, 100, 30, 100}, {10, 94, 30, 94}, {10, 88, 30, 88}},
                   {{10, 100, 10, 88}, {24, 100, 24, 88}, {30, 100, 30, 88}},
                   {{12, 95.5, 10, u"12345"}, {20, 89.5, 2, u"1"}, {26, 89.5, 2, u"b"}}}),
    testsupport::CaseName);

// Shares of thirds: the three widened columns add up to a hair less than the title needs (28).
// The same title one row below, with one more empty cell, does not reach column line 4 and must
// not open it for that hair.
TEST(LayoutSpill, RoundingOfSharesOpensNoExtraLine) {
  const app::TableLayout l = app::LayOutTable(Table({{{u"abcdefghijkl"}, {}, {}, {}, {u"x"}},
                                                     {{u"abcdefghijkl"}, {}, {}, {}, {}},
                                                     {{u"a"}, {u"b"}, {u"c"}, {u"d"}, {u"e"}}}),
                                              Options(Alignment::kLeft));
  ASSERT_EQ(l.row_lines.size(), 4u);
  const double xs[] = {10, 16, 16 + 22.0 / 3, 16 + 44.0 / 3, 38, 44};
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
  // Width: (1 + 1 + 0.5) mm + margin 2 mm = 4.5 mm = 225; band 3 mm = 150.
  EXPECT_EQ(l.row_lines, (std::vector<DrawnLine>{{10, 100, 235, 100}, {10, -50, 235, -50}}));
  ASSERT_EQ(l.texts.size(), 1u);
  EXPECT_DOUBLE_EQ(l.texts[0].x, 60);
  EXPECT_DOUBLE_EQ(l.texts[0].y, 100 - (150 + 100) / 2.0);
  EXPECT_DOUBLE_EQ(l.texts[0].width, 125);
}

}  // namespace
