#include "app/html/html_cell_value.h"

#include <utility>

#include "app/number_width.h"

namespace app {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Appends the digits from `i` on and returns how many there were.
std::size_t TakeDigits(std::u16string_view s, std::size_t& i, std::string& out) {
  const std::size_t start = i;
  while (i < s.size() && IsDigit(s[i])) out += static_cast<char>(s[i++]);
  return i - start;
}

}  // namespace

std::optional<DrawnNumber> ReadDrawnNumber(std::u16string_view s) {
  std::size_t i = 0;
  const bool negative = i < s.size() && s[i] == u'-';
  if (negative) ++i;
  if (i >= s.size() || !IsDigit(s[i])) return std::nullopt;
  std::string whole;
  bool grouped = false;
  if (s[i] == u'0') {
    whole = "0";
    ++i;
    if (i < s.size() && (IsDigit(s[i]) || s[i] == u',')) return std::nullopt;
  } else {
    const std::size_t first_group = TakeDigits(s, i, whole);
    if (i < s.size() && s[i] == u',') {
      if (first_group > 3) return std::nullopt;
      while (i < s.size() && s[i] == u',') {
        ++i;
        if (TakeDigits(s, i, whole) != 3) return std::nullopt;
      }
      grouped = true;
    }
  }
  std::string fraction;
  if (i < s.size() && s[i] == u'.') {
    ++i;
    if (TakeDigits(s, i, fraction) == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;

  const std::string digits = whole + fraction;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos && negative) {
    // A spreadsheet keeps no negative zero: "-0" would show as "0".
    return std::nullopt;
  }
  if (first != std::string::npos && digits.size() - first > kMaxSignificantDigits) {
    // A double holds no more; the spreadsheet would show other digits than the drawn ones.
    return std::nullopt;
  }

  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "literal" + string.
  DrawnNumber n;
  if (negative) n.value += '-';
  n.value += whole;
  const std::size_t kept = fraction.find_last_not_of('0');
  if (kept != std::string::npos) n.value.append(".").append(fraction, 0, kept + 1);
  n.format = grouped ? "#,##0" : "0";
  if (!fraction.empty()) n.format.append(".").append(fraction.size(), '0');
  return n;
}

PastedValue ClassifyCell(const CellLines& lines, bool quote) {
  PastedValue v;
  if (lines.empty() || (lines.size() == 1 && lines.front().empty())) return v;
  v.kind = PastedKind::kText;
  if (quote || lines.size() > 1 || !MayBeNumberText(lines.front())) return v;
  if (std::optional<DrawnNumber> n = ReadDrawnNumber(HalfWidthNumberText(lines.front()))) {
    v.kind = PastedKind::kNumber;
    v.number = std::move(*n);
  }
  return v;
}

}  // namespace app
