// Test helper run inside Wine: reads or seeds the clipboard so the end-to-end tests can compare
// what tolvik.exe placed there byte for byte, and reports the ANSI code page Wine gave us.
//
//   clipboard_dump acp            prints "acp=<GetACP()>"
//   clipboard_dump get FILE       writes CF_UNICODETEXT (up to its NUL) to FILE as raw UTF-16LE;
//                                 exit 3 when the clipboard holds no text
//   clipboard_dump set TEXT       places TEXT on the clipboard (a marker to prove it is untouched)
//   clipboard_dump setfile FILE   places FILE's raw UTF-16LE bytes on the clipboard as
//                                 CF_UNICODETEXT (a spreadsheet range: TABs and CR LF intact)
//   clipboard_dump gethtml FILE   writes "HTML Format" (up to its NUL) to FILE; exit 3 when the
//                                 clipboard holds none
//   clipboard_dump htmlsize       prints "size=<GlobalSize>" of the "HTML Format" block (a reader
//                                 may take the block's size for the document's); exit 3 for none
//   clipboard_dump sethtml HTML TEXT  places HTML's bytes as "HTML Format" (a NUL added) and
//                                 TEXT's raw UTF-16LE as CF_UNICODETEXT, in one session, as a
//                                 spreadsheet copies a range
//   clipboard_dump clear          empties the clipboard
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

// Someone else (Wine's clipboard manager) may hold the clipboard for a moment.
bool OpenClipboardRetrying() {
  for (int i = 0; i < 50; ++i) {
    if (OpenClipboard(nullptr)) return true;
    Sleep(100);
  }
  return false;
}

int GetText(const wchar_t* file) {
  if (!OpenClipboardRetrying()) {
    std::fputs("cannot open the clipboard\n", stderr);
    return 2;
  }
  HANDLE h = GetClipboardData(CF_UNICODETEXT);
  if (!h) {
    CloseClipboard();
    std::fputs("no text on the clipboard\n", stderr);
    return 3;
  }
  const auto* p = static_cast<const wchar_t*>(GlobalLock(h));
  std::wstring text = p ? std::wstring(p, wcsnlen(p, GlobalSize(h) / sizeof(wchar_t))) : L"";
  GlobalUnlock(h);
  CloseClipboard();

  FILE* f = _wfopen(file, L"wb");
  if (!f) return 2;
  size_t n = std::fwrite(text.data(), sizeof(wchar_t), text.size(), f);
  bool ok = n == text.size() && std::fclose(f) == 0;
  return ok ? 0 : 2;
}

// `units` code units as CF_UNICODETEXT, NUL-terminated.
int SetUnits(const wchar_t* text, size_t units) {
  size_t bytes = (units + 1) * sizeof(wchar_t);
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  if (!h) return 2;
  std::memcpy(GlobalLock(h), text, units * sizeof(wchar_t));
  GlobalUnlock(h);
  if (!OpenClipboardRetrying()) {
    GlobalFree(h);
    return 2;
  }
  EmptyClipboard();
  bool ok = SetClipboardData(CF_UNICODETEXT, h) != nullptr;
  if (!ok) GlobalFree(h);
  CloseClipboard();
  return ok ? 0 : 2;
}

int SetText(const wchar_t* text) { return SetUnits(text, std::wcslen(text)); }

int SetFile(const wchar_t* file) {
  FILE* f = _wfopen(file, L"rb");
  if (!f) return 2;
  std::wstring text;
  wchar_t unit;
  while (std::fread(&unit, sizeof unit, 1, f) == 1) text.push_back(unit);
  std::fclose(f);
  return SetUnits(text.c_str(), text.size());
}

UINT HtmlFormat() { return RegisterClipboardFormatW(L"HTML Format"); }

int GetHtml(const wchar_t* file) {
  if (!OpenClipboardRetrying()) {
    std::fputs("cannot open the clipboard\n", stderr);
    return 2;
  }
  HANDLE h = GetClipboardData(HtmlFormat());
  if (!h) {
    CloseClipboard();
    std::fputs("no HTML Format on the clipboard\n", stderr);
    return 3;
  }
  const auto* p = static_cast<const char*>(GlobalLock(h));
  std::string bytes = p ? std::string(p, strnlen(p, GlobalSize(h))) : std::string();
  GlobalUnlock(h);
  CloseClipboard();
  FILE* f = _wfopen(file, L"wb");
  if (!f) return 2;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok ? 0 : 2;
}

std::string ReadAll(const wchar_t* file) {
  std::string bytes;
  FILE* f = _wfopen(file, L"rb");
  if (!f) return bytes;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  std::fclose(f);
  return bytes;
}

HGLOBAL Block(const void* data, size_t size, size_t zeros) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size + zeros);
  if (h) {
    std::memcpy(GlobalLock(h), data, size);
    GlobalUnlock(h);
  }
  return h;
}

int SetHtml(const wchar_t* html_file, const wchar_t* text_file) {
  const std::string html = ReadAll(html_file);
  const std::string text = ReadAll(text_file);
  HGLOBAL h_html = Block(html.data(), html.size(), 1);
  HGLOBAL h_text = Block(text.data(), text.size() & ~size_t{1}, sizeof(wchar_t));
  if (!h_html || !h_text || !OpenClipboardRetrying()) return 2;
  EmptyClipboard();
  const bool ok =
      SetClipboardData(HtmlFormat(), h_html) && SetClipboardData(CF_UNICODETEXT, h_text);
  CloseClipboard();
  return ok ? 0 : 2;
}

int HtmlSize() {
  if (!OpenClipboardRetrying()) return 2;
  HANDLE h = GetClipboardData(HtmlFormat());
  const SIZE_T size = h ? GlobalSize(h) : 0;
  CloseClipboard();
  if (!h) return 3;
  std::printf("size=%llu\n", static_cast<unsigned long long>(size));
  return 0;
}

int Clear() {
  if (!OpenClipboardRetrying()) return 2;
  const bool ok = EmptyClipboard() != 0;
  CloseClipboard();
  return ok ? 0 : 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::wstring cmd = argc > 1 ? argv[1] : L"";
  if (cmd == L"acp" && argc == 2) {
    std::printf("acp=%u\n", GetACP());
    return 0;
  }
  if (cmd == L"get" && argc == 3) return GetText(argv[2]);
  if (cmd == L"set" && argc == 3) return SetText(argv[2]);
  if (cmd == L"setfile" && argc == 3) return SetFile(argv[2]);
  if (cmd == L"gethtml" && argc == 3) return GetHtml(argv[2]);
  if (cmd == L"sethtml" && argc == 4) return SetHtml(argv[2], argv[3]);
  if (cmd == L"htmlsize" && argc == 2) return HtmlSize();
  if (cmd == L"clear" && argc == 2) return Clear();
  std::fputs(
      "usage: clipboard_dump acp | get FILE | gethtml FILE | htmlsize | set TEXT | setfile FILE |"
      " sethtml HTML TEXT | clear\n",
      stderr);
  return 2;
}
