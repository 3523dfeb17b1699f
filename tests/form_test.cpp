// The window behaviour against a recording view and an in-memory file system: what start-up
// loads and shows, the order of everything OK does, and that every other close leaves the
// clipboard, the exchange file and the settings file alone.
#include "app/export/form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/export/export_texts.h"
#include "app/tool_paths.h"
#include "support/fake_platform.h"
#include "support/recording_view.h"

namespace {

using testing_support::RecordingView;

const std::u16string kExe = u"/jw.cad/tools/tolvik";
const std::u16string kExchange = u"/jw.cad/tools/JWC_TEMP.TXT";
const std::u16string kDat = u"/jw.cad/tools/tolvik.dat";
const std::string kBom = "\xEF\xBB\xBF";

// The worked example table as the host writes it (ASCII and CP932: the last text is one
// ideographic space, 81 40).
const std::string kExampleCp932 =
    "hq\r\nhk 0\r\nhs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nlg0\r\nly0\r\nlc1\r\nlt1\r\n#\r\n"
    "0 30 100 30\r\n0 20 100 20\r\n0 10 100 10\r\n0 0 100 0\r\n0 20.05 100 20.05\r\n"
    "0 0 0 30\r\n50 0 50 30\r\n100 0 100 30\r\n"
    "ch 2 22 4 0 \"Item\r\nch 52 22 3 0 \"Qty\r\nch 2 12 5 0 \"Apple\r\nch 52 12 1 0 \"3\r\n"
    "ch 60 12 3 0 \"pcs\r\nch 120 12 4 0 \"Note\r\nch 2 2 2 0 \"\x81\x40\r\n";
const std::u16string kExampleClipboard = u"Item\tQty\t\r\nApple\t3pcs\t\r\n";

// "h#表計算ソフト等で[貼り付け]を行って下さい" CR LF in CP932.
const std::string kCommentCp932 =
    "h#\x95\x5c\x8c\x76\x8e\x5a\x83\x5c\x83\x74\x83\x67\x93\x99\x82\xc5\x5b\x93\x5c\x82\xe8\x95"
    "\x74\x82\xaf\x5d\x82\xf0\x8d\x73\x82\xc1\x82\xc4\x89\xba\x82\xb3\x82\xa2\r\n";

TEST(ToolPaths, FolderAndSettingsFileOfTheExecutable) {
  struct Case {
    std::u16string exe, dir, dat;
  };
  const Case cases[] = {
      {u"/jw.cad/tools/tolvik", u"/jw.cad/tools/", u"/jw.cad/tools/tolvik.dat"},
      {u"/opt/tolvik.exe", u"/opt/", u"/opt/tolvik.dat"},
      {u"/opt/a.b.exe", u"/opt/", u"/opt/a.b.dat"},
      {u"/opt/v1.0/name.", u"/opt/v1.0/", u"/opt/v1.0/name.dat"},
      {u"/表/ツール.bin", u"/表/", u"/表/ツール.dat"},
      {u"tolvik", u"", u"tolvik.dat"},
      {u"", u"", u".dat"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::ToolDirOf(c.exe), c.dir);
    EXPECT_EQ(app::DatFileOf(c.exe), c.dat);
  }
}

class Form : public testing::Test {
 protected:
  Form() { fake.executable_path = kExe; }

  platform::FakePlatform fake;
  platform::ScopedPlatform use{fake};
  RecordingView view;
  app::TForm1 form{view};

  // Events recorded from now on.
  std::vector<std::u16string> Since(std::size_t mark) const {
    return {view.events.begin() + static_cast<std::ptrdiff_t>(mark), view.events.end()};
  }
};

TEST_F(Form, ShowLoadsSettingsPlacesWindowAndLoadsExchangeFile) {
  fake.files[kExchange] = kExampleCp932;
  fake.files[kDat] = kBom + "-1200\r\n300\r\n1\r\n";
  form.FormShow();
  EXPECT_EQ(form.ToolDir, u"/jw.cad/tools/");
  EXPECT_EQ(form.datFile(), kDat);
  EXPECT_FALSE(form.okFlag());
  EXPECT_EQ(view.events, (std::vector<std::u16string>{u"check", u"shape on", u"memo shape",
                                                      u"move -1200,300", u"set LabelM="}));
  ASSERT_TRUE(form.JG);
  EXPECT_EQ(form.JG->EntLineN, 8);
  EXPECT_EQ(form.JG->EntTextN, 7);
  EXPECT_EQ(form.JG->t_MemN, 0);
}

TEST_F(Form, ShowWithoutSettingsFileUsesDefaults) {
  form.FormShow();
  EXPECT_EQ(view.events, (std::vector<std::u16string>{u"uncheck", u"shape on", u"memo shape",
                                                      u"move 50,50", u"set LabelM="}));
  ASSERT_TRUE(form.JG);
  EXPECT_EQ(form.JG->EntLineN, 0);
}

// The memo explains the reading the shape box selects: at start-up from the stored state, and
// again each time the box is clicked; the other controls are left alone.
TEST_F(Form, MemoFollowsTheShapeBox) {
  fake.files[kDat] = kBom + "50\r\n50\r\n0\r\n0\r\n";
  form.FormShow();
  EXPECT_EQ(view.events, (std::vector<std::u16string>{u"uncheck", u"shape off", u"memo plain",
                                                      u"move 50,50", u"set LabelM="}));
  EXPECT_EQ(view.memo.size(), app::kMemoLines.size());
  EXPECT_EQ(view.memo.front(), u"※表範囲外の文字は");

  const std::size_t mark = view.events.size();
  view.shape_checked = true;  // the user ticks the box
  form.CheckBox2Click();
  view.shape_checked = false;  // and unticks it again
  form.CheckBox2Click();
  view.shape_checked = true;
  form.CheckBox2Click();
  EXPECT_EQ(Since(mark),
            (std::vector<std::u16string>{u"memo shape", u"memo plain", u"memo shape"}));
  EXPECT_EQ(view.memo.front(), app::kShapeMemoLines.front());
  EXPECT_FALSE(form.okFlag());
}

// Everything OK does, in order; the host's file is still untouched while the message is up.
// Unticked, the text is the plain recognition's to the byte; ticked, the table as drawn keeps
// its bottom row although no text lies in it (the counters read the same here: the line at
// 20.05 is the rule at 20 either way, and "Note" and the blank text are not placed).
TEST_F(Form, OkExportsShowsMessageThenWritesCommentAndSettings) {
  for (bool shape : {false, true})
    for (bool quote : {false, true}) {
      SCOPED_TRACE(std::string(shape ? "shape" : "text only") + (quote ? ", quoted" : ", plain"));
      fake.files = {{kExchange, kExampleCp932}};
      view.events.clear();
      form.FormShow();
      view.shape_checked = shape;
      view.quote_checked = quote;    // the user ticks the box
      view.position = {-1200, 300};  // and moves the window
      std::map<std::u16string, std::string> files_at_message;
      view.on_message = [&] { files_at_message = fake.files; };

      const std::size_t mark = view.events.size();
      form.Button1Click();
      EXPECT_TRUE(form.okFlag());
      form.FormClose();

      const std::u16string clipboard =
          (quote ? u"\"Item\"\t\"Qty\"\t\r\n\"Apple\"\t\"3pcs\"\t\r\n" : kExampleClipboard) +
          (shape ? u"\t\t\r\n" : u"");
      const std::u16string message(app::kCompletionMessage);
      const std::vector<std::u16string> expected = {
          u"close",
          u"set LabelM=線分データを取得中です",
          u"repaint LabelM",
          u"set LabelB1=◆水平線数：4",
          u"repaint LabelB1",
          u"set LabelB2=◆垂直線数：3",
          u"repaint LabelB2",
          u"set LabelM=線分データの並べ替え処理中です",
          u"repaint LabelM",
          u"set LabelM=文字データを取得中です",
          u"repaint LabelM",
          u"set LabelB3=◇文字数：7",
          u"repaint LabelB3",
          u"set LabelB3=◇文字数：5",
          u"repaint LabelB3",
          u"set LabelM=クリップボードデータを作成中です",
          u"repaint LabelM",
          u"clipboard " + clipboard,
          u"set LabelM=",
          u"repaint LabelM",
          u"message " + message,
      };
      EXPECT_EQ(Since(mark), expected);
      EXPECT_EQ(files_at_message,
                (std::map<std::u16string, std::string>{{kExchange, kExampleCp932}}));
      EXPECT_EQ(fake.files[kExchange], kCommentCp932);  // in the encoding it was read in
      EXPECT_EQ(fake.files[kDat], kBom + "-1200\r\n300\r\n" + (quote ? "1" : "0") + "\r\n" +
                                      (shape ? "1" : "0") + "\r\n");
      EXPECT_EQ(fake.files.size(), 2u);  // no temporary file left
      EXPECT_FALSE(form.JG);
    }
}

// With the shape box ticked the copy carries the table's HTML beside the text, both from the one
// table read; unticked, the text goes alone. The box's
// state is the settings file's fourth line.
TEST_F(Form, ShapeBoxDecidesWhetherTheHtmlGoesAlong) {
  for (bool shape : {true, false}) {
    for (bool quote : {false, true}) {
      SCOPED_TRACE(std::string(shape ? "shape" : "text only") + (quote ? ", quoted" : ""));
      fake.files = {{kExchange, kExampleCp932}};
      view.clipboard_html.clear();
      form.FormShow();
      view.shape_checked = shape;
      view.quote_checked = quote;
      view.position = {1, 2};
      form.Button1Click();
      form.FormClose();
      ASSERT_EQ(view.clipboard_html.size(), 1u);
      const std::string& html = view.clipboard_html[0];
      if (!shape) {
        EXPECT_EQ(html, "");
      } else {
        EXPECT_EQ(html.rfind("Version:0.9\r\n", 0), 0u);
        // "3" and "pcs" share a cell; "Note" lies outside the grid; the quote option makes
        // every cell a text, so no cell is a number either way here.
        EXPECT_NE(html.find(">Apple<"), std::string::npos);
        EXPECT_NE(html.find(">3pcs<"), std::string::npos);
        EXPECT_EQ(html.find("Note"), std::string::npos);
      }
      EXPECT_EQ(fake.files[kDat],
                kBom + "1\r\n2\r\n" + (quote ? "1" : "0") + "\r\n" + (shape ? "1" : "0") + "\r\n");
    }
  }
}

TEST_F(Form, OkOnUtf8FileAnswersInUtf8) {
  fake.files[kExchange] =
      kBom + "0 0 10 0\r\n0 5 10 5\r\n0 0 0 5\r\n10 0 10 5\r\nch 1 1 2 0 \"品名\r\n";
  form.FormShow();
  form.Button1Click();
  form.FormClose();
  EXPECT_EQ(view.events[view.events.size() - 4], u"clipboard 品名\t\r\n");
  EXPECT_EQ(fake.files[kExchange], kBom + "h#表計算ソフト等で[貼り付け]を行って下さい\r\n");
}

// Every try places the same HTML beside the text: after a try whose clipboard kept the HTML
// block and then failed on the text (the block is gone with it), after one that failed with the
// block still ours, and the first: the recognised table's document each time.
TEST_F(Form, RetryPlacesTheSameHtmlWhetherOrNotTheClipboardKeptIt) {
  fake.files = {{kExchange, kExampleCp932}};
  view.clipboard_html.clear();
  view.copy_results = {false, false, true};
  view.html_taken_on_failure = {true, false};
  view.retry_answers = {true, true};
  form.FormShow();
  view.shape_checked = true;
  form.Button1Click();
  form.FormClose();
  ASSERT_EQ(view.clipboard_html.size(), 3u);
  EXPECT_EQ(view.clipboard_html[0].rfind("Version:0.9\r\n", 0), 0u);
  EXPECT_NE(view.clipboard_html[0].find(">Apple<"), std::string::npos);
  EXPECT_EQ(view.clipboard_html[1], view.clipboard_html[0]);
  EXPECT_EQ(view.clipboard_html[2], view.clipboard_html[0]);
  EXPECT_TRUE(view.copy_results.empty() && view.html_taken_on_failure.empty());
}

// A clipboard that cannot be set: the user is asked whether to try again, each Retry copies the
// same table again, and Cancel ends without the completion message, the host being told the
// table was not copied. The settings are saved either way (OK was pressed).
TEST_F(Form, CopyThatFailsAsksToRetryAndCancelTellsTheHost) {
  const std::u16string table = u"品名\t\r\n";
  const std::u16string copy = u"clipboard " + table;
  const std::u16string ask = u"ask " + std::u16string(app::kClipboardBusyMessage);
  const std::u16string done = u"message " + std::u16string(app::kCompletionMessage);
  const std::string copied_answer = kBom + "h#表計算ソフト等で[貼り付け]を行って下さい\r\n";
  const std::string failed_answer = kBom + "h#クリップボードにコピーできませんでした\r\n";
  struct Case {
    const char* name;
    std::deque<bool> copies, answers;
    std::vector<std::u16string> events;  // from the first copy on
    std::string answer;
  };
  const Case cases[] = {
      {"fails, cancel",
       {false},
       {false},
       {copy, ask, u"set LabelM=", u"repaint LabelM"},
       failed_answer},
      {"fails, retry, copied",
       {false, true},
       {true},
       {copy, ask, copy, u"set LabelM=", u"repaint LabelM", done},
       copied_answer},
      {"fails twice, retry, cancel",
       {false, false},
       {true, false},
       {copy, ask, copy, ask, u"set LabelM=", u"repaint LabelM"},
       failed_answer},
      {"copied at once",
       {true},
       {},
       {copy, u"set LabelM=", u"repaint LabelM", done},
       copied_answer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.files = {{kExchange, kBom + "0 0 10 0\r\n0 5 10 5\r\n0 0 0 5\r\n10 0 10 5\r\n"
                                     "ch 1 1 2 0 \"品名\r\n"}};
    view.events.clear();
    view.copy_results = c.copies;
    view.retry_answers = c.answers;
    form.FormShow();
    form.Button1Click();
    form.FormClose();
    const auto first_copy = std::find(view.events.begin(), view.events.end(), copy);
    ASSERT_NE(first_copy, view.events.end());
    EXPECT_EQ(std::vector<std::u16string>(first_copy, view.events.end()), c.events);
    EXPECT_TRUE(view.copy_results.empty() && view.retry_answers.empty()) << "not all used";
    EXPECT_EQ(fake.files[kExchange], c.answer);
    EXPECT_EQ(fake.files[kDat], kBom + "50\r\n50\r\n0\r\n1\r\n");
  }
}

// No exchange file: the window still works, OK finds no table, copies nothing, and the
// comment is written back all the same.
TEST_F(Form, OkWithoutExchangeFileCopiesNothingButAnswers) {
  form.FormShow();
  form.Button1Click();
  form.FormClose();
  for (const std::u16string& e : view.events) EXPECT_NE(e.rfind(u"clipboard", 0), 0u) << "copied";
  EXPECT_NE(std::find(view.events.begin(), view.events.end(), u"set LabelB1=◆水平線数：0"),
            view.events.end());
  EXPECT_EQ(view.events.back(), u"message " + std::u16string(app::kCompletionMessage));
  EXPECT_EQ(fake.files[kExchange], kCommentCp932);
  EXPECT_EQ(fake.files[kDat], kBom + "50\r\n50\r\n0\r\n1\r\n");  // where the window stands
}

// Cancel, and closing by any other means even after the box was ticked and the window moved:
// no export, no message, and every file exactly as before.
TEST_F(Form, OtherClosesTouchNothing) {
  for (bool via_cancel : {true, false}) {
    SCOPED_TRACE(via_cancel ? "Cancel" : "title-bar close");
    fake.files = {{kExchange, kExampleCp932}, {kDat, kBom + "10\r\n20\r\n0\r\n"}};
    const auto before = fake.files;
    view.events.clear();
    form.FormShow();
    view.quote_checked = true;
    view.position = {300, 400};
    const std::size_t mark = view.events.size();
    if (via_cancel) form.Button2Click();
    form.FormClose();
    EXPECT_EQ(Since(mark),
              via_cancel ? std::vector<std::u16string>{u"close"} : std::vector<std::u16string>{});
    EXPECT_FALSE(form.okFlag());
    EXPECT_EQ(fake.files, before);
    EXPECT_EQ(fake.clipboard_copies, 0);
    EXPECT_FALSE(form.JG);
  }
}

// A front end may deliver the close event twice; the export must not run twice.
TEST_F(Form, SecondCloseDoesNothing) {
  fake.files[kExchange] = kExampleCp932;
  form.FormShow();
  form.Button1Click();
  form.FormClose();
  const auto files = fake.files;
  const std::size_t events = view.events.size();
  form.FormClose();
  EXPECT_EQ(view.events.size(), events);
  EXPECT_EQ(fake.files, files);
}

}  // namespace
