// UTF-8 <-> UTF-16 without any OS call. A layer of its own below the platform, which needs it at
// the OS boundary (POSIX paths, the clipboard, a UTF-8 ANSI code page); the helpers above reach
// it through textcodec.
#pragma once

#include <string>
#include <string_view>

namespace unicode {

// UTF-8 to UTF-16. Each maximal subpart of an ill-formed sequence becomes one U+FFFD (overlong
// forms, encoded surrogates and values above U+10FFFF are ill-formed).
std::u16string DecodeUtf8(std::string_view bytes);
// The same, appended to `out`.
void AppendDecodedUtf8(std::string_view bytes, std::u16string& out);
// UTF-16 to UTF-8. A lone surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);
// Appends one code point (at most U+10FFFF, not a surrogate) as UTF-8.
void AppendUtf8(char32_t c, std::string& out);

}  // namespace unicode
