#include "app/draw/table_layout.h"

#include <algorithm>

#include "app/draw/area_grid.h"
#include "app/table/table_status.h"
#include "myfunc/myfunc.h"
#include "unicode/utf8.h"

namespace app {
namespace {

// What the layout needs of an area besides its place.
struct AreaText {
  bool occupied = false;  // something visible to draw
  bool right = false;     // effective alignment right
  bool centre = false;
  double width = 0;  // widest line, drawing units
};

// "Auto" keeps the spreadsheet's own alignment; where it gave none, numbers go right and the
// rest left, as the spreadsheet shows them.
Alignment EffectiveAlignment(Alignment chosen, const TableCell& cell) {
  if (chosen != Alignment::kAuto) return chosen;
  switch (cell.align) {
    case CellAlign::kLeft:
      return Alignment::kLeft;
    case CellAlign::kCentre:
      return Alignment::kCentre;
    case CellAlign::kRight:
      return Alignment::kRight;
    case CellAlign::kGeneral:
      break;
  }
  return cell.lines.size() == 1 && LooksLikeNumber(cell.lines[0]) ? Alignment::kRight
                                                                  : Alignment::kLeft;
}

std::size_t LineCount(const GridArea& a) { return a.cell ? a.cell->lines.size() : 0; }

}  // namespace

double TextWidth(std::u16string_view text, const TextSize& size) {
  double width = 0;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (unicode::PairAt(text, i)) ++i;
    const bool half = IsHankaku(std::u16string(1, c));
    width += half ? size.width / 2 : size.width;
    ++chars;
  }
  if (chars > 1) width += size.spacing * static_cast<double>(chars - 1);
  return width;
}

TableLayout LayOutTable(const TableModel& table, const LayoutOptions& o) {
  TableLayout out;
  const std::size_t R = table.rows;
  const std::size_t C = table.columns;
  out.rows = R;
  out.columns = C;
  if (R == 0 || C == 0) return out;

  const double full = o.size.width * o.scale;
  // Room beside a text: half a full-width character on its aligned side, at least one on the
  // other (both for a centred text), so that the gaps show how it is aligned even in the
  // cell that sets its column's width.
  const double pad = 1.5 * full;
  const double text_height = o.size.height * o.scale;
  const double band = text_height * o.row_factor;

  const AreaGrid grid(table);
  const std::vector<GridArea>& areas = grid.Areas();
  std::vector<AreaText> info(areas.size());
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (!areas[i].cell) continue;
    const TableCell& cell = *areas[i].cell;
    for (const std::u16string& line : cell.lines) {
      if (!HasVisibleText(line)) continue;
      info[i].occupied = true;
      info[i].width = std::max(info[i].width, TextWidth(line, o.size) * o.scale);
    }
    if (!info[i].occupied) continue;
    const Alignment a = EffectiveAlignment(o.alignment, cell);
    info[i].right = a == Alignment::kRight;
    info[i].centre = a == Alignment::kCentre;
  }
  const AreaText no_text;
  auto at = [&](std::size_t r, std::size_t c) -> const AreaText& {
    const std::uint32_t index = grid.IndexAt(r, c);
    return index == AreaGrid::kNoArea ? no_text : info[index];
  };

  // Lines per row from the cells of one row; a merged text needing more grows its last row.
  std::vector<std::size_t> row_lines(R, 1);
  for (const GridArea& a : areas) {
    if (a.rows == 1) row_lines[a.top] = std::max(row_lines[a.top], LineCount(a));
  }
  for (const GridArea& a : areas) {
    if (a.rows == 1) continue;
    std::size_t held = 0;
    for (std::size_t r = a.top; r < a.top + a.rows; ++r) held += row_lines[r];
    if (LineCount(a) > held) row_lines[a.top + a.rows - 1] += LineCount(a) - held;
  }

  // open[r * (C + 1) + j]: column line j is left free in row r, inside a merged area or by a
  // text running across it. across[i * C + c]: row line i is left free over column c.
  std::vector<bool> open(R * (C + 1), false);
  std::vector<bool> across((R + 1) * C, false);
  // A text never runs across a column line a merged area holds inside: every line a text may
  // cross then keeps a segment in some row (see below), and the reading side finds its column.
  std::vector<bool> merged_inside(C + 1, false);
  for (const GridArea& a : areas) {
    for (std::size_t r = a.top; r < a.top + a.rows; ++r) {
      for (std::size_t j = a.left + 1; j < a.left + a.columns; ++j) {
        open[r * (C + 1) + j] = true;
        merged_inside[j] = true;
      }
    }
    for (std::size_t i = a.top + 1; i < a.top + a.rows; ++i) {
      for (std::size_t c = a.left; c < a.left + a.columns; ++c) across[i * C + c] = true;
    }
  }
  // A column empty in every row is the range copied a column too wide, not room for a text:
  // nothing runs into it, or the reading side would see a merged cell there.
  std::vector<bool> column_used(C, false);
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (!info[i].occupied) continue;
    for (std::size_t c = areas[i].left; c < areas[i].left + areas[i].columns; ++c)
      column_used[c] = true;
  }
  // An empty cell of its own that a text may run into across column line c.
  auto free_at = [&](std::size_t r, std::size_t c) {
    return column_used[c] && !grid.At(r, c).Merged() && !at(r, c).occupied && !merged_inside[c];
  };

  // A single-line left-aligned text may run on when its right neighbour is empty. It only does
  // in a column whose width some text that cannot run on decides; this also keeps a segment of
  // every column line, since in that text's row nothing crosses the line to its right.
  auto can_spill = [&](std::size_t r, std::size_t c) {
    const AreaText& cell = at(r, c);
    return cell.occupied && !grid.At(r, c).Merged() && !cell.right && !cell.centre &&
           LineCount(grid.At(r, c)) == 1 && c + 1 < C && free_at(r, c + 1);
  };
  std::vector<bool> fixed_width(C, false);
  for (std::size_t r = 0; r < R; ++r) {
    for (std::size_t c = 0; c < C; ++c) {
      if (at(r, c).occupied && !grid.At(r, c).Merged() && !can_spill(r, c)) fixed_width[c] = true;
    }
  }
  auto spills = [&](std::size_t r, std::size_t c) { return can_spill(r, c) && fixed_width[c]; };

  std::vector<double> widths(C, full);
  for (std::size_t r = 0; r < R; ++r) {
    for (std::size_t c = 0; c < C; ++c) {
      if (at(r, c).occupied && !grid.At(r, c).Merged() && !spills(r, c)) {
        widths[c] = std::max(widths[c], at(r, c).width + pad);
      }
    }
  }
  // Room short of a text's need by less than this is rounding left by the shares below, not
  // a real shortfall: it neither widens a column nor opens a line the text does not cross.
  auto short_of = [](double room, double need) { return room < need - need * 1e-9; };
  // A merged text wider than its columns widens the last of them.
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const GridArea& a = areas[i];
    if (!a.Merged() || !info[i].occupied) continue;
    double room = 0;
    for (std::size_t c = a.left; c < a.left + a.columns; ++c) room += widths[c];
    const double need = info[i].width + pad;
    if (short_of(room, need)) widths[a.left + a.columns - 1] += need - room;
  }
  // A text whose empty cells to the right are still too narrow widens them, evenly.
  for (std::size_t r = 0; r < R; ++r) {
    for (std::size_t c = 0; c < C; ++c) {
      if (!spills(r, c)) continue;
      std::size_t k = c;
      double room = widths[c];
      while (k + 1 < C && free_at(r, k + 1)) room += widths[++k];
      const double need = at(r, c).width + pad;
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

  for (std::size_t i = 0; i < areas.size(); ++i) {
    const GridArea& a = areas[i];
    const AreaText& cell = info[i];
    if (!cell.occupied) continue;
    const std::size_t r = a.top, c = a.left, right = a.left + a.columns;
    std::size_t capacity = 0;
    for (std::size_t k = r; k < r + a.rows; ++k) capacity += row_lines[k];
    const std::size_t k_lines = a.cell->lines.size();
    // The cell's lines as a block, centred in the area; each line centred in its band.
    double band_top = ys[r] - static_cast<double>(capacity - k_lines) * band / 2;
    for (const std::u16string& line : a.cell->lines) {
      const double y = band_top - (band + text_height) / 2;
      band_top -= band;
      if (!HasVisibleText(line)) continue;
      const double w = TextWidth(line, o.size) * o.scale;
      double x = xs[c] + full / 2;
      if (cell.right) x = xs[right] - full / 2 - w;
      if (cell.centre) x = (xs[c] + xs[right]) / 2 - w / 2;
      out.texts.push_back({x, y, w, line});
    }
    if (!spills(r, c)) continue;
    double room = widths[c];
    const double need = cell.width + pad;
    for (std::size_t k = c; short_of(room, need) && k + 1 < C && free_at(r, k + 1);) {
      room += widths[++k];
      open[r * (C + 1) + k] = true;
    }
  }

  for (std::size_t i = 0; i <= R; ++i) {
    std::size_t c = 0;
    while (c < C) {
      if (across[i * C + c]) {
        ++c;
        continue;
      }
      const std::size_t first = c;
      while (c < C && !across[i * C + c]) ++c;
      out.row_lines.push_back({xs[first], ys[i], xs[c], ys[i]});
    }
  }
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
