// Upper-casing on POSIX. The C library's towupper depends on which locales happen to be
// installed, so the scripts users type are mapped here, the same whatever the environment.
#include "platform/posix_internal.h"

namespace platform::posix {

namespace {

// In these blocks capital and small letters alternate, the capital on the even code point.
bool IsSmallOfEvenPair(char16_t u) {
  return (u >= 0x0100 && u <= 0x0137) || (u >= 0x014A && u <= 0x0177) ||
         (u >= 0x0460 && u <= 0x0481) || (u >= 0x048A && u <= 0x04BF) ||
         (u >= 0x04D0 && u <= 0x052F);
}
// ... and here the capital is on the odd code point.
bool IsSmallOfOddPair(char16_t u) {
  return (u >= 0x0139 && u <= 0x0148) || (u >= 0x0179 && u <= 0x017E) ||
         (u >= 0x04C1 && u <= 0x04CE);
}

char16_t Upper(char16_t u) {
  if (u >= u'a' && u <= u'z') return u - 0x20;
  if (u < 0x00B5) return u;
  if (u == 0x00B5) return 0x039C;                                  // micro sign -> Greek Mu
  if (u >= 0x00E0 && u <= 0x00FE && u != 0x00F7) return u - 0x20;  // Latin-1, not the division sign
  if (u == 0x00FF) return 0x0178;
  if (u == 0x0131) return u'I';  // dotless i
  if (u == 0x017F) return u'S';  // long s
  if (IsSmallOfEvenPair(u)) return (u & 1) ? u - 1 : u;
  if (IsSmallOfOddPair(u)) return (u & 1) ? u : u - 1;
  if (u == 0x03AC) return 0x0386;  // Greek with tonos
  if (u >= 0x03AD && u <= 0x03AF) return u - 0x25;
  if (u == 0x03C2) return 0x03A3;  // final sigma
  if (u >= 0x03B1 && u <= 0x03CB) return u - 0x20;
  if (u == 0x03CC) return 0x038C;
  if (u == 0x03CD || u == 0x03CE) return u - 0x3F;
  if (u >= 0x0430 && u <= 0x044F) return u - 0x20;  // Cyrillic
  if (u >= 0x0450 && u <= 0x045F) return u - 0x50;
  if (u == 0x04CF) return 0x04C0;
  if (u >= 0xFF41 && u <= 0xFF5A) return u - 0x20;  // full-width Latin
  return u;
}

}  // namespace

std::u16string UpperCase(const std::u16string& text) {
  std::u16string out(text);
  for (char16_t& u : out) u = Upper(u);
  return out;
}

}  // namespace platform::posix
