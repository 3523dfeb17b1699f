// Integer conversions and colour packing. 32-bit wrap-around is computed on unsigned values,
// where it is defined behaviour.
#include <charconv>
#include <cstdint>

#include "myfunc/myfunc.h"

namespace {

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// The hex digits after the prefix; at most eight significant ones fit the 32-bit pattern.
bool ParseHex(std::u16string_view digits, std::uint32_t& value) {
  if (digits.empty()) return false;
  value = 0;
  int significant = 0;
  for (char16_t c : digits) {
    const int d = HexDigit(c);
    if (d < 0) return false;
    if ((significant > 0 || d != 0) && ++significant > 8) return false;
    value = value << 4 | static_cast<std::uint32_t>(d);
  }
  return true;
}

// Decimal digits; `limit` is the largest magnitude the sign allows.
bool ParseDecimal(std::u16string_view digits, std::int64_t limit, std::int64_t& value) {
  if (digits.empty()) return false;
  value = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return false;
    value = value * 10 + (c - u'0');
    if (value > limit) return false;
  }
  return true;
}

}  // namespace

Integer TxtToInt(const std::u16string& s) {
  std::u16string_view rest(s);
  while (!rest.empty() && rest.front() == u' ') rest.remove_prefix(1);
  bool negative = false;
  if (!rest.empty() && (rest.front() == u'+' || rest.front() == u'-')) {
    negative = rest.front() == u'-';
    rest.remove_prefix(1);
  }
  std::size_t prefix = 0;
  if (rest.starts_with(u"$") || rest.starts_with(u"x") || rest.starts_with(u"X")) {
    prefix = 1;
  } else if (rest.starts_with(u"0x") || rest.starts_with(u"0X")) {
    prefix = 2;
  }
  if (prefix > 0) {
    std::uint32_t pattern = 0;
    if (!ParseHex(rest.substr(prefix), pattern)) return 0;
    // The pattern is a signed value already; the sign negates it, wrapping at the ends.
    return static_cast<Integer>(negative ? 0u - pattern : pattern);
  }
  std::int64_t magnitude = 0;
  if (!ParseDecimal(rest, negative ? 2147483648LL : 2147483647LL, magnitude)) return 0;
  return static_cast<Integer>(negative ? -magnitude : magnitude);
}

std::u16string IntToTxt(Integer v) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::u16string(buffer, result.ptr);
}

Integer MakeRGB(Integer r, Integer g, Integer b) {
  const std::uint32_t packed = static_cast<std::uint32_t>(r) +
                               static_cast<std::uint32_t>(g) * 256u +
                               static_cast<std::uint32_t>(b) * 65536u;
  return static_cast<Integer>(packed);
}
