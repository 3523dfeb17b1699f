// The drawing tool's window behaviour against a recording view and an in-memory file system:
// what start-up shows for each kind of clipboard, what OK writes (the worked example, byte for
// byte), that every other close leaves the files alone, and the settings file.
#include "app/draw/draw_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/draw/draw_settings.h"
#include "app/draw/draw_texts.h"
#include "app/tsv/tsv_reader.h"
#include "support/draw_form_fixture.h"
#include "support/pasted_rows.h"
#include "support/table_model_check.h"

namespace {

using app::Alignment;
using testing_support::RecordingDrawView;

using testsupport::kDat;
using testsupport::kExchange;
const std::u16string kExampleRange = u"品名\t数量\r\n配管 1/2\"\t3\r\n";

std::string Fixture(const char* name) { return testsupport::DrawCaseFile(name); }

class DrawForm : public testsupport::DrawFormFixture {
 protected:
  DrawForm() { fake.files[kExchange] = Fixture("worked_example_cp932/in.txt"); }
};

TEST_F(DrawForm, ShowPlacesWindowListsTypesAndShowsTheTable) {
  Clipboard(kExampleRange);
  form.FormShow();
  EXPECT_EQ(form.datFile(), kDat);
  EXPECT_EQ(view.events,
            (std::vector<std::u16string>{u"move 50,50", u"text types", u"options 0 2 auto",
                                         u"table ◆表の大きさ：2行×2列", u"ok on"}));
  EXPECT_EQ(view.preview, (std::vector<std::u16string>{u"品名 | 数量", u"配管 1/2\" | 3"}));
  ASSERT_EQ(view.text_types.size(), 11u);
  EXPECT_EQ(view.text_types[0], u"作図中の文字種（文字種2）");
  EXPECT_EQ(view.text_types[2], u"文字種2（幅2.5 高さ2.5 間隔0）");
  EXPECT_EQ(view.text_types[10], u"文字種10（幅3.5 高さ3.5 間隔0）");
}

TEST_F(DrawForm, OkDrawsTheTableAndSavesTheSettings) {
  Clipboard(kExampleRange);
  form.FormShow();
  view.options = {app::kTextTypeCurrent, 2.0, Alignment::kLeft};
  view.position = {-20, 700};
  form.OkClick();
  form.FormClose();
  EXPECT_EQ(view.events.back(), u"close");
  EXPECT_EQ(fake.files[kExchange], Fixture("worked_example_cp932/expected.txt"));
  EXPECT_EQ(app::DecodeDrawSettings(fake.files[kDat]),
            (app::DrawSettings{-20, 700, {app::kTextTypeCurrent, 2.0, Alignment::kLeft}}));
  form.FormClose();  // a second close writes nothing more
  EXPECT_EQ(fake.files[kExchange], Fixture("worked_example_cp932/expected.txt"));
}

TEST_F(DrawForm, OkWithAChosenTypeAndAFactorOutOfRange) {
  Clipboard(u"a");
  form.FormShow();
  view.options = {5, 9.0, Alignment::kAuto};  // type 5: 5 x 5 mm; the factor is held at 5
  form.OkClick();
  form.FormClose();
  // 1.5 x 100 x 5 mm = 750 wide margin, 250 wide "a"; a row 5 x 5 x 100 = 2500 high.
  EXPECT_EQ(fake.files[kExchange],
            "lg0\r\nly0\r\nlc1\r\nlt1\r\ncn5\r\n"
            "1000 2000 2000 2000\r\n1000 -500 2000 -500\r\n"
            "1000 2000 1000 -500\r\n2000 2000 2000 -500\r\n"
            "ch 1250 500 250 0 \"a\r\n"
            "h#\x95\x5c\x82\xf0\x8d\xec\x90\x7d\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x69\x31\x8d\x73"
            "\x81\x7e\x31\x97\xf1\x81\x6a\r\n");
  EXPECT_EQ(app::DecodeDrawSettings(fake.files[kDat]).options.row_factor, 5.0);
}

TEST_F(DrawForm, NothingToDrawDisablesOkAndTouchesNothing) {
  struct Case {
    bool has_text;
    std::u16string text;
    app::TableStatus status;
  };
  const std::vector<Case> cases = {
      {false, u"", app::TableStatus::kNoText},
      {true, u"", app::TableStatus::kNoText},
      {true, u" \t　\r\n", app::TableStatus::kNoText},
      {true, std::u16string(1001, u'\t'), app::TableStatus::kTooManyColumns},
  };
  for (const Case& c : cases) {
    testsupport::DrawFormOnFake local;
    local.fake.files[kExchange] = "hq\r\n";
    local.fake.clipboard = c.text;
    local.fake.clipboard_has_text = c.has_text;
    local.form.FormShow();
    ASSERT_GE(local.view.events.size(), 2u);
    const app::ParsedTable expected =
        c.has_text ? app::ParseClipboardTable(c.text) : app::ParsedTable{};
    ASSERT_EQ(expected.status, c.status);
    EXPECT_EQ(local.view.events[local.view.events.size() - 2],
              u"problem " + app::TableStatusMessage(expected));
    EXPECT_EQ(local.view.events.back(), u"ok off");
    local.form.OkClick();  // Enter on a disabled OK: nothing
    EXPECT_EQ(local.view.events.back(), u"ok off");
    local.form.CancelClick();
    local.form.FormClose();
    EXPECT_EQ(local.fake.files.size(), 1u);
    EXPECT_EQ(local.fake.files[kExchange], "hq\r\n");
  }
}

TEST_F(DrawForm, CancelAndClosingLeaveEverythingAlone) {
  Clipboard(kExampleRange);
  const std::string before = fake.files[kExchange];
  form.FormShow();
  form.CancelClick();
  form.FormClose();
  EXPECT_EQ(view.events.back(), u"close");
  EXPECT_EQ(fake.files[kExchange], before);
  EXPECT_EQ(fake.files.count(kDat), 0u);

  // The title-bar button: FormClose without OK.
  RecordingDrawView v2;
  app::TDrawForm f2(v2);
  f2.FormShow();
  f2.FormClose();
  EXPECT_EQ(fake.files[kExchange], before);
  EXPECT_EQ(fake.files.count(kDat), 0u);
}

// A range as Excel copies it: the title merged over both columns, a cell of two lines.
const std::string kExcelHtml =
    "Version:0.9\r\nStartHTML:0000000105\r\nEndHTML:0000000999\r\n"
    "StartFragment:0000000000\r\nEndFragment:0000000000\r\n"
    "<html><body><!--StartFragment--><table>"
    "<tr><td colspan=2 align=center>\xE4\xBB\x95\xE4\xB8\x8A\xE8\xA1\xA8</td></tr>"
    "<tr><td>PB12.5<br>EP</td><td>3</td></tr>"
    "</table><!--EndFragment--></body></html>";

// Where the range comes from: the HTML when it holds a table (the clipboard's, or the file
// named), else the text; a table file named alone is the only source.
TEST_F(DrawForm, HtmlFirstWhenItHoldsATable) {
  struct Case {
    const char* name;
    std::string clipboard_html;
    std::optional<std::u16string> tsv, html;
    std::u16string size_line;
    std::u16string first_row;
  };
  fake.files[u"/t/range.tsv"] = "a\tb\r\n";
  fake.files[u"/t/range.html"] = kExcelHtml;
  fake.files[u"/t/no_table.html"] = "<p>no table</p>";
  Clipboard(u"x\ty\r\n");
  const std::vector<Case> cases = {
      {"clipboard_html", kExcelHtml, {}, {}, u"◆表の大きさ：2行×2列", u"仕上表 [1×2]"},
      {"clipboard_text_without_html", "", {}, {}, u"◆表の大きさ：1行×2列", u"x | y"},
      {"html_without_table_falls_back", "<b>x</b>", {}, {}, u"◆表の大きさ：1行×2列", u"x | y"},
      {"tsv_alone_ignores_the_clipboard",
       kExcelHtml,
       u"/t/range.tsv",
       {},
       u"◆表の大きさ：1行×2列",
       u"a | b"},
      {"html_file_wins_over_tsv", "", u"/t/range.tsv", u"/t/range.html", u"◆表の大きさ：2行×2列",
       u"仕上表 [1×2]"},
      {"html_file_without_table_then_tsv", kExcelHtml, u"/t/range.tsv", u"/t/no_table.html",
       u"◆表の大きさ：1行×2列", u"a | b"},
      {"html_file_without_table_then_clipboard_text",
       kExcelHtml,
       {},
       u"/t/no_table.html",
       u"◆表の大きさ：1行×2列",
       u"x | y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.clipboard_html = c.clipboard_html;
    RecordingDrawView v;
    app::TDrawForm f(v);
    f.FormShow(c.tsv, c.html);
    ASSERT_EQ(v.events.back(), u"ok on");
    EXPECT_NE(std::find(v.events.begin(), v.events.end(), u"table " + c.size_line), v.events.end());
    ASSERT_FALSE(v.preview.empty());
    EXPECT_EQ(v.preview[0], c.first_row);
  }
  RecordingDrawView v;
  app::TDrawForm f(v);
  f.FormShow(std::nullopt, u"/t/missing.html");
  EXPECT_EQ(v.events[v.events.size() - 2],
            u"problem " + std::u16string(app::kDrawTableFileUnreadable) + u"/t/missing.html");
}

// A blank form (Excel's 14 x 4 sample has nothing but a merge and ideographic spaces): drawn
// with its lines, and the window says it holds no text. The text beside it plays no part.
TEST_F(DrawForm, BlankRangeFromHtmlIsDrawnAsLines) {
  fake.clipboard_html =
      "<html><body><table><tr><td colspan=2>\xE3\x80\x80</td></tr><tr><td></td><td><br></td>"
      "</tr></table></body></html>";
  Clipboard(u"x\r\n");
  form.FormShow();
  ASSERT_EQ(view.events.back(), u"ok on");
  EXPECT_NE(std::find(view.events.begin(), view.events.end(), u"table ◆表の大きさ：2行×2列"),
            view.events.end());
  EXPECT_EQ(view.notices.front(), app::kDrawNoTextNotice);
  view.options = {app::kTextTypeCurrent, 2.0, Alignment::kAuto};
  form.OkClick();
  form.FormClose();
  const std::string out = fake.files[kExchange];
  EXPECT_EQ(out.find("ch "), std::string::npos) << out;
  // Three row lines; the column line between the columns only beside the merged first row.
  std::size_t lines = 0;
  for (std::size_t at = out.find("\r\n"); at != std::string::npos; at = out.find("\r\n", at + 2)) {
    double x1, y1, x2, y2;
    lines += std::sscanf(out.c_str() + at + 2, "%lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4;
  }
  EXPECT_EQ(lines, 3u + 3u);
}

// The merged title is drawn as one area: no column line crosses its row, its text centred over
// both columns; the two-line cell gives two texts.
TEST_F(DrawForm, HtmlMergesAreDrawn) {
  fake.clipboard_html = kExcelHtml;
  Clipboard(u"ignored\r\n");
  form.FormShow();
  view.options = {app::kTextTypeCurrent, 2.0, Alignment::kAuto};
  form.OkClick();
  form.FormClose();
  const app::TableModel& m = form.model();
  ASSERT_EQ(m.cells.size(), 3u);
  EXPECT_EQ(m.cells[0].column_span, 2u);
  const std::string out = fake.files[kExchange];
  // Row lines at y 2000 (top), under the title and at the bottom; the column line between the
  // two columns starts under the title, not at the top.
  std::vector<std::string> vertical;
  for (std::size_t at = out.find("\r\n"); at != std::string::npos; at = out.find("\r\n", at + 2)) {
    const std::string line = out.substr(at + 2, out.find("\r\n", at + 2) - at - 2);
    double x1, y1, x2, y2;
    if (std::sscanf(line.c_str(), "%lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 && x1 == x2) {
      vertical.push_back(line);
    }
  }
  ASSERT_EQ(vertical.size(), 3u) << out;
  double x1 = 0, top = 0, x2 = 0, bottom = 0;
  std::sscanf(vertical[1].c_str(), "%lf %lf %lf %lf", &x1, &top, &x2, &bottom);
  EXPECT_EQ(top, 1500) << vertical[1];  // under the title (a 2-line row of 500 below it), not 2000
  EXPECT_EQ(bottom, 500) << vertical[1];
  std::size_t texts = 0;
  for (std::size_t at = out.find("\r\nch "); at != std::string::npos;
       at = out.find("\r\nch ", at + 1)) {
    ++texts;
  }
  EXPECT_EQ(texts, 4u);  // the title, PB12.5, EP, 3
}

TEST_F(DrawForm, TableFromAFileInAnyEncoding) {
  struct Case {
    std::string bytes;
    std::u16string first_row;
  };
  const std::vector<Case> cases = {
      {"\xE5\x93\x81\xE5\x90\x8D\tx\n", u"品名 | x"},                  // UTF-8 without a mark
      {"\xEF\xBB\xBF\xE5\x93\x81\tx\r\n", u"品 | x"},                  // UTF-8 with a mark
      {"\x95\x69\x96\xbc\tx\r\n", u"品名 | x"},                        // CP932
      {std::string("\xFF\xFE\x41\x00\x09\x00\x42\x00", 8), u"A | B"},  // UTF-16 LE
  };
  for (const Case& c : cases) {
    fake.files[u"/tmp/t.tsv"] = c.bytes;
    RecordingDrawView v;
    app::TDrawForm f(v);
    f.FormShow(u"/tmp/t.tsv");
    ASSERT_FALSE(v.preview.empty());
    EXPECT_EQ(v.preview[0], c.first_row);
  }
  RecordingDrawView v;
  app::TDrawForm f(v);
  f.FormShow(u"/tmp/missing.tsv");
  EXPECT_EQ(v.events.back(), u"ok off");
}

TEST(DrawPreview, RowsAreCutAndCellLinesMarked) {
  testsupport::FieldRows rows(10, {{u"a", u"b"}, {u"c"}});
  rows[1] = {{std::u16string(58, u'x') + u"𠮷yz"}};
  const std::vector<std::u16string> p = app::TablePreview(testsupport::DenseModel(rows));
  ASSERT_EQ(p.size(), app::kPreviewRows);
  EXPECT_EQ(p[0], u"a／b | c");
  EXPECT_EQ(p[1], std::u16string(58, u'x') + u"…");  // the pair is not split
}

// Pasted text shows its first rows as copied: empty and blank fields keep their place, a short
// row ends where its fields end, the export's trailing field is no column.
TEST(DrawPreview, PastedTextShowsItsRowsAsCopied) {
  struct Case {
    std::u16string text;
    std::vector<std::u16string> preview;
  };
  const std::vector<Case> cases = {
      {u"a\t\tb\r\n \t　\tc\r\nd\r\ne\t\r\n\r\n\"x\ny\"\t\"\"",
       {u"a |  | b", u"  | 　 | c", u"d", u"e | ", u"", u"x／y | "}},
      {u"a\t\t\r\n\tb\t\r\n", {u"a | ", u" | b"}},
      {u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n\t\t8\r\n\t\t\t9\r\n",
       {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u" |  | 8"}},
  };
  for (const Case& c : cases) {
    const app::ParsedTable p = app::ParseClipboardTable(c.text);
    ASSERT_EQ(p.status, app::TableStatus::kOk);
    EXPECT_EQ(app::TablePreview(p.table), c.preview);
  }
}

app::TableCell PreviewCell(std::size_t row, std::size_t column, std::size_t rows,
                           std::size_t columns, std::vector<std::u16string> lines) {
  return testsupport::Cell(row, column, rows, columns, std::move(lines), app::CellAlign::kLeft);
}

// A merged cell shows once, in its first row, with its span; the positions it covers add no
// separator; the size line counts the grid.
TEST(DrawPreview, AModelShowsAMergedCellOnceWithItsSpan) {
  app::TableModel m{4, 4, {}};
  m.cells = {
      PreviewCell(0, 0, 1, 4, {u"仕上表"}), PreviewCell(1, 0, 2, 1, {u"床", u"壁"}),
      PreviewCell(1, 1, 1, 1, {u"a"}),      PreviewCell(1, 2, 1, 2, {}),
      PreviewCell(2, 1, 1, 1, {}),          PreviewCell(2, 2, 1, 1, {u"b"}),
      PreviewCell(2, 3, 1, 1, {u"c"}),      PreviewCell(3, 0, 1, 1, {std::u16string(70, u'x')}),
      PreviewCell(3, 1, 1, 1, {u"y"}),      PreviewCell(3, 2, 1, 1, {}),
      PreviewCell(3, 3, 1, 1, {})};
  EXPECT_EQ(app::TableSizeLine(m), std::u16string(app::kDrawSizePrefix) + u"4行×4列");
  EXPECT_EQ(app::TablePreview(m),
            (std::vector<std::u16string>{u"仕上表 [1×4]", u"床／壁 [2×1] | a |  [1×2]", u" | b | c",
                                         std::u16string(59, u'x') + u"…"}));
}

TEST(DrawPreview, AModelShowsItsFirstRowsOnly) {
  app::TableModel m{12, 1, {}};
  for (std::size_t r = 0; r < m.rows; ++r) m.cells.push_back(PreviewCell(r, 0, 1, 1, {u"r"}));
  m.cells[7] = PreviewCell(7, 0, 5, 1, {u"tall"});
  m.cells.resize(8);
  const std::vector<std::u16string> p = app::TablePreview(m);
  ASSERT_EQ(p.size(), app::kPreviewRows);
  EXPECT_EQ(p.back(), u"tall [5×1]");
}

TEST(DrawSettingsFile, ValuesAndFallbacks) {
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    std::string bytes;
    app::DrawSettings settings;
  };
  const app::DrawSettings defaults;
  const std::vector<Case> cases = {
      {"", defaults},
      {bom + "-10\r\n20\r\n3\r\n1.5\r\nright\r\n", {-10, 20, {3, 1.5, Alignment::kRight}}},
      {"5\n6\n10\n5\ncentre\n", {5, 6, {10, 5.0, Alignment::kCentre}}},
      {bom + "x\r\n20\r\n11\r\n1.1\r\nmiddle\r\n", defaults},
      {bom + "1\r\n2\r\n-1\r\nNAN\r\nLEFT\r\n", {1, 2, {0, 2.0, Alignment::kLeft}}},
      {bom + "1\r\n2\r\n0\r\n2\r\nCenter\r\n", {1, 2, {0, 2.0, Alignment::kCentre}}},
      {bom + "1\r\n2\r\n4\r\n5.01\r\nleft\r\n", {1, 2, {4, 2.0, Alignment::kLeft}}},
      {bom + "1\r\n2\r\n4\r\n1.2\r\n", {1, 2, {4, 1.2, Alignment::kAuto}}},
  };
  for (const Case& c : cases) EXPECT_EQ(app::DecodeDrawSettings(c.bytes), c.settings) << c.bytes;
  const app::DrawSettings s{-3, 4, {7, 3.25, Alignment::kCentre}};
  EXPECT_EQ(app::EncodeDrawSettings(s), bom + "-3\r\n4\r\n7\r\n3.25\r\ncentre\r\n");
  EXPECT_EQ(app::DecodeDrawSettings(app::EncodeDrawSettings(s)), s);
}

TEST(DrawSettingsFile, SavedAtomicallyOrNotAtAll) {
  platform::FakePlatform fake;
  platform::ScopedPlatform use(fake);
  const app::DrawSettings s{1, 2, {3, 2.5, Alignment::kRight}};
  ASSERT_TRUE(app::SaveDrawSettings(kDat, s));
  EXPECT_EQ(app::LoadDrawSettings(kDat), s);
  EXPECT_EQ(fake.files.size(), 1u);
  fake.fail_replace = true;
  EXPECT_FALSE(app::SaveDrawSettings(kDat, app::DrawSettings{}));
  EXPECT_EQ(fake.files.size(), 0u);  // no temporary file, no stale settings
  EXPECT_EQ(app::LoadDrawSettings(kDat), app::DrawSettings{});
}

TEST(DrawSanitized, FactorAndTypeBroughtIntoRange) {
  struct Case {
    app::DrawOptions in, out;
  };
  const std::vector<Case> cases = {
      {{0, 2.0, Alignment::kAuto}, {0, 2.0, Alignment::kAuto}},
      {{10, 1.0, Alignment::kLeft}, {10, 1.2, Alignment::kLeft}},
      {{11, 7.5, Alignment::kRight}, {0, 5.0, Alignment::kRight}},
      {{-1, std::nan(""), Alignment::kCentre}, {0, 2.0, Alignment::kCentre}},
      {{3, 0.0, Alignment::kLeft}, {3, 2.0, Alignment::kLeft}},  // an empty or garbled entry
      {{3, -4.0, Alignment::kLeft}, {3, 2.0, Alignment::kLeft}},
      {{3, HUGE_VAL, Alignment::kLeft}, {3, 5.0, Alignment::kLeft}},  // "1e400" typed
      {{3, 1e300, Alignment::kLeft}, {3, 5.0, Alignment::kLeft}},
      {{3, -HUGE_VAL, Alignment::kLeft}, {3, 2.0, Alignment::kLeft}},
  };
  for (const Case& c : cases) EXPECT_EQ(app::Sanitized(c.in), c.out);
}

TEST(DrawSettingsWords, AlignmentInAnyCaseAndRowFactorWithAComma) {
  struct Case {
    std::u16string word;
    bool known;
    Alignment alignment;
  };
  const std::vector<Case> cases = {
      {u"auto", true, Alignment::kAuto},     {u"LEFT", true, Alignment::kLeft},
      {u"Centre", true, Alignment::kCentre}, {u"center", true, Alignment::kCentre},
      {u"RIGHT", true, Alignment::kRight},   {u"middle", false, Alignment::kAuto},
      {u"", false, Alignment::kAuto},
  };
  for (const Case& c : cases) {
    Alignment a = Alignment::kAuto;
    EXPECT_EQ(app::AlignmentFromWord(c.word, a), c.known) << c.word.size();
    EXPECT_EQ(a, c.alignment);
  }
  EXPECT_EQ(app::AlignmentWord(Alignment::kCentre), u"centre");  // the file keeps its word
  EXPECT_DOUBLE_EQ(app::ParseRowFactor(u"2,5"), 2.5);
  EXPECT_DOUBLE_EQ(app::ParseRowFactor(u"1.5"), 1.5);
  EXPECT_EQ(app::ParseRowFactor(u"x"), 0.0);
  EXPECT_EQ(app::ParseRowFactor(u"1e400"), HUGE_VAL);
}

}  // namespace
