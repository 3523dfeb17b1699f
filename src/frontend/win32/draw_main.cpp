// Program entry of tolvik-draw.exe: one window, one GUI thread, no arguments read.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include "draw_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);

  tolvik_win::DrawWindow window(instance);
  if (!window.Create()) return 1;
  return window.Run(show_command);
}
