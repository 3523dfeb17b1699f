#include "frontend/console/console_view.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "app/export/export_texts.h"
#include "myfunc/text_codec.h"
#include "platform/platform.h"

namespace console {
namespace {

constexpr int kLowerPartLines = 9;

std::size_t Index(app::Label label) { return static_cast<std::size_t>(label); }

// Writes `text` as UTF-8 a slice at a time, so the whole text is never held a second time in
// another encoding; every fresh page costs the process a fault.
bool WriteAsUtf8(std::u16string_view text, std::FILE* to) {
  constexpr std::size_t kSliceUnits = 16 * 1024;
  while (!text.empty()) {
    std::size_t n = std::min(kSliceUnits, text.size());
    // A surrogate pair is one character: it stays in one slice.
    if (n < text.size() && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;
    const std::string bytes = textcodec::EncodeUtf8(text.substr(0, n));
    if (std::fwrite(bytes.data(), 1, bytes.size(), to) != bytes.size()) return false;
    text.remove_prefix(n);
  }
  return true;
}

}  // namespace

ConsoleView::ConsoleView(std::ostream& err, bool redraw_in_place, bool stdout_on_screen,
                         Input& input, std::u16string html_file)
    : ConsoleWindow(err, redraw_in_place),
      redraw_in_place_(redraw_in_place),
      stdout_on_screen_(stdout_on_screen),
      input_(input),
      hint_(ExportHint(input)),
      html_file_(std::move(html_file)) {
  labels_[Index(app::Label::LabelM)] = u"LabelM";
  labels_[Index(app::Label::LabelB1)] = app::kLabelB1Initial;
  labels_[Index(app::Label::LabelB2)] = app::kLabelB2Initial;
  labels_[Index(app::Label::LabelB3)] = app::kLabelB3Initial;
}

std::u16string ConsoleView::LabelLine(app::Label label) const {
  return (label == app::Label::LabelM ? u"│ " : u"│   ") + labels_[Index(label)];
}

std::u16string ConsoleView::CheckBoxLine() const {
  return std::u16string(quote_ ? u"│ [x] " : u"│ [ ] ") + std::u16string(app::kQuoteCheckBox);
}

std::u16string ConsoleView::ShapeBoxLine() const {
  return std::u16string(shape_ ? u"│ [x] " : u"│ [ ] ") + std::u16string(app::kShapeCheckBox);
}

void ConsoleView::DrawWindow() {
  screen_.TitleLine(app::kAppTitle);
  screen_.Line(u"│ " + std::u16string(app::kLabel1));
  screen_.Line(u"│ " + std::u16string(app::kLabel2));
  screen_.Line(u"│ " + std::u16string(app::kLabel3));
  screen_.Line(u"│");
  DrawMemo();
  screen_.Line(u"│");
  screen_.Line(u"│ " + std::u16string(app::kLabel4), kBlue);
  DrawLowerPart();
  drawn_ = true;
}

void ConsoleView::DrawMemo() {
  for (std::u16string_view memo : memo_) screen_.Line(u"│     ┆ " + std::u16string(memo));
}

void ConsoleView::SetMemo(std::span<const std::u16string_view> lines) {
  const int drawn_lines = WindowLines();
  memo_.assign(lines.begin(), lines.end());
  if (!drawn_) return;  // start-up: the first drawing shows it
  if (redraw_in_place_) {
    screen_.Rewind(drawn_lines);
    DrawWindow();
  } else {
    screen_.Line(u"│");
    DrawMemo();
    screen_.Flush();
  }
}

int ConsoleView::WindowLines() const {
  // Title, three labels and a gap, the memo, a gap and the hint, then the lower part.
  return 5 + static_cast<int>(memo_.size()) + 2 + kLowerPartLines;
}

void ConsoleView::DrawLowerPart() {
  screen_.Line(LabelLine(app::Label::LabelB1));
  screen_.Line(LabelLine(app::Label::LabelB2));
  screen_.Line(LabelLine(app::Label::LabelB3));
  screen_.Line(CheckBoxLine());
  screen_.Line(ShapeBoxLine());
  screen_.Line(LabelLine(app::Label::LabelM));
  screen_.ButtonRows(true);
  screen_.HintLine(hint_);
  screen_.Flush();
}

void ConsoleView::Refresh(const std::u16string& changed_line) {
  if (!drawn_) return;  // start-up: the first drawing shows it
  if (redraw_in_place_) {
    screen_.Rewind(kLowerPartLines);
    DrawLowerPart();
  } else {
    screen_.Line(changed_line);
    screen_.Flush();
  }
}

void ConsoleView::SetLabelText(app::Label label, const std::u16string& text) {
  labels_[Index(label)] = text;
}

void ConsoleView::RepaintLabel(app::Label label) { Refresh(LabelLine(label)); }

void ConsoleView::SetQuoteChecked(bool checked) {
  quote_ = checked;
  Refresh(CheckBoxLine());
}

void ConsoleView::Apply(ExportCommand c) {
  if (c == ExportCommand::ToggleQuote) ToggleQuote();
  if (c == ExportCommand::ToggleShape) ToggleShape();
}

void ConsoleView::ToggleQuote() { SetQuoteChecked(!quote_); }

void ConsoleView::SetShapeChecked(bool checked) {
  shape_ = checked;
  Refresh(ShapeBoxLine());
}

void ConsoleView::ToggleShape() { SetShapeChecked(!shape_); }

void ConsoleView::Box(const std::u16string& text, std::u16string_view buttons) {
  screen_.Line(u"");
  screen_.Line(u"  ┌─ " + std::u16string(app::kAppTitle) + u" ─────", kBold);
  screen_.Line(u"  │ " + text);
  screen_.Line(u"  └─ " + std::u16string(buttons), kBold);
  screen_.Flush();
  // What follows is below the window now; nothing may be redrawn over it.
  redraw_in_place_ = false;
}

void ConsoleView::Note(std::u16string_view text) {
  redraw_in_place_ = false;
  screen_.Line(text);
  screen_.Flush();
}

void ConsoleView::ShowMessage(const std::u16string& text) {
  Box(text, u"[ OK ]");
  input_.WaitForDismiss();
}

bool ConsoleView::AskRetry(const std::u16string& text) {
  Box(text, u"[ 再試行 (y) ]  [ キャンセル (n) ]");
  for (;;) {
    switch (input_.Next().kind) {
      case Event::kOk:
        return true;
      case Event::kCancel:
      case Event::kEnd:
        return false;
      case Event::kKey:
      case Event::kLine:
        break;  // the box has no check box
    }
  }
}

bool ConsoleView::CopyToClipboard(const std::u16string& text, platform::ClipboardBlock& html) {
  // The bytes a Windows clipboard would hold as "HTML Format", for a spreadsheet or a test.
  if (!html.empty() && !html_file_.empty() &&
      !platform::Current().WriteNewFile(html_file_, std::string(html.bytes()))) {
    Note(u"（HTMLのファイルに書き込めませんでした）");
  }
  if (platform::Current().CopyToClipboardWithHtml(text, html)) {
    Note(u"（クリップボードにコピーしました）");
    return true;
  }
  // No desktop clipboard: standard output is the clipboard, so the text is never lost.
  std::clearerr(stdout);
  const bool written = WriteAsUtf8(text, stdout) && std::fflush(stdout) == 0;
  // The text now stands below the window on the screen; redrawing would overwrite it.
  if (stdout_on_screen_) redraw_in_place_ = false;
  Note(written ? u"（クリップボードが使えないため、標準出力に書き出しました）"
               : u"（クリップボードにも標準出力にも書き出せませんでした）");
  return written;
}

}  // namespace console
