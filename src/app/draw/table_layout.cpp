#include "app/draw/table_layout.h"

#include <algorithm>

#include "myfunc/myfunc.h"

namespace app {
namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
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

struct Cell {
  const CellLines* lines = nullptr;  // null for a cell the row does not reach
  bool occupied = false;             // something visible to draw
  bool right = false;                // effective alignment right
  bool centre = false;
  double width = 0;  // widest line, drawing units
};

}  // namespace

double TextWidth(std::u16string_view text, const TextSize& size) {
  double width = 0;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
    const bool half = IsHankaku(std::u16string(1, c));
    width += half ? size.width / 2 : size.width;
    ++chars;
  }
  if (chars > 1) width += size.spacing * static_cast<double>(chars - 1);
  return width;
}

bool LooksLikeNumber(std::u16string_view s) {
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

TableLayout LayOutTable(const ClipboardTable& table, const LayoutOptions& o) {
  TableLayout out;
  const std::size_t R = table.rows.size();
  const std::size_t C = table.columns;
  out.rows = R;
  out.columns = C;
  if (R == 0 || C == 0) return out;

  const double full = o.size.width * o.scale;  // the margin: one full-width character
  const double text_height = o.size.height * o.scale;
  const double band = text_height * o.row_factor;

  // The cells, with what the layout needs of each.
  std::vector<Cell> cells(R * C);
  auto at = [&](std::size_t r, std::size_t c) -> Cell& { return cells[r * C + c]; };
  std::vector<std::size_t> row_lines(R, 1);
  for (std::size_t r = 0; r < R; ++r) {
    const auto& row = table.rows[r];
    row_lines[r] = 1;
    for (std::size_t c = 0; c < row.size(); ++c) {
      Cell& cell = at(r, c);
      cell.lines = &row[c];
      row_lines[r] = std::max(row_lines[r], row[c].size());
      for (const std::u16string& line : row[c]) {
        if (!HasVisibleText(line)) continue;
        cell.occupied = true;
        cell.width = std::max(cell.width, TextWidth(line, o.size) * o.scale);
      }
      if (!cell.occupied) continue;
      Alignment a = o.alignment;
      if (a == Alignment::kAuto) {
        a = row[c].size() == 1 && LooksLikeNumber(row[c][0]) ? Alignment::kRight : Alignment::kLeft;
      }
      cell.right = a == Alignment::kRight;
      cell.centre = a == Alignment::kCentre;
    }
  }

  // A single-line left-aligned text may run on when its right neighbour is empty. It only does
  // in a column whose width some text that cannot run on decides; this also keeps a segment of
  // every column line, since in that text's row nothing crosses the line to its right.
  auto can_spill = [&](std::size_t r, std::size_t c) {
    const Cell& cell = at(r, c);
    return cell.occupied && !cell.right && !cell.centre && cell.lines->size() == 1 && c + 1 < C &&
           !at(r, c + 1).occupied;
  };
  std::vector<bool> fixed_width(C, false);
  for (std::size_t r = 0; r < R; ++r) {
    for (std::size_t c = 0; c < C; ++c) {
      if (at(r, c).occupied && !can_spill(r, c)) fixed_width[c] = true;
    }
  }
  auto spills = [&](std::size_t r, std::size_t c) { return can_spill(r, c) && fixed_width[c]; };

  std::vector<double> widths(C, full);
  for (std::size_t r = 0; r < R; ++r) {
    for (std::size_t c = 0; c < C; ++c) {
      if (at(r, c).occupied && !spills(r, c)) {
        widths[c] = std::max(widths[c], at(r, c).width + full);
      }
    }
  }
  // Room short of a text's need by less than this is rounding left by the shares below, not
  // a real shortfall: it neither widens a column nor opens a line the text does not cross.
  auto short_of = [](double room, double need) { return room < need - need * 1e-9; };
  // A text whose empty cells to the right are still too narrow widens them, evenly.
  for (std::size_t r = 0; r < R; ++r) {
    for (std::size_t c = 0; c < C; ++c) {
      if (!spills(r, c)) continue;
      std::size_t k = c;
      double room = widths[c];
      while (k + 1 < C && !at(r, k + 1).occupied) room += widths[++k];
      const double need = at(r, c).width + full;
      if (!short_of(room, need)) continue;
      const double share = (need - room) / static_cast<double>(k - c);
      for (std::size_t j = c + 1; j <= k; ++j) widths[j] += share;
    }
  }

  std::vector<double> xs(C + 1, o.left);
  for (std::size_t c = 0; c < C; ++c) xs[c + 1] = xs[c] + widths[c];
  std::vector<double> ys(R + 1, o.top);
  for (std::size_t r = 0; r < R; ++r) {
    ys[r + 1] = ys[r] - static_cast<double>(row_lines[r]) * band;
  }

  // open[r * (C + 1) + j]: column line j is left free in row r by a text running across it.
  std::vector<bool> open(R * (C + 1), false);
  for (std::size_t r = 0; r < R; ++r) {
    for (std::size_t c = 0; c < C; ++c) {
      const Cell& cell = at(r, c);
      if (!cell.occupied) continue;
      const std::size_t k_lines = cell.lines->size();
      // The cell's lines as a block, centred in the row; each line centred in its band.
      double band_top = ys[r] - static_cast<double>(row_lines[r] - k_lines) * band / 2;
      for (const std::u16string& line : *cell.lines) {
        const double y = band_top - (band + text_height) / 2;
        band_top -= band;
        if (!HasVisibleText(line)) continue;
        const double w = TextWidth(line, o.size) * o.scale;
        double x = xs[c] + full / 2;
        if (cell.right) x = xs[c + 1] - full / 2 - w;
        if (cell.centre) x = (xs[c] + xs[c + 1]) / 2 - w / 2;
        out.texts.push_back({x, y, w, line});
      }
      if (!spills(r, c)) continue;
      double room = widths[c];
      const double need = cell.width + full;
      for (std::size_t k = c; short_of(room, need) && k + 1 < C && !at(r, k + 1).occupied;) {
        room += widths[++k];
        open[r * (C + 1) + k] = true;
      }
    }
  }

  for (std::size_t r = 0; r <= R; ++r) out.row_lines.push_back({xs[0], ys[r], xs[C], ys[r]});
  for (std::size_t j = 0; j <= C; ++j) {
    std::size_t r = 0;
    while (r < R) {
      if (open[r * (C + 1) + j]) {
        ++r;
        continue;
      }
      const std::size_t first = r;
      while (r < R && !open[r * (C + 1) + j]) ++r;
      out.column_lines.push_back({xs[j], ys[first], xs[j], ys[r]});
    }
  }
  return out;
}

}  // namespace app
