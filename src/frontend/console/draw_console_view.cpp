/*
 * Keeps the draw window's state in members and prints it as text: the whole window in DrawWindow,
 * then one appended line for each choice the user changes. ShowTable, ShowProblem and the plain
 * setters only store, so they must run before DrawWindow to be seen in it; ShowError prints at
 * once. User commands enter through Apply, which updates options_, and GetOptions hands the result
 * back.
 */
#include "frontend/console/draw_console_view.h"

#include "app/draw/draw_form.h"
#include "app/draw/draw_settings.h"
#include "app/draw/draw_texts.h"
#include "app/window_common.h"
#include "myfunc/myfunc.h"
#include "myfunc/text_codec.h"

namespace console {

DrawConsoleView::DrawConsoleView(std::ostream& err, bool color, std::string hint)
    : ConsoleWindow(err, color), hint_(std::move(hint)) {}

std::u16string DrawConsoleView::TextTypeLine() const {
  const auto k = static_cast<std::size_t>(options_.text_type);
  // Until SetTextTypeChoices has run, or for a type without a label, "?" stands in; a negative
  // type turns into a huge index and ends there too.
  const std::u16string label = k < text_types_.size() ? text_types_[k] : u"?";
  return u"│ " + std::u16string(app::kDrawTextTypeCaption) + u"：[" + IntToTxt(options_.text_type) +
         u"] " + label;
}

std::u16string DrawConsoleView::RowFactorLine() const {
  return u"│ " + std::u16string(app::kDrawRowFactorCaption) + u"：" + DblToTxt(options_.row_factor);
}

std::u16string DrawConsoleView::AlignmentLine() const {
  const auto k = static_cast<std::size_t>(options_.alignment);
  // The index is not checked here, so options_.alignment must be a value that has a label.
  return u"│ " + std::u16string(app::kDrawAlignmentCaption) + u"：" +
         std::u16string(app::kDrawAlignmentLabels[k]) + u" (" +
         app::AlignmentWord(options_.alignment) + u")";
}

void DrawConsoleView::DrawWindow() {
  screen_.TitleLine(app::kDrawAppTitle);
  screen_.Line(u"│ " + std::u16string(app::kDrawLabel1));
  screen_.Line(u"│ " + std::u16string(app::kDrawLabel2));
  screen_.Line(u"│");
  // A problem hides the table, its preview and the notices, though they stay stored.
  if (problem_.empty()) {
    screen_.Line(u"│ " + size_line_);
    screen_.Line(u"│ " + std::u16string(app::kDrawPreviewCaption));
    for (const std::u16string& row : preview_) screen_.Line(u"│     ┆ " + row);
    for (const std::u16string& notice : notices_) screen_.Line(u"│ " + notice, kRed);
  } else {
    screen_.Line(u"│ " + problem_, kRed);
  }
  screen_.Line(u"│");
  screen_.Line(TextTypeLine());
  screen_.Line(RowFactorLine());
  screen_.Line(AlignmentLine());
  screen_.ButtonRows(ok_enabled_);
  screen_.HintLine(hint_);
  screen_.Flush();
  drawn_ = true;
}

void DrawConsoleView::Changed(const std::u16string& line) {
  if (!drawn_) return;
  screen_.Line(line);
  screen_.Flush();
}

void DrawConsoleView::Apply(const DrawCommand& c) {
  switch (c.kind) {
    case DrawCommand::kTextType:
      // -1 asks for the type after the current one, so a step ignores c.text_type.
      ChooseTextType(c.step ? -1 : c.text_type);
      break;
    case DrawCommand::kRowFactor:
      ChangeRowFactor(c.row_factor, c.step);
      break;
    case DrawCommand::kAlignment:
      ChooseAlignment(c.alignment, c.step);
      break;
  }
}

void DrawConsoleView::ChooseTextType(int type) {
  // Types run from 0 to 10: after 10 comes (10 + 1) % 11 = 0.
  if (type < 0) type = (options_.text_type + 1) % 11;
  options_.text_type = type;
  Changed(TextTypeLine());
}

void DrawConsoleView::ChangeRowFactor(double factor, bool step) {
  // With `step`, `factor` is a difference: 1.0 and -0.1 give 0.9. Only the row factor is taken
  // back from Sanitized, so the other options stay as they are.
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
  // Without this an earlier problem would still hide the new table.
  problem_.clear();
}

void DrawConsoleView::ShowProblem(const std::u16string& message) { problem_ = message; }

void DrawConsoleView::ShowError(const std::u16string& message) {
  screen_.Line(u"✖ " + std::u16string(app::kDrawAppTitle) + u"：" + message, kRed);
  screen_.Flush();
}

}  // namespace console
