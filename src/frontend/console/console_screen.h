// What both console windows draw alike: the terminal styles, button captions without their
// mnemonic marker, ASCII hints as text.
#pragma once

#include <string>
#include <string_view>

namespace console {

inline constexpr const char* kBold = "\x1b[1m";
inline constexpr const char* kRed = "\x1b[31m";
inline constexpr const char* kBlue = "\x1b[34m";
inline constexpr const char* kReset = "\x1b[0m";

// A button caption without its mnemonic marker ("ＯＫ (&Y)" -> "ＯＫ (Y)").
inline std::u16string Caption(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text) {
    if (c != u'&') out += c;
  }
  return out;
}

inline std::u16string Ascii(const char* s) { return {s, s + std::char_traits<char>::length(s)}; }

}  // namespace console
