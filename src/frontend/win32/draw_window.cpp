/*
 * Connects the drawing tool's form object to native controls: clicks go to form_, and its view
 * calls come back as texts, list entries and selections on the controls. The options are read from
 * the controls whenever they are asked for; the only state kept here is problem_, which ShowTable
 * and ShowProblem set and TextColour reads. The lists must be filled before SetOptions can select
 * an entry in them.
 */
#include "draw_window.h"

#include <string_view>

#include "app/draw/draw_settings.h"
#include "app/draw/draw_texts.h"
#include "draw_controls.h"
#include "myfunc/myfunc.h"

namespace tolvik_win {

using namespace draw_form;

namespace {

constexpr unsigned kProblemColor = 0x000000C0;  // dark red

// The buffer has one extra unit because GetWindowTextW writes a terminating null; for "1.5" it
// holds 4 units and is cut back to 3.
std::u16string WindowText(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

DrawWindow::DrawWindow(HINSTANCE instance) : ToolWindow(instance, kDesign) {}

void DrawWindow::OnCreated() {
  // Entries go in label order, and GetOptions and SetOptions use the list index as the
  // app::Alignment value, so the two orders must match.
  for (std::u16string_view label : app::kDrawAlignmentLabels) {
    SendMessageW(Control(kAlign), CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(Wide(std::u16string(label))));
  }
}

void DrawWindow::OnButton(int id) {
  if (id == kIdOk) form_.OkClick();
  if (id == kIdCancel) form_.CancelClick();
}

COLORREF DrawWindow::TextColour(int ctl) {
  // The size line doubles as the place for the problem message, so its colour depends on problem_;
  // the notice lines are always red.
  const bool red = (ctl == kSize && problem_) || ctl == kNotice1 || ctl == kNotice2;
  return red ? kProblemColor : GetSysColor(COLOR_WINDOWTEXT);
}

bool DrawWindow::ListOpen() const {
  return SendMessageW(Control(kType), CB_GETDROPPEDSTATE, 0, 0) ||
         SendMessageW(Control(kAlign), CB_GETDROPPEDSTATE, 0, 0);
}

void DrawWindow::SetTextTypeChoices(const std::vector<std::u16string>& labels) {
  SendMessageW(Control(kType), CB_RESETCONTENT, 0, 0);
  for (const std::u16string& label : labels) {
    SendMessageW(Control(kType), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(label)));
  }
}

void DrawWindow::ShowTable(const std::u16string& size_line,
                           const std::vector<std::u16string>& preview) {
  problem_ = false;
  SetText(kSize, size_line);
  std::u16string text;
  for (const std::u16string& row : preview) text += row + u"\r\n";
  SetText(kPreview, text);
}

void DrawWindow::ShowProblem(const std::u16string& message) {
  // Set before SetText so that the repaint it causes already gets the red colour.
  problem_ = true;
  SetText(kSize, message);
  SetText(kPreview, u"");
}

void DrawWindow::ShowNotices(const std::vector<std::u16string>& notices) {
  SetText(kNotice1, notices.size() > 0 ? notices[0] : u"");
  SetText(kNotice2, notices.size() > 1 ? notices[1] : u"");
}

void DrawWindow::ShowError(const std::u16string& message) {
  ShowBox(message, MB_OK | MB_ICONERROR);
}

void DrawWindow::SetOkEnabled(bool enabled) {
  EnableWindow(Control(kOk), enabled ? TRUE : FALSE);
  // The focus starts on the text type; Enter presses OK from there when it can.
}

app::DrawOptions DrawWindow::GetOptions() {
  app::DrawOptions o;
  o.text_type = static_cast<int>(SendMessageW(Control(kType), CB_GETCURSEL, 0, 0));
  o.row_factor = app::ParseRowFactor(WindowText(Control(kFactor)));
  // CB_GETCURSEL gives -1 when nothing is selected, which falls back to kAuto here; text_type
  // above passes the -1 on.
  const auto align = SendMessageW(Control(kAlign), CB_GETCURSEL, 0, 0);
  o.alignment =
      align >= 0 && align <= 3 ? static_cast<app::Alignment>(align) : app::Alignment::kAuto;
  return o;
}

void DrawWindow::SetOptions(const app::DrawOptions& o) {
  SendMessageW(Control(kType), CB_SETCURSEL, static_cast<WPARAM>(o.text_type), 0);
  SetText(kFactor, DblToTxt(o.row_factor));
  SendMessageW(Control(kAlign), CB_SETCURSEL, static_cast<WPARAM>(o.alignment), 0);
}

}  // namespace tolvik_win
