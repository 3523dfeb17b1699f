#include "frontend/console/draw_console_view.h"

#include "app/draw/draw_form.h"
#include "app/draw/draw_settings.h"
#include "app/draw/draw_texts.h"
#include "app/window_common.h"
#include "frontend/console/console_text.h"
#include "myfunc/myfunc.h"
#include "myfunc/text_codec.h"

namespace console {

DrawConsoleView::DrawConsoleView(std::ostream& err, bool color, const char* hint)
    : err_(err), color_(color), hint_(hint) {}

void DrawConsoleView::Line(std::u16string_view text, const char* style) {
  const std::string bytes = textcodec::EncodeUtf8(text);
  if (style && color_) {
    err_ << style << bytes << kReset << '\n';
  } else {
    err_ << bytes << '\n';
  }
}

std::u16string DrawConsoleView::TextTypeLine() const {
  const auto k = static_cast<std::size_t>(options_.text_type);
  const std::u16string label = k < text_types_.size() ? text_types_[k] : u"?";
  return u"│ " + std::u16string(app::kDrawTextTypeCaption) + u"：[" + IntToTxt(options_.text_type) +
         u"] " + label;
}

std::u16string DrawConsoleView::RowFactorLine() const {
  return u"│ " + std::u16string(app::kDrawRowFactorCaption) + u"：" + DblToTxt(options_.row_factor);
}

std::u16string DrawConsoleView::AlignmentLine() const {
  const auto k = static_cast<std::size_t>(options_.alignment);
  return u"│ " + std::u16string(app::kDrawAlignmentCaption) + u"：" +
         std::u16string(app::kDrawAlignmentLabels[k]) + u" (" +
         app::AlignmentWord(options_.alignment) + u")";
}

void DrawConsoleView::DrawWindow() {
  Line(u"┌─ " + std::u16string(app::kDrawAppTitle) + u" ─────────────────────────────", kBold);
  Line(u"│ " + std::u16string(app::kDrawLabel1));
  Line(u"│ " + std::u16string(app::kDrawLabel2));
  Line(u"│");
  if (problem_.empty()) {
    Line(u"│ " + size_line_);
    Line(u"│ " + std::u16string(app::kDrawPreviewCaption));
    for (const std::u16string& row : preview_) Line(u"│     ┆ " + row);
    for (const std::u16string& notice : notices_) Line(u"│ " + notice, kRed);
  } else {
    Line(u"│ " + problem_, kRed);
  }
  Line(u"│");
  Line(TextTypeLine());
  Line(RowFactorLine());
  Line(AlignmentLine());
  Line(u"├─────────────────────────────────────────");
  const std::u16string ok = Caption(app::kButtonOk);
  Line(u"│ " + (ok_enabled_ ? u"[ " + ok + u" ]" : u"( " + ok + u" : 無効 )") + u"  [ " +
           Caption(app::kButtonCancel) + u" ]",
       kBold);
  Line(u"└─ " + Ascii(hint_));
  err_.flush();
  drawn_ = true;
}

void DrawConsoleView::Changed(const std::u16string& line) {
  if (!drawn_) return;
  Line(line);
  err_.flush();
}

void DrawConsoleView::ChooseTextType(int type) {
  if (type < 0) type = (options_.text_type + 1) % 11;
  options_.text_type = type;
  Changed(TextTypeLine());
}

void DrawConsoleView::ChangeRowFactor(double factor, bool step) {
  options_.row_factor = step ? options_.row_factor + factor : factor;
  options_.row_factor = app::Sanitized(options_).row_factor;
  Changed(RowFactorLine());
}

void DrawConsoleView::ChooseAlignment(app::Alignment a, bool step) {
  if (step) a = static_cast<app::Alignment>((static_cast<int>(options_.alignment) + 1) % 4);
  options_.alignment = a;
  Changed(AlignmentLine());
}

void DrawConsoleView::SetTextTypeChoices(const std::vector<std::u16string>& labels) {
  text_types_ = labels;
}

void DrawConsoleView::ShowTable(const std::u16string& size_line,
                                const std::vector<std::u16string>& preview) {
  size_line_ = size_line;
  preview_ = preview;
  problem_.clear();
}

void DrawConsoleView::ShowProblem(const std::u16string& message) { problem_ = message; }

void DrawConsoleView::ShowError(const std::u16string& message) {
  Line(u"✖ " + std::u16string(app::kDrawAppTitle) + u"：" + message, kRed);
  err_.flush();
}

}  // namespace console
