#include "frame/native_classes.h"

namespace tolvik_win {
namespace {

void PaintPanel(HWND hwnd, HDC dc, bool erase) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  if (erase)
    FillRect(dc, &rc, reinterpret_cast<HBRUSH>(GetClassLongPtrW(hwnd, GCLP_HBRBACKGROUND)));
  DrawEdge(dc, &rc, BDR_RAISEDINNER, BF_RECT);
}

LRESULT CALLBACK PanelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      PaintPanel(hwnd, dc, false);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      // Themed check boxes and buttons draw their parent's background through this.
      PaintPanel(hwnd, reinterpret_cast<HDC>(wp), true);
      return 0;
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case DM_GETDEFID:
    case WM_NEXTDLGCTL:
      // The form decides about commands, colours and the focus of every control. A control
      // that takes Tab itself (the multi-line memo) asks its parent with WM_NEXTDLGCTL to move
      // the focus on.
      return SendMessageW(GetParent(hwnd), msg, wp, lp);
    case WM_CLOSE:
      // A multi-line edit in dialog mode posts this to its parent on Escape; a panel must
      // never be destroyed on its own. The form handles Escape before the edit sees it.
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wp, lp);
  }
}

}  // namespace

bool RegisterPanelClass(HINSTANCE instance, HBRUSH background) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = PanelProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = kPanelClass;
  return RegisterClassExW(&wc) != 0;
}

}  // namespace tolvik_win
