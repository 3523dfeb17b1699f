// The dialog-like frame both tools' windows are built on: the pale green form with its fonts and
// brushes, the focus that comes back to the control that had it, the default button, Tab and
// Shift+Tab through every control (those on panels too), Enter and Escape on OK and Cancel, and
// one way of closing. A window derives from it and keeps only its own controls and forwarding.
#pragma once

#include <windows.h>

#include <string>

namespace tolvik_win {

class DialogForm {
 public:
  virtual ~DialogForm();
  DialogForm(const DialogForm&) = delete;
  DialogForm& operator=(const DialogForm&) = delete;

  // Runs the start-up (OnShow), shows the window and pumps messages until it is closed.
  void RunLoop(int show_command);

 protected:
  explicit DialogForm(HINSTANCE instance) : instance_(instance) {}

  // The brushes, the Tahoma font, the panel and form window classes and the form with an exact
  // client area of `width` x `height`, still hidden; false when Windows refused.
  bool CreateFrame(const wchar_t* class_name, const std::u16string& title, int width, int height);
  // The buttons Enter and Escape press, and the control that has the focus first.
  void SetDialogControls(HWND ok, HWND cancel, HWND first_focus);
  // Every way of closing ends in OnClose, exactly once.
  void PostClose();

  HWND hwnd() const { return hwnd_; }
  HINSTANCE instance() const { return instance_; }
  HFONT font() const { return font_; }
  HBRUSH memo_brush() const { return memo_brush_; }

  // Before the window first shows.
  virtual void OnShow() = 0;
  // The window is closing (still visible).
  virtual void OnClose() = 0;
  // A button was clicked: OK (only while enabled), Cancel or another one.
  virtual void OnButton(int id) = 0;
  // The text colour of a label or button; set `memo` to paint it on the memo colour instead.
  virtual COLORREF TextColour(HWND control, bool& memo);
  // True while a drop-down list is open: it takes Enter and Escape itself.
  virtual bool ListOpen() const { return false; }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
  void OnCommand(int id, int code);
  // WM_NEXTDLGCTL, which the window gets from its panels.
  void MoveFocus(WPARAM wp, LPARAM lp);
  // Enter, Escape and Alt+F4 before the dialog manager: true when the key was taken.
  bool TranslateKey(const MSG& msg);

  HINSTANCE instance_;
  HWND hwnd_ = nullptr;
  HWND ok_ = nullptr;
  HWND cancel_ = nullptr;
  HWND last_focus_ = nullptr;
  HFONT font_ = nullptr;
  HBRUSH form_brush_ = nullptr;
  HBRUSH memo_brush_ = nullptr;
  bool closing_ = false;
};

}  // namespace tolvik_win
