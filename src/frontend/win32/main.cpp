// Program entry of tolvik.exe: one window, one GUI thread, no arguments read.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include "main_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  // The manifest asks for common controls 6; loading them gives the themed buttons.
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);

  tolvik_win::MainWindow window(instance);
  if (!window.Create()) return 1;
  return window.Run(show_command);
}
