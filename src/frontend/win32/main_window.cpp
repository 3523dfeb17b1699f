#include "main_window.h"

#include <string_view>

#include "app/export/export_texts.h"
#include "panel.h"
#include "platform/platform.h"
#include "window_frame.h"

namespace tolvik_win {
namespace {

constexpr wchar_t kWindowClass[] = L"TolvikForm";

std::u16string Text(std::u16string_view s) { return std::u16string(s); }

// Memo1's content: every line ends with CR LF, as a memo's lines do.
std::u16string MemoText() {
  std::u16string text;
  for (std::u16string_view line : app::kMemoLines) {
    text += line;
    text += u"\r\n";
  }
  return text;
}

struct NativeClass {
  const wchar_t* name;
  DWORD style;
  DWORD ex_style;
  int id;
};

NativeClass NativeClassOf(const ControlLayout& def) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kLabel = kChild | SS_NOPREFIX;
  switch (def.kind) {
    case Kind::Panel:
      return {kPanelClass, kChild | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, 0};
    case Kind::Label:
      return {L"STATIC", kLabel | SS_LEFTNOWORDWRAP, 0, 0};
    case Kind::CenteredLabel:
      return {L"STATIC", kLabel | SS_CENTER, 0, 0};
    case Kind::Memo:
      // Read-only, no wrap, a vertical scroll bar, no Tab stop; Enter never inserts a line
      // (no ES_WANTRETURN, and the form takes Enter before the memo sees it).
      return {L"EDIT",
              kChild | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
              WS_EX_CLIENTEDGE, 0};
    case Kind::CheckBox:
      return {L"BUTTON", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0, kIdCheckBox};
    case Kind::ShapeBox:
      return {L"BUTTON", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0, kIdShapeBox};
    case Kind::DefaultButton:
      return {L"BUTTON", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON | BS_NOTIFY, 0, kIdOk};
    case Kind::Button:
      return {L"BUTTON", kChild | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, 0, kIdCancel};
  }
  return {L"STATIC", kLabel, 0, 0};
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance) : DialogForm(instance) {}

MainWindow::~MainWindow() {
  if (hint_font_) DeleteObject(hint_font_);
}

bool MainWindow::Create() {
  hint_font_ = MakeFont(L"ＭＳ ゴシック", SHIFTJIS_CHARSET);
  if (!hint_font_) return false;
  return CreateFrame(kWindowClass, Text(app::kAppTitle), kClientWidth, kClientHeight) &&
         CreateControls();
}

bool MainWindow::CreateControls() {
  for (const ControlLayout& def : kControls) {
    NativeClass native = NativeClassOf(def);
    HWND parent = def.kind == Kind::Panel ? hwnd() : Control(def.parent);
    HWND control = CreateWindowExW(native.ex_style, native.name, Wide(Text(def.text)), native.style,
                                   def.x, def.y, def.width, def.height, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(native.id)),
                                   instance(), nullptr);
    if (!control) return false;
    controls_[static_cast<int>(def.ctl)] = control;
    HFONT font = def.ctl == Ctl::Label4 ? hint_font_ : this->font();
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (def.kind == Kind::Label) FitLabelToText(control);
  }
  SetWindowTextW(Control(Ctl::Memo1), Wide(MemoText()));
  SetDialogControls(Control(Ctl::Button1), Control(Ctl::Button2), Control(Ctl::CheckBox1));
  return true;
}

int MainWindow::Run(int show_command) {
  RunLoop(show_command);
  return 0;
}

void MainWindow::OnButton(int id) {
  if (id == kIdOk) form_.Button1Click();
  if (id == kIdCancel) form_.Button2Click();
}

COLORREF MainWindow::TextColour(HWND control, bool& memo) {
  memo = control == Control(Ctl::Memo1);
  if (memo) return GetSysColor(COLOR_WINDOWTEXT);
  return control == Control(Ctl::Label4) ? kHintColor : GetSysColor(COLOR_WINDOWTEXT);
}

void MainWindow::FitLabelToText(HWND label) {
  int length = GetWindowTextLengthW(label);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(label, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  if (text.empty()) text = L" ";  // an empty label keeps the height of a line

  HDC dc = GetDC(label);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  RECT rc = {0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rc,
            DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  SetWindowPos(label, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND MainWindow::LabelWindow(app::Label label) const {
  switch (label) {
    case app::Label::LabelM:
      return Control(Ctl::LabelM);
    case app::Label::LabelB1:
      return Control(Ctl::LabelB1);
    case app::Label::LabelB2:
      return Control(Ctl::LabelB2);
    case app::Label::LabelB3:
      return Control(Ctl::LabelB3);
  }
  return nullptr;
}

void MainWindow::SetLabelText(app::Label label, const std::u16string& text) {
  HWND control = LabelWindow(label);
  SetWindowTextW(control, Wide(text));
  // The status line is docked across the panel; the counters size themselves to their text.
  if (label != app::Label::LabelM) FitLabelToText(control);
}

void MainWindow::RepaintLabel(app::Label label) {
  // The label and whatever of the panel a shrunken label uncovered, painted now: the export
  // runs inside the close handler, where no paint message would be handled.
  HWND control = LabelWindow(label);
  InvalidateRect(control, nullptr, TRUE);
  RedrawWindow(GetParent(control), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

bool MainWindow::IsQuoteChecked() {
  return SendMessageW(Control(Ctl::CheckBox1), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void MainWindow::SetQuoteChecked(bool checked) {
  SendMessageW(Control(Ctl::CheckBox1), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool MainWindow::IsShapeChecked() {
  return SendMessageW(Control(Ctl::CheckBox2), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void MainWindow::SetShapeChecked(bool checked) {
  SendMessageW(Control(Ctl::CheckBox2), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

app::WindowPos MainWindow::GetPosition() { return FormPosition(hwnd()); }

void MainWindow::MoveTo(app::WindowPos pos) { MoveForm(hwnd(), pos); }

void MainWindow::ShowMessage(const std::u16string& text) {
  MessageBoxW(hwnd(), Wide(text), Wide(Text(app::kAppTitle)), MB_OK);
}

bool MainWindow::AskRetry(const std::u16string& text) {
  return MessageBoxW(hwnd(), Wide(text), Wide(Text(app::kAppTitle)), MB_RETRYCANCEL) == IDRETRY;
}

bool MainWindow::CopyToClipboard(const std::u16string& text, const std::string& html) {
  // Windows has no other place for the table; a failure leaves the clipboard as it was.
  return platform::Current().CopyToClipboardWithHtml(text, html);
}

void MainWindow::Close() { PostClose(); }

}  // namespace tolvik_win
