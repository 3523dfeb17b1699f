#include "dialog_form.h"

#include "panel.h"
#include "window_frame.h"

namespace tolvik_win {

DialogForm::~DialogForm() {
  if (hwnd_) DestroyWindow(hwnd_);
  if (font_) DeleteObject(font_);
  if (form_brush_) DeleteObject(form_brush_);
  if (memo_brush_) DeleteObject(memo_brush_);
}

bool DialogForm::CreateFrame(const wchar_t* class_name, const std::u16string& title, int width,
                             int height) {
  form_brush_ = CreateSolidBrush(kFormColor);
  memo_brush_ = CreateSolidBrush(kMemoColor);
  font_ = MakeFont(L"Tahoma", DEFAULT_CHARSET);
  if (!form_brush_ || !memo_brush_ || !font_) return false;
  if (!RegisterPanelClass(instance_, form_brush_)) return false;
  if (!RegisterFormClass(instance_, class_name, WindowProc, form_brush_)) return false;
  // The designed position is (0, 0); start-up moves the window to the stored one.
  hwnd_ = CreateForm(instance_, class_name, title, width, height, this);
  return hwnd_ != nullptr;
}

void DialogForm::SetDialogControls(HWND ok, HWND cancel, HWND first_focus) {
  ok_ = ok;
  cancel_ = cancel;
  last_focus_ = first_focus;
}

void DialogForm::PostClose() { PostMessageW(hwnd_, WM_CLOSE, 0, 0); }

COLORREF DialogForm::TextColour(HWND, bool& memo) {
  memo = false;
  return GetSysColor(COLOR_WINDOWTEXT);
}

void DialogForm::RunLoop(int show_command) {
  OnShow();
  ShowWindow(hwnd_, show_command);
  UpdateWindow(hwnd_);
  SetFocus(last_focus_);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (TranslateKey(msg)) continue;
    if (hwnd_ && IsDialogMessageW(hwnd_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

bool DialogForm::TranslateKey(const MSG& msg) {
  if (!ListOpen() && TranslateFormKey(hwnd_, cancel_, msg)) return true;
  // Alt+F4 closes the window wherever the focus is (Wine's combo boxes swallow it).
  if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4 && hwnd_ && IsChild(hwnd_, msg.hwnd)) {
    PostClose();
    return true;
  }
  return false;
}

LRESULT CALLBACK DialogForm::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lp);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<DialogForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
  if (!self->hwnd_) self->hwnd_ = hwnd;
  return self->Handle(msg, wp, lp);
}

LRESULT DialogForm::Handle(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      OnCommand(LOWORD(wp), HIWORD(wp));
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      HDC dc = reinterpret_cast<HDC>(wp);
      bool memo = false;
      SetTextColor(dc, TextColour(reinterpret_cast<HWND>(lp), memo));
      // A read-only edit asks for the static colours.
      SetBkColor(dc, memo ? kMemoColor : kFormColor);
      return reinterpret_cast<LRESULT>(memo ? memo_brush_ : form_brush_);
    }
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
      OnClose();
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

void DialogForm::MoveFocus(WPARAM wp, LPARAM lp) {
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

void DialogForm::OnCommand(int id, int code) {
  if (closing_) return;
  if (id == kIdCancel && (code == BN_SETFOCUS || code == BN_KILLFOCUS)) {
    // The focused push button is the one Enter presses: show it as the default meanwhile.
    const bool cancel_focused = code == BN_SETFOCUS;
    SendMessageW(cancel_, BM_SETSTYLE, cancel_focused ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    SendMessageW(ok_, BM_SETSTYLE, cancel_focused ? BS_PUSHBUTTON : BS_DEFPUSHBUTTON, TRUE);
    return;
  }
  if (code != BN_CLICKED) return;
  if (id == kIdOk && !IsWindowEnabled(ok_)) return;
  OnButton(id);
}

}  // namespace tolvik_win
