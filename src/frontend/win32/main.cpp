// Program entry of tolvik.exe.
#include "main_window.h"
#include "tool_entry.h"

// Exit code 1 means creation failed; otherwise the window supplies it.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  return tolvik_win::RunToolWindow<tolvik_win::MainWindow>(instance, show_command);
}
