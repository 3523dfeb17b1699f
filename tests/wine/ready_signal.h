// The handshake of the Wine test helpers with the scripts that start them (lib.sh helper_start):
// the helper creates a READY file once it holds what it is for, and, where the script decides
// when it ends, waits for a RELEASE file. Files, because the scripts run outside Wine and can
// only see the file system.
#pragma once

#include <windows.h>

#include <cstdio>

namespace ready_signal {

inline bool Exists(const wchar_t* path) {
  return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

inline bool CreateMarker(const wchar_t* path) {
  HANDLE h =
      CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  return CloseHandle(h) != 0;
}

// Waits until RELEASE exists or the time is up, checking every 50 ms; a helper that owns a window
// keeps its messages pumped meanwhile, so the desktop sees it alive. True when released.
inline bool WaitForRelease(const wchar_t* release, ULONGLONG timeout_ms, bool pump_messages) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  bool released = Exists(release);
  while (!released && GetTickCount64() < deadline) {
    if (pump_messages) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    } else {
      Sleep(50);
    }
    released = Exists(release);
  }
  return released;
}

// Creates READY, then waits for RELEASE (see WaitForRelease); the helper's exit status: 0 when
// released, 2 when READY could not be created, 3 when RELEASE did not appear in time.
inline int SignalReadyAndWait(const wchar_t* ready, const wchar_t* release, ULONGLONG timeout_ms,
                              bool pump_messages) {
  if (!CreateMarker(ready)) {
    std::fprintf(stderr, "cannot create the ready marker (error %lu)\n", GetLastError());
    return 2;
  }
  if (WaitForRelease(release, timeout_ms, pump_messages)) return 0;
  std::fprintf(stderr, "no release marker within %llu s\n", timeout_ms / 1000);
  return 3;
}

}  // namespace ready_signal
