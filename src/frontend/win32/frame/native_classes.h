// Inside the frame: what Windows makes of the form and of each kind of control — the colours,
// the fonts, the icon, the form and panel window classes and every Kind's class and styles.
#pragma once

#include <windows.h>

#include "frame/control_table.h"

namespace tolvik_win {

// The form's colours.
inline constexpr unsigned kFormColor = 0x00C0DCC0;  // RGB(192, 220, 192) as a COLORREF
inline constexpr unsigned kMemoColor = 0x00F4EBBB;  // RGB(187, 235, 244)

// A font `pixels` high (character height, 96-dpi pixels whatever the screen).
HFONT MakeFont(const wchar_t* face, BYTE charset, int pixels = 13);
// Registers the form's window class with the tools' icon and the form colour; false when
// Windows refused.
bool RegisterFormClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, HBRUSH background);
// Creates a form with an exact client area of `width` x `height` at (0, 0), still hidden.
HWND CreateFormWindow(HINSTANCE instance, const wchar_t* class_name, const wchar_t* title,
                      int width, int height, void* self);

// A plain container window with the form's colour and a raised one-pixel border, standing in
// for the design's panels (panel.cpp). Its children's notifications go on to the form.
inline constexpr wchar_t kPanelClass[] = L"TolvikPanel";
// Registers the panel window class; false when Windows refused.
bool RegisterPanelClass(HINSTANCE instance, HBRUSH background);

// The window class and styles a kind of control is created with.
struct NativeControl {
  const wchar_t* class_name;
  DWORD style;
  DWORD ex_style;
};
NativeControl NativeOf(Kind kind);

// Read-only text that the form paints on the memo colour.
inline bool OnMemoColour(Kind kind) { return kind == Kind::Memo || kind == Kind::Preview; }

}  // namespace tolvik_win
