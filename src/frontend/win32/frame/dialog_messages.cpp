// The frame's behaviour once the window exists: the message loop, the keys a dialog box has,
// the focus, the control colours, the buttons and the one way of closing.
#include "frame/dialog_form.h"
#include "frame/native_classes.h"

namespace tolvik_win {

int DialogForm::Run(int show_command) {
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
  return ExitCode();
}

bool DialogForm::TranslateKey(const MSG& msg) {
  const bool key = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
  if (!key || !hwnd_ || (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd))) return false;
  // Escape presses Cancel; Enter presses the focused button, or OK elsewhere. An open
  // drop-down list takes both itself.
  if (msg.message == WM_KEYDOWN && !ListOpen()) {
    if (msg.wParam == VK_ESCAPE) {
      SendMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(kIdCancel, BN_CLICKED), 0);
      return true;
    }
    if (msg.wParam == VK_RETURN) {
      const int id = GetFocus() == cancel_ ? kIdCancel : kIdOk;
      SendMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
      return true;
    }
  }
  // Alt+F4 closes the window wherever the focus is (Wine's combo boxes swallow it).
  if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4 && msg.hwnd != hwnd_) {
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
    case WM_CTLCOLORBTN:
      return ControlColours(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp));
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

LRESULT DialogForm::ControlColours(HDC dc, HWND control) {
  const int ctl = IndexOf(control);
  // A read-only edit asks for the static colours.
  const bool memo = ctl >= 0 && OnMemoColour(kinds_[static_cast<std::size_t>(ctl)]);
  SetTextColor(dc, TextColour(ctl));
  SetBkColor(dc, memo ? kMemoColor : kFormColor);
  return reinterpret_cast<LRESULT>(memo ? memo_brush_ : form_brush_);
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
