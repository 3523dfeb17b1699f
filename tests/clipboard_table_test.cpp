// The clipboard-table parser: what a spreadsheet writes for a copied range, read back into rows
// and cells, and the inputs that must be refused or survive without harm.
#include "app/clipboard_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::CellLines;
using app::ParseClipboardTable;
using app::TableStatus;

// A table written compactly: rows of cells, a cell's lines joined with '|'.
using Rows = std::vector<std::vector<std::u16string>>;

// Turns a parsed table into plain strings that can be compared with the expected rows. A cell with
// lines a and b becomes "a|b". A cell without lines and a cell with one blank line both become an
// empty string, so a case that must tell them apart has to look at the cell itself.
Rows Flatten(const app::ClipboardTable& t) {
  Rows out;
  for (const auto& row : t.rows) {
    // The reference to the new row stays valid while its cells are added, because the outer vector
    // grows again only at the next row.
    auto& r = out.emplace_back();
    for (const CellLines& cell : row) {
      std::u16string joined;
      // The separator goes before each line except the first, so a blank line in the middle stays
      // visible: a, blank, b gives "a||b".
      for (std::size_t i = 0; i < cell.size(); ++i) joined += (i ? u"|" : u"") + cell[i];
      r.push_back(joined);
    }
  }
  return out;
}

// The name becomes part of the GoogleTest test name, so it must be unique in the list and use only
// letters, digits and underscores. The column count is given separately because rows keep their
// own lengths: ragged_rows has rows of 1, 3 and 2 cells and expects 3.
struct ParseCase {
  const char* name;
  std::u16string text;
  Rows rows;
  std::size_t columns;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, RowsAndCells) {
  const ParseCase& c = GetParam();
  const app::ParsedTable p = ParseClipboardTable(c.text);
  // Stops here on a refusal, since comparing the rows of a refused table would only add noise.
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
        ParseCase{"empty_cells", u"\tx\t\r\n", {{u"", u"x", u""}}, 3},
        ParseCase{"quoted_with_inner_quotes", u"\"say \"\"hi\"\"\"\tz", {{u"say \"hi\"", u"z"}}, 2},
        ParseCase{"quoted_tab_and_breaks_inside",
                  u"\"a\tb\r\nc\nd\re\"\tf\r\n",
                  {{u"a\tb|c|d|e", u"f"}},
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

TEST(ParseRefusals, NothingToDraw) {
  // The texts are empty, a bare line end, blanks with an ideographic space, quoted blanks, and a
  // text whose first character is NUL. The last needs its explicit length of 4: built from the
  // pointer alone it would stop at the NUL and repeat the empty case.
  for (const std::u16string& text :
       {std::u16string(), std::u16string(u"\r\n"), std::u16string(u" \t　\r\n\t"),
        std::u16string(u"\"\"\t\"  \""), std::u16string(u"\0abc", 4)}) {
    const app::ParsedTable p = ParseClipboardTable(text);
    EXPECT_EQ(p.status, TableStatus::kNoText);
    EXPECT_TRUE(p.table.rows.empty());
  }
}

// Joins n copies of the unit, reserving the full length first so that the large inputs below are
// built without reallocation.
std::u16string Repeat(std::u16string_view unit, std::size_t n) {
  std::u16string s;
  s.reserve(unit.size() * n);
  for (std::size_t i = 0; i < n; ++i) s += unit;
  return s;
}

TEST(ParseRefusals, SizeLimits) {
  struct Case {
    std::u16string text;
    TableStatus status;
    // A refused text must give no partial table, so the refused cases expect 0 rows and 0 columns.
    std::size_t rows, columns;
  };
  // The cases sit on both sides of each limit. 999 units of "x, TAB" and a final x make 1000
  // cells, and one unit more makes 1001. 10000 lines ending in CRLF are 10000 rows because the
  // last line end opens no new row; an x after it makes row 10001.
  const std::vector<Case> cases = {
      {Repeat(u"x\t", 999) + u"x", TableStatus::kOk, 1, 1000},
      {Repeat(u"x\t", 1000) + u"x", TableStatus::kTooManyColumns, 0, 0},
      {Repeat(u"x\t", 100000), TableStatus::kTooManyColumns, 0, 0},
      {Repeat(u"x\r\n", 10000), TableStatus::kOk, 10000, 1},
      {Repeat(u"x\r\n", 10000) + u"x", TableStatus::kTooManyRows, 0, 0},
      {Repeat(u"\r\n", 10001), TableStatus::kTooManyRows, 0, 0},
  };
  for (const Case& c : cases) {
    const app::ParsedTable p = ParseClipboardTable(c.text);
    // A failure prints the text's length, as the text itself can run to hundreds of thousands of
    // characters.
    EXPECT_EQ(p.status, c.status) << c.text.size();
    EXPECT_EQ(p.table.rows.size(), c.rows);
    EXPECT_EQ(p.table.columns, c.columns);
  }
  // The messages must quote the same limits that the cases above test, so changing a limit means
  // changing both.
  EXPECT_NE(app::TableStatusMessage(TableStatus::kTooManyColumns).find(u"1000"),
            std::u16string::npos);
  EXPECT_NE(app::TableStatusMessage(TableStatus::kTooManyRows).find(u"10000"),
            std::u16string::npos);
}

// Large hostile inputs finish (a quadratic scan would take minutes here) and give an answer.
TEST(ParseHostile, TenMegabytes) {
  const std::size_t n = 5 * 1024 * 1024;  // 10 MB of UTF-16
  struct Case {
    std::u16string text;
    TableStatus status;
  };
  // The repeat counts divide n by the unit's length, 7 and 4 characters, so these inputs also come
  // to about n characters.
  const std::vector<Case> cases = {
      {std::u16string(n, u'"'), TableStatus::kOk},  // one field of pairs, then literal
      {u"\"" + std::u16string(n, u'a'), TableStatus::kOk},
      {Repeat(u"\"a\t\"\"b\t", n / 7), TableStatus::kTooManyColumns},
      {Repeat(u"\"a\r\n", n / 4), TableStatus::kTooManyRows},
      {std::u16string(n, u' '), TableStatus::kNoText},
      {std::u16string(n, u'\xD800'), TableStatus::kOk},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseClipboardTable(c.text).status, c.status);
  // A single unclosed quote before a long quoted-looking tail: the literal field ends at the TAB.
  const app::ParsedTable p = ParseClipboardTable(u"\"x\t" + Repeat(u"\"\"y", 100000) + u"\t\"z\"");
  ASSERT_EQ(p.status, TableStatus::kOk);
  // Checked before the indexing below, which needs the first row to exist.
  ASSERT_EQ(p.table.rows.size(), 1u);
  EXPECT_EQ(p.table.rows[0][0], CellLines{u"\"x"});
  // The last field must still be read as a quoted one, although an earlier quote was never closed.
  EXPECT_EQ(p.table.rows[0][2], CellLines{u"z"});
}

}  // namespace
