// UTF-8 <-> UTF-16 without any OS call. A layer of its own below the platform, which needs it at
// the OS boundary (POSIX paths, the clipboard, a UTF-8 ANSI code page); the helpers above reach
// it through textcodec.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace unicode {

// UTF-16 surrogates: a high one followed by a low one is one character above U+FFFF.
constexpr char16_t kReplacementCharacter = 0xFFFD;
constexpr bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
constexpr bool IsSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }
constexpr char32_t PairCodePoint(char16_t high, char16_t low) {
  return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (low - 0xDC00u);
}
// Whether a surrogate pair starts at `i`.
constexpr bool PairAt(std::u16string_view text, std::size_t i) {
  return i + 1 < text.size() && IsHighSurrogate(text[i]) && IsLowSurrogate(text[i + 1]);
}
// The code point at `i` (a pair counts as one, a lone surrogate is U+FFFD); advances `i` past it.
constexpr char32_t NextCodePoint(std::u16string_view text, std::size_t& i) {
  if (PairAt(text, i)) {
    i += 2;
    return PairCodePoint(text[i - 2], text[i - 1]);
  }
  const char16_t u = text[i++];
  return IsSurrogate(u) ? kReplacementCharacter : u;
}

// UTF-8 to UTF-16. Each maximal subpart of an ill-formed sequence becomes one U+FFFD (overlong
// forms, encoded surrogates and values above U+10FFFF are ill-formed).
std::u16string DecodeUtf8(std::string_view bytes);
// The same, appended to `out`.
void AppendDecodedUtf8(std::string_view bytes, std::u16string& out);
// UTF-16 to UTF-8. A lone surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);
// Appends one code point (at most U+10FFFF, not a surrogate) as UTF-8.
void AppendUtf8(char32_t c, std::string& out);
// The same, written at `out` (room for four bytes); the number of bytes written.
inline std::size_t PutUtf8(char32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

}  // namespace unicode
