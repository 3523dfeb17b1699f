/*
 * Supplies the Win32 pieces a form is assembled from: fonts, a window class with its icons, a
 * hidden top-level window, and the class name and styles for each control kind. A class has to be
 * registered before CreateFormWindow can use its name. The `self` pointer given there arrives as
 * lpCreateParams in WM_NCCREATE, where DialogForm::WindowProc stores it for later messages.
 * NativeOf creates nothing; it only maps a Kind to values for the caller.
 */
#include "frame/native_classes.h"

#include "resource.h"

namespace tolvik_win {
namespace {

// No sizing border and no maximise box, so the user cannot resize the fixed layout; without
// WS_VISIBLE the window starts hidden.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kFormExStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;

// The tools' icon at the system's large or small size.
HICON LoadToolIcon(HINSTANCE instance, bool small) {
  const int cx = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
  const int cy = GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON);
  return static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(IDI_TOLVIK), IMAGE_ICON, cx, cy, LR_DEFAULTCOLOR));
}

}  // namespace

HFONT MakeFont(const wchar_t* face, BYTE charset, int pixels) {
  // A negative height is the character height in pixels; pixels, not points, so the layout
  // stays in 96-dpi pixels whatever the screen.
  LOGFONTW lf = {};
  lf.lfHeight = -pixels;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = charset;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  // Copies at most LF_FACESIZE - 1 characters and always terminates, so a longer face name is cut.
  lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
  return CreateFontIndirectW(&lf);
}

bool RegisterFormClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, HBRUSH background) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hIcon = LoadToolIcon(instance, false);
  wc.hIconSm = LoadToolIcon(instance, true);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  return RegisterClassExW(&wc) != 0;
}

HWND CreateFormWindow(HINSTANCE instance, const wchar_t* class_name, const wchar_t* title,
                      int width, int height, void* self) {
  // The rectangle grows outwards from the client area, so left and top turn negative and the
  // differences give the outer size. With 3-pixel borders and a 23-pixel caption, 493 x 249
  // becomes (-3, -26, 496, 252), hence 499 x 278.
  RECT frame = {0, 0, width, height};
  AdjustWindowRectEx(&frame, kFormStyle, FALSE, kFormExStyle);
  return CreateWindowExW(kFormExStyle, class_name, title, kFormStyle, 0, 0,
                         frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                         instance, self);
}

NativeControl NativeOf(Kind kind) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kLabel = kChild | SS_NOPREFIX;
  // Read-only, no wrap, no Tab stop; Enter never inserts a line (no ES_WANTRETURN, and the
  // form takes Enter before the memo sees it).
  constexpr DWORD kMemo =
      kChild | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  switch (kind) {
    case Kind::Panel:
      // WS_EX_CONTROLPARENT lets the Tab search enter the panel; WS_CLIPCHILDREN keeps its
      // painting off the controls on it.
      return {kPanelClass, kChild | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    case Kind::Label:
    case Kind::AutoSizeLabel:
      return {L"STATIC", kLabel | SS_LEFTNOWORDWRAP, 0};
    case Kind::CenteredLabel:
      return {L"STATIC", kLabel | SS_CENTER, 0};
    case Kind::Memo:
      return {L"EDIT", kMemo, WS_EX_CLIENTEDGE};
    case Kind::Preview:
      return {L"EDIT", kMemo | WS_HSCROLL, WS_EX_CLIENTEDGE};
    case Kind::CheckBox:
      return {L"BUTTON", kButton | BS_AUTOCHECKBOX, 0};
    case Kind::Combo:
      return {L"COMBOBOX", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    case Kind::Edit:
      return {L"EDIT", kChild | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case Kind::DefaultButton:
      // BS_NOTIFY makes the button report BN_SETFOCUS and BN_KILLFOCUS, which OnCommand needs to
      // move the default look.
      return {L"BUTTON", kButton | BS_DEFPUSHBUTTON | BS_NOTIFY, 0};
    case Kind::Button:
      return {L"BUTTON", kButton | BS_PUSHBUTTON | BS_NOTIFY, 0};
  }
  return {L"STATIC", kLabel, 0};
}

}  // namespace tolvik_win
