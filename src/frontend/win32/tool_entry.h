// The program entry both tools share: common controls, one window, its message loop on the one
// GUI thread; no arguments read.
#pragma once

#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

namespace tolvik_win {

// Creates a `Window` (Create(), Run(show_command)) and runs it; 1 when Windows refused it.
template <class Window>
int RunToolWindow(HINSTANCE instance, int show_command) {
  // The manifest asks for common controls 6; loading them gives the themed buttons.
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);
  Window window(instance);
  if (!window.Create()) return 1;
  return window.Run(show_command);
}

}  // namespace tolvik_win
