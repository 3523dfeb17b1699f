// Program entry of tolvik-draw.exe.
#include "draw_window.h"
#include "tool_entry.h"

// The value returned here becomes the exit status of the process.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  return tolvik_win::RunToolWindow<tolvik_win::DrawWindow>(instance, show_command);
}
