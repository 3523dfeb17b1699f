#include "main_window.h"

#include <string_view>

#include "app/window_texts.h"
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
    case Kind::DefaultButton:
      return {L"BUTTON", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON | BS_NOTIFY, 0, kIdOk};
    case Kind::Button:
      return {L"BUTTON", kChild | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, 0, kIdCancel};
  }
  return {L"STATIC", kLabel, 0, 0};
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance) : instance_(instance) {}

MainWindow::~MainWindow() {
  if (hwnd_) DestroyWindow(hwnd_);
  if (font_) DeleteObject(font_);
  if (hint_font_) DeleteObject(hint_font_);
  if (form_brush_) DeleteObject(form_brush_);
  if (memo_brush_) DeleteObject(memo_brush_);
}

bool MainWindow::Create() {
  form_brush_ = CreateSolidBrush(kFormColor);
  memo_brush_ = CreateSolidBrush(kMemoColor);
  font_ = MakeFont(L"Tahoma", DEFAULT_CHARSET);
  hint_font_ = MakeFont(L"ＭＳ ゴシック", SHIFTJIS_CHARSET);
  if (!form_brush_ || !memo_brush_ || !font_ || !hint_font_) return false;
  if (!RegisterPanelClass(instance_, form_brush_)) return false;

  if (!RegisterFormClass(instance_, kWindowClass, WindowProc, form_brush_)) return false;

  // An exact 493 x 229 client area; the designed position is (0, 0) and start-up moves the
  // window to the stored one.
  hwnd_ =
      CreateForm(instance_, kWindowClass, Text(app::kAppTitle), kClientWidth, kClientHeight, this);
  return hwnd_ && CreateControls();
}

bool MainWindow::CreateControls() {
  for (const ControlLayout& def : kControls) {
    NativeClass native = NativeClassOf(def);
    HWND parent = def.kind == Kind::Panel ? hwnd_ : Control(def.parent);
    HWND control = CreateWindowExW(native.ex_style, native.name, Wide(Text(def.text)), native.style,
                                   def.x, def.y, def.width, def.height, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(native.id)),
                                   instance_, nullptr);
    if (!control) return false;
    controls_[static_cast<int>(def.ctl)] = control;
    HFONT font = def.ctl == Ctl::Label4 ? hint_font_ : font_;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (def.kind == Kind::Label) FitLabelToText(control);
  }
  SetWindowTextW(Control(Ctl::Memo1), Wide(MemoText()));
  last_focus_ = Control(Ctl::CheckBox1);
  return true;
}

int MainWindow::Run(int show_command) {
  form_.FormShow();
  ShowWindow(hwnd_, show_command);
  UpdateWindow(hwnd_);
  SetFocus(last_focus_);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (TranslateDialogKey(msg)) continue;
    if (hwnd_ && IsDialogMessageW(hwnd_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

bool MainWindow::TranslateDialogKey(const MSG& msg) {
  return TranslateFormKey(hwnd_, Control(Ctl::Button2), msg);
}

LRESULT CALLBACK MainWindow::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lp);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
  if (!self->hwnd_) self->hwnd_ = hwnd;
  return self->Handle(msg, wp, lp);
}

LRESULT MainWindow::Handle(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      OnCommand(LOWORD(wp), HIWORD(wp));
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return OnControlColor(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp));
    case DM_GETDEFID:
      return MAKELRESULT(kIdOk, DC_HASDEFID);
    case WM_NEXTDLGCTL:
      MoveFocus(wp, lp);
      return 0;
    case WM_ACTIVATE:
      // Like a dialog box: the control that had the focus gets it back.
      if (LOWORD(wp) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus)) last_focus_ = focus;
      } else if (!HIWORD(wp) && last_focus_) {
        SetFocus(last_focus_);
      }
      return 0;
    case WM_SETFOCUS:
      if (last_focus_) SetFocus(last_focus_);
      return 0;
    case WM_CLOSE:
      // Every way of closing ends here; the behaviour runs once, while the window is visible.
      if (closing_) return 0;
      closing_ = true;
      form_.FormClose();
      DestroyWindow(hwnd_);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      return 0;
    default:
      return DefWindowProcW(hwnd_, msg, wp, lp);
  }
}

void MainWindow::MoveFocus(WPARAM wp, LPARAM lp) {
  // As a dialog box does: LOWORD(lp) set names the control in wp; otherwise wp chooses the
  // previous (non-zero) or the next tab stop after the focused control.
  HWND target = nullptr;
  if (LOWORD(lp)) {
    target = reinterpret_cast<HWND>(wp);
  } else {
    HWND focus = GetFocus();
    if (!focus || !IsChild(hwnd_, focus)) focus = nullptr;
    target = GetNextDlgTabItem(hwnd_, focus, wp != 0);
  }
  if (target && IsChild(hwnd_, target)) SetFocus(target);
}

void MainWindow::OnCommand(int id, int code) {
  if (closing_) return;
  HWND ok = Control(Ctl::Button1);
  HWND cancel = Control(Ctl::Button2);
  if (id == kIdCancel && (code == BN_SETFOCUS || code == BN_KILLFOCUS)) {
    // The focused push button is the one Enter presses: show it as the default meanwhile.
    bool cancel_focused = code == BN_SETFOCUS;
    SendMessageW(cancel, BM_SETSTYLE, cancel_focused ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    SendMessageW(ok, BM_SETSTYLE, cancel_focused ? BS_PUSHBUTTON : BS_DEFPUSHBUTTON, TRUE);
    return;
  }
  if (code != BN_CLICKED) return;
  if (id == kIdOk) form_.Button1Click();
  if (id == kIdCancel) form_.Button2Click();
}

LRESULT MainWindow::OnControlColor(HDC dc, HWND control) {
  if (control == Control(Ctl::Memo1)) {
    // A read-only edit asks for the static colours.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, kMemoColor);
    return reinterpret_cast<LRESULT>(memo_brush_);
  }
  SetTextColor(dc, control == Control(Ctl::Label4) ? kHintColor : GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, kFormColor);
  return reinterpret_cast<LRESULT>(form_brush_);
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

app::WindowPos MainWindow::GetPosition() { return FormPosition(hwnd_); }

void MainWindow::MoveTo(app::WindowPos pos) { MoveForm(hwnd_, pos); }

void MainWindow::ShowMessage(const std::u16string& text) {
  MessageBoxW(hwnd_, Wide(text), Wide(Text(app::kAppTitle)), MB_OK);
}

bool MainWindow::AskRetry(const std::u16string& text) {
  return MessageBoxW(hwnd_, Wide(text), Wide(Text(app::kAppTitle)), MB_RETRYCANCEL) == IDRETRY;
}

bool MainWindow::CopyToClipboard(const std::u16string& text) {
  // Windows has no other place for the text; a failure leaves the clipboard as it was.
  return platform::Current().CopyToClipboard(text);
}

void MainWindow::Close() { PostMessageW(hwnd_, WM_CLOSE, 0, 0); }

}  // namespace tolvik_win
