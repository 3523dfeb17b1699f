// Test helper loaded by tolvik_probe into a tool's process (a window hook): measures there, with
// each control's own font, whether its text fits its width. A font handle is only good inside
// the process that made it, so the probe cannot measure from outside.
//
// The probe maps kReportName, hooks the window's thread and sends it kMeasureMessage; the hook
// writes one UTF-8 line per control into the mapping before the message returns:
//   <fits|WIDE> <class> <extent> <width> <text>
// extent: the text's width in pixels at the control's font; width: the room the control gives it.
#include "fit_hook.h"

#include <windows.h>

namespace {

struct Report {
  char* at;
  char* end;
};

void Put(Report& r, const char* s) {
  while (*s && r.at + 1 < r.end) *r.at++ = *s++;
  *r.at = '\0';
}

void PutNumber(Report& r, long n) {
  char digits[24];
  wsprintfA(digits, "%ld", n);
  Put(r, digits);
}

void PutWide(Report& r, const wchar_t* w, int length) {
  const int room = static_cast<int>(r.end - r.at) - 1;
  if (room <= 0 || length <= 0) return;
  int n = WideCharToMultiByte(CP_UTF8, 0, w, length, r.at, room, nullptr, nullptr);
  r.at += n;
  *r.at = '\0';
}

// The width of TEXT drawn on one line in CONTROL's font, as the control draws it ('&' marks a
// mnemonic unless NO_PREFIX).
long Extent(HWND control, const wchar_t* text, int length, bool no_prefix) {
  HDC dc = GetDC(control);
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  RECT rc = {0, 0, 0, 0};
  DrawTextW(dc, text, length, &rc,
            DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | (no_prefix ? DT_NOPREFIX : 0));
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return rc.right - rc.left;
}

// Room for the text: the client width, less what the parent's client area cuts off.
long Room(HWND control) {
  RECT client = {}, parent = {}, frame = {};
  GetClientRect(control, &client);
  GetWindowRect(control, &frame);
  GetClientRect(GetParent(control), &parent);
  MapWindowPoints(GetParent(control), nullptr, reinterpret_cast<POINT*>(&parent), 2);
  long room = client.right;
  if (frame.left + room > parent.right) room = parent.right - frame.left;
  return room;
}

// Width of a '0' in the control's font, for margins that scale with the font.
long DigitWidth(HWND control) { return Extent(control, L"0", 1, true); }

void Line(Report& r, const wchar_t* cls, const wchar_t* text, int length, long extent, long width) {
  Put(r, extent > width ? "WIDE " : "fits ");
  PutWide(r, cls, lstrlenW(cls));
  Put(r, " ");
  PutNumber(r, extent);
  Put(r, " ");
  PutNumber(r, width);
  Put(r, " ");
  PutWide(r, text, length);
  Put(r, "\n");
}

void Measure(HWND control, Report& r) {
  wchar_t cls[64] = {};
  GetClassNameW(control, cls, 64);
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  if (!(style & WS_VISIBLE)) return;
  wchar_t text[1024] = {};
  const int length = GetWindowTextW(control, text, 1024);
  const long room = Room(control);

  if (lstrcmpiW(cls, L"Static") == 0) {
    if (length > 0) {
      Line(r, cls, text, length, Extent(control, text, length, (style & SS_NOPREFIX) != 0), room);
    }
  } else if (lstrcmpiW(cls, L"Button") == 0) {
    const LONG type = style & BS_TYPEMASK;
    if (type == BS_GROUPBOX || length == 0) return;
    const bool box = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                     type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE;
    // A push button's edge and focus rectangle take about 4 px a side; a check box's text
    // starts after the box and a gap of about a digit.
    const long margin = box ? GetSystemMetrics(SM_CXMENUCHECK) + DigitWidth(control) : 8;
    Line(r, cls, text, length, Extent(control, text, length, false), room - margin);
  } else if (lstrcmpiW(cls, L"ComboBox") == 0) {
    // Every choice must fit beside the drop-down arrow, whichever is picked.
    const long width = room - GetSystemMetrics(SM_CXVSCROLL) - DigitWidth(control);
    const LRESULT count = SendMessageW(control, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      const LRESULT n = SendMessageW(control, CB_GETLBTEXTLEN, i, 0);
      if (n <= 0 || n >= 1024) continue;
      SendMessageW(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      Line(r, cls, text, static_cast<int>(n), Extent(control, text, static_cast<int>(n), true),
           width);
    }
  } else if (lstrcmpiW(cls, L"Edit") == 0 && (style & ES_MULTILINE) && (style & ES_READONLY) &&
             !(style & WS_HSCROLL)) {
    // A read-only memo without a horizontal scroll bar (and without word wrap) hides what
    // runs past its right edge: each line must fit between its margins (the client area
    // already leaves out the vertical scroll bar).
    const LRESULT margins = SendMessageW(control, EM_GETMARGINS, 0, 0);
    const long width = room - LOWORD(margins) - HIWORD(margins);
    int start = 0;
    for (int i = 0; i <= length; ++i) {
      if (i < length && text[i] != L'\r' && text[i] != L'\n') continue;
      if (i > start)
        Line(r, cls, text + start, i - start, Extent(control, text + start, i - start, true),
             width);
      start = i + 1;
    }
  }
  // Other edit controls are left out: the preview scrolls, and the one-line edit holds a number
  // the user types.
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK FitHookProc(int code, WPARAM wp, LPARAM lp) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lp);
  if (code == HC_ACTION && call->message == RegisterWindowMessageW(fit_hook::kMeasureMessage)) {
    HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, fit_hook::kReportName);
    if (mapping) {
      if (void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, fit_hook::kReportBytes)) {
        Report r = {static_cast<char*>(view), static_cast<char*>(view) + fit_hook::kReportBytes};
        Put(r, "");
        EnumChildWindows(
            call->hwnd,
            [](HWND child, LPARAM report) -> BOOL {
              Measure(child, *reinterpret_cast<Report*>(report));
              return TRUE;
            },
            reinterpret_cast<LPARAM>(&r));
        Put(r, "end\n");
        UnmapViewOfFile(view);
      }
      CloseHandle(mapping);
    }
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}
