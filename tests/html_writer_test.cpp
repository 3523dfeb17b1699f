// The HTML clipboard block: which cells paste as numbers (and with which display), how texts are
// escaped, the markup Excel and Calc read, the CF_HTML offsets, and the table read back.
#include "app/html/html_writer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/html/html_cell_value.h"
#include "app/html/html_table_writer.h"
#include "app/html/html_text.h"
#include "support/case_name.h"
#include "support/html_table_reader.h"
#include "support/table_model_check.h"

namespace {

using app::CellAlign;
using app::PastedKind;
using app::TableCell;
using app::TableModel;

using testsupport::CaseName;

// A cell with the alignment a cell has when no one sets it (left); spans last, as most are 1 x 1.
TableCell Cell(std::size_t row, std::size_t column, std::vector<std::u16string> lines,
               std::size_t row_span = 1, std::size_t column_span = 1) {
  // The spans go before the lines here, unlike in this helper's own parameters. All four numbers
  // are std::size_t, so a swapped pair would still compile and only show up as wrong positions or
  // spans.
  return testsupport::Cell(row, column, row_span, column_span, std::move(lines), CellAlign::kLeft);
}

// The cell passed in must sit at row 0, column 0, the only position a 1 x 1 table has.
TableModel OneCell(TableCell cell) { return {1, 1, {std::move(cell)}}; }

// The built block, its offsets checked, and its table read and placed.
struct Built {
  std::string bytes;
  testsupport::HtmlTableRead table;
};

// Builds the block, checks its offsets, cuts out the fragment they name, then reads and places its
// table. It returns a value, so gtest's ASSERT macros, which need a void function, cannot be used;
// failures are recorded with EXPECT and the caller goes on with whatever was read.
Built Build(const TableModel& model, bool quote) {
  Built b;
  b.bytes = app::BuildHtmlClipboard(model, quote);
  testsupport::CfHtmlOffsets o;
  const std::string error = testsupport::CheckCfHtml(b.bytes, o);
  EXPECT_EQ(error, "");
  // With wrong offsets the substr below could throw or cut at random. Returning now leaves the
  // table empty, and the row checks in the callers then fail in an orderly way.
  if (!error.empty()) return b;
  // Both offsets count bytes from the start of the whole block, header included, so the length of
  // the fragment is their difference.
  b.table = testsupport::ReadHtmlTable(
      std::string_view(b.bytes).substr(o.start_fragment, o.end_fragment - o.start_fragment));
  EXPECT_EQ(b.table.error, "");
  EXPECT_EQ(b.table.columns, model.columns);  // declared, as a cut merge cannot show it
  EXPECT_EQ(testsupport::PlaceCells(b.table, model.columns), "");
  return b;
}

// The reference points into b, so b must be a named object that outlives its use; passing a
// temporary Build(...) would leave it dangling.
const testsupport::HtmlCell& OnlyCell(const Built& b) {
  // Something to refer to when the count is wrong: ADD_FAILURE does not stop the test, so the
  // caller still looks at the result. It is static so that the reference stays valid after the
  // return.
  static const testsupport::HtmlCell none;
  if (b.table.rows.size() != 1 || b.table.rows[0].size() != 1) {
    ADD_FAILURE() << "expected exactly one cell";
    return none;
  }
  return b.table.rows[0][0];
}

// A missing attribute gives "(none)", which keeps it apart from one that is present but empty and
// lets a test state that an attribute must be absent.
std::string Attribute(const testsupport::HtmlCell& c, const std::string& name) {
  const auto it = c.attributes.find(name);
  return it == c.attributes.end() ? "(none)" : it->second;
}

// --- the number rule ------------------------------------------------------------------------

struct ValueCase {
  const char* name;
  std::vector<std::u16string> lines;
  // When set, a cell with content is expected as text even if it looks like a number, such as 120;
  // a cell without content stays empty.
  bool quote;
  PastedKind kind;
  std::string value = {};   // kNumber: sdval and x:num
  std::string format = {};  // kNumber: the number format (sdnum's third part)
  std::string mso = {};     // kNumber: the format as Excel's mso-number-format writes it
};

// gtest finds this overload by argument type and uses it in failure messages; without it the
// struct would be printed as raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

constexpr PastedKind kText = PastedKind::kText, kNumber = PastedKind::kNumber,
                     kEmpty = PastedKind::kEmpty;

// For -1,234,567.890 the value loses its commas and final zero (-1234567.89), while the format
// keeps the grouping and all three decimals (#,##0.000); the mso form puts a backslash before each
// character of the format but the zeros. Up to 15 digits make a number: 100000000000000.0 has 16
// and stays text, but the zeros leading 0.000000000000001 do not count. A half-width plus keeps a
// cell text, a full-width one does not. Rows for text and empty cells leave the last three fields
// blank.
const ValueCase kValueCases[] = {
    {"integer", {u"120"}, false, kNumber, "120", "0", "0"},
    {"zero", {u"0"}, false, kNumber, "0", "0", "0"},
    {"negative", {u"-5"}, false, kNumber, "-5", "0", "0"},
    {"thousands", {u"1,000"}, false, kNumber, "1000", "#,##0", "\\#\\,\\#\\#0"},
    {"grouped_with_decimals",
     {u"-1,234,567.890"},
     false,
     kNumber,
     "-1234567.89",
     "#,##0.000",
     "\\#\\,\\#\\#0\\.000"},
    {"decimals_as_drawn", {u"3.50"}, false, kNumber, "3.5", "0.00", "0\\.00"},
    {"half", {u"0.5"}, false, kNumber, "0.5", "0.0", "0\\.0"},
    {"zero_with_decimals", {u"0.00"}, false, kNumber, "0", "0.00", "0\\.00"},
    {"fifteen_digits", {u"123456789012345"}, false, kNumber, "123456789012345", "0", "0"},
    {"fifteen_digits_with_fraction",
     {u"1,234,567,890.12345"},
     false,
     kNumber,
     "1234567890.12345",
     "#,##0.00000",
     "\\#\\,\\#\\#0\\.00000"},
    {"leading_fraction_zeros_not_significant",
     {u"0.000000000000001"},
     false,
     kNumber,
     "0.000000000000001",
     "0.000000000000000",
     "0\\.000000000000000"},
    {"sixteen_digits", {u"1234567890123456"}, false, kText},
    {"sixteen_digits_with_fraction", {u"1.234567890123456"}, false, kText},
    {"sixteen_digits_trailing_zeros", {u"100000000000000.0"}, false, kText},
    {"leading_zeros", {u"007"}, false, kText},
    {"fraction", {u"1/2"}, false, kText},
    {"parenthesised", {u"(1)"}, false, kText},
    {"plus_sign", {u"+1"}, false, kText},
    {"percent", {u"12%"}, false, kText},
    {"boolean", {u"TRUE"}, false, kText},
    {"formula", {u"=A1"}, false, kText},
    {"formula_of_numbers", {u"=1+2"}, false, kText},
    // Typed the Japanese way: full-width, blanks around; shown half-width as drawn.
    {"full_width_decimals", {u"１２．５０"}, false, kNumber, "12.5", "0.00", "0\\.00"},
    {"full_width_digits", {u"３"}, false, kNumber, "3", "0", "0"},
    {"full_width_minus_and_comma",
     {u"－１，２３４"},
     false,
     kNumber,
     "-1234",
     "#,##0",
     "\\#\\,\\#\\#0"},
    {"full_width_plus", {u"＋５"}, false, kNumber, "5", "0", "0"},
    {"mixed_widths", {u"1２.5"}, false, kNumber, "12.5", "0.0", "0\\.0"},
    {"leading_space", {u" 12.50"}, false, kNumber, "12.5", "0.00", "0\\.00"},
    {"trailing_space", {u"12.50 "}, false, kNumber, "12.5", "0.00", "0\\.00"},
    {"ideographic_spaces_around", {u"\u3000８.00\u3000"}, false, kNumber, "8", "0.00", "0\\.00"},
    {"full_width_leading_zeros", {u"００７"}, false, kText},
    {"full_width_sixteen_digits", {u"１２３４５６７８９０１２３４５６"}, false, kText},
    {"full_width_fraction", {u"１/２"}, false, kText},
    {"full_width_plus_alone", {u"＋"}, false, kText},
    {"full_width_plus_twice", {u"＋＋５"}, false, kText},
    {"space_inside", {u"1 000"}, false, kText},
    {"blanks_only", {u" \u3000"}, false, kText},
    {"unicode_minus", {u"\u22121"}, false, kText},
    {"exponent", {u"1e3"}, false, kText},
    {"exponent_upper", {u"1E3"}, false, kText},
    {"group_of_two", {u"1,23"}, false, kText},
    {"group_of_four", {u"1,2345"}, false, kText},
    {"first_group_of_four", {u"1234,567"}, false, kText},
    {"grouped_zero", {u"0,123"}, false, kText},
    {"negative_zero", {u"-0"}, false, kText},
    {"negative_zero_decimals", {u"-0.00"}, false, kText},
    {"point_without_digits", {u"1."}, false, kText},
    {"point_first", {u".5"}, false, kText},
    {"minus_alone", {u"-"}, false, kText},
    {"two_points", {u"1.2.3"}, false, kText},
    {"time", {u"12:30"}, false, kText},
    {"date", {u"2024/1/1"}, false, kText},
    {"yen", {u"¥100"}, false, kText},
    {"hex", {u"0x1F"}, false, kText},
    {"word", {u"品名"}, false, kText},
    {"two_lines_of_numbers", {u"1", u"2"}, false, kText},
    {"no_lines", {}, false, kEmpty},
    {"one_empty_line", {u""}, false, kEmpty},
    {"quoted_integer", {u"120"}, true, kText},
    {"quoted_thousands", {u"1,000"}, true, kText},
    {"quoted_decimals", {u"3.50"}, true, kText},
    {"quoted_word", {u"品名"}, true, kText},
    {"quoted_empty", {}, true, kEmpty},
};

// Both parameterised tests below run over the same table, so a new row is checked against the
// classifier and against the written markup. They run under the name Cases/ValueRule, a suite
// apart from the plain TEST(ValueRule, ...) further down.
class ValueRule : public testing::TestWithParam<ValueCase> {};

// Tests the classifier alone, without any markup. A value and a format are compared only for
// numbers, as the table gives none for the other kinds.
TEST_P(ValueRule, Classified) {
  const ValueCase& c = GetParam();
  const app::PastedValue v = app::ClassifyCell(c.lines, c.quote);
  EXPECT_EQ(v.kind, c.kind);
  if (c.kind == kNumber) {
    EXPECT_EQ(v.number.value, c.value);
    EXPECT_EQ(v.number.format, c.format);
  }
}

// Sends the same cases through the whole writer. The table has one cell, so a number's class must
// be n0, the first one handed out.
TEST_P(ValueRule, CellMarkup) {
  const ValueCase& c = GetParam();
  const Built b = Build(OneCell(Cell(0, 0, c.lines)), c.quote);
  const testsupport::HtmlCell& cell = OnlyCell(b);
  switch (c.kind) {
    case PastedKind::kNumber:
      EXPECT_EQ(Attribute(cell, "class"), "n0");
      EXPECT_EQ(Attribute(cell, "sdval"), c.value);
      EXPECT_EQ(Attribute(cell, "x:num"), c.value);
      // The format follows the second semicolon: 12.50 gives sdval 12.5 and an sdnum ending in
      // 0.00, so the dropped zero is still displayed.
      EXPECT_EQ(Attribute(cell, "sdnum"), "1041;0;" + c.format);
      // The class on the cell does nothing without its rule in the style block, so the rule is
      // looked for in the whole document. The block is printed if it is not found.
      EXPECT_NE(b.bytes.find(".n0{mso-number-format:\"" + c.mso + "\";}\r\n"), std::string::npos)
          << b.bytes;
      break;
    case PastedKind::kText:
      EXPECT_EQ(Attribute(cell, "class"), "tx");
      EXPECT_EQ(Attribute(cell, "sdnum"), "1041;1041;@");
      // A text must carry no value mark of either kind, even when it is made of digits, as in 007
      // or a quoted 120.
      EXPECT_EQ(Attribute(cell, "sdval"), "(none)");
      EXPECT_EQ(Attribute(cell, "x:num"), "(none)");
      break;
    case PastedKind::kEmpty:
      EXPECT_EQ(Attribute(cell, "class"), "(none)");
      EXPECT_EQ(Attribute(cell, "sdnum"), "(none)");
      // An empty cell holds nothing at all, not even the font element that surrounds any other
      // content.
      EXPECT_EQ(cell.inner, "");
      break;
  }
  std::u16string joined;
  for (std::size_t i = 0; i < c.lines.size(); ++i) joined += (i ? u"\n" : u"") + c.lines[i];
  EXPECT_EQ(cell.text, joined);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueRule, testing::ValuesIn(kValueCases), CaseName<ValueCase>);

TEST(ValueRule, OneClassPerFormat) {
  // Three numbers in two formats and a text: classes n0, n1 in order of first use, and .tx.
  const TableModel m{
      1,
      4,
      {Cell(0, 0, {u"1,000"}), Cell(0, 1, {u"2.5"}), Cell(0, 2, {u"3,000"}), Cell(0, 3, {u"x"})}};
  const Built b = Build(m, false);
  // Fatal checks, because the lines below index the row and its four cells directly.
  ASSERT_EQ(b.table.rows.size(), 1u);
  ASSERT_EQ(b.table.rows[0].size(), 4u);
  EXPECT_EQ(Attribute(b.table.rows[0][0], "class"), "n0");
  EXPECT_EQ(Attribute(b.table.rows[0][1], "class"), "n1");
  // 3,000 has the same format as 1,000, so it takes n0 again although n1 was handed out in
  // between.
  EXPECT_EQ(Attribute(b.table.rows[0][2], "class"), "n0");
  EXPECT_EQ(Attribute(b.table.rows[0][3], "class"), "tx");
  // One unbroken string fixes the order as well as the rules: the text class first, then the
  // numbers by index, each ended by CRLF.
  EXPECT_NE(
      b.bytes.find(".tx{mso-number-format:\"\\@\";}\r\n.n0{mso-number-format:\"\\#\\,\\#\\#0\";}"
                   "\r\n.n1{mso-number-format:\"0\\.0\";}\r\n"),
      std::string::npos)
      << b.bytes;
  // A third number class would mean that classes are made per cell and not per format.
  EXPECT_EQ(b.bytes.find(".n2"), std::string::npos);
}

// --- escaping and spaces --------------------------------------------------------------------

struct EscapeCase {
  const char* name;
  std::u16string line;
  std::string html;      // between <font face="..."> and </font>
  // Equal to the input line except where a lone surrogate was replaced by U+FFFD, which cannot be
  // undone.
  std::u16string shown;  // what the reader gets back
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

// HTML folds runs of spaces and drops those at the edges, so both spaces of "a  b" become
// references, while the single one in "a b" stays plain. Control characters become decimal
// references (0x1F gives 31); ideographic and no-break spaces stay as raw UTF-8. Some literals are
// split in two because a hex escape takes in every hex digit after it: without the split, an "a"
// or "b" that follows would become part of the code.
const EscapeCase kEscapeCases[] = {
    {"markup_characters", u"a&b<c>\"d\"", "a&amp;b&lt;c&gt;&quot;d&quot;", u"a&b<c>\"d\""},
    {"apostrophe_kept", u"it's", "it's", u"it's"},
    {"entity_lookalike", u"&amp;", "&amp;amp;", u"&amp;"},
    {"single_inner_space", u"a b", "a b", u"a b"},
    {"run_of_two", u"a  b", "a&nbsp;&nbsp;b", u"a  b"},
    {"run_of_three", u"a   b", "a&nbsp;&nbsp;&nbsp;b", u"a   b"},
    {"leading_space", u" a", "&nbsp;a", u" a"},
    {"trailing_space", u"a ", "a&nbsp;", u"a "},
    {"spaces_only", u"   ", "&nbsp;&nbsp;&nbsp;", u"   "},
    {"tab", u"a\tb", "a&#9;b", u"a\tb"},
    {"c0_and_delete", u"\x01x\x1Fy\x7F", "&#1;x&#31;y&#127;", u"\x01x\x1Fy\x7F"},
    {"c1_control", u"a\u0085b", "a&#133;b", u"a\u0085b"},
    {"carriage_return_in_line", u"a\rb", "a&#13;b", u"a\rb"},
    {"ideographic_space_kept", u"　a　",
     "\xE3\x80\x80"
     "a\xE3\x80\x80",
     u"　a　"},
    {"no_break_space_kept", u"a\u00A0b",
     "a\xC2\xA0"
     "b",
     u"a\u00A0b"},
    {"japanese", u"品名", "\xE5\x93\x81\xE5\x90\x8D", u"品名"},
    {"outside_bmp", u"𠮷野家", "\xF0\xA0\xAE\xB7\xE9\x87\x8E\xE5\xAE\xB6", u"𠮷野家"},
    {"lone_high_surrogate",
     u"a\xD842"
     "b",
     "a\xEF\xBF\xBD"
     "b",
     u"a\uFFFDb"},
    {"lone_low_surrogate_at_end", u"a\xDFB7", "a\xEF\xBF\xBD", u"a\uFFFD"},
    {"reversed_pair", u"\xDFB7\xD842", "\xEF\xBF\xBD\xEF\xBF\xBD", u"\uFFFD\uFFFD"},
};

class Escaping : public testing::TestWithParam<EscapeCase> {};

// Compares the exact bytes inside the cell as well as the text read back, since a reader could
// accept several spellings of the same character. The size bound is for the line alone, without
// the font element around it.
TEST_P(Escaping, ContentBytes) {
  const EscapeCase& c = GetParam();
  const Built b = Build(OneCell(Cell(0, 0, {c.line})), false);
  const testsupport::HtmlCell& cell = OnlyCell(b);
  EXPECT_EQ(cell.inner, "<font face=\"ＭＳ ゴシック\">" + c.html + "</font>");
  EXPECT_EQ(cell.text, c.shown);
  // The room reserved before writing holds what is written.
  EXPECT_GE(app::HtmlTextSizeBound(c.line), c.html.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, Escaping, testing::ValuesIn(kEscapeCases), CaseName<EscapeCase>);

// The rule for edge spaces applies to each line and not only to the ends of the cell: the space
// opening the first line and the one closing the last are both references. The empty middle line
// shows as two breaks in a row.
TEST(Escaping, LinesJoinedWithBreaks) {
  const Built b = Build(OneCell(Cell(0, 0, {u" a", u"", u"b&c "})), false);
  const testsupport::HtmlCell& cell = OnlyCell(b);
  EXPECT_EQ(cell.inner, "<font face=\"ＭＳ ゴシック\">&nbsp;a<br><br>b&amp;c&nbsp;</font>");
  EXPECT_EQ(cell.text, u" a\n\nb&c ");
}

// --- alignment, borders, fonts --------------------------------------------------------------

struct LookCase {
  const char* name;
  TableCell cell;
  std::string align;
  // The whole attribute as it stands in the document: the reader does not decode references here,
  // so a quote in a font name is expected in its escaped form.
  std::string style;
  std::string inner;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

// Makes a cell at row 0, column 0. The letters t, b, l and r in borders switch on the four sides
// in any order, an empty font asks for the writer's default, and an empty text gives a cell with
// no lines.
TableCell Look(CellAlign align, const char* borders, std::u16string font, bool italic,
               std::u16string text = u"x") {
  TableCell c =
      Cell(0, 0, text.empty() ? std::vector<std::u16string>{} : std::vector<std::u16string>{text});
  c.align = align;
  const std::string b = borders;
  c.border_top = b.find('t') != std::string::npos;
  c.border_bottom = b.find('b') != std::string::npos;
  c.border_left = b.find('l') != std::string::npos;
  c.border_right = b.find('r') != std::string::npos;
  c.font = std::move(font);
  c.italic = italic;
  return c;
}

// Expected for cells that name no font. This string and the next must stay above kLookCases, whose
// rows are built from them during start-up; objects in one source file are initialised in the
// order they are defined.
const std::string kGothic = "font-family:'ＭＳ ゴシック';";
const std::string kGothicX = "<font face=\"ＭＳ ゴシック\">x</font>";

// The style is written in a fixed order: top, bottom, left and right border, then font, then
// italics, so "lb" still gives bottom before left. A font name is escaped twice in the style:
// first for CSS, with a backslash before an apostrophe or a backslash, then for the attribute,
// where a double quote becomes a reference. The face attribute gets only the second step, so its
// backslash stays single. Neighbouring rows also matter to NeighboursKeepTheirOwnMarkup, which
// lays them side by side.
const LookCase kLookCases[] = {
    {"left_plain", Look(CellAlign::kLeft, "", u"", false), "left", kGothic, kGothicX},
    {"italic", Look(CellAlign::kLeft, "", u"", true), "left", kGothic + "font-style:italic;",
     "<font face=\"ＭＳ ゴシック\"><i>x</i></font>"},
    {"centre", Look(CellAlign::kCentre, "", u"", false), "center", kGothic, kGothicX},
    {"right", Look(CellAlign::kRight, "", u"", false), "right", kGothic, kGothicX},
    {"top_border", Look(CellAlign::kLeft, "t", u"", false), "left",
     "border-top:.5pt solid windowtext;" + kGothic, kGothicX},
    {"all_borders", Look(CellAlign::kLeft, "tblr", u"", false), "left",
     "border-top:.5pt solid windowtext;border-bottom:.5pt solid windowtext;"
     "border-left:.5pt solid windowtext;border-right:.5pt solid windowtext;" +
         kGothic,
     kGothicX},
    {"left_and_bottom", Look(CellAlign::kLeft, "lb", u"", false), "left",
     "border-bottom:.5pt solid windowtext;border-left:.5pt solid windowtext;" + kGothic, kGothicX},
    {"named_font", Look(CellAlign::kLeft, "", u"ＭＳ 明朝", false), "left",
     "font-family:'ＭＳ 明朝';", "<font face=\"ＭＳ 明朝\">x</font>"},
    {"font_with_quotes", Look(CellAlign::kLeft, "", u"O'Brien \"Sans\"\\", false), "left",
     "font-family:'O\\'Brien &quot;Sans&quot;\\\\';",
     "<font face=\"O'Brien &quot;Sans&quot;\\\">x</font>"},
    {"empty_cell_keeps_borders", Look(CellAlign::kRight, "r", u"", true, u""), "right",
     "border-right:.5pt solid windowtext;" + kGothic + "font-style:italic;", ""},
};

// Look is already the name of the function above, and TEST_P needs a fixture class it can derive
// from, hence the underscore. A plain TEST only pastes the suite name into a longer one, so Look
// works there.
class Look_ : public testing::TestWithParam<LookCase> {};

TEST_P(Look_, AlignStyleAndFont) {
  const LookCase& c = GetParam();
  const Built b = Build(OneCell(c.cell), false);
  const testsupport::HtmlCell& cell = OnlyCell(b);
  EXPECT_EQ(Attribute(cell, "align"), c.align);
  EXPECT_EQ(Attribute(cell, "style"), c.style);
  EXPECT_EQ(cell.inner, c.inner);
}

INSTANTIATE_TEST_SUITE_P(Cases, Look_, testing::ValuesIn(kLookCases), CaseName<LookCase>);

// Side by side, each case twice and its neighbours differing in one thing (the alignment, a
// side, the font only, italics, empty or not), forwards and backwards: every cell reads as it
// reads alone, so nothing of one cell's markup carries over to the next.
TEST(Look, NeighboursKeepTheirOwnMarkup) {
  // With 10 cases the table has 20 columns. Row 0 takes case k / 2, giving 0, 0, 1, 1 up to 9, 9;
  // row 1 takes 9 - k / 2, giving 9, 9, 8, 8 down to 0, 0.
  const std::size_t n = std::size(kLookCases);
  TableModel model{2, 2 * n, {}};
  for (std::size_t row = 0; row < 2; ++row) {
    for (std::size_t k = 0; k < 2 * n; ++k) {
      // Copied, because each case was made for row 0, column 0 and has to be given its place in
      // this table. The index must match the one used in the checking loop below.
      TableCell c = kLookCases[row == 0 ? k / 2 : n - 1 - k / 2].cell;
      c.row = row;
      c.column = k;
      model.cells.push_back(c);
    }
  }
  const Built b = Build(model, false);
  ASSERT_EQ(b.table.rows.size(), 2u);
  for (std::size_t row = 0; row < 2; ++row) {
    ASSERT_EQ(b.table.rows[row].size(), 2 * n);
    for (std::size_t k = 0; k < 2 * n; ++k) {
      const LookCase& c = kLookCases[row == 0 ? k / 2 : n - 1 - k / 2];
      const testsupport::HtmlCell& cell = b.table.rows[row][k];
      // Adds the case and the row to any failure in this pass; the same three checks run for 40
      // cells and could not be told apart otherwise.
      SCOPED_TRACE(std::string(c.name) + " in row " + std::to_string(row));
      EXPECT_EQ(Attribute(cell, "align"), c.align);
      EXPECT_EQ(Attribute(cell, "style"), c.style);
      EXPECT_EQ(cell.inner, c.inner);
    }
  }
}

// --- the document and its offsets -----------------------------------------------------------

struct DocumentCase {
  const char* name;
  TableModel model;
  bool quote;
};

void PrintTo(const DocumentCase& c, std::ostream* os) { *os << c.name; }

// Covers one-byte and multi-byte text, since offsets count bytes and not characters, a surrogate
// that has to be replaced, and a table of no rows, which must still give a complete document.
const DocumentCase kDocumentCases[] = {
    {"ascii", {1, 2, {Cell(0, 0, {u"a"}), Cell(0, 1, {u"1"})}}, false},
    {"japanese_and_outside_bmp",
     {2, 2, {Cell(0, 0, {u"品名", u"𠮷"}, 1, 2), Cell(1, 0, {u"１２"}), Cell(1, 1, {u"1,000"})}},
     false},
    {"quoted", {1, 1, {Cell(0, 0, {u"ＭＳ ゴシック"})}}, true},
    {"lone_surrogate", {1, 1, {Cell(0, 0, {u"\xD800"})}}, false},
    {"no_cells", {0, 0, {}}, false},
};

class Document : public testing::TestWithParam<DocumentCase> {};

// What the clipboard is handed: the same bytes, written straight into its block, with room for
// the NUL it puts after them.
TEST_P(Document, TheClipboardBlockHoldsTheSameBytes) {
  const DocumentCase& c = GetParam();
  const platform::ClipboardBlock block = app::BuildHtmlClipboardBlock(c.model, c.quote);
  // An empty block would make the comparisons below meaningless, so the test stops here.
  ASSERT_FALSE(block.empty());
  EXPECT_EQ(block.bytes(), app::BuildHtmlClipboard(c.model, c.quote));
  // Strictly greater: at least one spare byte must follow the content for the NUL.
  EXPECT_GT(block.room(), block.size());
}

// The offsets are first checked by the shared helper and then pinned to exact places, so that a
// change in the layout of the header or the document shows up here.
TEST_P(Document, OffsetsPointAtTheMarkers) {
  const DocumentCase& c = GetParam();
  const std::string bytes = app::BuildHtmlClipboard(c.model, c.quote);
  testsupport::CfHtmlOffsets o;
  ASSERT_EQ(testsupport::CheckCfHtml(bytes, o), "");
  EXPECT_EQ(bytes.substr(0, 35), "Version:0.9\r\nStartHTML:0000000105\r\n");
  EXPECT_EQ(o.start_html, 105u);
  EXPECT_EQ(o.end_html, bytes.size());
  // The string ends with the document itself; the NUL is left to the clipboard block and is not
  // counted in EndHTML.
  EXPECT_NE(bytes.back(), '\0');
  EXPECT_EQ(bytes.substr(o.start_fragment, 6), "<table");
  // The end offset points just past the closing table tag, so the tag's 8 characters lie directly
  // before it.
  EXPECT_EQ(bytes.substr(o.end_fragment - 8, 8), "</table>");
  // The document around the fragment.
  const std::string html = bytes.substr(o.start_html);
  // Positions here are relative to the document, while the fragment offsets count from the start
  // of the header; that is why start_html is subtracted from them below.
  const std::size_t head = html.find("<head>"), meta = html.find("<meta charset=\"utf-8\">"),
                    style = html.find("<style>"),
                    br = html.find("br{mso-data-placement:same-cell;}"),
                    style_end = html.find("</style>"), head_end = html.find("</head>"),
                    body = html.find("<body>"), body_end = html.find("</body>");
  EXPECT_LT(head, meta);
  EXPECT_LT(meta, style);
  // This rule makes Excel keep the lines of one cell together; without it a break would carry the
  // rest of the text into the cell below.
  EXPECT_LT(style, br);
  EXPECT_LT(br, style_end);
  EXPECT_LT(style_end, head_end);
  EXPECT_LT(head_end, body);
  EXPECT_LT(body, o.start_fragment - o.start_html);
  EXPECT_LT(o.end_fragment - o.start_html, body_end);
  // Declares the x prefix that the x:num attribute of number cells depends on.
  const std::string html_tag = "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">";
  EXPECT_EQ(html.substr(0, html_tag.size()), html_tag);
  EXPECT_EQ(html.substr(html.size() - 7), "</html>");
}

INSTANTIATE_TEST_SUITE_P(Cases, Document, testing::ValuesIn(kDocumentCases),
                         CaseName<DocumentCase>);

// --- tables with merges read back -----------------------------------------------------------

struct ReadBackCase {
  const char* name;
  TableModel model;
};

void PrintTo(const ReadBackCase& c, std::ostream* os) { *os << c.name; }

// A title across four columns, a two-row header with a group across three columns, a cell of
// two lines.
TableModel FinishingSchedule() {
  // Each cell is listed once, at its top left position and in reading order; covered positions are
  // left out. Here 14 cells fill the 20 positions. The last row also sets a cell with no lines
  // beside one of two spaces, which counts as text.
  return {5,
          4,
          {Cell(0, 0, {u"仕上表"}, 1, 4), Cell(1, 0, {u"室名"}, 2, 1), Cell(1, 1, {u"仕上"}, 1, 3),
           Cell(2, 1, {u"床"}), Cell(2, 2, {u"壁"}), Cell(2, 3, {u"天井"}), Cell(3, 0, {u"事務室"}),
           Cell(3, 1, {u"タイルカーペット", u"t=6.5"}), Cell(3, 2, {u"PB t=12.5", u"EP塗"}),
           Cell(3, 3, {u"岩綿吸音板"}), Cell(4, 0, {u"廊下"}), Cell(4, 1, {u"長尺シート"}),
           Cell(4, 2, {}), Cell(4, 3, {u"  "})}};
}

// A block spanning every column of two rows leaves the second row without a cell.
TableModel WholeRowsMerged() {
  return {3, 2, {Cell(0, 0, {u"a"}), Cell(0, 1, {u"b"}), Cell(1, 0, {u"all"}, 2, 2)}};
}

// Merges that interleave: a tall cell on the left, a wide one on the right, a square below.
TableModel Interleaved() {
  // In row 2 the only cell of its own is "2": the tall cell covers column 0 and the square columns
  // 1 and 2, so it must be placed in column 3.
  return {4,
          4,
          {Cell(0, 0, {u"tall"}, 3, 1), Cell(0, 1, {u"wide"}, 1, 3), Cell(1, 1, {u"sq"}, 2, 2),
           Cell(1, 3, {u"1"}), Cell(2, 3, {u"2"}), Cell(3, 0, {u"3"}), Cell(3, 1, {}),
           Cell(3, 2, {u"&"}), Cell(3, 3, {u"x", u"y"})}};
}

const ReadBackCase kReadBackCases[] = {
    {"finishing_schedule", FinishingSchedule()},
    {"whole_rows_merged", WholeRowsMerged()},
    {"interleaved", Interleaved()},
    {"single_empty_cell", {1, 1, {Cell(0, 0, {})}}},
};

class ReadBack : public testing::TestWithParam<ReadBackCase> {};

// Walks the cells in document order against the model's list with one running index, so the models
// must list their cells in that order. Both quote settings are run because quoting may change a
// cell's kind but must not change the layout.
TEST_P(ReadBack, SpansPositionsAndLines) {
  const ReadBackCase& c = GetParam();
  for (bool quote : {false, true}) {
    const Built b = Build(c.model, quote);
    // Rows are counted even when they hold no cell, as in whole_rows_merged, which has 3 rows but
    // cells starting in only two of them.
    ASSERT_EQ(b.table.rows.size(), c.model.rows) << "quote " << quote;
    std::size_t k = 0;
    for (const auto& row : b.table.rows) {
      for (const testsupport::HtmlCell& got : row) {
        // Stops before the index runs past the model if the document holds too many cells; the
        // count after the loops catches too few.
        ASSERT_LT(k, c.model.cells.size());
        const TableCell& want = c.model.cells[k++];
        EXPECT_EQ(got.row, want.row) << "cell " << k - 1;
        EXPECT_EQ(got.column, want.column) << "cell " << k - 1;
        EXPECT_EQ(got.row_span, want.row_span) << "cell " << k - 1;
        EXPECT_EQ(got.column_span, want.column_span) << "cell " << k - 1;
        std::u16string joined;
        for (std::size_t i = 0; i < want.lines.size(); ++i) {
          joined += (i ? u"\n" : u"") + want.lines[i];
        }
        EXPECT_EQ(got.text, joined) << "cell " << k - 1;
      }
    }
    EXPECT_EQ(k, c.model.cells.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadBack, testing::ValuesIn(kReadBackCases),
                         CaseName<ReadBackCase>);

TEST(ReadBack, CoveredPositionsEmitNoCell) {
  const std::string bytes = app::BuildHtmlClipboard(WholeRowsMerged(), false);
  // Matched in the raw bytes, because a reader that places cells by itself could hide a surplus
  // cell. The row covered by the merge must still be written, empty, or the rowspan of 2 would
  // reach past the end of the table.
  EXPECT_NE(bytes.find("<tr><td rowspan=\"2\" colspan=\"2\" class=\"tx\""), std::string::npos);
  EXPECT_NE(bytes.find("</td></tr>\r\n<tr></tr>\r\n</table>"), std::string::npos);
}

// The document's sink: a write that does not fit fills it for good (no later, smaller write
// lands after a gap), so the writer knows to try again with more room; a cell's opening is
// written again from the document itself, and the header's offsets over the header.
TEST(Document, SinkWritesInOrderOrNotAtAll) {
  // The sink is told of 10 of the 12 bytes, so the last two show whether it ever writes past its
  // limit.
  std::string room(12, '.');
  app::HtmlSink sink(room.data(), 10);
  sink += "<td>";
  sink += 'x';
  // Copies 4 bytes from position 0 of what is already written: 4 + 1 + 4 makes 9 bytes in use.
  sink.Repeat(0, 4);
  EXPECT_EQ(std::string_view(room.data(), sink.size()), "<td>x<td>");
  // Replaces bytes in place and leaves the size alone.
  sink.Overwrite(1, "TH");
  EXPECT_EQ(std::string_view(room.data(), sink.size()), "<TH>x<td>");
  EXPECT_FALSE(sink.full());
  sink += "ab";  // one byte too many
  EXPECT_TRUE(sink.full());
  // One byte would still fit at position 9, but the sink is already full and has to refuse it, and
  // the repeat after it too.
  sink += 'c';
  sink.Repeat(0, 1);
  EXPECT_EQ(sink.size(), 9u);
  // The dot at position 9 shows that not even the first half of "ab" was written.
  EXPECT_EQ(room, "<TH>x<td>...");
}

// The document's buffer is reserved from the writer's bound: the bound must hold for the
// longest markup a cell can have (spans, a number's class and marks, every border, italics, a
// font needing escapes, several lines of references).
TEST(Document, WriterBoundHoldsForTheFullestCells) {
  TableModel model{2, 3, {}};
  // 14 digits, so it still counts as a number and gets the value marks along with both spans.
  TableCell number = Cell(0, 0, {u"-123,456,789,012.50"}, 2, 2);
  TableCell text = Cell(0, 2, {u"  &<>\"  ", u"\u0001\u0085\u0009", u"𠮷\xD842 a  b"});
  TableCell empty = Cell(1, 2, {});
  // Goes through pointers so that the three named cells themselves are changed; they are copied
  // into the model only after this loop.
  for (TableCell* c : {&number, &text, &empty}) {
    c->border_top = c->border_bottom = c->border_left = c->border_right = true;
    c->italic = true;
    c->align = CellAlign::kCentre;
    c->font = u"Font \"<&>'\\ 游ゴシック\u0001";
  }
  model.cells = {number, text, empty};
  // Quoting turns the number into a text with different attributes, so the bound is checked for
  // both forms.
  for (const bool quote : {false, true}) {
    const app::HtmlTableWriter writer(model, quote);
    // Much larger than needed on purpose. With a buffer of exactly size_bound() bytes the sink
    // could never report more than the bound, and the comparison below would prove nothing.
    std::string room(1 << 16, '\0');
    app::HtmlSink out(room.data(), room.size());
    writer.AppendTable(out);
    // A full sink stops counting, so its size would be too small to compare.
    ASSERT_FALSE(out.full());
    EXPECT_LE(out.size(), writer.size_bound()) << "quote " << quote;
  }
}

}  // namespace
