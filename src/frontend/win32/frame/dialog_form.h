// The dialog-like frame both tools' windows are built on: the pale green form with its fonts and
// brushes, the controls created from the window's table (control_table.h), the focus that comes
// back to the control that had it, the default button, Tab and Shift+Tab through every control
// (those on panels too), Enter and Escape on OK and Cancel, and one way of closing. A window
// derives from it (through ToolWindow) and keeps only its design, its texts and its forwarding.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/window_common.h"
#include "frame/control_table.h"

namespace tolvik_win {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 wide strings are UTF-16");
inline const wchar_t* Wide(const std::u16string& s) {
  return reinterpret_cast<const wchar_t*>(s.c_str());
}

class DialogForm {
 public:
  virtual ~DialogForm();
  DialogForm(const DialogForm&) = delete;
  DialogForm& operator=(const DialogForm&) = delete;

  // The brushes, the fonts, the panel and form window classes, the form with the designed
  // client area and its controls in table order, then OnCreated; still hidden. False when
  // Windows refused. OK and Cancel are the controls with those ids; the focus starts on the
  // first Tab stop of the table.
  bool Create();
  // Runs the start-up (OnShow), shows the window and pumps messages until it is closed.
  // Returns the process exit code (ExitCode).
  int Run(int show_command);

 protected:
  DialogForm(HINSTANCE instance, const FormDesign& design) : instance_(instance), design_(design) {}

  // The control at `ctl` of the table.
  HWND Control(int ctl) const { return controls_[static_cast<std::size_t>(ctl)]; }
  // Sets the control's text; an AutoSizeLabel takes the size of its text.
  void SetText(int ctl, std::u16string_view text);
  // The window's left and top as stored in a settings file (the restored frame when
  // minimised).
  app::WindowPos FormPosition() const;
  // Moves the window's top-left corner to `pos`, unchecked.
  void MoveForm(app::WindowPos pos);
  // A modal message box over the window with the form's title; returns the button pressed.
  int ShowBox(const std::u16string& text, UINT type);
  // Every way of closing ends in OnClose, exactly once.
  void PostClose();

  // The controls exist: the window fills what its table does not hold (lists, long texts).
  virtual void OnCreated() {}
  // Before the window first shows.
  virtual void OnShow() = 0;
  // The window is closing (still visible).
  virtual void OnClose() = 0;
  // A button was clicked: OK (only while enabled), Cancel or another one.
  virtual void OnButton(int id) = 0;
  // The text colour of the control at `ctl` (-1: none of the table's).
  virtual COLORREF TextColour(int ctl);
  // True while a drop-down list is open: it takes Enter and Escape itself.
  virtual bool ListOpen() const { return false; }
  // The process exit code once the window is closed.
  virtual int ExitCode() const { return 0; }

 private:
  bool CreateControls();
  void FitToText(HWND label);
  // The table index of a control; -1 for another window.
  int IndexOf(HWND control) const;

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
  LRESULT ControlColours(HDC dc, HWND control);
  void OnCommand(int id, int code);
  // WM_NEXTDLGCTL, which the window gets from its panels.
  void MoveFocus(WPARAM wp, LPARAM lp);
  // Enter, Escape and Alt+F4 before the dialog manager: true when the key was taken.
  bool TranslateKey(const MSG& msg);

  HINSTANCE instance_;
  FormDesign design_;
  std::u16string title_;
  HWND hwnd_ = nullptr;
  std::vector<HWND> controls_;
  std::vector<Kind> kinds_;
  HWND ok_ = nullptr;
  HWND cancel_ = nullptr;
  HWND last_focus_ = nullptr;
  HFONT font_ = nullptr;
  HFONT gothic_font_ = nullptr;
  HBRUSH form_brush_ = nullptr;
  HBRUSH memo_brush_ = nullptr;
  bool closing_ = false;
};

// A tool's window: the frame, the tool's View, whose position and closing the frame answers,
// and the tool's behaviour `Form` (form_), whose start-up and close run as the window shows and
// closes.
template <class View, class Form>
class ToolWindow : public DialogForm, public View {
 public:
  app::WindowPos GetPosition() override { return FormPosition(); }
  void MoveTo(app::WindowPos pos) override { MoveForm(pos); }
  void Close() override { PostClose(); }

 protected:
  using DialogForm::DialogForm;

  void OnShow() override { form_.FormShow(); }
  void OnClose() override { form_.FormClose(); }

  Form form_{*this};
};

}  // namespace tolvik_win
