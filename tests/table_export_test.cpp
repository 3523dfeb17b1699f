// Table recognition and clipboard export: small tables with known clipboard text, then the
// fast export against the plain scans on random tables.
#include "app/export/table_export.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/export/export_texts.h"
#include "support/table_export_reference.h"
#include "support/table_shape_fixtures.h"

namespace {

using shape_fixtures::Line;
TJwwEntLine HLine(double y, double x1 = 0, double x2 = 20) { return Line(x1, y, x2, y); }
TJwwEntLine VLine(double x, double y1 = 0, double y2 = 20) { return Line(x, y1, x, y2); }

TJwwEntText Text(double x, double y, std::u16string st) {
  TJwwEntText t;
  t.x1 = x;
  t.y1 = y;
  // The second pair is a direction vector in the host's files; it must not matter.
  t.x2 = 1000;
  t.y2 = -1000;
  t.st = std::move(st);
  return t;
}

// Two columns [0, 10) [10, 20) and two rows [10, 20] [0, 10].
std::vector<TJwwEntLine> Grid2x2() {
  return {HLine(20), HLine(10), HLine(0), VLine(0), VLine(10), VLine(20)};
}

struct Case {
  const char* name;
  std::vector<TJwwEntLine> lines;
  std::vector<TJwwEntText> texts;
  bool quote;
  int horizontal;  // counters as the window shows them
  int vertical;
  int placed;
  std::optional<std::u16string> clipboard;
};
// Failure messages name the case instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> Cases() {
  // The worked example: rows 30..20, 20..10, 10..0; columns 0..50, 50..100.
  const std::vector<TJwwEntLine> example_lines = {
      HLine(30, 0, 100),    HLine(20, 0, 100), HLine(10, 0, 100), HLine(0, 0, 100),
      HLine(20.05, 0, 100), VLine(0, 0, 30),   VLine(50, 0, 30),  VLine(100, 0, 30)};
  const std::vector<TJwwEntText> example_texts = {
      Text(2, 22, u"Item"), Text(52, 22, u"Qty"),   Text(2, 12, u"Apple"), Text(52, 12, u"3"),
      Text(60, 12, u"pcs"), Text(120, 12, u"Note"), Text(2, 2, u"　")};
  const double eps = app::kGridEpsilon;
  return {
      {"WorkedExample", example_lines, example_texts, false, 4, 3, 5,
       u"Item\tQty\t\r\nApple\t3pcs\t\r\n"},
      {"WorkedExampleQuoted", example_lines, example_texts, true, 4, 3, 5,
       u"\"Item\"\t\"Qty\"\t\r\n\"Apple\"\t\"3pcs\"\t\r\n"},
      {"NoLines", {}, {Text(1, 1, u"A")}, false, 0, 0, 0, std::nullopt},
      {"OneHorizontalLineNoRows",
       {HLine(0), VLine(0), VLine(10), VLine(20)},
       {Text(1, 0, u"A")},
       false,
       1,
       3,
       0,
       std::nullopt},
      {"OneVerticalLineNoColumns",
       {HLine(0), HLine(10), VLine(0)},
       {Text(0, 5, u"A")},
       false,
       2,
       1,
       0,
       std::nullopt},
      // Columns are half-open: [left line - eps, right line - eps).
      {"OnInnerVerticalLineGoesRight",
       Grid2x2(),
       {Text(10, 15, u"A")},
       false,
       3,
       3,
       1,
       u"\tA\t\r\n"},
      {"OnLeftmostLine", Grid2x2(), {Text(0, 15, u"A")}, false, 3, 3, 1, u"A\t\t\r\n"},
      {"HalfEpsilonLeftOfLeftmostLine",
       Grid2x2(),
       {Text(-0.5 * eps, 15, u"A")},
       false,
       3,
       3,
       1,
       u"A\t\t\r\n"},
      {"TwoEpsilonLeftOfLeftmostLine",
       Grid2x2(),
       {Text(-2 * eps, 15, u"A")},
       false,
       3,
       3,
       0,
       std::nullopt},
      {"OnRightmostLineDropped", Grid2x2(), {Text(20, 15, u"A")}, false, 3, 3, 0, std::nullopt},
      {"HalfEpsilonLeftOfRightmostLineDropped",
       Grid2x2(),
       {Text(20 - 0.5 * eps, 15, u"A")},
       false,
       3,
       3,
       0,
       std::nullopt},
      {"TwoEpsilonLeftOfRightmostLine",
       Grid2x2(),
       {Text(20 - 2 * eps, 15, u"A")},
       false,
       3,
       3,
       1,
       u"\tA\t\r\n"},
      // Rows are closed and the first (upper) one wins on an inner line.
      {"OnInnerHorizontalLineGoesUp", Grid2x2(), {Text(1, 10, u"A")}, false, 3, 3, 1, u"A\t\t\r\n"},
      {"HalfEpsilonBelowInnerLineGoesUp",
       Grid2x2(),
       {Text(1, 10 - 0.5 * eps, u"A")},
       false,
       3,
       3,
       1,
       u"A\t\t\r\n"},
      {"TwoEpsilonBelowInnerLineGoesDown",
       Grid2x2(),
       {Text(15, 15, u"T"), Text(1, 10 - 2 * eps, u"A")},
       false,
       3,
       3,
       2,
       u"\tT\t\r\nA\t\t\r\n"},
      {"OnTopLine", Grid2x2(), {Text(1, 20, u"A")}, false, 3, 3, 1, u"A\t\t\r\n"},
      {"HalfEpsilonAboveTopLine",
       Grid2x2(),
       {Text(1, 20 + 0.5 * eps, u"A")},
       false,
       3,
       3,
       1,
       u"A\t\t\r\n"},
      {"TwoEpsilonAboveTopLineDropped",
       Grid2x2(),
       {Text(1, 20 + 2 * eps, u"A")},
       false,
       3,
       3,
       0,
       std::nullopt},
      {"OnBottomLineGoesToLastRow",
       Grid2x2(),
       {Text(15, 15, u"T"), Text(1, 0, u"A")},
       false,
       3,
       3,
       2,
       u"\tT\t\r\nA\t\t\r\n"},
      {"TwoEpsilonBelowBottomLineDropped",
       Grid2x2(),
       {Text(1, -2 * eps, u"A")},
       false,
       3,
       3,
       0,
       std::nullopt},
      {"LowerLeftCornerOfCell",
       Grid2x2(),
       {Text(1, 15, u"T"), Text(10, 0, u"A")},
       false,
       3,
       3,
       2,
       u"T\t\t\r\n\tA\t\r\n"},
      // Joining, empty cells and dropped rows.
      {"CellJoinsInLoadOrderNotPosition",
       Grid2x2(),
       {Text(9, 19, u"A"), Text(1, 11, u"B"), Text(5, 15, u"C")},
       true,
       3,
       3,
       3,
       u"\"ABC\"\t\t\r\n"},
      {"EmptyRowBetweenRowsDropped",
       {HLine(30), HLine(20), HLine(10), HLine(0), VLine(0, 0, 30), VLine(10, 0, 30)},
       {Text(1, 1, u"low"), Text(1, 25, u"top")},
       false,
       4,
       2,
       2,
       u"top\t\r\nlow\t\r\n"},
      {"EmptyCellsAreLoneTabsEvenQuoted",
       Grid2x2(),
       {Text(15, 15, u"R"), Text(1, 5, u"L")},
       true,
       3,
       3,
       2,
       u"\t\"R\"\t\r\n\"L\"\t\t\r\n"},
      {"BlankTextsSkipped",
       Grid2x2(),
       {Text(1, 15, u" \t　"), Text(11, 15, u""), Text(1, 5, u"x")},
       false,
       3,
       3,
       1,
       u"x\t\t\r\n"},
      // Only what TxtStripBlanks strips is blank: a no-break space or DEL is a text.
      {"NoBreakSpaceAndDeleteAreTexts",
       Grid2x2(),
       {Text(1, 15, u"\u00A0"), Text(11, 15, u"\u007F"), Text(1, 5, u"\u3000\x1F")},
       false,
       3,
       3,
       2,
       u"\u00A0\t\u007F\t\r\n"},
      {"TextsCopiedUnchanged",
       Grid2x2(),
       {Text(1, 15, u" x "), Text(11, 15, u"a\"b\tc"), Text(1, 5, u"\x01\u3000y\U0001F600")},
       false,
       3,
       3,
       3,
       u" x \ta\"b\tc\t\r\n\x01\u3000y\U0001F600\t\t\r\n"},
      {"QuotedTextsKeepBlanksTabsAndControls",
       Grid2x2(),
       {Text(1, 15, u" x "), Text(11, 15, u"b\tc"), Text(1, 5, u"\x01\u3000y\U0001F600")},
       true,
       3,
       3,
       3,
       u"\" x \"\t\"b\tc\"\t\r\n\"\x01\u3000y\U0001F600\"\t\t\r\n"},
      // Grid lines: classification and merging.
      {"MergeIsNotTransitive",
       {HLine(0), HLine(0.08), HLine(0.16), VLine(0, 0, 1), VLine(10, 0, 1)},
       {Text(1, 0.12, u"A")},
       false,
       2,
       2,
       1,
       u"A\t\r\n"},
      {"MergedLineKeepsFirstCoordinate",
       {HLine(5), HLine(0.08), HLine(0), VLine(0, 0, 5), VLine(10, 0, 5)},
       {Text(1, 0.04, u"low"), Text(1, 1, u"A")},
       false,
       2,
       2,
       1,
       u"A\t\r\n"},
      {"MergeLooksBothWays",
       {VLine(0), VLine(20), VLine(10), VLine(10.05), VLine(9.95), HLine(0), HLine(20)},
       {Text(10.02, 1, u"A")},
       false,
       2,
       3,
       1,
       u"\tA\t\r\n"},
      {"DyExactlyEpsilonIsNotHorizontal",
       {Line(0, 0, 20, 1e-10), HLine(20), VLine(0), VLine(20)},
       {Text(1, 1, u"A")},
       false,
       1,
       2,
       0,
       std::nullopt},
      {"DyBelowEpsilonIsHorizontal",
       {Line(0, 0, 20, 0.5e-10), HLine(20), VLine(0), VLine(20)},
       {Text(1, 1, u"A")},
       false,
       2,
       2,
       1,
       u"A\t\r\n"},
      {"ZeroLengthAndObliqueLinesIgnored",
       {Line(5, 5, 5, 5), Line(0, 0, 20, 20), HLine(20), HLine(0), VLine(0)},
       {},
       false,
       2,
       1,
       0,
       std::nullopt},
      {"LineExtentDoesNotMatter",
       {HLine(20, 500, 600), HLine(0, -3, -2), VLine(0, 100, 101), VLine(10, -50, -40)},
       {Text(1, 1, u"A")},
       false,
       2,
       2,
       1,
       u"A\t\r\n"},
  };
}

class TableExportCase : public testing::TestWithParam<Case> {};

TEST_P(TableExportCase, CountersAndClipboard) {
  const Case& c = GetParam();
  const app::TableExport got = app::ExportTable(c.lines, c.texts, c.quote);
  const app::ExportCounts counts = {static_cast<std::size_t>(c.horizontal),
                                    static_cast<std::size_t>(c.vertical), c.texts.size(),
                                    static_cast<std::size_t>(c.placed)};
  EXPECT_EQ(got.counts, counts);
  EXPECT_EQ(got.clipboard, c.clipboard);
  // The plain scans must agree on every golden table too.
  const app::TableExport plain = reference::ExportTablePlain(c.lines, c.texts, c.quote);
  EXPECT_EQ(plain.counts, counts);
  EXPECT_EQ(plain.clipboard, c.clipboard);
}

INSTANTIATE_TEST_SUITE_P(Golden, TableExportCase, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Double quotes inside a text: doubled inside a quoted field, so a spreadsheet gives the text
// back in its own cell; copied as drawn without the quote option. The texts stand in a row of
// two cells, the second one holding "3" unless the case names its own second text.
struct QuoteCase {
  const char* name;
  std::vector<std::u16string> first_cell;  // joined in this order
  std::u16string second_cell;
  bool quote;
  std::u16string clipboard;
};

// Test names and failure messages show the case name, not the struct's bytes.
void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }

std::vector<QuoteCase> QuoteCases() {
  return {
      {"AtStartQuoted", {u"\"A"}, u"3", true, u"\"\"\"A\"\t\"3\"\t\r\n"},
      {"AtStartPlain", {u"\"A"}, u"3", false, u"\"A\t3\t\r\n"},
      {"InsideQuoted", {u"a\"b"}, u"3", true, u"\"a\"\"b\"\t\"3\"\t\r\n"},
      {"InsidePlain", {u"a\"b"}, u"3", false, u"a\"b\t3\t\r\n"},
      // An inch mark, as in pipe schedules: the row must not run into the next cell.
      {"AtEndQuoted", {u"配管 1/2\""}, u"3", true, u"\"配管 1/2\"\"\"\t\"3\"\t\r\n"},
      {"AtEndPlain", {u"配管 1/2\""}, u"3", false, u"配管 1/2\"\t3\t\r\n"},
      {"OnlyQuoteQuoted", {u"\""}, u"\"", true, u"\"\"\"\"\t\"\"\"\"\t\r\n"},
      {"OnlyQuotePlain", {u"\""}, u"\"", false, u"\"\t\"\t\r\n"},
      {"AlreadyDoubledQuoted", {u"\"\""}, u"3", true, u"\"\"\"\"\"\"\t\"3\"\t\r\n"},
      {"JoinedTextsQuoted",
       {u"3/4\"", u"\"x", u"y"},
       u"3",
       true,
       u"\"3/4\"\"\"\"xy\"\t\"3\"\t\r\n"},
      {"JoinedTextsPlain", {u"3/4\"", u"\"x", u"y"}, u"3", false, u"3/4\"\"xy\t3\t\r\n"},
      {"WithTabQuoted", {u"a\"\tb"}, u"3", true, u"\"a\"\"\tb\"\t\"3\"\t\r\n"},
  };
}

class TableExportQuotes : public testing::TestWithParam<QuoteCase> {};

TEST_P(TableExportQuotes, DoubledOnlyInsideQuotedFields) {
  const QuoteCase& c = GetParam();
  std::vector<TJwwEntText> texts;
  for (const std::u16string& t : c.first_cell) texts.push_back(Text(1, 15, t));
  texts.push_back(Text(11, 15, c.second_cell));
  const std::vector<TJwwEntLine> lines = Grid2x2();
  const app::TableExport got = app::ExportTable(lines, texts, c.quote);
  EXPECT_EQ(got.clipboard, c.clipboard);
  // The counters do not depend on the quotes.
  EXPECT_EQ(got.counts.texts_placed, texts.size());
  const app::TableExport plain = reference::ExportTablePlain(lines, texts, c.quote);
  EXPECT_EQ(plain.clipboard, c.clipboard);
  EXPECT_EQ(plain.counts, got.counts);
}

INSTANTIATE_TEST_SUITE_P(Quotes, TableExportQuotes, testing::ValuesIn(QuoteCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Random tables built to hit the edges: coordinates on a 0.04 lattice (so neighbours are 0.04,
// 0.08, 0.12 apart, around the merge distance), shifted by fractions of epsilon, nearly
// horizontal and vertical lines, zero-length and oblique lines, texts on and near grid lines,
// blank texts, and sometimes very few lines.
class RandomTables {
 public:
  explicit RandomTables(unsigned seed) : rng_(seed) {}

  void Make(std::vector<TJwwEntLine>& lines, std::vector<TJwwEntText>& texts) {
    lines.clear();
    texts.clear();
    scale_ = Pick<double>({1, 1, 1, 1000, 1e-3, 1e9});
    const int grid = Uniform(0, 3) == 0 ? Uniform(0, 3) : Uniform(2, 40);
    for (int i = 0; i < grid; ++i) lines.push_back(RandomLine());
    const int count = Uniform(0, 60);
    for (int i = 0; i < count; ++i) texts.push_back(RandomText(lines));
  }

 private:
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  template <typename T>
  T Pick(std::initializer_list<T> values) {
    return *(values.begin() + Uniform(0, static_cast<int>(values.size()) - 1));
  }
  double Coordinate() { return Uniform(-10, 60) * 0.04 * scale_ + Nudge(); }
  double Nudge() {
    return Pick<double>({0, 0, 0, 0.5e-10, -0.5e-10, 1e-10, -1e-10, 2e-10, -2e-10, 0.05, 0.1});
  }

  TJwwEntLine RandomLine() {
    const double a = Coordinate();
    const double b = Coordinate();
    const double c = Coordinate();
    switch (Uniform(0, 9)) {
      case 0:
        return Line(a, b, a, b);  // zero length
      case 1:
        return Line(a, b, c, b + Pick<double>({0.5e-10, 1e-10, -1e-10, 3e-10}));
      case 2:
        return Line(a, b, a + Pick<double>({0.5e-10, 1e-10, -1e-10, 3e-10}), c);
      case 3:
        return Line(a, b, c, Coordinate());  // usually oblique
      case 4:
      case 5:
      case 6:
        return Line(a, b, c, b);
      default:
        return Line(a, b, a, c);
    }
  }

  TJwwEntText RandomText(const std::vector<TJwwEntLine>& lines) {
    double x = Coordinate();
    double y = Coordinate();
    if (!lines.empty() && Uniform(0, 2) > 0) {
      const TJwwEntLine& l = lines[Uniform(0, static_cast<int>(lines.size()) - 1)];
      x = (Uniform(0, 1) ? l.x1 : l.x2) + Nudge();
      y = (Uniform(0, 1) ? l.y1 : l.y2) + Nudge();
    }
    static const std::u16string kContents[] = {u"A",     u"bc",   u"　", u"",  u" d ",
                                               u"\"q\"", u"t\tu", u"表", u"\t"};
    return Text(x, y, kContents[Uniform(0, 8)]);
  }

  std::mt19937 rng_;
  double scale_ = 1;
};

TEST(TableExportRandom, SameResultAsPlainScans) {
  RandomTables tables(20240611);
  std::vector<TJwwEntLine> lines;
  std::vector<TJwwEntText> texts;
  int with_clipboard = 0;
  for (int round = 0; round < 5000; ++round) {
    tables.Make(lines, texts);
    const bool quote = round % 2 == 1;
    const app::TableExport fast = app::ExportTable(lines, texts, quote);
    const app::TableExport plain = reference::ExportTablePlain(lines, texts, quote);
    ASSERT_EQ(fast.counts, plain.counts) << "round " << round;
    ASSERT_EQ(fast.clipboard, plain.clipboard) << "round " << round;
    if (fast.clipboard) ++with_clipboard;
  }
  // The generator must produce real tables, not only empty ones.
  EXPECT_GT(with_clipboard, 1000);
}

}  // namespace
