#include "app/draw/number_text.h"

#include <string>

#include "app/number_width.h"

namespace app {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The end of the run of digits starting at `pos`.
std::size_t SkipDigits(std::u16string_view s, std::size_t pos) {
  while (pos < s.size() && IsDigit(s[pos])) ++pos;
  return pos;
}

// An unsigned decimal as spreadsheets show one: an integer part without leading zeros (a lone
// 0 may stand before the point), plain or grouped by commas in threes, then an optional point
// and decimals; either part may be missing but not both. npos if there is none at `pos`.
std::size_t SkipDecimal(std::u16string_view s, std::size_t pos) {
  std::size_t p = SkipDigits(s, pos);
  const bool integer = p > pos;
  if (integer && s[pos] == u'0' && p - pos > 1) return std::u16string_view::npos;
  if (integer && s[pos] != u'0' && p - pos <= 3 && p < s.size() && s[p] == u',') {
    const std::size_t start = p;
    while (p + 4 <= s.size() && s[p] == u',' && SkipDigits(s, p + 1) == p + 4) p += 4;
    if (p == start) return std::u16string_view::npos;  // a comma not followed by a group
  }
  if (p < s.size() && s[p] == u'.') {
    const std::size_t e = SkipDigits(s, p + 1);
    if (!integer && e == p + 1) return std::u16string_view::npos;
    p = e;
  }
  return p > pos ? p : std::u16string_view::npos;
}

// A field of a date or time: between `min_len` and `max_len` digits whose value lies in
// [lo, hi]. The end of it, or npos.
std::size_t SkipField(std::u16string_view s, std::size_t pos, std::size_t min_len,
                      std::size_t max_len, int lo, int hi) {
  const std::size_t end = SkipDigits(s, pos);
  if (end - pos < min_len || end - pos > max_len) return std::u16string_view::npos;
  int value = 0;
  for (std::size_t i = pos; i < end; ++i) value = value * 10 + (s[i] - u'0');
  return value >= lo && value <= hi ? end : std::u16string_view::npos;
}

// y/m/d, y-m-d (four-digit year) or m/d. The end of it, or npos.
std::size_t SkipDate(std::u16string_view s, std::size_t pos) {
  constexpr std::size_t npos = std::u16string_view::npos;
  char16_t sep = u'/';
  if (SkipDigits(s, pos) == pos + 4) {
    if (pos + 4 >= s.size() || (s[pos + 4] != u'/' && s[pos + 4] != u'-')) return npos;
    sep = s[pos + 4];
    pos += 5;
  }
  const std::size_t m = SkipField(s, pos, 1, 2, 1, 12);
  if (m == npos || m >= s.size() || s[m] != sep) return npos;
  return SkipField(s, m + 1, 1, 2, 1, 31);
}

// h:mm or h:mm:ss; hours may run past 23, as elapsed times show. The end of it, or npos.
std::size_t SkipTime(std::u16string_view s, std::size_t pos) {
  constexpr std::size_t npos = std::u16string_view::npos;
  std::size_t p = SkipField(s, pos, 1, 2, 0, 99);
  for (int field = 0; field < 2 && p != npos; ++field) {
    if (p >= s.size() || s[p] != u':') return field == 0 ? npos : p;
    p = SkipField(s, p + 1, 2, 2, 0, 59);
  }
  return p;
}

// A date, a time, or a date and a time after one space.
bool IsDateOrTime(std::u16string_view s) {
  const std::size_t date = SkipDate(s, 0);
  if (date == std::u16string_view::npos) return SkipTime(s, 0) == s.size();
  return date == s.size() || (s[date] == u' ' && SkipTime(s, date + 1) == s.size());
}

bool IsNegativeMark(char16_t c) { return c == u'-' || c == u'\u25B2' || c == u'\u25B3'; }  // ▲ △
bool IsCurrencySign(char16_t c) {
  return c == u'$' || c == u'\u00A5' || c == u'\u20AC' || c == u'\uFFE5';  // ¥ € ￥
}

}  // namespace

bool LooksLikeNumber(std::u16string_view text) {
  const std::u16string half = HalfWidthNumberText(text);
  std::u16string_view s = half;
  if (IsDateOrTime(s)) return true;
  bool negative = false;
  if (s.size() >= 2 && s.front() == u'(' && s.back() == u')') {
    s = s.substr(1, s.size() - 2);
    negative = true;
  }
  std::size_t p = 0;
  if (!negative && p < s.size() && IsNegativeMark(s[p])) {
    ++p;
    negative = true;
  }
  const bool currency = p < s.size() && IsCurrencySign(s[p]);
  if (currency) {
    ++p;
    if (!negative && p < s.size() && s[p] == u'-') ++p;  // $-5
  }
  p = SkipDecimal(s, p);
  if (p == std::u16string_view::npos) return false;
  if (!currency && p < s.size() && (s[p] == u'%' || s[p] == u'円')) ++p;
  return p == s.size();
}

}  // namespace app
