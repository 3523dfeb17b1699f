// Pieces of the Windows platform that are big enough for a file of their own. Only the Win32
// API and standard C++, so MSVC builds them as well.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace platform::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows text is UTF-16");

inline const wchar_t* Wide(const std::u16string& s) {
  return reinterpret_cast<const wchar_t*>(s.c_str());
}
inline std::u16string FromWide(const wchar_t* s, std::size_t size) {
  return std::u16string(reinterpret_cast<const char16_t*>(s), size);
}

// Files (platform_win32_files.cpp), with Platform's contracts. A write that fails sets `error`
// to the system's wording of why.
bool FileExists(const std::u16string& path);
bool IsDirectory(const std::u16string& path);
bool RemoveFile(const std::u16string& path);
bool ReadWholeFile(const std::u16string& path, std::string& bytes);
bool ReadFileInPieces(const std::u16string& path, std::size_t piece_size, int passes,
                      const PieceSink& sink);
bool WriteNewFile(const std::u16string& path, const std::string& bytes, std::u16string& error);
bool ReplaceFile(const std::u16string& from, const std::u16string& to, std::u16string& error);

// The system ANSI code page (platform_win32_codepage.cpp), decoded the same as on POSIX.
void AppendDecodedAnsi(std::string_view bytes, std::u16string& out);
std::string EncodeAnsi(const std::u16string& text);

// The clipboard (platform_win32_clipboard.cpp), with Platform's contracts.
bool CopyToClipboardWithHtml(const std::u16string& text, platform::ClipboardBlock& html);
bool ReadClipboardText(std::u16string& text);
bool ReadClipboardHtml(std::string& bytes);

}  // namespace platform::win32
