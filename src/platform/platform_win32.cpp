// The real platform on Windows: the seam's methods on the files, code page and clipboard pieces
// (win32_internal.h), and the keys, the locale and the executable's path. Only the Win32 API
// and standard C++, so MSVC builds it as well.
#include <fcntl.h>
#include <io.h>

#include <vector>

#include "platform/win32_internal.h"

namespace platform {

namespace {

using win32::FromWide;
using win32::Wide;

// Answers the Platform interface by forwarding file, code page and clipboard calls to the win32
// functions, and by calling the system directly for the Escape key, locale upper-casing and the
// executable's path. The one piece of state is the last write error: WriteNewFile and ReplaceFile
// hand it down to be filled, and LastWriteError returns a copy. Real gives out a single shared
// instance, so that text is shared by all its callers and has no lock around it.
struct Win32Platform final : Platform {
  bool FileExists(const std::u16string& path) override { return win32::FileExists(path); }
  bool IsDirectory(const std::u16string& path) override { return win32::IsDirectory(path); }
  bool RemoveFile(const std::u16string& path) override { return win32::RemoveFile(path); }
  bool ReadWholeFile(const std::u16string& path, std::string& bytes) override {
    return win32::ReadWholeFile(path, bytes);
  }
  bool ReadFileInPieces(const std::u16string& path, std::size_t piece_size, int passes,
                        const PieceSink& sink) override {
    return win32::ReadFileInPieces(path, piece_size, passes, sink);
  }
  bool WriteNewFile(const std::u16string& path, const std::string& bytes) override {
    return win32::WriteNewFile(path, bytes, last_write_error_);
  }
  bool ReplaceFile(const std::u16string& from, const std::u16string& to) override {
    return win32::ReplaceFile(from, to, last_write_error_);
  }
  std::u16string LastWriteError() override { return last_write_error_; }

  std::u16string DecodeAnsi(const std::string& bytes) override {
    std::u16string out;
    AppendDecodedAnsi(bytes, out);
    return out;
  }
  void AppendDecodedAnsi(std::string_view bytes, std::u16string& out) override {
    win32::AppendDecodedAnsi(bytes, out);
  }
  std::string EncodeAnsi(const std::u16string& text) override { return win32::EncodeAnsi(text); }

  // The high bit says the key is down at this moment; the low bit, a press since some earlier
  // call, is masked off.
  bool EscapeHeld() override { return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0; }

  // Maps in two calls, the first only measuring, because linguistic casing need not keep the
  // length. Lengths are passed explicitly, so no terminator is counted or written. Empty text
  // returns early since the API rejects a zero length, and a failure gives the text back
  // unchanged.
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
      // A return equal to the buffer size means the path was cut, so only a smaller count is
      // accepted. The size doubles from 260 and the last try is at 33280.
      if (n < buffer.size()) return FromWide(buffer.data(), n);
      if (buffer.size() >= 32768) return {};  // longer than any Windows path
      buffer.resize(buffer.size() * 2);       // cut short: try again with more room
    }
  }

  bool CopyToClipboard(const std::u16string& text) override {
    ClipboardBlock none;
    return win32::CopyToClipboardWithHtml(text, none);
  }
  bool CopyToClipboardWithHtml(const std::u16string& text, ClipboardBlock& html) override {
    return win32::CopyToClipboardWithHtml(text, html);
  }
  bool ReadClipboardText(std::u16string& text) override { return win32::ReadClipboardText(text); }
  bool ReadClipboardHtml(std::string& bytes) override { return win32::ReadClipboardHtml(bytes); }

 private:
  std::u16string last_write_error_;
};

}  // namespace

Platform& Real() {
  static Win32Platform real;
  return real;
}

// Large pages on Windows need a privilege users do not have; ordinary pages it is.
void AdviseLargeBlock(void*, std::size_t) {}

void PrepareHeapForOneRun() {}

// In text mode the C runtime would write "\n" as "\r\n" and drop the "\r" again on input, changing
// the bytes. Call it before any stream traffic.
void UseBinaryStdio() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
}

}  // namespace platform
