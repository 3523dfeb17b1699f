#include "unicode/utf8.h"

#include <cstdint>

namespace unicode {

namespace {

constexpr char16_t kReplacement = kReplacementCharacter;

// Writes `cp` at `out` as one unit or a surrogate pair; returns the position after it.
char16_t* PutCodePoint(char16_t* out, std::uint32_t cp) {
  if (cp < 0x10000) {
    *out++ = static_cast<char16_t>(cp);
  } else {
    cp -= 0x10000;
    *out++ = static_cast<char16_t>(0xD800 + (cp >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  }
  return out;
}

}  // namespace

// The decoder keeps the allowed range of the next continuation byte, so an overlong form, an
// encoded surrogate or a value beyond U+10FFFF is rejected at the first byte that proves it;
// the bytes consumed so far form one maximal subpart, and the offending byte is read afresh.
std::u16string DecodeUtf8(std::string_view bytes) {
  std::u16string text;
  AppendDecodedUtf8(bytes, text);
  return text;
}

void AppendDecodedUtf8(std::string_view bytes, std::u16string& text) {
  // No byte yields more than one unit (a four-byte sequence yields two), so the text is written
  // into storage sized once and cut to length at the end.
  const std::size_t start = text.size();
  text.resize(start + bytes.size());
  char16_t* const begin = text.data() + start;
  char16_t* out = begin;
  std::uint32_t cp = 0;
  int needed = 0;
  int seen = 0;
  unsigned lower = 0x80;
  unsigned upper = 0xBF;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned b = static_cast<unsigned char>(bytes[i]);
    if (needed == 0) {
      ++i;
      if (b < 0x80) {
        *out++ = static_cast<char16_t>(b);
      } else if (b >= 0xC2 && b <= 0xDF) {
        needed = 1;
        cp = b & 0x1F;
      } else if (b >= 0xE0 && b <= 0xEF) {
        if (b == 0xE0) lower = 0xA0;
        if (b == 0xED) upper = 0x9F;
        needed = 2;
        cp = b & 0x0F;
      } else if (b >= 0xF0 && b <= 0xF4) {
        if (b == 0xF0) lower = 0x90;
        if (b == 0xF4) upper = 0x8F;
        needed = 3;
        cp = b & 0x07;
      } else {
        *out++ = kReplacement;
      }
      continue;
    }
    if (b < lower || b > upper) {
      // The subpart ends before this byte; the byte starts over.
      cp = 0;
      needed = seen = 0;
      lower = 0x80;
      upper = 0xBF;
      *out++ = kReplacement;
      continue;
    }
    ++i;
    lower = 0x80;
    upper = 0xBF;
    cp = (cp << 6) | (b & 0x3F);
    if (++seen == needed) {
      out = PutCodePoint(out, cp);
      cp = 0;
      needed = seen = 0;
    }
  }
  if (needed != 0) *out++ = kReplacement;  // truncated at the end
  text.resize(start + static_cast<std::size_t>(out - begin));
}

// Two passes: the length first, then the bytes into storage of exactly that size, so a long
// text (a whole exchange file) is neither grown step by step nor copied.
std::string EncodeUtf8(std::u16string_view text) {
  const std::size_t n = text.size();
  // The callers step past the character themselves.
  auto code_point_at = [&](std::size_t& i) -> std::uint32_t {
    const std::uint32_t cp = NextCodePoint(text, i);
    --i;
    return cp;
  };
  std::size_t length = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] < 0x80) {  // the common case, kept short
      ++length;
      continue;
    }
    const std::uint32_t cp = code_point_at(i);
    length += cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
  }
  std::string out(length, '\0');
  char* p = out.data();
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] < 0x80) {
      *p++ = static_cast<char>(text[i]);
      continue;
    }
    const std::uint32_t cp = code_point_at(i);
    if (cp < 0x80) {
      *p++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
      *p++ = static_cast<char>(0xC0 | (cp >> 6));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      *p++ = static_cast<char>(0xE0 | (cp >> 12));
      *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *p++ = static_cast<char>(0xF0 | (cp >> 18));
      *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

void AppendUtf8(char32_t c, std::string& out) {
  char bytes[4];
  out.append(bytes, PutUtf8(c, bytes));
}

}  // namespace unicode
