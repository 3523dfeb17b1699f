#include "main_window.h"

#include <span>
#include <string_view>

#include "app/export/export_texts.h"
#include "main_controls.h"
#include "platform/platform.h"

namespace tolvik_win {

using namespace main_form;

namespace {

constexpr unsigned kHintColor = 0x00FF0000;  // RGB(0, 0, 255) as a COLORREF

// Memo1's content: every line ends with CR LF, as a memo's lines do.
std::u16string MemoText(std::span<const std::u16string_view> lines) {
  std::u16string text;
  for (std::u16string_view line : lines) {
    text += line;
    text += u"\r\n";
  }
  return text;
}

Ctl LabelControl(app::Label label) {
  switch (label) {
    case app::Label::LabelM:
      return LabelM;
    case app::Label::LabelB1:
      return LabelB1;
    case app::Label::LabelB2:
      return LabelB2;
    case app::Label::LabelB3:
      return LabelB3;
  }
  return LabelM;
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance) : ToolWindow(instance, kDesign) {}

void MainWindow::OnCreated() { SetText(Memo1, MemoText(app::kMemoLines)); }

void MainWindow::OnButton(int id) {
  if (id == kIdOk) form_.Button1Click();
  if (id == kIdCancel) form_.Button2Click();
  if (id == kIdShapeBox) form_.CheckBox2Click();
}

void MainWindow::SetMemo(std::span<const std::u16string_view> lines) {
  SetText(Memo1, MemoText(lines));
}

COLORREF MainWindow::TextColour(int ctl) {
  return ctl == Label4 ? kHintColor : GetSysColor(COLOR_WINDOWTEXT);
}

void MainWindow::SetLabelText(app::Label label, const std::u16string& text) {
  // The status line is docked across the panel; the counters size themselves to their text.
  SetText(LabelControl(label), text);
}

void MainWindow::RepaintLabel(app::Label label) {
  // The label and whatever of the panel a shrunken label uncovered, painted now: the export
  // runs inside the close handler, where no paint message would be handled.
  HWND control = Control(LabelControl(label));
  InvalidateRect(control, nullptr, TRUE);
  RedrawWindow(GetParent(control), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

bool MainWindow::Checked(int ctl) const {
  return SendMessageW(Control(ctl), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void MainWindow::SetChecked(int ctl, bool checked) {
  SendMessageW(Control(ctl), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool MainWindow::IsQuoteChecked() { return Checked(CheckBox1); }

void MainWindow::SetQuoteChecked(bool checked) { SetChecked(CheckBox1, checked); }

bool MainWindow::IsShapeChecked() { return Checked(CheckBox2); }

void MainWindow::SetShapeChecked(bool checked) { SetChecked(CheckBox2, checked); }

void MainWindow::ShowMessage(const std::u16string& text) { ShowBox(text, MB_OK); }

bool MainWindow::AskRetry(const std::u16string& text) {
  return ShowBox(text, MB_RETRYCANCEL) == IDRETRY;
}

bool MainWindow::CopyToClipboard(const std::u16string& text, platform::ClipboardBlock& html) {
  // Windows has no other place for the table; a failure leaves the clipboard as it was.
  return platform::Current().CopyToClipboardWithHtml(text, html);
}

}  // namespace tolvik_win
