// Texts pasted into a drawing saved in CP932: what is written for characters the code page
// lacks (look-alikes, composed kana, `?`), how wide the layout makes them, and what the window
// tells the user before OK. The bytes come from the real CP932 encoder.
#include "app/draw/drawable_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/draw/draw_form.h"
#include "app/draw/draw_texts.h"
#include "support/draw_form_fixture.h"

namespace {

using testsupport::kExchange;

std::string Input(const char* encoding) {
  return testsupport::DrawCaseFile(std::string("worked_example_") + encoding + "/in.txt");
}

struct CharCase {
  const char* name;
  std::u16string cell;
  std::string written;  // the text's bytes in the CP932 file
  int width;            // drawing units: type 2 is 2.5 mm at 1:100, a half-width char 125
  std::size_t missing;
};

void PrintTo(const CharCase& c, std::ostream* os) { *os << c.name; }

class CodePageText : public testsupport::DrawFormFixture,
                     public testing::WithParamInterface<CharCase> {};

// One cell drawn left-aligned; its text line is "ch 1125 1625 <width> 0 \"<bytes>".
TEST_P(CodePageText, BytesWidthsAndNotice) {
  const CharCase& c = GetParam();
  fake.files[kExchange] = Input("cp932");
  Clipboard(c.cell);
  form.FormShow();
  view.options = {app::kTextTypeCurrent, 2.0, app::Alignment::kLeft};
  form.OkClick();
  form.FormClose();
  const std::string text_line =
      "\r\nch 1125 1625 " + std::to_string(c.width) + " 0 \"" + c.written + "\r\n";
  EXPECT_NE(fake.files[kExchange].find(text_line), std::string::npos) << fake.files[kExchange];
  if (c.missing == 0) {
    EXPECT_TRUE(view.notices.empty());
  } else {
    ASSERT_EQ(view.notices.size(), 1u);
    EXPECT_EQ(view.notices[0].rfind(std::u16string(app::kDrawMissingPrefix) +
                                        IntToTxt(static_cast<Integer>(c.missing)) + u"個",
                                    0),
              0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodePageText,
    testing::Values(CharCase{"yen_is_the_byte_5c", u"¥1,000",
                             "\x5c"
                             "1,000",
                             750, 0},
                    CharCase{"wave_dash", u"1〜3階",
                             "1\x81\x60"
                             "3\x8a\x4b",
                             750, 0},
                    CharCase{"minus_sign", u"−5",
                             "\x81\x7c"
                             "5",
                             375, 0},
                    CharCase{"double_vertical_line", u"‖", "\x81\x61", 250, 0},
                    CharCase{"em_dash", u"—", "\x81\x5c", 250, 0},
                    CharCase{"cent_pound_not", u"¢£¬", "\x81\x91\x81\x92\x81\xca", 750, 0},
                    CharCase{"full_width_forms_kept", u"～－∥", "\x81\x60\x81\x7c\x81\x61", 750, 0},
                    CharCase{"decomposed_ga", u"か\u3099", "\x82\xaa", 250, 0},
                    CharCase{"decomposed_pa_and_vu", u"ハ\u309Aウ\u3099", "\x83\x70\x83\x94", 500,
                             0},
                    CharCase{"decomposed_iteration_mark", u"ゝ\u3099", "\x81\x55", 250, 0},
                    CharCase{"mark_without_a_base", u"a\u3099", "a?", 250, 1},
                    CharCase{"decomposed_e_acute", u"e\u0301", "e?", 250, 1},
                    CharCase{"superscript_two", u"10m²", "10m?", 500, 1},
                    CharCase{"euro", u"€5", "?5", 250, 1},
                    CharCase{"o_stroke", u"Ø25", "?25", 375, 1},
                    CharCase{"emoji_pair_is_one_character", u"😀", "?", 125, 1},
                    CharCase{"several", u"²²€", "???", 375, 3}),
    [](const testing::TestParamInfo<CharCase>& info) { return std::string(info.param.name); });

TEST(CodePageNotice, CountsEveryOneAndNamesTheFirstFewInThePreview) {
  testsupport::DrawFormOnFake w;
  w.fake.files[kExchange] = Input("cp932");
  w.Clipboard(u"²\t€\tØ\r\né\t😀\t²\r\nÅ\tñ\t¥\r\n");
  w.form.FormShow();
  ASSERT_EQ(w.view.notices.size(), 1u);
  EXPECT_EQ(w.view.notices[0], std::u16string(app::kDrawMissingPrefix) + u"8個" +
                                   std::u16string(app::kDrawMissingSuffix) + u"²€Øé😀");
  // The preview shows where each one was, and the look-alike for the yen sign.
  EXPECT_EQ(w.view.preview,
            (std::vector<std::u16string>{u"〓 | 〓 | 〓", u"〓 | 〓 | 〓", u"〓 | 〓 | \\"}));
  // What OK draws: the converted cells, one per position, without alignment of their own.
  const app::TableModel& m = w.form.model();
  ASSERT_EQ(m.cells.size(), 9u);
  EXPECT_EQ(m.rows, 3u);
  EXPECT_EQ(m.columns, 3u);
  EXPECT_EQ(m.cells[0].lines, (std::vector<std::u16string>{u"?"}));
  EXPECT_EQ(m.cells[8].lines, (std::vector<std::u16string>{u"\\"}));
  EXPECT_EQ(m.cells[8].align, app::CellAlign::kGeneral);
}

TEST(CodePageNotice, AUtf8DrawingKeepsEveryCharacter) {
  testsupport::DrawFormOnFake w;
  w.fake.files[kExchange] = Input("utf8");
  w.Clipboard(u"¥1,000\t10m²\tか\u3099😀\r\n");
  w.form.FormShow();
  EXPECT_TRUE(w.view.notices.empty());
  EXPECT_EQ(w.view.preview, (std::vector<std::u16string>{u"¥1,000 | 10m² | か\u3099😀"}));
  w.view.options = {app::kTextTypeCurrent, 2.0, app::Alignment::kLeft};
  w.form.OkClick();
  w.form.FormClose();
  EXPECT_NE(w.fake.files[kExchange].find("\"\xC2\xA5"
                                         "1,000\r\n"),
            std::string::npos);
}

// A model from a spreadsheet's own format: its lines become drawable, the preview marks what is
// missing and keeps the spans, and the spans themselves stay as they were.
TEST(CodePageNotice, AModelIsMadeDrawableCellByCell) {
  platform::FakePlatform fake;
  platform::ScopedPlatform use(fake);
  auto cell = [](std::size_t row, std::size_t column, std::size_t columns,
                 std::vector<std::u16string> lines) {
    app::TableCell c;
    c.row = row;
    c.column = column;
    c.column_span = columns;
    c.lines = std::move(lines);
    return c;
  };
  app::TableModel m{2, 3, {}};
  m.cells = {cell(0, 0, 3, {u"仕上²"}), cell(1, 0, 1, {u"€5"}), cell(1, 1, 1, {u"a"}),
             cell(1, 2, 1, {u"¥", u"か\u3099"})};
  app::MissingCharacters missing;
  const std::vector<std::u16string> preview = app::PrepareForCodePage(m, missing);
  EXPECT_EQ(preview, (std::vector<std::u16string>{u"仕上〓 [1×3]", u"〓5 | a | \\／が"}));
  EXPECT_EQ(missing.count, 2u);
  EXPECT_EQ(missing.Examples(), u"²€");
  EXPECT_EQ(m.cells[0].lines, (std::vector<std::u16string>{u"仕上?"}));
  EXPECT_EQ(m.cells[0].column_span, 3u);
  EXPECT_EQ(m.cells[1].lines, (std::vector<std::u16string>{u"?5"}));
  EXPECT_EQ(m.cells[3].lines, (std::vector<std::u16string>{u"\\", u"が"}));
}

// The look-alikes are taken only where the code page lacks the character and holds the
// look-alike; the answers are asked once per character.
TEST(DrawableTextUnit, LookAlikesOnlyWhereNeeded) {
  int asked = 0;
  app::DrawableText everything([&](std::u16string_view) {
    ++asked;
    return true;
  });
  EXPECT_EQ(everything.Line(u"¥〜¥〜", u'?'), u"¥〜¥〜");  // a code page that has them
  EXPECT_EQ(asked, 2);
  app::DrawableText ascii_only(
      [](std::u16string_view ch) { return ch.size() == 1 && ch[0] < 0x80; });
  app::MissingCharacters missing;
  EXPECT_EQ(ascii_only.Line(u"¥〜\xD800", u'#', &missing), u"\\##");
  EXPECT_EQ(missing.count, 2u);
  EXPECT_EQ(missing.Examples(), u"〜\xD800");
}

}  // namespace
