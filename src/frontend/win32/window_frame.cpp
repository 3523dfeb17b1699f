/*
 * Serves a form known only by its HWND, from font, icon and class registration to creation,
 * position and dialog keys. Nothing is remembered between calls, so the caller keeps the handles
 * and registers the class before creating the form. FormPosition and MoveForm both use screen
 * coordinates, so a saved position can be passed straight back. TranslateFormKey is for the
 * message loop, ahead of the dialog manager, and turns Enter and Escape into WM_COMMAND.
 */
#include "window_frame.h"

#include "resource.h"

namespace tolvik_win {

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
  lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
  return CreateFontIndirectW(&lf);
}

HICON LoadToolIcon(HINSTANCE instance, bool small) {
  const int cx = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
  const int cy = GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON);
  return static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(IDI_TOLVIK), IMAGE_ICON, cx, cy, LR_DEFAULTCOLOR));
}

bool RegisterFormClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, HBRUSH background) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  // A null icon does not stop the registration; Windows then shows a default one.
  wc.hIcon = LoadToolIcon(instance, false);
  wc.hIconSm = LoadToolIcon(instance, true);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  return RegisterClassExW(&wc) != 0;
}

HWND CreateForm(HINSTANCE instance, const wchar_t* class_name, const std::u16string& title,
                int width, int height, void* self) {
  // Uses the same styles as the creation below; if they differed, the client area would no longer
  // be exactly `width` x `height`.
  RECT frame = {0, 0, width, height};
  AdjustWindowRectEx(&frame, kFormStyle, FALSE, kFormExStyle);
  return CreateWindowExW(kFormExStyle, class_name, Wide(title), kFormStyle, 0, 0,
                         frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                         instance, self);
}

app::WindowPos FormPosition(HWND hwnd) {
  if (IsIconic(hwnd)) {
    // The placement is kept in work-area coordinates, which differ from screen coordinates by
    // the taskbar's room.
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    GetWindowPlacement(hwnd, &placement);
    POINT pt = {placement.rcNormalPosition.left, placement.rcNormalPosition.top};
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(MonitorFromRect(&placement.rcNormalPosition, MONITOR_DEFAULTTOPRIMARY),
                        &info)) {
      // With a 40-pixel taskbar at the top of the monitor, a stored top of 100 becomes 140; with
      // one at the bottom nothing is added. If the monitor query fails, the unadjusted position is
      // returned.
      pt.x += info.rcWork.left - info.rcMonitor.left;
      pt.y += info.rcWork.top - info.rcMonitor.top;
    }
    return {static_cast<std::int32_t>(pt.x), static_cast<std::int32_t>(pt.y)};
  }
  RECT rc = {};
  GetWindowRect(hwnd, &rc);
  return {static_cast<std::int32_t>(rc.left), static_cast<std::int32_t>(rc.top)};
}

void MoveForm(HWND hwnd, app::WindowPos pos) {
  // The flags make Windows ignore the null z-order handle and the zero size, and the move does not
  // activate the window.
  SetWindowPos(hwnd, nullptr, pos.left, pos.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TranslateFormKey(HWND form, HWND cancel_button, const MSG& msg) {
  if (msg.message != WM_KEYDOWN || !form) return false;
  // Keys for windows outside the form are left to the normal dispatch.
  if (msg.hwnd != form && !IsChild(form, msg.hwnd)) return false;
  if (msg.wParam == VK_ESCAPE) {
    // SendMessageW returns only after the form has handled the command, so the form may already be
    // closed here.
    SendMessageW(form, WM_COMMAND, MAKEWPARAM(kIdCancel, BN_CLICKED), 0);
    return true;
  }
  if (msg.wParam == VK_RETURN) {
    // Only focus on Cancel selects id 2; an edit, a check box or no focus at all gives id 1.
    const int id = GetFocus() == cancel_button ? kIdCancel : kIdOk;
    SendMessageW(form, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    return true;
  }
  return false;
}

}  // namespace tolvik_win
