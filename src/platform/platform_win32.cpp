// The real platform on Windows. Only the Win32 API and standard C++, so MSVC builds it as well.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "unicode/utf8.h"

namespace platform {

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows text is UTF-16");

const wchar_t* Wide(const std::u16string& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }

std::u16string FromWide(const wchar_t* s, std::size_t size) {
  return std::u16string(reinterpret_cast<const char16_t*>(s), size);
}

// Paths longer than MAX_PATH reach the file functions only in the "\\?\" form, which in turn
// takes the path literally: it is made absolute and normalised first. Shorter paths are passed
// unchanged.
std::wstring NativePath(const std::u16string& path) {
  std::wstring native(reinterpret_cast<const wchar_t*>(path.data()), path.size());
  if (native.size() < MAX_PATH - 12 || native.rfind(L"\\\\?\\", 0) == 0) return native;
  const DWORD needed = GetFullPathNameW(native.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return native;
  std::wstring full(needed, L'\0');
  const DWORD written = GetFullPathNameW(native.c_str(), needed, full.data(), nullptr);
  if (written == 0 || written >= needed) return native;
  full.resize(written);
  if (full.size() >= 3 && full[1] == L':' && full[2] == L'\\') return L"\\\\?\\" + full;
  if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
  return native;
}

// Closes the handle on every way out of a function.
class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() {
    if (valid()) CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  HANDLE get() const { return h_; }
  // Closes now and reports whether the close succeeded.
  bool Close() {
    const HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    return CloseHandle(h) != 0;
  }

 private:
  HANDLE h_;
};

// Opens a file for reading: readers are welcome, writers are shut out while it is open.
HANDLE OpenForReading(const std::u16string& path) {
  if (path.empty()) return INVALID_HANDLE_VALUE;
  return CreateFileW(NativePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Attributes of what `path` names, a symbolic link's target rather than the link itself.
bool TargetAttributes(const std::u16string& path, DWORD& attributes) {
  if (path.empty()) return false;
  const std::wstring native = NativePath(path);
  attributes = GetFileAttributesW(native.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return true;
  Handle target(CreateFileW(native.c_str(), 0,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (!target.valid() || !GetFileInformationByHandle(target.get(), &info)) return false;
  attributes = info.dwFileAttributes;
  return true;
}

// Converts one piece with no replacement allowed; false when any byte of it is invalid.
bool DecodeStrict(UINT code_page, const char* bytes, int size, std::u16string& out) {
  if (size == 0) return true;
  const int needed = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes, size, nullptr, 0);
  if (needed <= 0) return false;
  const std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(needed));
  MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes, size,
                      reinterpret_cast<wchar_t*>(&out[at]), needed);
  return true;
}

// Decodes a piece that holds an invalid sequence, character by character: a lead byte whose
// pair does not decode costs one U+FFFD and the next byte is read afresh, so the result is the
// same as on POSIX.
void DecodeByCharacter(UINT code_page, const char* bytes, int size, std::u16string& out) {
  int i = 0;
  while (i < size) {
    const bool lead = IsDBCSLeadByteEx(code_page, static_cast<BYTE>(bytes[i])) != 0;
    if (lead && i + 1 < size && DecodeStrict(code_page, bytes + i, 2, out)) {
      i += 2;
    } else if (!lead && DecodeStrict(code_page, bytes + i, 1, out)) {
      i += 1;
    } else {
      out.push_back(u'\uFFFD');
      i += 1;
    }
  }
}

// Windows-31J. Its table maps the bytes 0xA0 and 0xFD to 0xFF to private-use characters
// U+F8F0 to U+F8F3, which Wine's copy rejects as invalid and glibc lacks: they read as U+FFFD
// and are not written, the same on every system. (No double-byte character decodes to them.)
constexpr UINT kJapanese = 932;
bool IsJapaneseOnlyPrivateUse(char16_t u) { return u >= 0xF8F0 && u <= 0xF8F3; }

// What a code page other than UTF-8 writes for text it cannot hold: one "?" per character,
// whether a surrogate pair (no ANSI code page has those) or a lone surrogate.
std::u16string WithoutSurrogates(const std::u16string& text, UINT code_page) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (u >= 0xD800 && u <= 0xDFFF) {
      if (u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        ++i;
      }
      out.push_back(u'?');
    } else if (code_page == kJapanese && IsJapaneseOnlyPrivateUse(u)) {
      out.push_back(u'?');
    } else {
      out.push_back(u);
    }
  }
  return out;
}

// How long a copy waits for a clipboard that another program (a clipboard manager, a
// remote-desktop client) holds open, and the longest pause between two tries.
constexpr ULONGLONG kClipboardPatienceMs = 2000;
constexpr DWORD kClipboardLongestPauseMs = 200;

// Waits up to `ms` while handling the thread's window messages, so its windows keep painting
// and answering. False when the message loop was asked to end (the quit request is put back
// for it).
bool WaitHandlingMessages(DWORD ms) {
  const ULONGLONG until = GetTickCount64() + ms;
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        return false;
      }
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    const ULONGLONG now = GetTickCount64();
    if (now >= until) return true;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(until - now), QS_ALLINPUT);
  }
}

// Opens the clipboard, trying again with doubling pauses until kClipboardPatienceMs passed.
bool OpenClipboardPatiently(HWND owner) {
  const ULONGLONG deadline = GetTickCount64() + kClipboardPatienceMs;
  DWORD pause = 10;
  for (;;) {
    if (OpenClipboard(owner)) return true;
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    const DWORD wait = static_cast<DWORD>((std::min<ULONGLONG>)(pause, deadline - now));
    if (!WaitHandlingMessages(wait)) return OpenClipboard(owner) != 0;
    pause = (std::min)(pause * 2, kClipboardLongestPauseMs);
  }
}

// Opens the clipboard for reading; another program may hold it for a moment.
bool OpenClipboardToRead() {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (OpenClipboard(nullptr)) return true;
    Sleep(20);
  }
  return false;
}

// The registered format spreadsheets exchange tables in; 0 when Windows refused it.
UINT HtmlFormat() {
  static const UINT format = RegisterClipboardFormatW(L"HTML Format");
  return format;
}

// Copies `size` bytes into a moveable block and hands it to the open clipboard as `format`.
bool PlaceOnClipboard(UINT format, const void* data, std::size_t size) {
  if (format == 0) return false;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  void* locked = memory ? GlobalLock(memory) : nullptr;
  if (!locked) {
    if (memory) GlobalFree(memory);
    return false;
  }
  std::memcpy(locked, data, size);
  GlobalUnlock(memory);
  if (SetClipboardData(format, memory)) return true;
  GlobalFree(memory);  // still ours: the clipboard did not take it
  return false;
}

struct Win32Platform final : Platform {
  bool FileExists(const std::u16string& path) override {
    DWORD attributes = 0;
    return TargetAttributes(path, attributes) && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  }

  bool IsDirectory(const std::u16string& path) override {
    DWORD attributes = 0;
    return TargetAttributes(path, attributes) && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  }

  bool RemoveFile(const std::u16string& path) override {
    return !path.empty() && DeleteFileW(NativePath(path).c_str()) != 0;
  }

  bool ReadWholeFile(const std::u16string& path, std::string& bytes) override {
    Handle file(OpenForReading(path));
    if (!file.valid()) return false;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return false;
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[65536];
    for (;;) {
      DWORD read = 0;
      if (!ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) return false;
      if (read == 0) return true;
      bytes.append(buffer, read);
    }
  }

  bool ReadFileInPieces(const std::u16string& path, std::size_t piece_size, int passes,
                        const PieceSink& sink) override {
    if (piece_size == 0) return false;
    Handle file(OpenForReading(path));
    if (!file.valid()) return false;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(piece_size, 1u << 30));
    std::vector<char> buffer(chunk);
    for (int pass = 0; pass < passes; ++pass) {
      LARGE_INTEGER start{};
      if (pass > 0 && !SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN)) return false;
      for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.get(), buffer.data(), chunk, &read, nullptr)) return false;
        if (read == 0 || !sink(pass, std::string_view(buffer.data(), read))) break;
      }
    }
    return true;
  }

  bool WriteNewFile(const std::u16string& path, const std::string& bytes) override {
    if (path.empty()) return false;
    Handle file(CreateFileW(NativePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return WriteFailed();
    std::size_t done = 0;
    while (done < bytes.size()) {
      const DWORD chunk = static_cast<DWORD>((std::min<std::size_t>)(bytes.size() - done, 1 << 20));
      DWORD written = 0;
      if (!WriteFile(file.get(), bytes.data() + done, chunk, &written, nullptr) || written == 0) {
        return WriteFailed();
      }
      done += written;
    }
    if (!FlushFileBuffers(file.get())) return WriteFailed();
    return file.Close() || WriteFailed();
  }

  bool ReplaceFile(const std::u16string& from, const std::u16string& to) override {
    if (from.empty() || to.empty()) return false;
    return MoveFileExW(NativePath(from).c_str(), NativePath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0 ||
           WriteFailed();
  }

  std::u16string LastWriteError() override { return last_write_error_; }

  std::u16string DecodeAnsi(const std::string& bytes) override {
    std::u16string out;
    AppendDecodedAnsi(bytes, out);
    return out;
  }

  void AppendDecodedAnsi(std::string_view bytes, std::u16string& out) override {
    const UINT code_page = GetACP();
    if (code_page == CP_UTF8) {
      unicode::AppendDecodedUtf8(bytes, out);
      return;
    }
    // Lines are decoded one by one so a bad byte makes only its own line go the slow way. A
    // line feed is never the trail byte of a double-byte character, so cutting there is safe.
    const std::size_t first = out.size();
    out.reserve(first + bytes.size());
    std::size_t start = 0;
    while (start < bytes.size()) {
      std::size_t end = bytes.find('\n', start);
      end = end == std::string::npos ? bytes.size() : end + 1;
      const int size = static_cast<int>(end - start);
      if (!DecodeStrict(code_page, bytes.data() + start, size, out)) {
        DecodeByCharacter(code_page, bytes.data() + start, size, out);
      }
      start = end;
    }
    if (code_page == kJapanese) {
      for (std::size_t k = first; k < out.size(); ++k) {
        if (IsJapaneseOnlyPrivateUse(out[k])) out[k] = u'\uFFFD';
      }
    }
  }

  std::string EncodeAnsi(const std::u16string& text) override {
    if (text.empty()) return {};
    const UINT code_page = GetACP();
    if (code_page == CP_UTF8) return unicode::EncodeUtf8(text);
    // No best fit: a character the code page lacks becomes "?", never a look-alike.
    const std::u16string plain = WithoutSurrogates(text, code_page);
    const int size = static_cast<int>(plain.size());
    const int needed = WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, Wide(plain), size,
                                           nullptr, 0, "?", nullptr);
    if (needed <= 0) return std::string(plain.size(), '?');
    std::string out(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, Wide(plain), size, out.data(), needed, "?",
                        nullptr);
    return out;
  }

  bool EscapeHeld() override { return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0; }

  std::u16string ToUpperLocale(const std::u16string& text) override {
    if (text.empty()) return text;
    const DWORD flags = LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING;
    const int size = static_cast<int>(text.size());
    const int needed = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, Wide(text), size, nullptr, 0,
                                     nullptr, nullptr, 0);
    if (needed <= 0) return text;
    std::wstring upper(static_cast<std::size_t>(needed), L'\0');
    const int written = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, Wide(text), size,
                                      upper.data(), needed, nullptr, nullptr, 0);
    if (written <= 0) return text;
    return FromWide(upper.data(), static_cast<std::size_t>(written));
  }

  std::u16string ExecutablePath() override {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
      const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
      if (n == 0) return {};
      if (n < buffer.size()) return FromWide(buffer.data(), n);
      if (buffer.size() >= 32768) return {};  // longer than any Windows path
      buffer.resize(buffer.size() * 2);       // cut short: try again with more room
    }
  }

  bool CopyToClipboard(const std::u16string& text) override {
    return CopyToClipboardWithHtml(text, {});
  }

  bool CopyToClipboardWithHtml(const std::u16string& text, const std::string& html) override {
    if (text.empty()) return true;  // nothing to place
    // SetClipboardData needs an owner window; a message-only window of our own serves, and the
    // data (not rendered on demand) stays on the clipboard after it is gone.
    HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    const bool opened = OpenClipboardPatiently(owner);
    bool placed = false;
    if (opened) {
      if (EmptyClipboard()) {
        // The richer format first, as spreadsheets list what they place.
        placed = html.empty() || PlaceOnClipboard(HtmlFormat(), html.c_str(), html.size() + 1);
        placed = placed && PlaceOnClipboard(CF_UNICODETEXT, text.c_str(),
                                            (text.size() + 1) * sizeof(wchar_t));
        // Half a table is worse than none: a reader would paste the one format it finds.
        if (!placed) EmptyClipboard();
      }
      CloseClipboard();
    }
    if (owner) DestroyWindow(owner);
    return placed;
  }

  bool ReadClipboardHtml(std::string& bytes) override {
    if (!OpenClipboardToRead()) return false;
    bool read = false;
    if (HANDLE data = GetClipboardData(HtmlFormat())) {
      if (const auto* locked = static_cast<const char*>(GlobalLock(data))) {
        // The block ends at its NUL, but never past the memory block.
        const std::size_t size = GlobalSize(data);
        std::size_t n = 0;
        while (n < size && locked[n] != '\0') ++n;
        bytes.assign(locked, n);
        GlobalUnlock(data);
        read = !bytes.empty();
      }
    }
    CloseClipboard();
    return read;
  }

  bool ReadClipboardText(std::u16string& text) override {
    if (!OpenClipboardToRead()) return false;
    bool read = false;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
        // The text ends at its NUL, but never past the memory block.
        const std::size_t units = GlobalSize(data) / sizeof(wchar_t);
        std::size_t n = 0;
        while (n < units && locked[n] != L'\0') ++n;
        text.assign(reinterpret_cast<const char16_t*>(locked), n);
        GlobalUnlock(data);
        read = true;
      }
    }
    CloseClipboard();
    return read;
  }

 private:
  // Keeps the system's wording of the last error for LastWriteError (the cleanup after a
  // failure must not replace it); always false.
  bool WriteFailed() {
    const DWORD error = GetLastError();
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    last_write_error_.clear();
    if (n > 0 && text) last_write_error_.assign(text, text + n);
    if (text) LocalFree(text);
    // The system's sentence ends with a line break (and often a full stop): a reason is quoted
    // inside another message.
    while (!last_write_error_.empty() &&
           (last_write_error_.back() == u'\r' || last_write_error_.back() == u'\n' ||
            last_write_error_.back() == u' ' || last_write_error_.back() == u'.' ||
            last_write_error_.back() == u'\u3002')) {
      last_write_error_.pop_back();
    }
    if (last_write_error_.empty()) last_write_error_ = u"error " + Number(error);
    return false;
  }
  static std::u16string Number(DWORD v) {
    std::u16string s;
    do {
      s.insert(s.begin(), static_cast<char16_t>(u'0' + v % 10));
      v /= 10;
    } while (v);
    return s;
  }

  std::u16string last_write_error_;
};

}  // namespace

Platform& Real() {
  static Win32Platform real;
  return real;
}

// Large pages on Windows need a privilege users do not have; ordinary pages it is.
void AdviseLargeBlock(void*, std::size_t) {}

void UseBinaryStdio() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
}

}  // namespace platform
