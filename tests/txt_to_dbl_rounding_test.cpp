// TxtToDbl reads plain decimals (the form of every coordinate in an exchange file) without
// std::from_chars when the digits fit 53 bits and at most 22 follow the point. That shortcut
// must round exactly as std::from_chars does, bit for bit, also at the edges of its range.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "myfunc/myfunc.h"

namespace {

// The correctly rounded value of an ASCII decimal with an optional sign.
double Reference(const std::string& s) {
  const bool negative = !s.empty() && s[0] == '-';
  const std::size_t start = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  double v = 0;
  const auto r = std::from_chars(s.data() + start, s.data() + s.size(), v);
  EXPECT_EQ(r.ptr, s.data() + s.size()) << s;
  return negative ? -v : v;
}

std::u16string Wide(const std::string& s) { return {s.begin(), s.end()}; }

void ExpectSameBits(const std::string& s) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(TxtToDbl(Wide(s))),
            std::bit_cast<std::uint64_t>(Reference(s)))
      << s;
}

TEST(TxtToDblRounding, EdgesOfTheShortcutRoundLikeFromChars) {
  const std::vector<std::string> cases = {
      "0", "-0", "-0.0", "0.", ".5", "5.", "+7.25",
      // 2^53 and its neighbours, as integers and with a point inside
      "9007199254740992", "9007199254740993", "9007199254740991", "900719925474099.3",
      "9007199254740993.0", "90071992547409.93",
      // 19 and 20 significant digits
      "1234567890123456789", "12345678901234567890", "0.1234567890123456789", "9999999999999999999",
      "18446744073709551616", "18446744073709551615.5",
      // 22 and 23 digits after the point
      "0.0000000000000000000001", "0.00000000000000000000001", "1.0000000000000000000001",
      "123.4567890123456789012", "0.3", "0.1", "0.7", "-412.345678901235", "1e5",
      // leading zeros count as digits but not as magnitude
      "0000000000000000000000012.5", "00000000000000000001"};
  for (const std::string& s : cases) ExpectSameBits(s);
}

TEST(TxtToDblRounding, RandomDecimalsRoundLikeFromChars) {
  std::mt19937_64 rng(11);
  for (int k = 0; k < 200000; ++k) {
    // Up to 20 significant digits after up to 6 zeros: the point can then stand before 26.
    const int zeros = static_cast<int>(rng() % 7);
    const int digits = zeros + 1 + static_cast<int>(rng() % 20);
    std::string number(static_cast<std::size_t>(zeros), '0');
    while (static_cast<int>(number.size()) < digits) number += static_cast<char>('0' + rng() % 10);
    const int point = static_cast<int>(rng() % (digits + 2));  // digits + 1: no point
    if (point <= digits) number.insert(static_cast<std::size_t>(point), 1, '.');
    if (rng() % 3 == 0) number.insert(0, 1, '-');
    ExpectSameBits(number);
  }
}

}  // namespace
