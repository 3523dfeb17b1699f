#include "frontend/console/console_view.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "app/export/export_texts.h"
#include "frontend/console/console_text.h"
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
                         CommandSource& input, std::u16string html_file)
    : err_(err),
      redraw_in_place_(redraw_in_place),
      stdout_on_screen_(stdout_on_screen),
      color_(redraw_in_place),
      input_(input),
      html_file_(std::move(html_file)) {
  labels_[Index(app::Label::LabelM)] = u"LabelM";
  labels_[Index(app::Label::LabelB1)] = app::kLabelB1Initial;
  labels_[Index(app::Label::LabelB2)] = app::kLabelB2Initial;
  labels_[Index(app::Label::LabelB3)] = app::kLabelB3Initial;
}

void ConsoleView::Line(std::u16string_view text, const char* style) {
  const std::string bytes = textcodec::EncodeUtf8(text);
  if (style && color_) {
    err_ << style << bytes << kReset << '\n';
  } else {
    err_ << bytes << '\n';
  }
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
  const std::u16string caption(app::kAppTitle);
  Line(u"┌─ " + caption + u" ─────────────────────────────", kBold);
  Line(u"│ " + std::u16string(app::kLabel1));
  Line(u"│ " + std::u16string(app::kLabel2));
  Line(u"│ " + std::u16string(app::kLabel3));
  Line(u"│");
  for (std::u16string_view memo : app::kMemoLines) Line(u"│     ┆ " + std::u16string(memo));
  Line(u"│");
  Line(u"│ " + std::u16string(app::kLabel4), kBlue);
  DrawLowerPart();
  drawn_ = true;
}

void ConsoleView::DrawLowerPart() {
  Line(LabelLine(app::Label::LabelB1));
  Line(LabelLine(app::Label::LabelB2));
  Line(LabelLine(app::Label::LabelB3));
  Line(CheckBoxLine());
  Line(ShapeBoxLine());
  Line(LabelLine(app::Label::LabelM));
  Line(u"├─────────────────────────────────────────");
  Line(u"│ [ " + Caption(app::kButtonOk) + u" ]  [ " + Caption(app::kButtonCancel) + u" ]", kBold);
  Line(u"└─ " + Ascii(input_.Hint()));
  err_.flush();
}

void ConsoleView::Refresh(const std::u16string& changed_line) {
  if (!drawn_) return;  // start-up: the first drawing shows it
  if (redraw_in_place_) {
    err_ << "\x1b[" << kLowerPartLines << "A\r\x1b[J";
    DrawLowerPart();
  } else {
    Line(changed_line);
    err_.flush();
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

void ConsoleView::ToggleQuote() { SetQuoteChecked(!quote_); }

void ConsoleView::SetShapeChecked(bool checked) {
  shape_ = checked;
  Refresh(ShapeBoxLine());
}

void ConsoleView::ToggleShape() { SetShapeChecked(!shape_); }

void ConsoleView::Box(const std::u16string& text, std::u16string_view buttons) {
  Line(u"");
  Line(u"  ┌─ " + std::u16string(app::kAppTitle) + u" ─────", kBold);
  Line(u"  │ " + text);
  Line(u"  └─ " + std::u16string(buttons), kBold);
  err_.flush();
  // What follows is below the window now; nothing may be redrawn over it.
  redraw_in_place_ = false;
}

void ConsoleView::Note(std::u16string_view text) {
  redraw_in_place_ = false;
  Line(text);
  err_.flush();
}

void ConsoleView::ShowMessage(const std::u16string& text) {
  Box(text, u"[ OK ]");
  input_.WaitForDismiss();
}

bool ConsoleView::AskRetry(const std::u16string& text) {
  Box(text, u"[ 再試行 (y) ]  [ キャンセル (n) ]");
  for (;;) {
    switch (input_.Next()) {
      case Command::Ok:
        return true;
      case Command::Cancel:
      case Command::End:
        return false;
      case Command::Toggle:
      case Command::ToggleShape:
        break;  // the box has no check box
    }
  }
}

bool ConsoleView::CopyToClipboard(const std::u16string& text, const std::string& html) {
  // The bytes a Windows clipboard would hold as "HTML Format", for a spreadsheet or a test.
  if (!html.empty() && !html_file_.empty() && !platform::Current().WriteNewFile(html_file_, html)) {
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
