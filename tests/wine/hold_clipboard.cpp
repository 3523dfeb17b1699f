// Test helper run inside Wine: holds the clipboard open the way a clipboard manager or a
// remote-desktop client does for a moment, so the tests can see what copying meanwhile does.
//
//   hold_clipboard SECONDS READY
//
// Opens the clipboard, creates READY once it holds it, keeps it open SECONDS seconds (from that
// moment), closes it and exits 0. Exit 2 for a usage error or when the clipboard could not be
// opened within 10 s.
#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "ready_signal.h"

namespace {

// Wine's own clipboard bridge may hold the clipboard for a moment too.
bool OpenClipboardWithin(HWND owner, DWORD ms) {
  const ULONGLONG deadline = GetTickCount64() + ms;
  while (!OpenClipboard(owner)) {
    if (GetTickCount64() >= deadline) return false;
    Sleep(20);
  }
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const long seconds = argc == 3 ? std::wcstol(argv[1], nullptr, 10) : -1;
  if (seconds < 0 || seconds > 600) {
    std::fputs("usage: hold_clipboard SECONDS READY\n", stderr);
    return 2;
  }
  // Opened for a window of our own, as a program does.
  HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  if (!OpenClipboardWithin(owner, 10000)) {
    std::fprintf(stderr, "cannot open the clipboard (error %lu)\n", GetLastError());
    return 2;
  }
  if (!ready_signal::CreateMarker(argv[2])) {
    std::fprintf(stderr, "cannot create the ready marker (error %lu)\n", GetLastError());
    CloseClipboard();
    return 2;
  }
  Sleep(static_cast<DWORD>(seconds) * 1000);
  const bool closed = CloseClipboard() != 0;
  if (owner) DestroyWindow(owner);
  return closed ? 0 : 2;
}
