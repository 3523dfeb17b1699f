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

namespace {

constexpr DWORD kPollMs = 50;
constexpr ULONGLONG kTimeoutMs = 15 * 60 * 1000;

bool Exists(const wchar_t* path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

bool CreateMarker(const wchar_t* path) {
  HANDLE h =
      CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  return CloseHandle(h) != 0;
}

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
  if (!CreateMarker(argv[1])) {
    std::fprintf(stderr, "cannot create the ready marker (error %lu)\n", GetLastError());
    DestroyWindow(window);
    return 2;
  }
  const ULONGLONG deadline = GetTickCount64() + kTimeoutMs;
  bool released = Exists(argv[2]);
  while (!released && GetTickCount64() < deadline) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    released = Exists(argv[2]);
  }
  DestroyWindow(window);
  if (!released) std::fputs("no release marker within 15 minutes\n", stderr);
  return released ? 0 : 3;
}
