// Test helper run inside Wine: stands in for the host CAD program, which is running while its
// external transform runs and is still open when the user pastes. Wine ends the session's
// desktop, and the clipboard with it, within seconds after the last program attached to the
// desktop has exited; without a running host the tests would see the copied text vanish for
// that reason alone.
//
//   host_standin READY RELEASE
//
// Attaches to the desktop (a message-only window whose messages it keeps pumping), creates
// READY, waits until RELEASE exists and exits 0. Exit 2 for a usage error or when READY cannot be
// created, 3 when RELEASE did not appear within 15 minutes.
#include <windows.h>

#include <cstdio>

#include "ready_signal.h"

namespace {

constexpr ULONGLONG kTimeoutMs = 15 * 60 * 1000;

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fputs("usage: host_standin READY RELEASE\n", stderr);
    return 2;
  }
  HWND window = CreateWindowExW(0, L"STATIC", L"host stand-in", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window) {
    std::fprintf(stderr, "cannot create a window (error %lu)\n", GetLastError());
    return 2;
  }
  const int status = ready_signal::SignalReadyAndWait(argv[1], argv[2], kTimeoutMs, true);
  DestroyWindow(window);
  return status;
}
