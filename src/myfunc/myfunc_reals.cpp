// Real-number conversions. Both directions use "." whatever the regional settings say: the
// exchange file and the settings file must read back what we wrote, on any machine.
#include <algorithm>
#include <charconv>
#include <cmath>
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
  // Copy the accepted ASCII form; std::from_chars then rounds it without looking at a locale.
  std::string ascii;
  int digits = 0;
  bool point = false;
  for (; i < n; ++i) {
    if (IsDigit(s[i])) {
      ++digits;
    } else if (s[i] == u'.' && !point) {
      point = true;
    } else {
      break;
    }
    ascii.push_back(static_cast<char>(s[i]));
  }
  if (digits == 0) return 0.0;
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    ascii.push_back('e');
    ++i;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ascii.push_back(static_cast<char>(s[i++]));
    int exponent_digits = 0;
    for (; i < n && IsDigit(s[i]); ++i, ++exponent_digits) ascii.push_back(static_cast<char>(s[i]));
    if (exponent_digits == 0) return 0.0;
  }
  if (i != n) return 0.0;
  double value = 0.0;
  const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    value = LeadingExponent(ascii) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size()) {
    return 0.0;
  }
  return negative ? -value : value;
}

std::u16string DblToTxt(double v) {
  if (std::isnan(v)) return u"NAN";
  if (std::isinf(v)) return v < 0 ? u"-INF" : u"INF";
  if (v == 0) return u"0";  // negative zero too
  // d.dddddddddddddde±x: 15 significant digits, correctly rounded; the exponent is the one
  // after rounding, which is what decides between the two forms.
  char buffer[40];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::abs(v), std::chars_format::scientific, 14);
  const std::string sci(buffer, result.ptr);
  const std::size_t e = sci.find('e');
  std::string digits(1, sci[0]);
  digits.append(sci, 2, e - 2);
  const int exponent = std::stoi(sci.substr(e + 1));
  digits.erase(digits.find_last_not_of('0') + 1);

  // Built with append: GCC 12 warns falsely (-Wrestrict) about chains of string "+".
  std::string out;
  if (v < 0) out.push_back('-');
  if (exponent >= -4 && exponent <= 14) {
    if (exponent < 0) {
      out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else {
      const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= whole) {
        out.append(digits).append(whole - digits.size(), '0');
      } else {
        out.append(digits, 0, whole).append(1, '.').append(digits, whole);
      }
    }
  } else {
    out.push_back(digits[0]);
    if (digits.size() > 1) out.append(1, '.').append(digits, 1);
    out.append(1, 'E').append(std::to_string(exponent));
  }
  return std::u16string(out.begin(), out.end());
}

void SwapDbl(double& a, double& b) { std::swap(a, b); }

double PtDistance(double x1, double y1, double x2, double y2) {
  const double dy = y1 - y2;
  const double dx = x1 - x2;
  return std::sqrt(dy * dy + dx * dx);
}
