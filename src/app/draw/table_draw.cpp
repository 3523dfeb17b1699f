/*
 * Turns the host's data and the user's choices into layout options, then queues the laid-out table
 * as drawing commands on the same TJGdata. DrawTable does both steps; QueueTableDrawing takes a
 * layout made beforehand. The layout and the queued text setting must rest on the same text type,
 * or the texts are drawn in another size than was measured. Values from the host are checked
 * first, and unusable ones give way to fixed defaults.
 */
#include "app/draw/table_draw.h"

#include <cmath>

namespace app {
namespace {

bool Usable(const TextSize& s) {
  // Spacing may be 0, but a width or height of 0 would leave nothing to draw.
  return std::isfinite(s.width) && std::isfinite(s.height) && std::isfinite(s.spacing) &&
         s.width > 0 && s.height > 0 && s.spacing >= 0;
}

// The host's own size and colour for `text_type` (0: the one it is using).
TextSize HostTextSize(const TJGdata& jg, int text_type, Integer* colour = nullptr) {
  int type = text_type;
  // Type 0 becomes the host's current type. If that is outside 1 to 10 as well, the size is a free
  // one and the CurMjs values below describe it.
  if (type < 1 || type > 10) type = jg.CurMjs;
  if (type >= 1 && type <= 10) {
    const TJwwMojisyu& m = jg.Mojisyu[static_cast<std::size_t>(type)];
    if (colour) *colour = m.mc;
    return {m.mw, m.mh, m.md};
  }
  if (colour) *colour = jg.CurMjsC;
  return {jg.CurMjsW, jg.CurMjsH, jg.CurMjsD};
}

}  // namespace

bool HostTextSizeUsable(const TJGdata& jg, int text_type) {
  return Usable(HostTextSize(jg, text_type));
}

// Sizes the host cannot have meant (none sent, or damaged): a common text size instead, so
// the table keeps its proportions.
TextSize TextSizeOf(const TJGdata& jg, int text_type) {
  const TextSize s = HostTextSize(jg, text_type);
  return Usable(s) ? s : kFallbackTextSize;
}

double CurrentScale(const TJGdata& jg) {
  if (jg.CurLGrp < 0 || jg.CurLGrp > 15) return 1;
  const double s = jg.LGrpScale[static_cast<std::size_t>(jg.CurLGrp)];
  return std::isfinite(s) && s > 0 ? s : 1;
}

// The size test must come first, as the list may be too short to have an element 1.
bool HasIndicatedCorner(const TJGdata& jg) { return jg.IPoints.size() > 1 && jg.IPoints[1].flg; }

void TopLeftCorner(const TJGdata& jg, double& x, double& y) {
  x = 0;
  y = 0;
  if (HasIndicatedCorner(jg)) {
    x = jg.IPoints[1].x;
    y = jg.IPoints[1].y;
  }
}

std::u16string DrawnComment(std::size_t rows, std::size_t columns) {
  return u"表を作図しました（" + IntToTxt(static_cast<Integer>(rows)) + u"行×" +
         IntToTxt(static_cast<Integer>(columns)) + u"列）";
}

LayoutOptions LayoutOptionsFor(const TJGdata& jg, const DrawOptions& options) {
  LayoutOptions o;
  o.scale = CurrentScale(jg);
  TopLeftCorner(jg, o.left, o.top);
  o.size = TextSizeOf(jg, options.text_type);
  o.row_factor = options.row_factor;
  o.alignment = options.alignment;
  return o;
}

void DrawTable(TJGdata& jg, const TableModel& table, const DrawOptions& options) {
  QueueTableDrawing(jg, LayOutTable(table, LayoutOptionsFor(jg, options)), options.text_type);
}

void QueueTableDrawing(TJGdata& jg, const TableLayout& layout, int text_type) {
  // Layer, colour, line type and text setting are queued before the lines and texts they are meant
  // for.
  jg.S_LGrp(jg.CurLGrp);
  jg.S_Lay(jg.CurLay);
  jg.S_Col(jg.CurCol, 0);
  jg.S_Ltp(jg.CurLtp, 0);
  Integer colour = 0;
  // Called for the colour alone, which the fallback branch combines with its own size.
  HostTextSize(jg, text_type, &colour);
  // The same test as in TextSizeOf, so the fallback size is queued exactly when the layout was
  // measured with it.
  if (!HostTextSizeUsable(jg, text_type)) {
    const TextSize& f = kFallbackTextSize;
    jg.S_Mjs(0, f.width, f.height, f.spacing, colour, 0);
  } else if (text_type >= 1 && text_type <= 10) {
    jg.S_Mjs(text_type, 0, 0, 0, 0, 0);
  } else {
    jg.S_Mjs(jg.CurMjs, jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC, 0);
  }
  for (const DrawnLine& l : layout.row_lines) jg.S_Line(l.x1, l.y1, l.x2, l.y2);
  for (const DrawnLine& l : layout.column_lines) jg.S_Line(l.x1, l.y1, l.x2, l.y2);
  for (const DrawnText& t : layout.texts) jg.S_Text(0, t.x, t.y, t.width, 0, t.text);
  jg.S_Comment(DrawnComment(layout.rows, layout.columns));
}

}  // namespace app
