// The clipboard HTML reader: the payloads real spreadsheets wrote, documents shaped as Excel,
// Calc and browsers write them, the CF_HTML header, and the limits shared with the text reader.
#include "app/html/html_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/draw/table_layout.h"
#include "app/tsv/tsv_reader.h"
#include "support/case_name.h"
#include "support/read_range_check.h"
#include "support/table_model_check.h"

namespace {

using app::ParseClipboardHtml;
using app::TableStatus;
using testsupport::Describe;
using testsupport::TilingError;
using Cells = std::vector<std::string>;

using testsupport::CaseName;

// The spreadsheets' real payloads lie outside the project (they are not ours to copy in); the
// build names their folder, or none when it found none.
bool HaveSamples() { return std::string_view(TOLVIK_CLIPSAMPLES_DIR) != ""; }
// GTEST_SKIP returns from the function it stands in, so this must stand in the test body itself
// and before the first call of Sample. The test then ends as skipped, where a file that cannot be
// opened would make it fail.
#define REQUIRE_SAMPLES() \
  if (!HaveSamples()) GTEST_SKIP() << "no clipboard samples folder (TOLVIK_CLIPSAMPLES_DIR)"

// Gives the file's bytes unchanged. The caller must have passed REQUIRE_SAMPLES first, since with
// an empty folder the path would be only the bare file name.
std::string Sample(const std::string& name) {
  // Binary mode matters on Windows, where text mode would turn each CR LF into LF and the reader
  // would be tested on other bytes than the clipboard held.
  std::ifstream in(std::filesystem::path(TOLVIK_CLIPSAMPLES_DIR) / name, std::ios::binary);
  // An EXPECT and not an ASSERT, because ASSERT returns without a value and this function returns
  // a string. On a file that does not open, the test is marked failed and goes on with an empty
  // string.
  EXPECT_TRUE(in) << name;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One table to read and what must come out of it. A cell is written as its position, or its range
// for a merge, then /l, /c or /r when it has an alignment, then = and its lines joined by |. So
// "A2:B2/c=一|二" is a centred merge of two columns with two lines of text.
struct TableCase {
  const char* name;
  // The document itself for DocumentTest, but the name of a sample file for SampleTest, which
  // loads it through Sample.
  std::string html;
  // The size of the whole range once hidden rows and columns are gone, not of the part the preview
  // shows.
  std::size_t rows, columns;
  // Every other position of the rows the preview shows an empty single cell; past them none.
  Cells cells;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TableCase. Without it a failing case would be printed as a dump of the object's bytes, not by
// its name.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

// The model with an empty single cell at every position no cell covers, as the layout takes
// such a position.
app::TableModel Filled(const app::TableModel& m) {
  // One flag for each position, row by row: position (r, k) is at r * columns + k, so B2 of a
  // table three columns wide is 1 * 3 + 1 = 4.
  std::vector<bool> covered(m.rows * m.columns, false);
  for (const app::TableCell& c : m.cells) {
    // Nothing here checks bounds, so a span reaching past the model's rows or columns would write
    // outside the vector. ExpectTable therefore asserts the tiling before it calls this function.
    for (std::size_t r = c.row; r < c.row + c.row_span; ++r) {
      for (std::size_t k = c.column; k < c.column + c.column_span; ++k) {
        covered[r * m.columns + k] = true;
      }
    }
  }
  app::TableModel out{m.rows, m.columns, {}};
  // Walks m.cells in step with the positions, which works only while the cells are ordered by row
  // and then by column of their first position. A cell out of that order would stop the cursor,
  // and no cell from there on would be copied.
  std::size_t next = 0;
  for (std::size_t r = 0; r < m.rows; ++r) {
    for (std::size_t k = 0; k < m.columns; ++k) {
      // Tested before the covered flags, because a cell's first position is covered by the cell
      // itself. The remaining positions of a merge match neither branch and so add nothing.
      if (next < m.cells.size() && m.cells[next].row == r && m.cells[next].column == k) {
        out.cells.push_back(m.cells[next++]);
      } else if (!covered[r * m.columns + k]) {
        out.cells.push_back(testsupport::One(r, k, {}));
      }
    }
  }
  return out;
}

// The checks shared by the sample, document and header tests. An ASSERT in here leaves only this
// function; the calling test carries on with its own checks afterwards.
void ExpectTable(const app::ParsedHtmlTable& p, std::size_t rows, std::size_t columns,
                 const Cells& cells) {
  // Nothing below has a meaning for a refused document, whose table holds no cells, so the checks
  // stop here.
  ASSERT_EQ(p.status, TableStatus::kOk);
  EXPECT_EQ(p.table.rows, rows);
  EXPECT_EQ(p.table.columns, columns);
  // The size is given twice, in the table model and in the counts beside it, and the two must
  // agree for a table that was read.
  EXPECT_EQ(p.rows, rows);
  EXPECT_EQ(p.columns, columns);
  // Must come before the layout and before Filled, as Filled indexes by the cells' spans. An empty
  // string means the tiling has no error.
  ASSERT_EQ(TilingError(p.table, app::kPreviewRows), "");
  // Empty single cells do not appear in the description, only cells with text and merges. A
  // failure therefore lists just the cells that matter, and the empty ones are left to the tiling
  // check above.
  EXPECT_EQ(Describe(p.table), cells);
  // The positions left out are drawn as the empty cells they are.
  app::LayoutOptions o;
  o.size = {2.5, 2.5, 0.5};
  // Both layouts take the same options, so a difference between them can come only from the
  // positions the reader gave no cell.
  const app::TableLayout sparse = app::LayOutTable(p.table, o);
  const app::TableLayout full = app::LayOutTable(Filled(p.table), o);
  EXPECT_EQ(sparse.row_lines, full.row_lines);
  EXPECT_EQ(sparse.column_lines, full.column_lines);
  EXPECT_EQ(sparse.texts, full.texts);
}

// --- The real payloads (INDEX.md beside them gives the tables) ---

class SampleTest : public testing::TestWithParam<TableCase> {};

TEST_P(SampleTest, GivesTheCopiedTable) {
  // Comes before GetParam's file is loaded, so that a machine without the folder reports a skip
  // for each sample.
  REQUIRE_SAMPLES();
  const TableCase& c = GetParam();
  // The html field is a file name here, not a document.
  const app::ParsedHtmlTable p = ParseClipboardHtml(Sample(c.html));
  ExpectTable(p, c.rows, c.columns, c.cells);
  // Counts the model's cells and lines independently of the reader's own counters. A cell with the
  // two lines a and b adds 1 to nonempty and 2 to texts, an empty cell or an empty merge adds
  // nothing to either.
  std::size_t texts = 0, nonempty = 0;
  for (const app::TableCell& cell : p.table.cells) {
    texts += cell.lines.size();
    nonempty += cell.lines.empty() ? 0 : 1;
  }
  // The reader's cell count covers only cells with text, so it is smaller than table.cells.size()
  // as soon as the table has one empty cell.
  EXPECT_EQ(p.cells, nonempty);
  EXPECT_EQ(p.texts, texts);
}

// The header row and then rows 2 to 8. Column A numbers the records from 1, so row r holds r - 1:
// A2 is 1 and A8 is 7. That makes 3 + 7 * 3 = 24 cells, each centred.
Cells Clip01() {
  Cells cells = {"A1/c=No.", "B1/c=ID", "C1/c=Work Item Type"};
  for (int r = 2; r <= 8; ++r) {
    const std::string row = std::to_string(r);
    cells.push_back("A" + row + "/c=" + std::to_string(r - 1));
    cells.push_back("B" + row + "/c=link");
    cells.push_back("C" + row + "/c=Bug");
  }
  return cells;
}

// The expected texts keep leading, trailing and inner runs of spaces, as in "  1   3   ", so they
// must not be trimmed when a case is edited. Cells such as B15 of clip03 lie far down the table
// and show that text is read below the previewed rows too.
INSTANTIATE_TEST_SUITE_P(
    Clipsamples, SampleTest,
    testing::Values(
        TableCase{"clip01_excel_windows_links", "clip01.html", 8, 3, Clip01()},
        TableCase{"clip03_excel_mac_three_merges",
                  "clip03.html",
                  16,
                  4,
                  {"B2=Univer", "C2=Univer", "B4:C4/c=Univer", "B6:C7/c=Univer", "B9:B13/c=Univer",
                   "B15/r=2024/11/11"}},
        // D1:E1 is an overflow run, not a merge: E1 is an empty cell of its own.
        TableCase{"clip04_excel_mac_overflow_run",
                  "clip04.html",
                  1,
                  9,
                  {"A1=test col width ", "B1=test col width", "D1=col width", "G1=col width"}},
        TableCase{"clip05_excel_windows_spaceruns", "clip05.html", 1, 1, {"A1=  1   3   "}},
        TableCase{"clip06_google_sheets_three_merges",
                  "clip06.html",
                  15,
                  4,
                  {"B2=Univer", "C2=univer", "B4:C4/c=univer", "B6:C7/c=univer", "B9:B12/c=univer",
                   "B14/r=2024/11/11"}}),
    CaseName<TableCase>);

// Every cell of clip02 is empty or holds only U+3000, which is no text: a blank form of 14 x 4
// with its merge, drawn with its lines.
TEST(Clipsample, Clip02IsABlankFormWithItsMerge) {
  REQUIRE_SAMPLES();
  const app::ParsedHtmlTable p = ParseClipboardHtml(Sample("clip02.html"));
  // The merge is expected with its alignment although it has no text: an empty merge is still part
  // of the form, while the empty single cells are left out of the description.
  ExpectTable(p, 14, 4, {"B9:C13/c="});
  // The status is kOk although both counts are zero, so a table is not refused merely because it
  // has no text.
  EXPECT_EQ(p.cells, 0u);
  EXPECT_EQ(p.texts, 0u);
  // Every position of the rows the preview shows, and the merge below them.
  EXPECT_EQ(p.table.cells.size(), app::kPreviewRows * 4u + 1u);
  // Drawn as its form: 15 row lines, the four inside the merge left out over it (each in two
  // segments); 5 column lines, the one inside the merge in two segments around it.
  app::LayoutOptions o;
  o.size = {2.5, 2.5, 0};
  const app::TableLayout l = app::LayOutTable(p.table, o);
  // The layout covers the 14 rows of the whole range, not just those the preview shows.
  EXPECT_EQ(l.rows, 14u);
  EXPECT_EQ(l.columns, 4u);
  // 14 rows have 15 lines. B9:C13 is five rows high and crosses the four lines between them; each
  // of these falls into a piece over column A and one over column D, which adds 4 and gives 19.
  EXPECT_EQ(l.row_lines.size(), 15u + 4u);
  // Four columns have 5 lines. Only the line between B and C meets the merge; it is drawn beside
  // rows 1 to 8 and again beside row 14, which adds 1 and gives 6.
  EXPECT_EQ(l.column_lines.size(), 5u + 1u);
  EXPECT_TRUE(l.texts.empty());
}

// The same payload with a letter in the merged cell: the grid and the merge show, and the other
// U+3000 cells stay empty cells.
TEST(Clipsample, Clip02MergeWithTheRestEmpty) {
  REQUIRE_SAMPLES();
  std::string html = Sample("clip02.html");
  // The three bytes before the < are U+3000 in UTF-8. The attributes before them make the match
  // fall on the merged cell and not on another cell holding the same character.
  const std::string merged = "rowspan=5 class=xl66>\xE3\x80\x80<";
  const std::size_t at = html.find(merged);
  // If the sample no longer holds this text the test must stop here, since replace with npos as
  // its position throws std::out_of_range.
  ASSERT_NE(at, std::string::npos);
  html.replace(at, merged.size(), "rowspan=5 class=xl66>X<");
  const app::ParsedHtmlTable p = ParseClipboardHtml(html);
  ExpectTable(p, 14, 4, {"B9:C13/c=X"});
  // The same number as for the blank form: text in the merge changes that cell but adds none, and
  // the blank cells below the previewed rows still get no cell.
  EXPECT_EQ(p.table.cells.size(), app::kPreviewRows * 4u + 1u);
}

// The same status serves for a payload without a table and for a table without cells. Here the
// zero rows and columns tell that no table was read at all.
TEST(Clipsample, Clip08OneNoteHasNoTable) {
  REQUIRE_SAMPLES();
  const app::ParsedHtmlTable p = ParseClipboardHtml(Sample("clip08.html"));
  EXPECT_EQ(p.status, TableStatus::kNoText);
  EXPECT_EQ(p.rows, 0u);
  EXPECT_EQ(p.columns, 0u);
}

// --- Documents shaped as the writers shape them ---

const char kExcelHead[] =
    "<html xmlns:v=\"urn:schemas-microsoft-com:vml\"\r\n"
    "xmlns:o=\"urn:schemas-microsoft-com:office:office\"\r\n"
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\"\r\n"
    "xmlns=\"http://www.w3.org/TR/REC-html40\">\r\n\r\n<head>\r\n"
    "<meta http-equiv=Content-Type content=\"text/html; charset=utf-8\">\r\n"
    "<meta name=ProgId content=Excel.Sheet>\r\n"
    "<meta name=Generator content=\"Microsoft Excel 15\">\r\n"
    "<style>\r\n<!--table\r\n\t{mso-displayed-decimal-separator:\"\\.\";}\r\n"
    "@page\r\n\t{margin:.75in .7in .75in .7in;}\r\n"
    "td\r\n\t{padding-top:1px;\r\n\ttext-align:general;\r\n\tdisplay:table-cell;}\r\n"
    ".xl65\r\n\t{mso-number-format:\"\\#\\,\\#\\#0\\;\\[Red\\]\\-\\#\\,\\#\\#0\";\r\n"
    "\ttext-align:center;}\r\n"
    "td.xl66\r\n\t{text-align:right;\r\n\tborder:.5pt solid windowtext;}\r\n"
    ".xl67\r\n\t{text-align:left;}\r\n.xl67\r\n\t{text-align:general;}\r\n"
    ".XL68\r\n\t{display:none;}\r\n"
    "-->\r\n</style>\r\n"
    "<!--[if gte mso 9]><xml>\r\n <x:ExcelWorkbook><table><tr><td>ghost</td></tr></table>\r\n"
    "</x:ExcelWorkbook>\r\n</xml><![endif]-->\r\n</head>\r\n\r\n"
    "<body link=\"#0563C1\" vlink=\"#954F72\">\r\n\r\n";

// Excel writes a <col> for each column of the range, hidden ones too.
const char kThreeColumns[] = " <col width=72 span=3 style='width:54pt'>\r\n";
// For cases with a single column. The declared columns set the range's width even where no cell
// stands in them, so with the default three columns such a case would read as three columns wide.
const char kOneColumn[] = " <col width=72 style='width:54pt'>\r\n";

// Wraps rows in a full document of the kind Excel writes. The start marker stands inside the
// table, after its opening tag, and the ghost table in the head's conditional comment must not be
// taken for the copied one. The number of columns in cols, hidden ones left out, has to match the
// columns a case expects.
std::string Excel(const std::string& rows, const std::string& cols = kThreeColumns) {
  // The std::string must come first: two character arrays cannot be added, but a string followed
  // by literals can.
  return std::string(kExcelHead) +
         "<table border=0 cellpadding=0 cellspacing=0 width=216 style='border-collapse:\r\n"
         " collapse;width:162pt'>\r\n<!--StartFragment-->\r\n" +
         cols + rows + "<!--EndFragment-->\r\n</table>\r\n\r\n</body>\r\n\r\n</html>\r\n";
}

// Shared by the Excel, Calc, Browser, Range and Sparse suites below. Their documents carry no
// CF_HTML header, so the whole text is read.
class DocumentTest : public testing::TestWithParam<TableCase> {};

TEST_P(DocumentTest, GivesTheTable) {
  const TableCase& c = GetParam();
  ExpectTable(ParseClipboardHtml(c.html), c.rows, c.columns, c.cells);
}

// Some cases worked through. A1 is centred by .xl65 although its attribute says right. A class
// name matches in any case, so class=xl68 is hidden by .XL68. Columns of 1 + 2 hidden + 1 leave 2,
// and a rowspan of 3 over one hidden row covers 2. In the spacerun case two U+00A0 and a space
// give three spaces; one U+00A0 followed by a space, a line break and more spaces gives two; and
// the plain run in "c   d" folds to one.
INSTANTIATE_TEST_SUITE_P(
    Excel, DocumentTest,
    testing::Values(
        TableCase{"class_rules_give_alignment",
                  Excel(" <tr height=18 style='height:13.5pt'>\r\n"
                        "  <td height=18 class=xl65 align=right style='height:13.5pt'"
                        " x:num=\"1234\">1,234</td>\r\n"
                        "  <td class=xl66>b</td>\r\n  <td class=\"xl67\" align=center>c</td>\r\n"
                        " </tr>\r\n"),
                  1,
                  3,
                  // .xl67's later rule says general: the align attribute decides.
                  {"A1/c=1,234", "B1/r=b", "C1/c=c"}},
        TableCase{"overflow_run_is_not_a_merge",
                  Excel(" <tr>\r\n  <td colspan=2 style='mso-ignore:colspan'>a long text</td>\r\n"
                        "  <td>x</td>\r\n </tr>\r\n <tr>\r\n  <td>1</td><td>2</td><td>3</td>\r\n"
                        " </tr>\r\n"),
                  2,
                  3,
                  {"A1=a long text", "C1=x", "A2=1", "B2=2", "C2=3"}},
        TableCase{"merge_across_rows_and_columns",
                  Excel(" <tr>\r\n  <td colspan=2 rowspan=2 class=xl65>m</td>\r\n  <td>r</td>\r\n"
                        " </tr>\r\n <tr>\r\n  <td>s</td>\r\n </tr>\r\n"
                        " <tr>\r\n  <td>t</td><td>u</td><td>v</td>\r\n </tr>\r\n"),
                  3,
                  3,
                  {"A1:B2/c=m", "C1=r", "C2=s", "A3=t", "B3=u", "C3=v"}},
        TableCase{"br_with_same_cell_placement",
                  Excel(" <tr>\r\n  <td>一行目<br style='mso-data-placement:same-cell' />"
                        "二行目</td>\r\n </tr>\r\n",
                        kOneColumn),
                  1,
                  1,
                  {"A1=一行目|二行目"}},
        TableCase{"hidden_rows_inline_and_by_class",
                  Excel(" <tr>\r\n  <td>1</td>\r\n </tr>\r\n"
                        " <tr style='display:none'>\r\n  <td>hidden</td>\r\n </tr>\r\n"
                        " <tr class=xl68>\r\n  <td>hidden too</td>\r\n </tr>\r\n"
                        " <![if supportMisalignedColumns]>\r\n <tr height=0 style='display:none'>"
                        "\r\n  <td width=72></td>\r\n </tr>\r\n <![endif]>\r\n"
                        " <tr>\r\n  <td>4</td>\r\n </tr>\r\n",
                        kOneColumn),
                  2,
                  1,
                  {"A1=1", "A2=4"}},
        TableCase{"hidden_column_cells_take_no_column",
                  Excel(" <tr>\r\n  <td>a</td>\r\n  <td style='display:none'>x</td>\r\n"
                        "  <td class=xl68>y</td>\r\n  <td>b</td>\r\n </tr>\r\n",
                        std::string(kOneColumn) + " <col width=0 span=2 style='display:none'>\r\n" +
                            kOneColumn),
                  1,
                  2,
                  {"A1=a", "B1=b"}},
        // A rowspan reaching over a hidden row covers one row fewer.
        TableCase{"merge_over_a_hidden_row",
                  Excel(" <tr>\r\n  <td rowspan=3>m</td><td>1</td>\r\n </tr>\r\n"
                        " <tr style='display:none'>\r\n  <td>2</td>\r\n </tr>\r\n"
                        " <tr>\r\n  <td>3</td>\r\n </tr>\r\n",
                        " <col width=72 span=2 style='width:54pt'>\r\n"),
                  2,
                  2,
                  {"A1:A2=m", "B1=1", "B2=3"}},
        TableCase{"spacerun_keeps_spaces_and_folds_a_source_line_break",
                  Excel(" <tr>\r\n  <td>a<span style='mso-spacerun:yes'>\xC2\xA0\xC2\xA0 </span>b"
                        "<span\r\n  style='mso-spacerun:yes'>\xC2\xA0 \r\n  </span>c   d</td>\r\n"
                        " </tr>\r\n",
                        kOneColumn),
                  1,
                  1,
                  {"A1=a   b  c d"}}),
    CaseName<TableCase>);

// A colgroup without a span counts as one column, so 1 + 2 gives the three columns of the first
// case. In the second, the inner </span> must not end the hiding begun by the outer one, or z
// would show. The note left open ends with its cell, leaving C1 empty, and an img has no end tag,
// so hiding it must not swallow the d after it: D1 is cd.
INSTANTIATE_TEST_SUITE_P(
    Calc, DocumentTest,
    testing::Values(
        TableCase{"sdval_colgroup_font_and_br_only_cells",
                  "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<html>\n"
                  "<head>\n<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"/>"
                  "\n<title></title>\n<style type=\"text/css\">\n"
                  "\tbody,div,table,thead,tbody,tfoot,tr,th,td,p { font-family:\"Liberation Sans\";"
                  " font-size:x-small }\n</style>\n</head>\n<body>\n"
                  "<table cellspacing=\"0\" border=\"0\">\n\t<colgroup width=\"85\"></colgroup>\n"
                  "\t<colgroup span=\"2\" width=\"64\"></colgroup>\n\t<tr>\n"
                  "\t\t<td height=\"17\" align=\"left\" valign=bottom><font face=\"ＭＳ ゴシック\">"
                  "品名</font></td>\n"
                  "\t\t<td align=\"right\" valign=bottom sdval=\"12.5\" sdnum=\"1041;0;0.0\">"
                  "<font face=\"ＭＳ ゴシック\">12.5</font></td>\n"
                  "\t\t<td align=\"left\" valign=bottom><br></td>\n\t</tr>\n\t<tr>\n"
                  "\t\t<td height=\"34\" align=\"center\" valign=bottom colspan=2 rowspan=1>"
                  "<font face=\"ＭＳ ゴシック\">一<br>二</font></td>\n"
                  "\t\t<td align=\"left\" valign=bottom>&nbsp;</td>\n\t</tr>\n</table>\n"
                  "</body>\n\n</html>\n",
                  2,
                  3,
                  {"A1/l=品名", "B1/r=12.5", "A2:B2/c=一|二"}},
        // A cell with a note: Calc writes the note into the cell as a <comment> its style sheet
        // hides. Hidden elements hold whatever they hold (the same element nested, a line break)
        // up to their end tag; one left open ends with its cell.
        TableCase{"a_note_and_other_hidden_content_stay_out_of_the_cell",
                  "<!DOCTYPE html>\n<html>\n<head>\n<style type=\"text/css\">\n"
                  "\t\ta.comment-indicator:hover + comment { background:#ffd; "
                  "position:absolute; display:block; }\n"
                  "\t\ta.comment-indicator { background:red; display:inline-block; }\n"
                  "\t\tcomment { display:none;  } \n\t\t.gone { display: none }\n"
                  "</style>\n</head>\n<body>\n<table cellspacing=\"0\" border=\"0\">\n"
                  "\t<tr>\n\t\t<td align=\"left\"><a class=\"comment-indicator\"></a>\n"
                  "\t\t<comment>メモ：<comment>要</comment><br>確認</comment>\n"
                  "\t\t<font face=\"DejaVu Sans\">ドア</font></td>\n"
                  "\t\t<td>a<span style=\"display:none\">x<span>y</span>z</span>b"
                  "<p class=gone>hidden</p></td>\n"
                  "\t\t<td><COMMENT>open note<td>c<img style=\"display:none\">d</td>\n"
                  "\t</tr>\n</table>\n</body>\n</html>\n",
                  1,
                  4,
                  {"A1/l=ドア", "B1=ab", "D1=cd"}}),
    CaseName<TableCase>);

// In the spans case 0, x and +1 give a colspan of 1 and " 2" gives 2, so the first row takes 1 + 1
// + 2 + 1 + 1 = 6 columns; rowspan 0 and 99999 both end at the last row. In the overlap case B2 is
// already taken by b, so d is cut from three columns to one. References without a semicolon are
// still read, unknown ones stay as text, and 0 and a surrogate become U+FFFD. A no-break space
// becomes a space that does not fold.
INSTANTIATE_TEST_SUITE_P(
    Browser, DocumentTest,
    testing::Values(
        TableCase{"th_thead_tbody",
                  "<meta charset='utf-8'><table><thead><tr><th>H1</th><th>H2</th></tr></thead>"
                  "<tbody><tr><td>a</td><td>b</td></tr></tbody><tfoot><tr><td>f</td></tr></tfoot>"
                  "</table>",
                  3,
                  2,
                  {"A1=H1", "B1=H2", "A2=a", "B2=b", "A3=f"}},
        TableCase{"unclosed_cells_and_rows",
                  "<TABLE><TR><TD>a<TD>b<TR><TH>c<td>d</table>",
                  2,
                  2,
                  {"A1=a", "B1=b", "A2=c", "B2=d"}},
        TableCase{
            "a_cell_without_a_row", "<table><td>a</td><td>b</td></table>", 1, 2, {"A1=a", "B1=b"}},
        TableCase{"short_rows_filled_with_empty_cells",
                  "<table><tr><td>a<tr><td>b<td>c<td>d<tr></table>",
                  3,
                  3,
                  {"A1=a", "A2=b", "B2=c", "C2=d"}},
        TableCase{"text_outside_cells_is_no_cell",
                  "<table>stray<tr>junk<td>a</td>more</tr><div>moved out</div>"
                  "<tr><td>b</td></tr></table>after",
                  2,
                  1,
                  {"A1=a", "A2=b"}},
        TableCase{"paragraphs_and_divs_break_lines_between_texts",
                  "<table><tr><td><p>one</p><p>two</p></td>"
                  "<td><div><div>a</div></div>b<div></div></td>"
                  "<td><p>x<p>y</td><td>u<br><div>v</div></td></tr></table>",
                  1,
                  4,
                  {"A1=one|two", "B1=a|b", "C1=x|y", "D1=u|v"}},
        TableCase{"source_blanks_collapse",
                  "<table><tr><td>\n   a \r\n\t b  </td><td> c<b> d </b> e </td></tr></table>",
                  1,
                  2,
                  {"A1=a b", "B1=c d e"}},
        TableCase{"blank_and_br_only_cells_are_empty",
                  "<table><tr><td>x</td><td><br></td><td>\xE3\x80\x80 \xE3\x80\x80</td>"
                  "<td>&nbsp;</td><td><br><br></td><td> <br> x </td></tr></table>",
                  1,
                  6,
                  {"A1=x", "F1=|x"}},
        TableCase{"character_references",
                  "<table><tr><td>&amp;&lt;&gt;&quot;&apos;&copy;&reg;&yen;&euro;&cent;&pound;"
                  "</td><td>&times;&divide;&middot;&laquo;&raquo;&hellip;&mdash;&ndash;&lsquo;"
                  "&rsquo;&ldquo;&rdquo;&bull;&deg;&plusmn;&sup2;&sup3;&frac12;</td>"
                  "<td>&#65;&#x3042;&#X3044;&#128;&#0;&#xD800;&amp &copy2 &nosuch; &</td>"
                  "<td>a&nbsp;&nbsp;b&nbsp;</td></tr></table>",
                  1,
                  4,
                  {"A1=&<>\"'©®¥€¢£", "B1=×÷·«»…—–‘’“”•°±²³½",
                   "C1=Aあい€\xEF\xBF\xBD\xEF\xBF\xBD& ©2 &nosuch; &", "D1=a  b "}},
        TableCase{"spans_missing_zero_junk_or_clamped",
                  "<table><tr><td colspan=0>a</td><td colspan=x>b</td><td colspan=\" 2\">c</td>"
                  "<td rowspan=0 colspan=+1>d</td><td rowspan=99999>e</td></tr>"
                  "<tr><td>f</td></tr></table>",
                  2,
                  6,
                  {"A1=a", "B1=b", "C1:D1=c", "E1:E2=d", "F1:F2=e", "A2=f"}},
        TableCase{"overlapping_span_cut",
                  "<table><tr><td>a</td><td rowspan=2>b</td><td>c</td></tr>"
                  "<tr><td colspan=3>d</td></tr></table>",
                  2,
                  3,
                  {"A1=a", "B1:B2=b", "C1=c", "A2=d"}},
        TableCase{"nested_table_joins_its_cell_line_by_line",
                  "<table><tr><td>x<table><tr><td>p</td><td>q</td></tr><tr><td>r</td></tr>"
                  "</table>y</td><td>z</td></tr></table>",
                  1,
                  2,
                  {"A1=x|p|q|r|y", "B1=z"}},
        TableCase{"alignment_inline_style_over_attribute",
                  "<table><tr><td align=right style='text-align: center !important'>a</td>"
                  "<td align=RIGHT>b</td><td style=\"text-align:left\">c</td><td>d</td>"
                  "<td align=center style='text-align:general'>e</td></tr></table>",
                  1,
                  5,
                  {"A1/c=a", "B1/r=b", "C1/l=c", "D1=d", "E1/c=e"}},
        // What the inline style declares replaces what the class rules give, both ways.
        TableCase{"inline_style_over_class_rules",
                  "<style>.h{display:none}.c{text-align:center}</style><table><tr>"
                  "<td class=h style='display:table-cell'>x<td class='h'>y"
                  "<td class=c style='text-align:general' align=right>z<td class='c h'>w"
                  "<td class=C>v</table>",
                  1,
                  3,
                  {"A1=x", "B1/r=z", "C1/c=v"}},
        TableCase{"comments_scripts_and_styles_are_no_cells",
                  "<table><tr><!-- <td>no</td> --><td>a<script>document.write('<td>no')"
                  "</script></td><style>td{}</style><td>b<!--x--></td><td>c<?php ?></td></tr>"
                  "</table>",
                  1,
                  3,
                  {"A1=a", "B1=b", "C1=c"}},
        TableCase{"markers_in_second_table_choose_it",
                  "<table><tr><td>first</td></tr></table><table><tr><!--StartFragment-->"
                  "<td>second</td><!--EndFragment--></tr></table>",
                  1,
                  1,
                  {"A1=second"}},
        TableCase{"marker_between_tables_chooses_the_next",
                  "<table><tr><td>first</td></tr></table><!--StartFragment--><p>x</p>"
                  "<table><tr><td>second</td></tr></table><!--EndFragment-->",
                  1,
                  1,
                  {"A1=second"}},
        TableCase{"marker_after_every_table_keeps_the_first",
                  "<table><tr><td>first</td></tr></table><table><tr><td>second</td></tr>"
                  "</table><!--StartFragment--><p>x</p>",
                  1,
                  1,
                  {"A1=first"}},
        TableCase{"table_start_outside_a_cell_starts_the_next_table",
                  "<table><tr><td>first</td></tr><table><tr><td>second</td></tr></table>",
                  1,
                  1,
                  {"A1=first"}}),
    CaseName<TableCase>);

// What spreadsheets and browsers write that a reader easily gets wrong: the range's width,
// spaces, hidden columns, row groups, style sheets after the table, stray characters.
std::string WithNul(std::string_view before, std::string_view after) {
  // The NUL is added as a single character because a literal converted through const char* would
  // end at it, and the case would lose the rest of its document without failing to compile.
  return std::string(before) + '\0' + std::string(after);
}

// The head of a Calc document, with a generator line naming LibreOffice and a rule that hides
// notes. The cases that use it expect runs of spaces in a cell to stay, while the browser cases,
// which have no such head, expect them to fold.
const char kCalcHead[] =
    "<!DOCTYPE html>\n<html>\n<head>\n\t<meta http-equiv=\"content-type\" "
    "content=\"text/html; charset=utf-8\"/>\n\t<title></title>\n"
    "\t<meta name=\"generator\" content=\"LibreOffice 7.4.7.2 (Linux)\"/>\n"
    "\t<style type=\"text/css\">\n\t\tcomment { display:none;  } \n\t</style>\n</head>\n"
    "<body>\n";

// Without declared columns the range ends at the last column in which a cell starts: B in the
// third case, so the colspan of 3 is cut to 2 and that of 4 to 1, as b already holds B3. A rowspan
// never leaves its row group: the 5 in the thead covers one row, and the 0 in the tbody reaches
// from row 3 to row 5. The reference &#x85; gives an ellipsis, but the raw character U+0085 a
// space. "e\x01" and "f" are separate literals since f would count as a further hex digit.
INSTANTIATE_TEST_SUITE_P(
    Range, DocumentTest,
    testing::Values(
        // Calc writes a cut merge's whole width; its colgroup gives the range's.
        TableCase{"calc_colspan_wider_than_the_colgroup",
                  std::string(kCalcHead) +
                      "<table cellspacing=\"0\" border=\"0\">\n"
                      "\t<colgroup span=\"2\" width=\"85\"></colgroup>\n\t<tr>\n"
                      "\t\t<td colspan=3 height=\"17\" align=\"left\">title</td>\n\t\t</tr>\n"
                      "\t<tr>\n\t\t<td align=\"left\">a</td>\n\t\t<td align=\"left\">b</td>\n"
                      "\t</tr>\n</table>\n</body>\n</html>\n",
                  2,
                  2,
                  {"A1:B1/l=title", "A2/l=a", "B2/l=b"}},
        TableCase{"cols_with_spans_give_the_width",
                  "<table><colgroup><col span=2><col></colgroup><tr><td colspan=5>t</td></tr>"
                  "</table>",
                  1,
                  3,
                  {"A1:C1=t"}},
        TableCase{"without_cols_the_rows_give_the_width",
                  "<table><tr><td colspan=3>t</td></tr><tr><td>a</td><td rowspan=2>b</td></tr>"
                  "<tr><td colspan=4>c</td></tr></table>",
                  3,
                  2,
                  {"A1:B1=t", "A2=a", "B2:B3=b", "A3=c"}},
        // Calc writes a cell's text as it is: runs of spaces are the cell's; the blanks of its
        // own source layout (a note on its own line) are not.
        TableCase{
            "calc_keeps_runs_of_spaces",
            std::string(kCalcHead) +
                "<table cellspacing=\"0\" border=\"0\">\n\t<tr>\n"
                "\t\t<td align=\"left\">  a  b  </td>\n"
                "\t\t<td align=\"left\" sdnum=\"1033;0;@\"> 12.50</td>\n"
                "\t\t<td align=\"left\">line1<br>line  2 </td>\n"
                "\t\t<td align=\"left\"><a class=\"comment-indicator\"></a>\n"
                "\t\t<comment>note</comment>\n\t\t<font face=\"DejaVu Sans\">x  y</font></td>\n"
                "\t</tr>\n</table>\n</body>\n</html>\n",
            1,
            4,
            {"A1/l=  a  b  ", "B1/l= 12.50", "C1/l=line1|line  2 ", "D1/l=x  y"}},
        TableCase{"col_display_none_hides_its_column",
                  "<table><col><col style=\"display:none\"><col>"
                  "<tr><td>a</td><td>x</td><td>b</td></tr>"
                  "<tr><td colspan=3>m</td></tr></table>",
                  2,
                  2,
                  {"A1=a", "B1=b", "A2:B2=m"}},
        // Excel hides a column's <col> and each of its cells: one column goes, not two.
        TableCase{"excel_hidden_column_hides_col_and_cells",
                  "<table><col width=72><col width=72 style='display:none'><col width=72>"
                  "<col width=72><tr><td>a</td><td style='display:none'>x</td><td>b</td>"
                  "<td>c</td></tr></table>",
                  1,
                  3,
                  {"A1=a", "B1=b", "C1=c"}},
        TableCase{"rowspan_zero_reaches_the_end_of_its_row_group",
                  "<table><thead><tr><td rowspan=0>h</td><td>1</td></tr>"
                  "<tr><td rowspan=5>2</td></tr></thead>"
                  "<tbody><tr><td>a</td><td rowspan=0>b</td></tr><tr><td>c</td></tr>"
                  "<tr><td>d</td></tr></tbody></table>",
                  5,
                  2,
                  {"A1:A2=h", "B1=1", "B2=2", "A3=a", "B3:B5=b", "A4=c", "A5=d"}},
        TableCase{"style_sheet_after_the_table",
                  "<table><tr><td class=r>a</td><td class=h>x</td><td>b</td></tr></table>"
                  "<style>.r{text-align:right}.h{display:none}</style>",
                  1,
                  2,
                  {"A1/r=a", "B1=b"}},
        TableCase{"nul_is_dropped_not_an_end",
                  WithNul("<table><tr><td>a</td><td>b",
                          "c</td></tr><tr><td>d</td><td>e</td></tr>"
                          "</table>"),
                  2,
                  2,
                  {"A1=a", "B1=bc", "A2=d", "B2=e"}},
        TableCase{"control_characters_are_spaces",
                  "<table><tr><td>a&#9;b</td><td>c&#127;d</td><td>e\x01"
                  "f</td>"
                  "<td>g\xC2\x85h</td><td>&#x85;</td></tr></table>",
                  1,
                  5,
                  {"A1=a b", "B1=c d", "C1=e f", "D1=g h", "E1=\xE2\x80\xA6"}},
        TableCase{"blank_form_with_a_merge",
                  "<table><tr><td></td><td>&nbsp;</td></tr><tr><td colspan=2><br></td></tr>"
                  "</table>",
                  2,
                  2,
                  {"A2:B2="}}),
    CaseName<TableCase>);

// Past the rows the preview shows, a position without anything to draw gets no cell; a merge
// does, empty or not, unless what cuts its span leaves it one empty position.
std::string Rows(std::size_t n, const std::string& row) {
  // Repeats a row's markup n times; with n = 0 the result is empty and adds no row.
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += row;
  return out;
}

// In the first case thirteen <tr> less the hidden one give 12 rows, so p lands in row 8 and q in
// row 9. In the second, A9 comes from a colspan of 2 with one column hidden and C10 from a rowspan
// of 4 cut at the group's end; both are single empty positions below the preview and get no cell.
// B9 is cut from three rows to two, still a merge, and stays.
INSTANTIATE_TEST_SUITE_P(
    Sparse, DocumentTest,
    testing::Values(
        // A hidden row among the first eight moves the ninth <tr> past the preview.
        TableCase{"empty_cells_past_the_preview_rows",
                  Excel(" <tr>\r\n  <td>h1</td><td></td><td>h3</td>\r\n </tr>\r\n"
                        " <tr>\r\n  <td>a</td>\r\n </tr>\r\n"
                        " <tr style='display:none'>\r\n  <td>x</td><td></td><td></td>\r\n"
                        " </tr>\r\n" +
                        Rows(5, " <tr>\r\n  <td></td><td></td><td></td>\r\n </tr>\r\n") +
                        " <tr>\r\n  <td></td><td>p</td><td></td>\r\n </tr>\r\n"
                        " <tr>\r\n  <td></td><td></td><td>q</td>\r\n </tr>\r\n"
                        " <tr>\r\n  <td colspan=2 rowspan=2></td><td></td>\r\n </tr>\r\n"
                        " <tr>\r\n  <td></td>\r\n </tr>\r\n"
                        " <tr>\r\n  <td><br><br></td><td>&nbsp;</td><td>r</td>\r\n </tr>\r\n"),
                  12,
                  3,
                  {"A1=h1", "C1=h3", "A2=a", "B8=p", "C9=q", "A10:B11=", "C12=r"}},
        // The row group's end cuts one rowspan to two rows and another to one; the hidden
        // column leaves the colspan one position.
        TableCase{"spans_cut_to_one_empty_position",
                  "<table><col><col style='display:none'><col><col><thead>" +
                      Rows(8, "<tr><td>k<td>x<td><td>") +
                      "</thead><tbody><tr><td colspan=2></td><td rowspan=3></td><td>t</td>"
                      "<tr><td>u<td><td rowspan=4></td></tbody></table>",
                  10,
                  3,
                  {"A1=k", "A2=k", "A3=k", "A4=k", "A5=k", "A6=k", "A7=k", "A8=k",
                   "B9:B10=", "C9=t", "A10=u"}}),
    CaseName<TableCase>);

// --- The CF_HTML header ---

// Two tables; the header's fragment starts in the second.
const char kTwoTables[] =
    "<html><body><table><tr><td>first</td></tr></table>"
    "<table><tr><td>second \xE3\x81\x82</td></tr></table></body></html>";

// Puts a CF_HTML header before kTwoTables. The offsets count from the first byte of the header,
// and each shift moves one of them away from its right value, so that a case can break exactly the
// offset it is about. All shifts at zero give a correct header.
std::string Block(const char* version, const char* eol, long start_html_shift = 0,
                  long fragment_shift = 0, long end_html_shift = 0) {
  const std::string doc = kTwoTables;
  std::string header;
  // The header holds offsets that depend on its own length. The first pass counts from an empty
  // header and serves only to find that length; the second writes the real offsets. This works
  // because each number takes ten digits, so both passes give a header of the same length.
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t start = header.size();
    // Points at the opening tag of the second table, so a reader that follows the fragment must
    // choose that one and not the first.
    const std::size_t fragment = start + doc.find("<table><tr><td>second");
    const auto num = [](std::size_t n, long shift) {
      char buf[16];
      // Padding with zeros to ten digits keeps the header's length independent of the values. A
      // number with more digits would lengthen the second header and make its offsets miss.
      std::snprintf(buf, sizeof buf, "%010ld", static_cast<long>(n) + shift);
      return std::string(buf);
    };
    // The last 22 bytes of the document are </table>, </body> and </html>, 8 + 7 + 7, so the
    // fragment ends just after the second table's last </tr>. EndFragment takes no shift, so no
    // case varies it.
    header = std::string("Version:") + version + eol + "StartHTML:" + num(start, start_html_shift) +
             eol + "EndHTML:" + num(start + doc.size(), end_html_shift) + eol +
             "StartFragment:" + num(fragment, fragment_shift) + eol +
             "EndFragment:" + num(start + doc.size() - 22, 0) + eol;
  }
  return header + doc;
}

// The header and document together, and the text of the one cell that must be read. As each table
// of kTwoTables has a single cell, that text tells which table was chosen.
struct HeaderCase {
  const char* name;
  // May hold a NUL, as one case appends it after the document, so it must stay a std::string and
  // not a C string.
  std::string bytes;
  const char* cell;  // the one cell read
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class HeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderTest, ReadsTheChosenTable) {
  const HeaderCase& c = GetParam();
  // A single row and column is expected throughout: reading both tables, or the wrong one, fails
  // either on the size or on the text.
  ExpectTable(ParseClipboardHtml(c.bytes), 1, 1, {std::string("A1=") + c.cell});
}

// Shifts of the offsets: the second byte of "あ" from the fragment's start; the second table
// and "あ" from the document's start; far past the end.
constexpr long kIntoKana = static_cast<long>(sizeof "<table><tr><td>second ") - 1 + 1;
// 50 bytes: <html><body> is 12 and the whole first table 38. Added to StartHTML it makes the range
// begin exactly at the second table.
const long kSecond = static_cast<long>(std::string(kTwoTables).find("<table><tr><td>second"));
// 72 bytes: the second table starts at 50 and 22 bytes of tags and text come before the character.
// One more, 73, is its second byte, where no UTF-8 character can begin.
const long kKana = static_cast<long>(std::string(kTwoTables).find("\xE3\x81\x82"));
// Only has to exceed the length of header and document together, a few hundred bytes, while still
// fitting the ten digits of an offset.
constexpr long kFar = 100000;

// In the range cases the fragment is moved by kFar so that it cannot decide in the range's place.
// For end_html_past_the_end one byte too many is enough: StartHTML points at the second table, yet
// "first" is read, which shows that the whole range was given up and not just its end. The case
// that keeps the fragment breaks only StartHTML, and so still reads the second table.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderTest,
    testing::Values(
        HeaderCase{"v09_crlf", Block("0.9", "\r\n"), "second あ"},
        HeaderCase{"v09_lf", Block("0.9", "\n"), "second あ"},
        HeaderCase{"v09_cr", Block("0.9", "\r"), "second あ"},
        HeaderCase{"v10_crlf", Block("1.0", "\r\n"), "second あ"},
        HeaderCase{"v10_lf", Block("1.0", "\n"), "second あ"},
        HeaderCase{"v10_cr", Block("1.0", "\r"), "second あ"},
        HeaderCase{"trailing_nul_after_end_html", Block("0.9", "\r\n") + '\0', "second あ"},
        // The range starts at the second table: the first is not in the document.
        HeaderCase{"start_html_past_the_first_table", Block("0.9", "\r\n", kSecond, kFar),
                   "second あ"},
        // A range that cannot be used: the whole text, where the first table comes first (the
        // fragment is unusable too, so only the range decides).
        HeaderCase{"end_html_past_the_end", Block("0.9", "\r\n", kSecond, kFar, 1), "first"},
        HeaderCase{"start_html_past_the_end", Block("0.9", "\r\n", kFar, kFar, kFar), "first"},
        HeaderCase{"start_html_inside_a_multibyte_character", Block("1.0", "\r\n", kKana + 1, kFar),
                   "first"},
        HeaderCase{"fragment_kept_when_the_range_falls_back", Block("1.0", "\r\n", kKana + 1, 0, 0),
                   "second あ"},
        // A fragment that cannot be used: the first table of the range.
        HeaderCase{"fragment_past_the_end", Block("1.0", "\r\n", 0, kFar), "first"},
        HeaderCase{"fragment_inside_a_multibyte_character", Block("1.0", "\r\n", 0, kIntoKana),
                   "first"},
        HeaderCase{"no_header", std::string(kTwoTables), "first"}),
    CaseName<HeaderCase>);

// The fragment inside a multibyte character must point at its second byte: the case above
// would read "second" if the offset missed.
TEST(Header, MultibyteCaseReallyPointsInsideTheCharacter) {
  const std::string b = Block("1.0", "\r\n", 0, kIntoKana);
  // The header is plain ASCII, so the first match is the character in the document and its
  // position counts from the header's first byte, as the offsets do.
  const std::size_t kana = b.find("\xE3\x81\x82");
  // "StartFragment:" is 14 characters long and the ten digits follow it directly. std::stoul reads
  // them in base 10, so the leading zeros do not make the number octal.
  const std::size_t fragment = std::stoul(b.substr(b.find("StartFragment:") + 14, 10));
  EXPECT_EQ(fragment, kana + 1);
}

// --- Limits and refusals, with the text reader's statuses and messages ---

std::string Table(std::size_t rows, std::size_t columns, const std::string& cell) {
  // Leaves cells and rows unclosed and relies on the reader to end them at the next <td>, <tr> or
  // </table>. The cell text may therefore hold tags of its own: "</td><td></td><td>x" turns each
  // requested column into three cells.
  std::string html = "<table>";
  for (std::size_t r = 0; r < rows; ++r) {
    html += "<tr>";
    for (std::size_t c = 0; c < columns; ++c) html += "<td>" + cell;
  }
  return html + "</table>";
}

// The counts are given for refused tables too, as the message to the user is built from them.
struct LimitCase {
  const char* name;
  std::string html;
  TableStatus status;
  std::size_t rows, columns, cells, texts;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class LimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitTest, StatusCountsAndMessage) {
  const LimitCase& c = GetParam();
  const app::ParsedHtmlTable p = ParseClipboardHtml(c.html);
  // Compares the status, rows, columns and cells through the check shared with other readers'
  // tests; texts is compared separately on the next line.
  testsupport::ExpectStatusAndCounts(p, c);
  EXPECT_EQ(p.texts, c.texts);
  // A refused document must not leave a partly read table behind that a caller could draw.
  if (c.status != TableStatus::kOk) {
    EXPECT_TRUE(p.table.cells.empty());
  }
  // A result of the text reader with the same status and counts. Both readers must give the same
  // message for it, so a table refused as HTML reads to the user just as if refused as text.
  app::ParsedTable same;
  same.status = c.status;
  same.rows = c.rows;
  same.columns = c.columns;
  same.cells = c.cells;
  same.texts = c.texts;
  EXPECT_EQ(app::TableStatusMessage(p), app::TableStatusMessage(same));
  // Holds in both directions: a table that was read has no message, and each other status has one.
  EXPECT_EQ(app::TableStatusMessage(p).empty(), c.status == TableStatus::kOk);
}

// One row of 1001 empty cells, then 10000 rows without cells.
std::string WideThenLong() {
  // Breaks two limits at once, with 1001 columns and 1 + 10000 = 10001 rows, to fix which of them
  // is reported. The rows after the first need no cells to be counted.
  std::string html = "<table><tr>";
  for (int i = 0; i < 1001; ++i) html += "<td>";
  for (int i = 0; i < 10000; ++i) html += "<tr>";
  return html + "</table>";
}

// One cell's markup with n lines, that is n texts with n - 1 breaks between them. The first line
// is always there, so 0 gives the same as 1.
std::string Lines(std::size_t n) {
  std::string s = "x";
  for (std::size_t i = 1; i < n; ++i) s += "<br>x";
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LimitTest,
    testing::Values(
        LimitCase{"no_table", "<p>just text</p>", TableStatus::kNoText, 0, 0, 0, 0},
        LimitCase{"empty_text", "", TableStatus::kNoText, 0, 0, 0, 0},
        // A blank range is a table (a form to fill in), drawn with its lines.
        LimitCase{"table_of_blanks", Table(2, 3, "&nbsp;"), TableStatus::kOk, 2, 3, 0, 0},
        LimitCase{"table_without_cells", "<table><tr><tr></table>", TableStatus::kNoText, 2, 0, 0,
                  0},
        LimitCase{"columns_at_the_limit", Table(1, 1000, "x"), TableStatus::kOk, 1, 1000, 1000,
                  1000},
        LimitCase{"columns_over", Table(2, 1001, "x"), TableStatus::kTooManyColumns, 2, 1001, 2002,
                  2002},
        LimitCase{"clamped_colspans_over",
                  "<table><tr><td colspan=5000>x<td colspan=1000>y</table>",
                  TableStatus::kTooManyColumns, 1, 2000, 2, 2},
        // The range ends at the last column a cell starts in.
        LimitCase{"one_clamped_colspan_fits", "<table><tr><td colspan=123456>x</table>",
                  TableStatus::kOk, 1, 1, 1, 1},
        // The range is as wide as its <col>s declare, cells or not.
        LimitCase{"declared_columns_over",
                  "<table><col span=2><col span=999><tr><td>x<td>y</table>",
                  TableStatus::kTooManyColumns, 1, 1001, 2, 2},
        LimitCase{"declared_columns_at_the_limit", "<table><col span=1000><tr><td>x<td>y</table>",
                  TableStatus::kOk, 1, 1000, 2, 2},
        LimitCase{"rows_at_the_limit", Table(10000, 1, "x"), TableStatus::kOk, 10000, 1, 10000,
                  10000},
        LimitCase{"rows_over", Table(10001, 1, "x"), TableStatus::kTooManyRows, 10001, 1, 10001,
                  10001},
        LimitCase{"columns_reported_before_rows", WideThenLong(), TableStatus::kTooManyColumns,
                  10001, 1001, 0, 0},
        LimitCase{"cells_over", Table(1001, 100, "x"), TableStatus::kTooManyCells, 1001, 100,
                  100100, 100100},
        LimitCase{"lines_over", Table(100, 1, Lines(2001)), TableStatus::kTooManyLines, 100, 1, 100,
                  200100},
        LimitCase{"lines_at_the_limit", Table(100, 1, Lines(2000)), TableStatus::kOk, 100, 1, 100,
                  200000}),
    CaseName<LimitCase>);

// --- Runs of empty cells ---

// Excel's empty cell, `<td></td>`, is read in runs without a token each; written `<TD></TD>` it
// is read token by token. Both must give the same range wherever it stands.
struct EmptyRunCase {
  // Names the place where the run of empty cells stands, since these cases differ in what
  // surrounds the run and hold no expected result of their own.
  const char* name;
  std::string html;
};

void PrintTo(const EmptyRunCase& c, std::ostream* os) { *os << c.name; }

class EmptyRunTest : public testing::TestWithParam<EmptyRunCase> {};

// Takes its argument by value and changes the copy, so the case's own text stays as it was for the
// other reading.
std::string TokenByToken(std::string html) {
  for (std::size_t at = html.find("<td></td>"); at != std::string::npos;
       at = html.find("<td></td>", at)) {
    // Both spellings are 9 bytes long, so the rest of the text does not move. The search is
    // case-sensitive and so does not find the new text again, which lets the loop go on from the
    // same position and still end.
    html.replace(at, 9, "<TD></TD>");
  }
  return html;
}

TEST_P(EmptyRunTest, ReadsAsTokenByToken) {
  const EmptyRunCase& c = GetParam();
  // Without an empty cell in this exact spelling both readings would get the same text, and the
  // comparison would pass without testing anything.
  ASSERT_NE(c.html.find("<td></td>"), std::string::npos);
  const app::ParsedHtmlTable runs = ParseClipboardHtml(c.html);
  const app::ParsedHtmlTable tokens = ParseClipboardHtml(TokenByToken(c.html));
  EXPECT_EQ(runs.status, tokens.status);
  // The casts pick out the counts that the result inherits, so they are compared as one value
  // through the base's own operator.
  EXPECT_EQ(static_cast<const app::TableCounts&>(runs),
            static_cast<const app::TableCounts&>(tokens));
  // Compares the models themselves and not their descriptions, which leave out empty single cells,
  // the very cells these cases are about.
  EXPECT_EQ(runs.table, tokens.table);
}

// Table's cell text closes and opens cells here, so each requested column becomes several: 12 rows
// of 3 * 3 = 9 columns, 2 rows of 500 * 3 = 1500, and 10001 rows of 2 * 2 = 4. The last two are
// over a limit, and a refused table must be refused with the same counts either way. In the script
// case the run is script text in both spellings and must give no cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmptyRunTest,
    testing::Values(
        EmptyRunCase{"blanks_and_stray_text_between",
                     "<table><tr>\r\n <td></td>\t<td></td>\f<td></td>x<td></td><td>a</td></tr>"
                     "</table>"},
        EmptyRunCase{"in_a_hidden_row",
                     "<table><tr><td>a</td><td></td></tr><tr style='display:none'><td></td>"
                     "<td></td></tr><tr><td></td><td>b</td></tr></table>"},
        EmptyRunCase{"beside_a_rowspan_from_above",
                     "<table><tr><td></td><td rowspan=2>m</td><td></td></tr><tr><td></td>"
                     "<td></td><td></td></tr></table>"},
        EmptyRunCase{"in_a_hidden_column",
                     "<table><col><col style='display:none'><col><tr><td></td><td></td>"
                     "<td>c</td></tr></table>"},
        EmptyRunCase{"before_the_first_row_and_after_a_row_ends",
                     "<table><td></td><td></td><tr><td>a</td></tr><td></td><td>b</td></table>"},
        EmptyRunCase{"after_an_unclosed_cell", "<table><tr><td>a<td></td><td></td></table>"},
        EmptyRunCase{"in_a_nested_table",
                     "<table><tr><td>x<table><tr><td></td><td>y</td></tr></table></td><td></td>"
                     "<td>z</td></tr></table>"},
        EmptyRunCase{"in_a_script_between_cells",
                     "<table><tr><script><td></td></script><td></td><td>z</td></tr></table>"},
        EmptyRunCase{
            "around_the_fragment_start",
            "<table><tr><td>first</td></tr></table><table><tr><td></td><!--StartFragment-->"
            "<td></td><td>second</td></tr></table>"},
        EmptyRunCase{"at_the_end_of_the_text", "<table><tr><td>a</td><td></td><td></td>"},
        EmptyRunCase{"past_the_preview_rows", Table(12, 3, "</td><td></td><td>x")},
        EmptyRunCase{"past_the_column_limit", Table(2, 500, "</td><td></td><td>x")},
        EmptyRunCase{"past_the_row_limit", Table(10001, 2, "</td><td></td>")}),
    CaseName<EmptyRunCase>);

}  // namespace
