#include "app/draw/table_layout.h"

#include <algorithm>

#include "myfunc/myfunc.h"

namespace app {
namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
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
