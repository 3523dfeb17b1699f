// What the windows of both tools share: the pale green form with raised panels, the fonts,
// the icon, the stored position, and Enter/Escape acting on OK/Cancel as in a dialog box.
#pragma once

#include <windows.h>

#include <string>

#include "app/window_common.h"

namespace tolvik_win {

// The form's colours.
inline constexpr unsigned kFormColor = 0x00C0DCC0;  // RGB(192, 220, 192) as a COLORREF
inline constexpr unsigned kMemoColor = 0x00F4EBBB;  // RGB(187, 235, 244)
inline constexpr unsigned kHintColor = 0x00FF0000;  // RGB(0, 0, 255)

inline constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
inline constexpr DWORD kFormExStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;

// Dialog command ids: Enter and Escape map onto these the way a dialog box's keys do.
inline constexpr int kIdOk = 1;      // IDOK
inline constexpr int kIdCancel = 2;  // IDCANCEL

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 wide strings are UTF-16");
inline const wchar_t* Wide(const std::u16string& s) {
  return reinterpret_cast<const wchar_t*>(s.c_str());
}

// A font `pixels` high (character height, 96-dpi pixels whatever the screen).
HFONT MakeFont(const wchar_t* face, BYTE charset, int pixels = 13);
// The tools' icon at the system's large or small size.
HICON LoadToolIcon(HINSTANCE instance, bool small);
// Registers the form's window class with the tools' icon and the form colour; false when
// Windows refused.
bool RegisterFormClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, HBRUSH background);
// Creates a form with an exact client area of `width` x `height` at (0, 0), still hidden.
HWND CreateForm(HINSTANCE instance, const wchar_t* class_name, const std::u16string& title,
                int width, int height, void* self);

// The window's left and top as stored in a settings file (the restored frame when minimised).
app::WindowPos FormPosition(HWND hwnd);
// Moves the window's top-left corner to `pos`, unchecked.
void MoveForm(HWND hwnd, app::WindowPos pos);

// Enter and Escape for a form, before the dialog manager sees them: Escape presses Cancel;
// Enter presses the focused button, or OK elsewhere. True when the key was taken.
bool TranslateFormKey(HWND form, HWND cancel_button, const MSG& msg);

}  // namespace tolvik_win
