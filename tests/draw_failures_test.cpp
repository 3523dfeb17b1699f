// The drawing tool when something around it is wrong: no usable exchange file (the tool was not
// started by the host), a table file that cannot be read, a drawing that cannot be written, a
// text size the host sent that cannot be used, no indicated corner. Each is told to the user,
// and nothing is written that the user did not ask for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/draw/draw_form.h"
#include "app/draw/draw_settings.h"
#include "app/draw/draw_texts.h"
#include "support/draw_form_fixture.h"

namespace {

using testsupport::kDat;
using testsupport::kExchange;

std::string WorkedExampleInput() {
  return testsupport::DrawCaseFile("worked_example_cp932/in.txt");
}

std::string Replaced(std::string s, const std::string& from, const std::string& to) {
  const std::size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

bool Has(const std::vector<std::u16string>& events, const std::u16string& event) {
  for (const std::u16string& e : events) {
    if (e == event) return true;
  }
  return false;
}

class DrawFailures : public testsupport::DrawFormFixture {
 protected:
  DrawFailures() { Clipboard(u"品名\t数量\r\n"); }
  // Start-up, then OK and the close, as a user pressing OK at once.
  void ShowAndOk(const std::optional<std::u16string>& table_file = std::nullopt) {
    form.FormShow(table_file);
    form.OkClick();
    form.FormClose();
  }
};

TEST_F(DrawFailures, NoUsableExchangeFileDisablesOk) {
  struct Case {
    const char* name;
    bool present;
    std::string bytes;
    bool unreadable;
  };
  const std::vector<Case> cases = {
      {"missing", false, "", false},
      {"empty", true, "", false},
      {"only_a_mark_and_line_ends", true, "\xEF\xBB\xBF\r\n\r\n", false},
      {"unreadable", true, WorkedExampleInput(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::DrawFormOnFake local;
    local.Clipboard(u"a\tb\r\n");
    if (c.present) local.fake.files[kExchange] = c.bytes;
    local.fake.fail_read = c.unreadable;
    local.form.FormShow();
    ASSERT_GE(local.view.events.size(), 2u);
    EXPECT_EQ(local.view.events[local.view.events.size() - 2],
              u"problem " + std::u16string(app::kDrawNoExchangeFile));
    EXPECT_EQ(local.view.events.back(), u"ok off");
    local.form.OkClick();
    local.form.FormClose();
    EXPECT_EQ(local.fake.files.count(kDat), 0u);
    EXPECT_EQ(local.fake.files.count(kExchange), c.present ? 1u : 0u);
    if (c.present) {
      EXPECT_EQ(local.fake.files[kExchange], c.bytes);
    }
    EXPECT_FALSE(local.form.failed());
  }
}

TEST_F(DrawFailures, UnreadableTableFileIsNamed) {
  fake.files[kExchange] = WorkedExampleInput();
  ShowAndOk(u"/home/u/range.tsv");
  EXPECT_TRUE(Has(view.events, u"problem " + std::u16string(app::kDrawTableFileUnreadable) +
                                   u"/home/u/range.tsv"));
  EXPECT_TRUE(Has(view.events, u"ok off"));
  EXPECT_EQ(fake.files[kExchange], WorkedExampleInput());
  EXPECT_EQ(fake.files.count(kDat), 0u);
}

TEST_F(DrawFailures, SaveFailureIsToldAndKeepsTheSettings) {
  struct Case {
    const char* name;
    bool fail_write, fail_replace;
  };
  for (const Case& c : {Case{"write", true, false}, Case{"rename", false, true}}) {
    SCOPED_TRACE(c.name);
    testsupport::DrawFormOnFake local;
    local.Clipboard(u"a\tb\r\n");
    local.fake.files[kExchange] = WorkedExampleInput();
    const std::string old_settings =
        "\xEF\xBB\xBF"
        "1\r\n2\r\n3\r\n1.5\r\nright\r\n";
    local.fake.files[kDat] = old_settings;
    local.fake.write_error = u"Permission denied";
    local.form.FormShow();
    local.fake.fail_write = c.fail_write;
    local.fake.fail_replace = c.fail_replace;
    local.form.OkClick();
    local.form.FormClose();
    EXPECT_TRUE(local.form.failed());
    EXPECT_TRUE(Has(local.view.events,
                    u"error " + std::u16string(app::kDrawSaveFailed) + u"（Permission denied）"));
    EXPECT_EQ(local.fake.files[kDat], old_settings);
    // No temporary file is left, and no half-written drawing: the host must not read one.
    for (const auto& [path, bytes] : local.fake.files) {
      EXPECT_TRUE(path == kDat || path == kExchange) << std::string(path.begin(), path.end());
    }
    if (local.fake.files.count(kExchange)) {
      EXPECT_EQ(local.fake.files[kExchange], WorkedExampleInput());
    }
  }
}

// With an unusable size the layout uses 2.5 x 2.5 mm with no spacing; the file then selects
// exactly that size, or the host would draw its own into cells sized for another.
TEST_F(DrawFailures, FallbackTextSizeIsWrittenExplicitly) {
  struct Case {
    const char* name;
    std::string from, to;  // the change to the worked example's exchange file
    int text_type;         // the window's choice
    std::string selected;  // the text type line written
  };
  const std::vector<Case> cases = {
      {"usable_current_type", "", "", 0, "cn2\r\n"},
      {"negative_spacing_of_current_type", "hcd 0 0 0.5", "hcd 0 -0.5 0.5", 0,
       "cn0 2.5 2.5 0 1\r\n"},
      {"negative_spacing_of_chosen_type", "hcd 0 0 0.5", "hcd 0 0 -0.5", 3, "cn0 2.5 2.5 0 2\r\n"},
      {"free_size_with_negative_spacing", "cn2\r\n", "cn0 3 3 -0.3 1\r\n", 0,
       "cn0 2.5 2.5 0 1\r\n"},
      {"usable_free_size", "cn2\r\n", "cn0 3 3 0.3 4\r\n", 0, "cn0 3 3 0.3 4\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::DrawFormOnFake local;
    local.Clipboard(u"a\r\n");
    std::string in = WorkedExampleInput();
    if (!c.from.empty()) in = Replaced(in, c.from, c.to);
    local.fake.files[kExchange] = in;
    local.form.FormShow();
    local.view.options = {c.text_type, 2.0, app::Alignment::kLeft};
    local.form.OkClick();
    local.form.FormClose();
    const std::string out = local.fake.files[kExchange];
    EXPECT_NE(out.find("\r\n" + c.selected), std::string::npos) << out;
    if (c.selected.rfind("cn0 2.5", 0) == 0) {
      // 2.5 mm at 1:100: a half-width "a" 125 wide, the row 2 x 250 high.
      EXPECT_NE(out.find("ch 1125 1625 125 0 \"a\r\n"), std::string::npos) << out;
    }
  }
}

TEST_F(DrawFailures, NoIndicatedCornerIsToldAndDrawsAtTheOrigin) {
  fake.files[kExchange] = Replaced(WorkedExampleInput(), "hp1 1000 2000\r\n", "");
  form.FormShow();
  EXPECT_EQ(view.notices, (std::vector<std::u16string>{std::u16string(app::kDrawAtOrigin)}));
  EXPECT_EQ(view.events.back(), u"ok on");
  form.OkClick();
  form.FormClose();
  EXPECT_NE(fake.files[kExchange].find("\r\n0 0 "), std::string::npos);  // the top row line
}

}  // namespace
