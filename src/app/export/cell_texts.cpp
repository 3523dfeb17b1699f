#include "app/export/cell_texts.h"

#include <algorithm>
#include <cmath>

#include "app/export/table_grid.h"
#include "app/export/text_bodies.h"
#include "myfunc/myfunc.h"

namespace app {
namespace {

// Lines of a cell break where a text's base point lies lower than its line's by more than half
// the larger height; without any height the grid's own snapping distance stands in.
double LineBreakDistance(double a, double b) {
  const double h = std::max(a, b);
  return h > 0 ? 0.5 * h : kGridMergeDistance;
}

// About how wide a full-width character of the text is drawn: its length over its characters,
// a half-width one (IsHankaku) counting half. The spacing between characters makes it a little
// more; the text's own size fields are no help, as the host may stamp them from elsewhere.
double CharacterWidth(const TJwwEntText& text) {
  double units = 0;
  for (std::size_t i = 0; i < text.st.size(); ++i) {
    const char16_t c = text.st[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.st.size()) ++i;
    units += IsHankaku(c) ? 0.5 : 1;
  }
  const double length = RunLength(text.x2, text.y2);
  return units > 0 && std::isfinite(length) ? length / units : 0;
}

// How the texts sit between the cell's sides, read only where the drawing leaves no doubt:
// - running out over one side only: at the other side, as a spreadsheet runs a text out of its
//   cell; out over both: centred;
// - at a side: the gap there is at most two thirds of the other; tolvik-draw leaves half a
//   character on a text's aligned side and at least one on the other;
// - centred: the gaps equal within a tenth of the smaller;
// and in both cases the gaps differ, or the smaller is, by at least a tenth of a character
// (`character`, else a hundredth of the cell), so a text filling its cell is neither. Anything
// else (a text placed off centre) gives none: the spreadsheet's default then shows it, numbers
// right and the rest left.
CellAlign AlignmentOf(double gap_left, double gap_right, double character, double width) {
  if (gap_left < 0 || gap_right < 0) {
    if (gap_left < 0 && gap_right < 0) return CellAlign::kCentre;
    return gap_right < 0 ? CellAlign::kLeft : CellAlign::kRight;
  }
  const double clear = 0.1 * (character > 0 ? character : 0.1 * width);
  const double small = std::min(gap_left, gap_right), large = std::max(gap_left, gap_right);
  if (small <= large * (2.0 / 3.0) && large - small >= clear) {
    return gap_left < gap_right ? CellAlign::kLeft : CellAlign::kRight;
  }
  if (large - small <= 0.1 * small && small >= clear) return CellAlign::kCentre;
  return CellAlign::kGeneral;
}

}  // namespace

double TextHeight(const TJwwEntText& text, const std::array<double, 16>& layer_group_scales) {
  if (!(text.mh > 0) || !std::isfinite(text.mh)) return 0;
  if (text.att.LGrp < 0 || text.att.LGrp > 15) return 0;
  const double scale = layer_group_scales[static_cast<std::size_t>(text.att.LGrp)];
  if (!(scale > 0) || !std::isfinite(scale)) return 0;
  const double h = text.mh * scale;
  return std::isfinite(h) ? h : 0;
}

FontName ParseFont(std::u16string_view font) {
  FontName out;
  if (!font.empty() && font.back() == u'/') {
    out.italic = true;
    font.remove_suffix(1);
  }
  if (font.size() >= 2 && font.front() == u'<' && font.back() == u'>') {
    font = font.substr(1, font.size() - 2);
    if (!font.empty() && font.back() == u'/') {
      out.italic = true;
      font.remove_suffix(1);
    }
  }
  out.name = font;
  return out;
}

void CellTextReader::Read(std::span<const std::int32_t> members, double left, double right,
                          TableCell& cell, bool with_lines) {
  cell.lines.clear();
  cell.align = CellAlign::kLeft;
  cell.font.clear();
  cell.italic = false;
  if (members.empty()) return;

  // Most cells hold one text: no ordering to do.
  if (members.size() == 1) {
    ReadOne(texts_[static_cast<std::size_t>(members.front())], left, right, cell, with_lines);
    return;
  }
  items_.clear();
  double lo = INFINITY, hi = -INFINITY, unit = 0;
  for (std::int32_t i : members) {
    const TJwwEntText& t = texts_[static_cast<std::size_t>(i)];
    const double h = TextHeight(t, scales_);
    items_.push_back({i, t.x1, t.y1, h});
    // A text runs from its reference point along its direction vector.
    lo = std::min({lo, t.x1, t.x1 + t.x2});
    hi = std::max({hi, t.x1, t.x1 + t.x2});
    unit = std::max(unit, CharacterWidth(t));
  }
  cell.align = AlignmentOf(lo - left, right - hi, unit, right - left);

  // Top to bottom; equal heights keep load order, so a line's first text is well defined.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.y != b.y) return a.y > b.y;
    return a.index < b.index;
  });
  std::size_t begin = 0;
  while (begin < items_.size()) {
    const double line_y = items_[begin].y;
    double line_height = items_[begin].height;
    std::size_t end = begin + 1;
    while (end < items_.size() &&
           !(items_[end].y < line_y - LineBreakDistance(line_height, items_[end].height))) {
      line_height = std::max(line_height, items_[end].height);
      ++end;
    }
    std::sort(items_.begin() + static_cast<std::ptrdiff_t>(begin),
              items_.begin() + static_cast<std::ptrdiff_t>(end), [](const Item& a, const Item& b) {
                if (a.x != b.x) return a.x < b.x;
                return a.index < b.index;
              });
    // Without the lines only the first line's order matters: it names the font.
    if (!with_lines) break;
    // Joined as the text export joins a cell's texts: one after another, nothing between.
    std::u16string& line = cell.lines.emplace_back();
    for (std::size_t k = begin; k < end; ++k)
      line += texts_[static_cast<std::size_t>(items_[k].index)].st;
    begin = end;
  }
  // The first text in reading order names the cell's font.
  const FontName font = ParseFont(texts_[static_cast<std::size_t>(items_.front().index)].fo);
  cell.font = font.name;
  cell.italic = font.italic;
}

void CellTextReader::ReadOne(const TJwwEntText& text, double left, double right, TableCell& cell,
                             bool with_lines) const {
  const double lo = std::min(text.x1, text.x1 + text.x2);
  const double hi = std::max(text.x1, text.x1 + text.x2);
  cell.align = AlignmentOf(lo - left, right - hi, CharacterWidth(text), right - left);
  if (with_lines) cell.lines.emplace_back(text.st);
  const FontName font = ParseFont(text.fo);
  cell.font = font.name;
  cell.italic = font.italic;
}

}  // namespace app
