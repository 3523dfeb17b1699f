// The clipboard HTML reader against the export's HTML clipboard builder (random tables with
// merges tiling the grid and cells of several lines read back as built), and on hostile input:
// deep nesting, unclosed tags, huge attributes and many rows give a definite answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/html/html_reader.h"
#include "app/html/html_writer.h"
#include "app/tsv/tsv_reader.h"
#include "support/case_name.h"
#include "support/random_tiling.h"
#include "support/read_range_check.h"
#include "support/table_model_check.h"

namespace {

using app::CellAlign;
using app::ParseClipboardHtml;
using app::TableCell;
using app::TableModel;
using app::TableStatus;

using testsupport::CaseName;

// Characters the builder escapes or writes as they are: runs of spaces, markup characters,
// a TAB, kana, an ideographic space, a no-break space, a character outside the BMP.
constexpr char16_t kAlphabet[] = u"ab  1.,&<>\"'\tあ漢　\u00A0-\xD842\xDFB7";

std::u16string RandomLine(std::mt19937& rng) {
  std::u16string s;
  const std::size_t n = rng() % 7;
  const std::size_t letters = std::size(kAlphabet) - 1;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t k = rng() % (letters - 1);
    if (kAlphabet[k] == u'\xD842') {
      s += u"\xD842\xDFB7";
    } else {
      s += kAlphabet[k];
    }
  }
  return s;
}

// A random grid tiled by rectangles (support/random_tiling.h), a third of the cells wider and
// a quarter taller than one position.
TableModel RandomModel(std::mt19937& rng) {
  TableModel m;
  m.rows = 1 + rng() % 7;
  m.columns = 1 + rng() % 7;
  m.cells = testsupport::TileGrid(
      m.rows, m.columns, [&rng](std::size_t, std::size_t, std::size_t widest, std::size_t tallest) {
        TableCell cell;
        cell.column_span = rng() % 3 == 0 ? 1 + rng() % widest : 1;
        cell.row_span = rng() % 4 == 0 ? 1 + rng() % tallest : 1;
        const std::size_t lines = rng() % 4 == 0 ? 0 : 1 + rng() % 3;
        for (std::size_t i = 0; i < lines; ++i) cell.lines.push_back(RandomLine(rng));
        const CellAlign aligns[] = {CellAlign::kLeft, CellAlign::kCentre, CellAlign::kRight,
                                    CellAlign::kGeneral};
        cell.align = aligns[rng() % 4];
        // Drawn only: the reader gives neither borders nor fonts.
        cell.border_top = rng() % 2 == 0;
        cell.italic = rng() % 5 == 0;
        cell.font = rng() % 2 == 0 ? u"" : u"ＭＳ 明朝";
        return cell;
      });
  // At least one visible character, so there is something to read.
  m.cells[rng() % m.cells.size()].lines.push_back(u"x");
  return m;
}

// What the reader is to give: the cells as built, without what it does not read, a no-break
// space as a space (spreadsheets write spaces as &nbsp;), a TAB as a space (as every control
// character, which a drawn text must not hold), a cell with nothing visible as an empty cell.
TableModel AsRead(TableModel m) {
  for (TableCell& c : m.cells) {
    c.border_top = c.border_bottom = c.border_left = c.border_right = false;
    c.italic = false;
    c.font.clear();
    for (std::u16string& line : c.lines) {
      std::replace(line.begin(), line.end(), u'\u00A0', u' ');
      std::replace(line.begin(), line.end(), u'\t', u' ');
    }
    if (std::none_of(c.lines.begin(), c.lines.end(),
                     [](const std::u16string& l) { return app::HasVisibleText(l); })) {
      c.lines.clear();
    }
  }
  return m;
}

TEST(RoundTrip, BuiltTablesReadBackCellForCell) {
  std::mt19937 rng(20261215);
  for (int i = 0; i < 400; ++i) {
    const TableModel built = RandomModel(rng);
    const bool quote = i % 2 == 1;
    const app::ParsedHtmlTable p = ParseClipboardHtml(app::BuildHtmlClipboard(built, quote));
    ASSERT_EQ(p.status, TableStatus::kOk) << "table " << i;
    ASSERT_EQ(testsupport::TilingError(p.table), "") << "table " << i;
    const TableModel expected = AsRead(built);
    ASSERT_EQ(p.table.rows, expected.rows) << "table " << i;
    ASSERT_EQ(p.table.columns, expected.columns) << "table " << i;
    ASSERT_EQ(p.table.cells.size(), expected.cells.size()) << "table " << i;
    for (std::size_t k = 0; k < expected.cells.size(); ++k) {
      ASSERT_EQ(p.table.cells[k], expected.cells[k])
          << "table " << i << " cell "
          << testsupport::A1(expected.cells[k].row, expected.cells[k].column);
    }
  }
}

// The texts the builder must escape, one table each way of quoting.
TEST(RoundTrip, SpacesAndMarkupCharactersSurvive) {
  TableModel m{1, 3, {}};
  const std::vector<std::vector<std::u16string>> texts = {
      {u"  lead", u"trail  ", u" a  b "}, {u"<td>&amp;</td>", u"\"q\" 'a'"}, {u"\t", u"x"}};
  for (std::size_t c = 0; c < 3; ++c) {
    TableCell cell;
    cell.column = c;
    cell.lines = texts[c];
    cell.align = CellAlign::kGeneral;
    m.cells.push_back(cell);
  }
  // The TAB comes back as a space: a control character is never drawn.
  TableModel expected = m;
  expected.cells[2].lines[0] = u" ";
  for (bool quote : {false, true}) {
    const app::ParsedHtmlTable p = ParseClipboardHtml(app::BuildHtmlClipboard(m, quote));
    ASSERT_EQ(p.status, TableStatus::kOk);
    EXPECT_EQ(p.table, expected);
  }
}

// --- Hostile input: each gives its answer (the time it takes is measured in bench/) ---

std::string Repeat(const std::string& s, std::size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

struct HostileCase {
  const char* name;
  std::string html;
  TableStatus status;
  std::size_t rows, columns, cells;
  std::vector<std::string> described;  // when kOk
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileTest, GivesItsAnswer) {
  const HostileCase& c = GetParam();
  const app::ParsedHtmlTable p = ParseClipboardHtml(c.html);
  testsupport::ExpectStatusAndCounts(p, c);
  if (c.status == TableStatus::kOk) {
    EXPECT_EQ(testsupport::TilingError(p.table), "");
    EXPECT_EQ(testsupport::Describe(p.table), c.described);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileTest,
    testing::Values(
        HostileCase{"million_nested_divs_in_a_cell",
                    "<table><tr><td>" + Repeat("<div>", 1000000) + "x" + Repeat("</div>", 1000000) +
                        "y</td></tr></table>",
                    TableStatus::kOk,
                    1,
                    1,
                    1,
                    {"A1=x|y"}},
        HostileCase{"million_nested_spans_keeping_spaces",
                    "<table><tr><td>a" + Repeat("<span style='mso-spacerun:yes'>", 1000000) +
                        "  b</td><td>c</td></tr></table>",
                    TableStatus::kOk,
                    1,
                    2,
                    2,
                    {"A1=a  b", "B1=c"}},
        HostileCase{"nested_tables_never_closed",
                    "<table><tr><td>a" + Repeat("<table><tr><td>", 300000) + "b",
                    TableStatus::kOk,
                    1,
                    1,
                    1,
                    {"A1=a|b"}},
        HostileCase{"unclosed_cells_over_the_column_limit",
                    "<table><tr>" + Repeat("<td>x", 1000000),
                    TableStatus::kTooManyColumns,
                    1,
                    1000000,
                    1000000,
                    {}},
        HostileCase{"unclosed_rows_over_the_row_limit",
                    "<table>" + Repeat("<tr><td>x", 1000000),
                    TableStatus::kTooManyRows,
                    1000000,
                    1,
                    1000000,
                    {}},
        HostileCase{
            "huge_attribute_before_a_cell",
            "<table><tr><td title=\"" + std::string(8000000, 'a') + "\">x</td></tr></table>",
            TableStatus::kOk,
            1,
            1,
            1,
            {"A1=x"}},
        HostileCase{"huge_unclosed_attribute_ends_the_text",
                    "<table><tr><td>x</td><td title=\"" + std::string(8000000, 'a'),
                    TableStatus::kOk,
                    1,
                    1,
                    1,
                    {"A1=x"}},
        HostileCase{"many_attributes",
                    "<table><tr><td " + Repeat("a=1 ", 2000000) +
                        "colspan=2>x</td></tr><tr><td>a<td>b</table>",
                    TableStatus::kOk,
                    2,
                    2,
                    3,
                    {"A1:B1=x", "A2=a", "B2=b"}},
        HostileCase{"wide_merges_under_wide_rowspans",
                    Repeat("<table>", 1) +
                        Repeat("<tr><td rowspan=2 colspan=1000>m<tr><td colspan=1000>n", 50000),
                    TableStatus::kTooManyColumns,
                    100000,
                    2000,
                    100000,
                    {}},
        HostileCase{"unclosed_comment_swallows_the_rest",
                    "<table><tr><td>x</td><!--" + Repeat("<td>y</td>", 100000),
                    TableStatus::kOk,
                    1,
                    1,
                    1,
                    {"A1=x"}},
        HostileCase{"many_class_rules",
                    "<style>" + Repeat(".a{text-align:right}.b{display:none}", 200000) +
                        "</style><table><tr><td class=a>x<td class=b>y</table>",
                    TableStatus::kOk,
                    1,
                    1,
                    1,
                    {"A1/r=x"}}),
    CaseName<HostileCase>);

}  // namespace
