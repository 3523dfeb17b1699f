// Sets of characters below U+0040 (blanks, quotes, line ends: what the reader splits on) as
// 64-bit masks: the scans that look at every character of a file ask membership with one bit
// test. For bytes and for UTF-16 code units alike.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace jwwgaibu {

using LowCharSet = std::uint64_t;

template <typename Char>
constexpr LowCharSet MakeLowCharSet(std::initializer_list<Char> chars) {
  LowCharSet set = 0;
  for (Char c : chars) set |= LowCharSet{1} << static_cast<std::make_unsigned_t<Char>>(c);
  return set;
}

// The bit of `c` in a set; none for a character at or above U+0040.
template <typename Char>
constexpr LowCharSet LowCharBit(Char c) {
  const auto u = static_cast<std::make_unsigned_t<Char>>(c);
  return u < 64 ? LowCharSet{1} << u : 0;
}

template <typename Char>
constexpr bool InLowCharSet(LowCharSet set, Char c) {
  return (LowCharBit(c) & set) != 0;
}

}  // namespace jwwgaibu
