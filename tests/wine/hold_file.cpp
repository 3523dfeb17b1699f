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

namespace {

constexpr DWORD kPollMs = 50;
constexpr DWORD kTimeoutMs = 60000;

bool Exists(const wchar_t* path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

bool CreateMarker(const wchar_t* path) {
  HANDLE h =
      CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  return CloseHandle(h) != 0;
}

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
  if (!CreateMarker(argv[2])) {
    std::fprintf(stderr, "cannot create the ready marker (error %lu)\n", GetLastError());
    CloseHandle(file);
    return 2;
  }
  const ULONGLONG deadline = GetTickCount64() + kTimeoutMs;
  bool released = Exists(argv[3]);
  while (!released && GetTickCount64() < deadline) {
    Sleep(kPollMs);
    released = Exists(argv[3]);
  }
  CloseHandle(file);
  if (!released) std::fputs("no release marker within 60 s\n", stderr);
  return released ? 0 : 3;
}
