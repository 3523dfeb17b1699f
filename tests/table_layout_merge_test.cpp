// The layout of a table model with merged cells and cell alignments, worked out by hand
// (support/layout_case.h), the layout of pasted text's sparse model, and the grid the layout
// reads a model into.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/draw/area_grid.h"
#include "app/draw/table_layout.h"
#include "app/tsv/tsv_reader.h"
#include "support/layout_case.h"
#include "support/pasted_rows.h"

namespace {

using app::Alignment;
using app::CellAlign;
using app::DrawnLine;
using app::DrawnText;
using app::TableCell;
using app::TableModel;
using testsupport::Cell;
using testsupport::LayoutCase;
using testsupport::Model;
using testsupport::One;
using testsupport::Options;

class MergedLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(MergedLayout, LinesAndTexts) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(testsupport::ExpectLayout(c).texts, c.texts);  // to the last bit
}

// Every case's model as tab-separated text would give it, alignment column by column.
const std::vector<TableCell> kAlignColumn = {
    One(0, 0, {u"12"}, CellAlign::kLeft), One(1, 0, {u"ab"}, CellAlign::kRight),
    One(2, 0, {u"a"}, CellAlign::kCentre), One(3, 0, {u"12"}), One(4, 0, {u"abcdef"})};
const std::vector<DrawnLine> kAlignRows = {{10, 100, 28, 100}, {10, 94, 28, 94}, {10, 88, 28, 88},
                                           {10, 82, 28, 82},   {10, 76, 28, 76}, {10, 70, 28, 70}};
const std::vector<DrawnLine> kAlignColumns = {{10, 100, 10, 70}, {28, 100, 28, 70}};
std::vector<DrawnText> AlignTexts(double a, double b, double c, double d, double e) {
  return {{a, 95.5, 4, u"12"},
          {b, 89.5, 4, u"ab"},
          {c, 83.5, 2, u"a"},
          {d, 77.5, 4, u"12"},
          {e, 71.5, 12, u"abcdef"}};
}

// A column is its widest text plus 6: 2 on the text's aligned side, 4 on the other.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergedLayout,
    testing::Values(
        // Widths 8, 10, 8 from the row below; the title, centred by the model, sits in the
        // middle of all three, and column lines 1 and 2 stop below it.
        LayoutCase{"title_across_all_columns",
                   Model(2, 3,
                         {Cell(0, 0, 1, 3, {u"title"}, CellAlign::kCentre), One(1, 0, {u"a"}),
                          One(1, 1, {u"bb"}), One(1, 2, {u"c"})}),
                   Options(Alignment::kAuto),
                   {{10, 100, 36, 100}, {10, 94, 36, 94}, {10, 88, 36, 88}},
                   {{10, 100, 10, 88}, {18, 94, 18, 88}, {28, 94, 28, 88}, {36, 100, 36, 88}},
                   {{18, 95.5, 10, u"title"},
                    {12, 89.5, 2, u"a"},
                    {20, 89.5, 4, u"bb"},
                    {30, 89.5, 2, u"c"}}},
        // "No" over two rows widens its column to 10 and sits centred across the row line
        // between them, which is drawn only beside it; the number below goes right.
        LayoutCase{"header_across_two_rows",
                   Model(3, 2,
                         {Cell(0, 0, 2, 1, {u"No"}), One(0, 1, {u"x"}), One(1, 1, {u"y"}),
                          One(2, 0, {u"1"}), One(2, 1, {u"zz"})}),
                   Options(Alignment::kAuto),
                   {{10, 100, 30, 100}, {20, 94, 30, 94}, {10, 88, 30, 88}, {10, 82, 30, 82}},
                   {{10, 100, 10, 82}, {20, 100, 20, 82}, {30, 100, 30, 82}},
                   {{12, 92.5, 4, u"No"},
                    {22, 95.5, 2, u"x"},
                    {22, 89.5, 2, u"y"},
                    {16, 83.5, 2, u"1"},
                    {22, 83.5, 4, u"zz"}}},
        // A two-row "Item" beside a group header over three columns: widths 14, 10, 10, 12.
        LayoutCase{
            "group_header_across_three_columns",
            Model(3, 4,
                  {Cell(0, 0, 2, 1, {u"Item"}), Cell(0, 1, 1, 3, {u"Size"}, CellAlign::kCentre),
                   One(1, 1, {u"W"}), One(1, 2, {u"D"}), One(1, 3, {u"H"}), One(2, 0, {u"pipe"}),
                   One(2, 1, {u"10"}), One(2, 2, {u"20"}), One(2, 3, {u"300"})}),
            Options(Alignment::kAuto),
            {{10, 100, 56, 100}, {24, 94, 56, 94}, {10, 88, 56, 88}, {10, 82, 56, 82}},
            {{10, 100, 10, 82},
             {24, 100, 24, 82},
             {34, 94, 34, 82},
             {44, 94, 44, 82},
             {56, 100, 56, 82}},
            {{12, 92.5, 8, u"Item"},
             {36, 95.5, 8, u"Size"},
             {26, 89.5, 2, u"W"},
             {36, 89.5, 2, u"D"},
             {46, 89.5, 2, u"H"},
             {12, 83.5, 8, u"pipe"},
             {28, 83.5, 4, u"10"},
             {38, 83.5, 4, u"20"},
             {48, 83.5, 6, u"300"}}},
        // The merged text needs 26; its columns give 8 + 8, so the last grows by 10.
        LayoutCase{
            "merged_text_wider_than_its_columns",
            Model(2, 2, {Cell(0, 0, 1, 2, {u"abcdefghij"}), One(1, 0, {u"a"}), One(1, 1, {u"b"})}),
            Options(Alignment::kAuto),
            {{10, 100, 36, 100}, {10, 94, 36, 94}, {10, 88, 36, 88}},
            {{10, 100, 10, 88}, {18, 94, 18, 88}, {36, 100, 36, 88}},
            {{12, 95.5, 20, u"abcdefghij"}, {12, 89.5, 2, u"a"}, {20, 89.5, 2, u"b"}}},
        // Three lines in two one-line rows: the second row grows to two lines (12 high), and
        // the one-line text beside it is centred in it.
        LayoutCase{
            "merged_text_needing_more_lines",
            Model(2, 2,
                  {Cell(0, 0, 2, 1, {u"a", u"b", u"c"}), One(0, 1, {u"x"}), One(1, 1, {u"y"})}),
            Options(Alignment::kAuto),
            {{10, 100, 26, 100}, {18, 94, 26, 94}, {10, 82, 26, 82}},
            {{10, 100, 10, 82}, {18, 100, 18, 82}, {26, 100, 26, 82}},
            {{12, 95.5, 2, u"a"},
             {12, 89.5, 2, u"b"},
             {12, 83.5, 2, u"c"},
             {20, 95.5, 2, u"x"},
             {20, 86.5, 2, u"y"}}},
        // The empty cell to the right is merged: the text does not run into it but widens its
        // own column to 22.
        LayoutCase{"no_spill_into_a_merged_cell",
                   Model(2, 3,
                         {One(0, 0, {u"abcdefgh"}), Cell(0, 1, 1, 2, {}), One(1, 0, {u"a"}),
                          One(1, 1, {u"b"}), One(1, 2, {u"c"})}),
                   Options(Alignment::kAuto),
                   {{10, 100, 48, 100}, {10, 94, 48, 94}, {10, 88, 48, 88}},
                   {{10, 100, 10, 88}, {32, 100, 32, 88}, {40, 94, 40, 88}, {48, 100, 48, 88}},
                   {{12, 95.5, 16, u"abcdefgh"},
                    {12, 89.5, 2, u"a"},
                    {34, 89.5, 2, u"b"},
                    {42, 89.5, 2, u"c"}}},
        // The text runs into the empty cell beside it but not across column line 2, which the
        // merged cell above holds inside: that one cell widens to 22 instead.
        LayoutCase{"no_spill_across_a_line_inside_a_merge",
                   Model(3, 3,
                         {One(0, 0, {u"1"}), Cell(0, 1, 1, 2, {u"xy"}),
                          One(1, 0, {u"abcdefghijkl"}), One(1, 1, {}), One(1, 2, {}),
                          One(2, 0, {u"a"}), One(2, 1, {u"b"}), One(2, 2, {u"c"})}),
                   Options(Alignment::kAuto),
                   {{10, 100, 48, 100}, {10, 94, 48, 94}, {10, 88, 48, 88}, {10, 82, 48, 82}},
                   {{10, 100, 10, 82},
                    {18, 100, 18, 94},
                    {18, 88, 18, 82},
                    {40, 94, 40, 82},
                    {48, 100, 48, 82}},
                   {{14, 95.5, 2, u"1"},
                    {20, 95.5, 4, u"xy"},
                    {12, 89.5, 24, u"abcdefghijkl"},
                    {12, 83.5, 2, u"a"},
                    {20, 83.5, 2, u"b"},
                    {42, 83.5, 2, u"c"}}},
        // Auto keeps the model's alignment (a number it calls left stays left); without one,
        // numbers go right. A chosen alignment overrides every cell. Column 18 wide.
        LayoutCase{"alignment_from_the_model", Model(5, 1, kAlignColumn), Options(Alignment::kAuto),
                   kAlignRows, kAlignColumns, AlignTexts(12, 22, 18, 22, 12)},
        LayoutCase{"alignment_left_overrides", Model(5, 1, kAlignColumn), Options(Alignment::kLeft),
                   kAlignRows, kAlignColumns, AlignTexts(12, 12, 12, 12, 12)},
        LayoutCase{"alignment_right_overrides", Model(5, 1, kAlignColumn),
                   Options(Alignment::kRight), kAlignRows, kAlignColumns,
                   AlignTexts(22, 22, 24, 22, 14)},
        LayoutCase{"alignment_centre_overrides", Model(5, 1, kAlignColumn),
                   Options(Alignment::kCentre), kAlignRows, kAlignColumns,
                   AlignTexts(17, 17, 18, 17, 13)}),
    testsupport::CaseName<LayoutCase>);

// The text reader's model leaves out the fields that draw nothing; over random ranges of mostly
// empty, blank and multi-line fields, short rows and running-on texts, longer than the rows it
// keeps every field of, every alignment draws exactly what the model with a cell at every
// field draws.
TEST(PastedTextModel, DrawsAsTheModelWithEveryPosition) {
  const std::vector<testsupport::Lines> fields = {{u""},
                                                  {u""},
                                                  {u""},
                                                  {u" "},
                                                  {u" \x01"},
                                                  {u"\u3000"},
                                                  {},
                                                  {u"12"},
                                                  {u"abc"},
                                                  {u"長い見出しの文字列"},
                                                  {u"a", u""},
                                                  {u"", u""},
                                                  {u"", u"x", u""},
                                                  {u"1,000"}};
  std::mt19937 rng(20261215);
  for (int iteration = 0; iteration < 300; ++iteration) {
    SCOPED_TRACE("iteration " + std::to_string(iteration));
    const std::size_t rows = 1 + rng() % 16;
    const std::size_t columns = 1 + rng() % 8;
    const std::size_t filled_pct = rng() % 60;
    testsupport::FieldRows written(rows);
    std::u16string text;
    for (auto& row : written) {
      row.resize(rng() % 4 == 0 ? 1 + rng() % columns : columns);
      std::u16string field;
      for (std::size_t c = 0; c < row.size(); ++c) {
        row[c] = rng() % 100 < filled_pct ? fields[rng() % fields.size()] : testsupport::Lines{};
        field.clear();
        for (std::size_t i = 0; i < row[c].size(); ++i) field += (i ? u"\n" : u"") + row[c][i];
        text += (c ? u"\t" : u"") + (row[c].size() > 1 ? u'"' + field + u'"' : field);
      }
      // A last field written empty is quoted, so no row has the form of the export's trailing TAB.
      if (row.size() > 1 && field.empty()) text += u"\"\"";
      text += u"\r\n";
    }
    const app::ParsedTable sparse = app::ParseClipboardTable(text);
    if (sparse.status == app::TableStatus::kNoText) continue;
    ASSERT_EQ(sparse.status, app::TableStatus::kOk);
    const TableModel dense = testsupport::DenseModel(written);
    ASSERT_EQ(sparse.table.rows, dense.rows);
    ASSERT_EQ(sparse.table.columns, dense.columns);
    for (Alignment a :
         {Alignment::kAuto, Alignment::kLeft, Alignment::kCentre, Alignment::kRight}) {
      const app::TableLayout want = app::LayOutTable(dense, Options(a));
      const app::TableLayout got = app::LayOutTable(sparse.table, Options(a));
      ASSERT_EQ(got.row_lines, want.row_lines);
      ASSERT_EQ(got.column_lines, want.column_lines);
      ASSERT_EQ(got.texts, want.texts);
    }
  }
}

struct GridCase {
  const char* name;
  TableModel table;
  // Per position, row by row: the area's top, left, rows, columns as "t,l rxc", and "-" for a
  // position no cell covers.
  std::vector<std::string> positions;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class DamagedModel : public testing::TestWithParam<GridCase> {};

TEST_P(DamagedModel, AreasCoverTheGridOnce) {
  const GridCase& c = GetParam();
  const app::AreaGrid grid(c.table);
  std::vector<std::string> got;
  for (std::size_t r = 0; r < c.table.rows; ++r) {
    for (std::size_t col = 0; col < c.table.columns; ++col) {
      const app::GridArea& a = grid.At(r, col);
      got.push_back(a.cell ? std::to_string(a.top) + "," + std::to_string(a.left) + " " +
                                 std::to_string(a.rows) + "x" + std::to_string(a.columns)
                           : "-");
    }
  }
  EXPECT_EQ(got, c.positions);
  // Areas come in reading order of their top-left positions.
  for (std::size_t i = 1; i < grid.Areas().size(); ++i) {
    const app::GridArea &p = grid.Areas()[i - 1], &q = grid.Areas()[i];
    EXPECT_TRUE(p.top < q.top || (p.top == q.top && p.left < q.left)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedModel,
    testing::Values(GridCase{"span_cut_to_the_grid",
                             Model(2, 2, {Cell(0, 1, 5, 5, {u"a"}), One(0, 0, {}), One(1, 0, {})}),
                             {"0,0 1x1", "0,1 2x1", "1,0 1x1", "0,1 2x1"}},
                    GridCase{"overlap_keeps_the_free_top_left",
                             Model(2, 2, {Cell(0, 0, 2, 2, {u"a"}), One(1, 1, {u"b"})}),
                             {"0,0 2x2", "0,0 2x2", "0,0 2x2", "0,0 2x2"}},
                    GridCase{"overlap_shrinks_a_later_merge",
                             Model(2, 2,
                                   {One(0, 1, {u"a"}), Cell(0, 0, 2, 2, {u"b"}), One(1, 0, {}),
                                    One(1, 1, {})}),
                             {"0,0 1x1", "0,1 1x1", "1,0 1x1", "1,1 1x1"}},
                    GridCase{"uncovered_and_outside",
                             Model(2, 2, {One(3, 0, {u"x"}), One(0, 0, {u"a"})}),
                             {"0,0 1x1", "-", "-", "-"}}),
    [](const testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

}  // namespace
