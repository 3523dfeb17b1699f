// The clipboard-table parser: what a spreadsheet writes for a copied range, read into the table
// model, and the inputs that must be refused or survive without harm.
#include "app/tsv/tsv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pasted_rows.h"
#include "support/read_range_check.h"
#include "support/table_model_check.h"

namespace {

using app::ParseClipboardTable;
using app::TableStatus;
using testsupport::Lines;
using testsupport::One;

// A table written compactly: rows of cells, a cell's lines joined with '|'.
using Rows = std::vector<std::vector<std::u16string>>;

// The cases have no more rows than the reader keeps every field of, so rows come as copied.
Rows Flatten(const app::TableModel& t) {
  Rows out;
  for (const auto& row : testsupport::RowsOf(t)) {
    auto& r = out.emplace_back();
    for (const Lines& cell : row) {
      std::u16string joined;
      for (std::size_t i = 0; i < cell.size(); ++i) joined += (i ? u"|" : u"") + cell[i];
      r.push_back(joined);
    }
  }
  return out;
}

struct ParseCase {
  const char* name;
  std::u16string text;
  Rows rows;
  std::size_t columns;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, RowsAndCells) {
  const ParseCase& c = GetParam();
  const app::ParsedTable p = ParseClipboardTable(c.text);
  ASSERT_EQ(p.status, TableStatus::kOk);
  EXPECT_EQ(Flatten(p.table), c.rows);
  EXPECT_EQ(p.table.columns, c.columns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTest,
    testing::Values(
        ParseCase{"crlf_rows_tab_cells",
                  u"品名\t数量\r\n配管 1/2\"\t3\r\n",
                  {{u"品名", u"数量"}, {u"配管 1/2\"", u"3"}},
                  2},
        ParseCase{"lone_lf_and_lone_cr", u"a\nb\rc", {{u"a"}, {u"b"}, {u"c"}}, 1},
        ParseCase{"no_final_line_end", u"a\tb", {{u"a", u"b"}}, 2},
        ParseCase{"only_one_trailing_empty_line_dropped", u"a\r\n\r\n", {{u"a"}, {u""}}, 1},
        ParseCase{"empty_rows_inside_kept", u"a\r\n\r\nb\r\n", {{u"a"}, {u""}, {u"b"}}, 1},
        ParseCase{"ragged_rows",
                  u"a\r\nb\tc\td\r\ne\t\r\n",
                  {{u"a"}, {u"b", u"c", u"d"}, {u"e", u""}},
                  3},
        ParseCase{"empty_cells", u"\tx\t\r\ny\r\n", {{u"", u"x", u""}, {u"y"}}, 3},
        ParseCase{"quoted_with_inner_quotes", u"\"say \"\"hi\"\"\"\tz", {{u"say \"hi\"", u"z"}}, 2},
        ParseCase{"quoted_breaks_inside", u"\"a\r\nc\nd\re\"\tf\r\n", {{u"a|c|d|e", u"f"}}, 2},
        // A quoted reading that would need a TAB inside is a misreading: the quotes are literal.
        ParseCase{"tab_inside_quotes_is_literal",
                  u"\"a\tb\r\nc\nd\re\"\tf\r\n",
                  {{u"\"a", u"b"}, {u"c"}, {u"d"}, {u"e\"", u"f"}},
                  2},
        ParseCase{"quote_cells_under_a_header",
                  u"品名\t仕様\r\n鋼管\tSGP\r\n\"\tSGP\r\n\"\tSTPG\r\n",
                  {{u"品名", u"仕様"}, {u"鋼管", u"SGP"}, {u"\"", u"SGP"}, {u"\"", u"STPG"}},
                  2},
        ParseCase{"inch_marks_and_a_quote_cell",
                  u"配管\t1/2\"\r\n\"\t3/4\"\tB社",
                  {{u"配管", u"1/2\""}, {u"\"", u"3/4\"", u"B社"}},
                  3},
        ParseCase{"quotes_opening_and_closing_two_rows",
                  u"\"特注品\t2\r\n標準品\t1\"",
                  {{u"\"特注品", u"2"}, {u"標準品", u"1\""}},
                  2},
        ParseCase{"two_quote_cells", u"\"\t\"\r\n", {{u"\"", u"\""}}, 2},
        // Tolvik's export ends every cell with a TAB: when every row does, that is no column.
        ParseCase{"export_rows", u"a\tb\t\r\nc\td\t\r\n", {{u"a", u"b"}, {u"c", u"d"}}, 2},
        ParseCase{"export_rows_quoted", u"\"a\"\t\"b\"\t\r\n", {{u"a", u"b"}}, 2},
        ParseCase{"export_empty_last_cell", u"a\t\t\r\n\tb\t\r\n", {{u"a", u""}, {u"", u"b"}}, 2},
        ParseCase{"export_last_row_unended", u"a\t\r\nb\t", {{u"a"}, {u"b"}}, 1},
        ParseCase{"one_row_without_trailing_tab", u"a\t\r\nb\r\n", {{u"a", u""}, {u"b"}}, 2},
        ParseCase{"quoted_empty_last_field_counts", u"a\t\"\"\r\n", {{u"a", u""}}, 2},
        ParseCase{"empty_row_breaks_the_export_form",
                  u"a\t\r\n\r\nb\t\r\n",
                  {{u"a", u""}, {u""}, {u"b", u""}},
                  2},
        ParseCase{"quoted_empty_line_inside", u"\"a\r\n\r\nb\"", {{u"a||b"}}, 1},
        ParseCase{"quoted_at_end_of_text", u"x\t\"q\"", {{u"x", u"q"}}, 2},
        ParseCase{"quoted_before_line_end", u"\"q\"\r\nr", {{u"q"}, {u"r"}}, 1},
        ParseCase{"quote_only_cell", u"\"\"\"\"\tx", {{u"\"", u"x"}}, 2},
        ParseCase{"empty_quoted", u"\"\"\tx", {{u"", u"x"}}, 2},
        // A closing quote must stand before a TAB, a line end or the end: otherwise literal.
        ParseCase{"quote_then_text_is_literal", u"\"abc\" def\tx", {{u"\"abc\" def", u"x"}}, 2},
        ParseCase{"unclosed_quote_is_literal", u"\"abc\tx\r\ny", {{u"\"abc", u"x"}, {u"y"}}, 2},
        ParseCase{"lone_quote_is_literal", u"\"", {{u"\""}}, 1},
        ParseCase{"quote_inside_literal", u"1/2\"\t3/4\"", {{u"1/2\"", u"3/4\""}}, 2},
        ParseCase{"nul_ends_text", std::u16string(u"a\tb\0c\td", 7), {{u"a", u"b"}}, 2},
        ParseCase{"lone_surrogates_kept", u"\xD800x\t\xDC00", {{u"\xD800x", u"\xDC00"}}, 2},
        ParseCase{"blank_cells_beside_text", u"　\t \ta", {{u"　", u" ", u"a"}}, 3}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// Past the rows the preview shows, a 1 x 1 cell without alignment for every field that may draw
// something: a visible line, several lines (blank ones kept) or a line holding an ideographic
// space (a code page may lack it and draw `?`); an empty field, one of spaces and control
// characters, and the positions a short row does not reach have no cell.
TEST(ParseModel, ACellPerFieldThatDrawsSomething) {
  const std::u16string shown = u"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
  const app::ParsedTable p =
      ParseClipboardTable(shown + u"\"a\r\n\"\t\t1\r\n\"\r\n\"\t \x01\t \u3000\r\n\tb\r\n");
  ASSERT_EQ(p.status, TableStatus::kOk);
  app::TableModel want{11, 3, {}};
  for (std::size_t r = 0; r < app::kPreviewRows; ++r) want.cells.push_back(One(r, 0, {}));
  for (const app::TableCell& c : {One(8, 0, {u"a", u""}), One(8, 2, {u"1"}), One(9, 0, {u"", u""}),
                                  One(9, 2, {u" \u3000"}), One(10, 1, {u"b"})}) {
    want.cells.push_back(c);
  }
  EXPECT_EQ(p.table, want);
}

TEST(ParseRefusals, NothingToDraw) {
  for (const std::u16string& text :
       {std::u16string(), std::u16string(u"\r\n"), std::u16string(u" \t　\r\n\t"),
        std::u16string(u"\"\"\t\"  \""), std::u16string(u"\0abc", 4)}) {
    const app::ParsedTable p = ParseClipboardTable(text);
    EXPECT_EQ(p.status, TableStatus::kNoText);
    EXPECT_EQ(p.table, app::TableModel{});
  }
}

std::u16string Repeat(std::u16string_view unit, std::size_t n) {
  std::u16string s;
  s.reserve(unit.size() * n);
  for (std::size_t i = 0; i < n; ++i) s += unit;
  return s;
}

// `rows` rows of `columns` cells, each `cell`, every row ended by CR LF.
std::u16string Block(std::u16string_view cell, std::size_t rows, std::size_t columns) {
  return Repeat(Repeat(std::u16string(cell) + u"\t", columns - 1) + std::u16string(cell) + u"\r\n",
                rows);
}

// One quoted cell of `lines` lines `x` joined by LF.
std::u16string TallCell(std::size_t lines) { return u"\"x" + Repeat(u"\nx", lines - 1) + u"\""; }

struct LimitCase {
  const char* name;
  std::u16string (*text)();  // built when the case runs: some are tens of megabytes
  TableStatus status;
  std::size_t rows, columns, cells, texts;
  std::u16string message;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class LimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitTest, StatusCountsAndMessage) {
  const LimitCase& c = GetParam();
  const app::ParsedTable p = ParseClipboardTable(c.text());
  testsupport::ExpectStatusAndCounts(p, c);
  EXPECT_EQ(p.texts, c.texts);
  EXPECT_EQ(app::TableStatusMessage(p), c.message);
  if (c.status == TableStatus::kOk) {
    EXPECT_EQ(p.table.rows, c.rows);
    EXPECT_EQ(p.table.columns, c.columns);
  } else {
    EXPECT_EQ(p.table, app::TableModel{});
  }
}

const std::u16string kSplit = u"。範囲を分けてコピーして下さい";

INSTANTIATE_TEST_SUITE_P(
    Cases, LimitTest,
    testing::Values(
        LimitCase{"columns_1000", [] { return Block(u"x", 1, 1000); }, TableStatus::kOk, 1, 1000,
                  1000, 1000, u""},
        LimitCase{"columns_1001", [] { return Block(u"x", 1, 1001); }, TableStatus::kTooManyColumns,
                  1, 1001, 1001, 1001, u"列が多すぎます（1001列、1000列まで）" + kSplit},
        LimitCase{"columns_1234", [] { return Block(u"x", 2, 1234); }, TableStatus::kTooManyColumns,
                  2, 1234, 2468, 2468, u"列が多すぎます（1234列、1000列まで）" + kSplit},
        LimitCase{"export_of_1000_columns",
                  [] { return Repeat(Repeat(u"x\t", 1000) + u"\r\n", 2); }, TableStatus::kOk, 2,
                  1000, 2000, 2000, u""},
        LimitCase{"export_of_1001_columns", [] { return Repeat(u"x\t", 1001) + u"\r\n"; },
                  TableStatus::kTooManyColumns, 1, 1001, 1001, 1001,
                  u"列が多すぎます（1001列、1000列まで）" + kSplit},
        // One row without the trailing TAB: every field of the others is a column.
        LimitCase{"export_of_1000_columns_and_a_plain_row",
                  [] { return Repeat(u"x\t", 1000) + u"\r\nx\r\n"; }, TableStatus::kTooManyColumns,
                  2, 1001, 1001, 1001, u"列が多すぎます（1001列、1000列まで）" + kSplit},
        LimitCase{"one_long_row", [] { return Repeat(u"x\t", 100000); },
                  TableStatus::kTooManyColumns, 1, 100000, 100000, 100000,
                  u"列が多すぎます（100000列、1000列まで）" + kSplit},
        LimitCase{"rows_10000", [] { return Repeat(u"x\r\n", 10000); }, TableStatus::kOk, 10000, 1,
                  10000, 10000, u""},
        LimitCase{"rows_10001", [] { return Repeat(u"x\r\n", 10000) + u"x"; },
                  TableStatus::kTooManyRows, 10001, 1, 10001, 10001,
                  u"行が多すぎます（10001行、10000行まで）" + kSplit},
        LimitCase{"empty_rows_10001", [] { return Repeat(u"\r\n", 10001); },
                  TableStatus::kTooManyRows, 10001, 1, 0, 0,
                  u"行が多すぎます（10001行、10000行まで）" + kSplit},
        LimitCase{"cells_100000", [] { return Block(u"x", 100, 1000); }, TableStatus::kOk, 100,
                  1000, 100000, 100000, u""},
        LimitCase{"cells_100001", [] { return Block(u"x", 100, 1000) + u"x"; },
                  TableStatus::kTooManyCells, 101, 1000, 100001, 100001,
                  u"文字のあるセルが多すぎます（101行×1000列に100001個、100000個まで）"},
        LimitCase{"cells_10000_by_1000", [] { return Block(u"x", 10000, 1000); },
                  TableStatus::kTooManyCells, 10000, 1000, 10000000, 10000000,
                  u"文字のあるセルが多すぎます（10000行×1000列に10000000個、100000個まで）"},
        // Blank cells hold nothing to draw and are not counted.
        LimitCase{"blank_cells_not_counted", [] { return Block(u" ", 200, 1000) + u"x"; },
                  TableStatus::kOk, 201, 1000, 1, 1, u""},
        LimitCase{"lines_200000", [] { return TallCell(200000); }, TableStatus::kOk, 1, 1, 1,
                  200000, u""},
        LimitCase{"lines_200001", [] { return TallCell(200001); }, TableStatus::kTooManyLines, 1, 1,
                  1, 200001, u"文字の行が多すぎます（1行×1列に200001行、200000行まで）"},
        LimitCase{"lines_500000", [] { return TallCell(500000); }, TableStatus::kTooManyLines, 1, 1,
                  1, 500000, u"文字の行が多すぎます（1行×1列に500000行、200000行まで）"},
        LimitCase{"lines_summed_over_cells",
                  [] { return TallCell(100000) + u"\t" + TallCell(100000) + u"\r\nx"; },
                  TableStatus::kTooManyLines, 2, 2, 3, 200001,
                  u"文字の行が多すぎます（2行×2列に200001行、200000行まで）"},
        // Blank lines inside a cell draw nothing and are not counted.
        LimitCase{"blank_lines_not_counted",
                  [] { return u"\"x" + Repeat(u"\r\n　", 300000) + u"\""; }, TableStatus::kOk, 1, 1,
                  1, 1, u""},
        // Several limits passed: columns, then rows, then cells, then lines.
        LimitCase{"columns_before_rows", [] { return Block(u" ", 10001, 1001); },
                  TableStatus::kTooManyColumns, 10001, 1001, 0, 0,
                  u"列が多すぎます（1001列、1000列まで）" + kSplit},
        LimitCase{"rows_before_cells", [] { return Block(u"x", 10001, 10); },
                  TableStatus::kTooManyRows, 10001, 10, 100010, 100010,
                  u"行が多すぎます（10001行、10000行まで）" + kSplit},
        LimitCase{"cells_before_lines", [] { return Block(u"\"x\ny\"", 101, 1000); },
                  TableStatus::kTooManyCells, 101, 1000, 101000, 202000,
                  u"文字のあるセルが多すぎます（101行×1000列に101000個、100000個まで）"}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// The messages fit the window's one-line label (about 39 full-width characters, a half-width
// character counting half) even with the largest counts a clipboard text can give.
TEST(ParseRefusals, MessagesFitTheLabel) {
  const std::size_t big = 99999999;
  struct Case {
    TableStatus status;
    app::TableCounts counts;  // rows, columns, cells, texts
  };
  for (const Case& c : {Case{TableStatus::kNoText, {0, 0, 0, 0}},
                        Case{TableStatus::kTooManyColumns, {1, big, big, big}},
                        Case{TableStatus::kTooManyRows, {big, 1, big, big}},
                        Case{TableStatus::kTooManyCells, {10000, 1000, 10000000, big}},
                        Case{TableStatus::kTooManyLines, {10000, 1000, 100000, big}}}) {
    const std::u16string m = app::TableStatusMessage(c.status, c.counts);
    ASSERT_FALSE(m.empty());
    double width = 0;
    for (char16_t ch : m) width += ch < 0x80 ? 0.5 : 1;
    EXPECT_LE(width, 39) << static_cast<int>(c.status);
  }
}

// Large hostile inputs finish (a quadratic scan would take minutes here) and give an answer.
TEST(ParseHostile, TenMegabytes) {
  const std::size_t n = 5 * 1024 * 1024;  // 10 MB of UTF-16
  struct Case {
    std::u16string text;
    TableStatus status;
  };
  const std::vector<Case> cases = {
      {std::u16string(n, u'"'), TableStatus::kOk},  // one field of pairs, then literal
      {u"\"" + std::u16string(n, u'a'), TableStatus::kOk},
      {Repeat(u"\"a\t\"\"b\t", n / 7), TableStatus::kTooManyColumns},
      {Repeat(u"\"a\r\n", n / 4), TableStatus::kTooManyRows},
      {u"\"a\r\n" + Repeat(u"\"\"\r\n", n / 4), TableStatus::kTooManyRows},
      {u"\"" + Repeat(u"x\n", n / 2), TableStatus::kTooManyRows},
      {u"\"" + Repeat(u"x\n", n / 2) + u"\"", TableStatus::kTooManyLines},
      {std::u16string(n, u' '), TableStatus::kNoText},
      {std::u16string(n, u'\xD800'), TableStatus::kOk},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseClipboardTable(c.text).status, c.status);
  // A single unclosed quote before a long quoted-looking tail: the literal field ends at the TAB.
  const app::ParsedTable p = ParseClipboardTable(u"\"x\t" + Repeat(u"\"\"y", 100000) + u"\t\"z\"");
  ASSERT_EQ(p.status, TableStatus::kOk);
  const testsupport::FieldRows rows = testsupport::RowsOf(p.table);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows[0].size(), 3u);
  EXPECT_EQ(rows[0][0], Lines{u"\"x"});
  EXPECT_EQ(rows[0][2], Lines{u"z"});
}

}  // namespace
