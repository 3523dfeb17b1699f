// Test helper run inside Wine: keeps a file open the way another program would, so the tests can
// see what saving over a locked file does.
//
//   hold_file FILE READY RELEASE [exclusive|share-read]
//
// Opens FILE for reading, shared with nobody (exclusive, the default) or with readers only
// (share-read); neither lets anyone write, rename or delete it. Once the handle is held it creates
// READY; it then waits until RELEASE exists, closes FILE and exits 0. Exit 2 for a usage error or
// when FILE cannot be opened, 3 when RELEASE did not appear within 60 s (FILE is closed anyway, so
// a test that died never leaves it locked).
#include <windows.h>

#include <cstdio>
#include <string>

#include "ready_signal.h"

namespace {

constexpr ULONGLONG kTimeoutMs = 60000;

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring mode = argc > 4 ? argv[4] : L"exclusive";
  if ((argc != 4 && argc != 5) || (mode != L"exclusive" && mode != L"share-read")) {
    std::fputs("usage: hold_file FILE READY RELEASE [exclusive|share-read]\n", stderr);
    return 2;
  }
  const DWORD share = mode == L"share-read" ? FILE_SHARE_READ : 0;
  HANDLE file = CreateFileW(argv[1], GENERIC_READ, share, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "cannot open the file (error %lu)\n", GetLastError());
    return 2;
  }
  const int status = ready_signal::SignalReadyAndWait(argv[2], argv[3], kTimeoutMs, false);
  CloseHandle(file);
  return status;
}
