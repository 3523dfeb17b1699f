// Real-number conversions. Both directions use "." whatever the regional settings say: the
// exchange file and the settings file must read back what we wrote, on any machine.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "myfunc/myfunc.h"

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Decimal exponent of the first significant digit of a validated ASCII number (mantissa with
// an optional "e" exponent). Only its sign matters: it tells an overflow from an underflow.
long long LeadingExponent(const std::string& number) {
  const std::size_t e = number.find('e');
  const std::string mantissa = number.substr(0, e);
  long long exponent = 0;
  if (e != std::string::npos) {
    std::size_t i = e + 1;
    bool negative = false;
    if (number[i] == '+' || number[i] == '-') negative = number[i++] == '-';
    for (; i < number.size(); ++i) {
      exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000000LL);  // saturate
    }
    if (negative) exponent = -exponent;
  }
  const std::size_t dot = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string::npos) return 0;
  const long long position =
      first < dot ? static_cast<long long>(dot - first) - 1 : -static_cast<long long>(first - dot);
  return exponent + position;
}

}  // namespace

double TxtToDbl(const std::u16string& s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n && s[i] == u' ') ++i;
  bool negative = false;
  if (i < n && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
  // Validate the accepted form first; it is ASCII from `begin` to the end of the text.
  const std::size_t begin = i;
  // The digits as an integer (it wraps past 19 digits and is then not used) and the count of
  // those after the point, for the exact case below.
  std::uint64_t mantissa = 0;
  auto take_digits = [&] {
    const std::size_t first = i;
    for (; i < n && IsDigit(s[i]); ++i) mantissa = mantissa * 10 + (s[i] - u'0');
    return static_cast<int>(std::min<std::size_t>(i - first, 1000));
  };
  int digits = take_digits();
  int fraction_digits = 0;
  if (i < n && s[i] == u'.') {
    ++i;
    fraction_digits = take_digits();
    digits += fraction_digits;
  }
  if (digits == 0) return 0.0;
  // A plain decimal whose digits fit 53 bits with at most 22 after the point is one IEEE
  // division of two exact doubles: correctly rounded, so exactly what std::from_chars returns.
  // Coordinates as the host writes them take this way.
  if (i == n && digits <= 19 && mantissa <= (std::uint64_t{1} << 53) && fraction_digits <= 22) {
    static constexpr double kPowersOf10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double value = static_cast<double>(mantissa) / kPowersOf10[fraction_digits];
    return negative ? -value : value;
  }
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    ++i;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
    int exponent_digits = 0;
    for (; i < n && IsDigit(s[i]); ++i) ++exponent_digits;
    if (exponent_digits == 0) return 0.0;
  }
  if (i != n) return 0.0;
  // Copy it as chars; std::from_chars then rounds it without looking at a locale. The loader
  // converts every coordinate here, so the usual short number stays off the heap.
  const std::size_t length = n - begin;
  char local[64] = {};
  std::string long_number;
  char* ascii = local;
  if (length > sizeof local) {
    long_number.resize(length);
    ascii = long_number.data();
  }
  for (std::size_t k = 0; k < length; ++k) {
    const char16_t c = s[begin + k];
    ascii[k] = c == u'E' ? 'e' : static_cast<char>(c);
  }
  double value = 0.0;
  const auto result = std::from_chars(ascii, ascii + length, value);
  if (result.ec == std::errc::result_out_of_range) {
    value = LeadingExponent(std::string(ascii, length)) > 0
                ? std::numeric_limits<double>::infinity()
                : 0.0;
  } else if (result.ec != std::errc() || result.ptr != ascii + length) {
    return 0.0;
  }
  return negative ? -value : value;
}

std::u16string DblToTxt(double v) {
  if (std::isnan(v)) return u"NAN";
  if (std::isinf(v)) return v < 0 ? u"-INF" : u"INF";
  if (v == 0) return u"0";  // negative zero too
  // d.dddddddddddddde±x: 15 significant digits, correctly rounded; the exponent is the one
  // after rounding, which is what decides between the two forms. Everything is built in local
  // buffers: the writer formats every coordinate it queues here.
  char sci[40];
  const char* const sci_end =
      std::to_chars(sci, sci + sizeof sci, std::abs(v), std::chars_format::scientific, 14).ptr;
  const char* const e = std::find(static_cast<const char*>(sci), sci_end, 'e');
  char digits[16];
  std::size_t n = 0;
  digits[n++] = sci[0];
  for (const char* p = sci + 2; p < e; ++p) digits[n++] = *p;
  while (n > 1 && digits[n - 1] == '0') --n;  // the first digit of a non-zero value is not 0
  int exponent = 0;
  std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), sci_end, exponent);

  char out[48];
  std::size_t len = 0;
  auto put = [&](char c) { out[len++] = c; };
  auto put_digits = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) put(digits[k]);
  };
  if (v < 0) put('-');
  if (exponent >= -4 && exponent <= 14) {
    if (exponent < 0) {
      put('0');
      put('.');
      for (int k = 0; k < -exponent - 1; ++k) put('0');
      put_digits(0, n);
    } else {
      const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
      if (n <= whole) {
        put_digits(0, n);
        for (std::size_t k = n; k < whole; ++k) put('0');
      } else {
        put_digits(0, whole);
        put('.');
        put_digits(whole, n);
      }
    }
  } else {
    put(digits[0]);
    if (n > 1) {
      put('.');
      put_digits(1, n);
    }
    put('E');
    len = static_cast<std::size_t>(std::to_chars(out + len, out + sizeof out, exponent).ptr - out);
  }
  return std::u16string(out, out + len);
}

void SwapDbl(double& a, double& b) { std::swap(a, b); }

double PtDistance(double x1, double y1, double x2, double y2) {
  const double dy = y1 - y2;
  const double dx = x1 - x2;
  return std::sqrt(dy * dy + dx * dx);
}
