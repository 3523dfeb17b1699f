// Writing the model back to the host: every entity of the sequence with its attribute commands,
// optionally with fixed overrides, lines singly (S_EntAll) or polyline groups as blocks
// (S_EntAllp); holding Escape aborts and discards the whole queue.
#include <cstddef>
#include <cstdint>

#include "jwwgaibu.h"
#include "polyline_groups.h"

namespace {

// How often the walks over the sequence look at the Escape key.
constexpr Integer kEscapePollEvery = 100;

// Layer group and layer overrides count only when they name one of the 16.
Integer PickLayer(Integer override_value, Integer own) {
  return (override_value >= 0 && override_value <= 15) ? override_value : own;
}

// The other overrides count unless they are exactly -1; any other value is sent as given.
Integer PickValue(Integer override_value, Integer own) {
  return override_value == -1 ? own : override_value;
}

// The sequence positions a walk visits: EntN, but never past the sequence's array (the count
// is public and may have been raised by hand). An entry never written names no kind.
Integer ReadableEntries(const TJGdata& jg) {
  return static_cast<Integer>(jwwgaibu::Readable(jg.EntN, jg.EntNo));
}

// The element `no` of a kind's array, or nullptr when `no` is not one of its valid elements.
// The sequence is public, so an entry may name anything.
template <typename T>
const T* Element(const std::vector<T>& arr, Integer count, Integer no) {
  if (no < 0 || no >= count || static_cast<std::size_t>(no) >= arr.size()) return nullptr;
  return &arr[static_cast<std::size_t>(no)];
}

void SendLayer(TJGdata& jg, const TJwwEntAttr& att, Integer a1, Integer a2) {
  jg.S_LGrp(PickLayer(a1, att.LGrp));
  jg.S_Lay(PickLayer(a2, att.Lay));
}

// Colour, line type and width of a drawn line (lines, circles, arcs, dimension lines).
void SendPen(TJGdata& jg, const TJwwEntAttr& att, Integer a3, Integer a4, Integer a5) {
  jg.S_Col(PickValue(a3, att.Col), 0);
  jg.S_Ltp(PickValue(a4, att.Ltp), 0);
  jg.S_Wid(PickValue(a5, att.Wid));
}

// Text type, "cc" value and font of a text or a dimension's text. A colour override switches
// the text to the free size, keeping its own size, because a text type's colour is fixed.
void SendTextSettings(TJGdata& jg, const TJwwEntText& t, Integer a6, Integer a7) {
  if (a6 == -1)
    jg.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
  else
    jg.S_Mjs(0, t.mw, t.mh, t.md, a6, 0);
  jg.S_Mbs(PickValue(a7, t.cc));
  jg.S_Font(t.fo);
}

// Exactly one colour command for a solid: colour number 10 means "the solid's own RGB colour".
void SendSolidColour(TJGdata& jg, const TJwwEntAttr& att, Integer color, Integer a3, Integer a8) {
  if (a3 == -1) {
    if (att.Col == 10)
      jg.S_SCol(color);
    else
      jg.S_Col(att.Col, 0);
  } else if (a3 == 10) {
    jg.S_SCol(a8);
  } else {
    jg.S_Col(a3, 0);
  }
}

// The start of every solid's commands: layer and its one colour command.
template <typename T>
void SendSolidHead(TJGdata& jg, const T& e, Integer a1, Integer a2, Integer a3, Integer a8) {
  SendLayer(jg, e.att, a1, a2);
  SendSolidColour(jg, e.att, e.Color, a3, a8);
}

}  // namespace

// --- per-kind re-emitters ---

void TJGdata::S_EntLine(Integer no, Integer a1, Integer a2, Integer a3, Integer a4, Integer a5) {
  const TJwwEntLine* e = Element(EntLine, EntLineN, no);
  if (!e) return;
  SendLayer(*this, e->att, a1, a2);
  SendPen(*this, e->att, a3, a4, a5);
  S_Attr(e->att.Attr);
  S_Line(e->x1, e->y1, e->x2, e->y2);
}

const TJwwEntLine* TJGdata::LineAt(std::int64_t pos) const {
  if (pos < 0 || pos >= EntN || static_cast<std::size_t>(pos) >= EntNo.size()) return nullptr;
  const TJwwEntNo& entry = EntNo[static_cast<std::size_t>(pos)];
  if (entry.yn != kKindLine) return nullptr;
  return Element(EntLine, EntLineN, entry.no);
}

void TJGdata::S_EntLineCrv(Integer no, Integer p, Integer& c, Integer a1, Integer a2, Integer a3,
                           Integer a4, Integer a5) {
  const TJwwEntLine* e = Element(EntLine, EntLineN, no);
  if (!e) return;
  SendLayer(*this, e->att, a1, a2);
  SendPen(*this, e->att, a3, a4, a5);
  if (e->CrvNo > 0 && e->CrvNo != c) {
    S_PLineStart();
    c = e->CrvNo;
  }
  S_Attr(e->att.Attr);
  S_Line(e->x1, e->y1, e->x2, e->y2);
  // LineAt answers nullptr past the end of the sequence, which closes the block.
  const TJwwEntLine* next = LineAt(static_cast<std::int64_t>(p) + 1);
  const bool stays_open = next && c > 0 && next->CrvNo == c;
  if (!stays_open) {
    if (c > 0) S_PLineEnd();
    c = 0;
  }
}

void TJGdata::S_EntCircle(Integer no, Integer a1, Integer a2, Integer a3, Integer a4, Integer a5) {
  const TJwwEntCircle* e = Element(EntCirc, EntCircN, no);
  if (!e) return;
  SendLayer(*this, e->att, a1, a2);
  SendPen(*this, e->att, a3, a4, a5);
  S_Attr(e->att.Attr);
  S_Circle(e->cx, e->cy, e->cr);
}

void TJGdata::S_EntArc(Integer no, Integer a1, Integer a2, Integer a3, Integer a4, Integer a5) {
  const TJwwEntArc* e = Element(EntArc, EntArcN, no);
  if (!e) return;
  SendLayer(*this, e->att, a1, a2);
  SendPen(*this, e->att, a3, a4, a5);
  S_Attr(e->att.Attr);
  S_Arc(e->cx, e->cy, e->cr, e->sa, e->ea, e->he, e->ka);
}

void TJGdata::S_EntText(Integer no, Integer a1, Integer a2, Integer a6, Integer a7) {
  const TJwwEntText* e = Element(EntText, EntTextN, no);
  if (!e) return;
  SendLayer(*this, e->att, a1, a2);
  SendTextSettings(*this, *e, a6, a7);
  S_Attr(e->att.Attr);
  S_Text(e->no, e->x1, e->y1, e->x2, e->y2, e->st);
}

void TJGdata::S_EntTen(Integer no, Integer a1, Integer a2, Integer a3, Integer a5) {
  const TJwwEntPnt* e = Element(EntPnt, EntPntN, no);
  if (!e) return;
  SendLayer(*this, e->att, a1, a2);
  S_PCol(PickValue(a3, e->att.Col), 0);
  S_Wid(PickValue(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Ten(e->px, e->py);
}

void TJGdata::S_EntMark(Integer no, Integer a1, Integer a2, Integer a3, Integer a5) {
  const TJwwEntMark* e = Element(EntMark, EntMarkN, no);
  if (!e) return;
  SendLayer(*this, e->att, a1, a2);
  S_PCol(PickValue(a3, e->att.Col), 0);
  S_Wid(PickValue(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Mark(e->px, e->py, e->bai, e->ang, e->cod);
}

void TJGdata::S_EntDim(Integer no, Integer a1, Integer a2, Integer a3, Integer a4, Integer a5,
                       Integer a6, Integer a7) {
  const TJwwEntDim* e = Element(EntDim, EntDimN, no);
  if (!e) return;
  SendLayer(*this, e->att, a1, a2);
  SendPen(*this, e->lin.att, a3, a4, a5);
  SendTextSettings(*this, e->txt, a6, a7);
  S_Attr(e->att.Attr);
  S_Dim(e->lin.x1, e->lin.y1, e->lin.x2, e->lin.y2, e->txt.x1, e->txt.y1, e->txt.x2, e->txt.y2,
        e->txt.st);
}

void TJGdata::S_EntSolid2(Integer no, Integer a1, Integer a2, Integer a3, Integer a8, Integer a5) {
  const TJwwEntSld2* e = Element(EntSld2, EntSld2N, no);
  if (!e) return;
  SendSolidHead(*this, *e, a1, a2, a3, a8);
  S_Wid(PickValue(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Solid2(e->x1, e->y1, e->x2, e->y2);
}

void TJGdata::S_EntSolid3(Integer no, Integer a1, Integer a2, Integer a3, Integer a8) {
  const TJwwEntSld3* e = Element(EntSld3, EntSld3N, no);
  if (!e) return;
  SendSolidHead(*this, *e, a1, a2, a3, a8);
  S_Attr(e->att.Attr);
  S_Solid3(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3);
}

void TJGdata::S_EntSolid4(Integer no, Integer a1, Integer a2, Integer a3, Integer a8) {
  const TJwwEntSld4* e = Element(EntSld4, EntSld4N, no);
  if (!e) return;
  SendSolidHead(*this, *e, a1, a2, a3, a8);
  S_Attr(e->att.Attr);
  S_Solid4(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3, e->x4, e->y4);
}

void TJGdata::S_EntSolidC(Integer no, Integer a1, Integer a2, Integer a3, Integer a8) {
  const TJwwEntSldC* e = Element(EntSldC, EntSldCN, no);
  if (!e) return;
  SendSolidHead(*this, *e, a1, a2, a3, a8);
  S_Attr(e->att.Attr);
  S_SolidC(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

void TJGdata::S_EntSolidD(Integer no, Integer a1, Integer a2, Integer a3, Integer a8, Integer a5) {
  const TJwwEntSldC* e = Element(EntSldE, EntSldEN, no);
  if (!e) return;
  SendSolidHead(*this, *e, a1, a2, a3, a8);
  S_Wid(PickValue(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_SolidD(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

void TJGdata::S_EntSolidO(Integer no, Integer a1, Integer a2, Integer a3, Integer a8) {
  const TJwwEntSldD* e = Element(EntSldO, EntSldON, no);
  if (!e) return;
  SendSolidHead(*this, *e, a1, a2, a3, a8);
  S_Attr(e->att.Attr);
  S_SolidO(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}

void TJGdata::S_EntSolidG(Integer no, Integer a1, Integer a2, Integer a3, Integer a8) {
  const TJwwEntSldD* e = Element(EntSldG, EntSldGN, no);
  if (!e) return;
  SendSolidHead(*this, *e, a1, a2, a3, a8);
  S_Attr(e->att.Attr);
  S_SolidG(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}

// --- walks over the sequence ---

void TJGdata::ReemitAt(Integer pos, Integer a1, Integer a2, Integer a3, Integer a4, Integer a5,
                       Integer a6, Integer a7, Integer a8) {
  if (pos < 0 || pos >= EntN || static_cast<std::size_t>(pos) >= EntNo.size()) return;
  const TJwwEntNo entry = EntNo[static_cast<std::size_t>(pos)];
  switch (entry.yn) {
    case kKindLine:
      return S_EntLine(entry.no, a1, a2, a3, a4, a5);
    case kKindCircle:
      return S_EntCircle(entry.no, a1, a2, a3, a4, a5);
    case kKindArc:
      return S_EntArc(entry.no, a1, a2, a3, a4, a5);
    case kKindText:
      return S_EntText(entry.no, a1, a2, a6, a7);
    case kKindPoint:
      return S_EntTen(entry.no, a1, a2, a3, a5);
    case kKindMark:
      return S_EntMark(entry.no, a1, a2, a3, a5);
    case kKindDim:
      return S_EntDim(entry.no, a1, a2, a3, a4, a5, a6, a7);
    case kKindSolid2:
      return S_EntSolid2(entry.no, a1, a2, a3, a8, a5);
    case kKindSolid3:
      return S_EntSolid3(entry.no, a1, a2, a3, a8);
    case kKindSolid4:
      return S_EntSolid4(entry.no, a1, a2, a3, a8);
    case kKindSolidC:
      return S_EntSolidC(entry.no, a1, a2, a3, a8);
    case kKindSolidE:
      return S_EntSolidD(entry.no, a1, a2, a3, a8, a5);
    case kKindSolidO:
      return S_EntSolidO(entry.no, a1, a2, a3, a8);
    case kKindSolidG:
      return S_EntSolidG(entry.no, a1, a2, a3, a8);
    default:
      // Blocks are never written back; other codes name no kind.
      return;
  }
}

void TJGdata::S_EntAll(Integer a1, Integer a2, Integer a3, Integer a4, Integer a5, Integer a6,
                       Integer a7, Integer a8) {
  if (Zusun) SendMem(u"bz");
  const Integer end = ReadableEntries(*this);
  for (Integer i = 0; i < end; ++i) {
    if (i % kEscapePollEvery == 0 && EscPressed()) {
      StopJwwGaibu();
      break;
    }
    ReemitAt(i, a1, a2, a3, a4, a5, a6, a7, a8);
  }
  // Leave the host on its own layer, also after an abort.
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

void TJGdata::S_EntAllp(Integer a1, Integer a2, Integer a3, Integer a4, Integer a5, Integer a6,
                        Integer a7, Integer a8) {
  if (Zusun) SendMem(u"bz");
  bool aborted = false;
  Integer block = 0;  // group of the open polyline block; stays 0 in pass 1
  Integer max_group = 0;
  std::vector<jwwgaibu::GroupedLine> grouped;  // lines of polyline groups, kept back for pass 2

  // Pass 1: everything except the lines of polyline groups, in sequence order.
  const Integer end = ReadableEntries(*this);
  for (Integer i = 0; i < end; ++i) {
    if (i % kEscapePollEvery == 0 && EscPressed()) {
      aborted = true;
      break;
    }
    const TJwwEntLine* line = LineAt(i);
    if (line && line->CrvNo > 0) {
      grouped.push_back(jwwgaibu::GroupedLine{line->CrvNo, i});
      if (line->CrvNo > max_group) max_group = line->CrvNo;
    } else if (line) {
      S_EntLineCrv(EntNo[static_cast<std::size_t>(i)].no, i, block, a1, a2, a3, a4, a5);
    } else {
      ReemitAt(i, a1, a2, a3, a4, a5, a6, a7, a8);
    }
  }

  // Pass 2: one block per group number, ascending. Every number up to the highest is a poll
  // point, also the numbers no line carries.
  if (!aborted && max_group > 0) {
    jwwgaibu::SortByGroup(grouped, max_group);
    // Past the last position of the sequence: the segment closes its block.
    const Integer past_end = end;
    std::size_t next = 0;
    for (std::int64_t g = 1; g <= max_group; ++g) {
      if (EscPressed()) {
        aborted = true;
        break;
      }
      block = 0;
      for (; next < grouped.size() && grouped[next].group == g; ++next) {
        const bool more = next + 1 < grouped.size() && grouped[next + 1].group == g;
        // The block stays open while the entry after `p` is the group's next line.
        const Integer p = more ? grouped[next + 1].pos - 1 : past_end;
        const Integer no = EntNo[static_cast<std::size_t>(grouped[next].pos)].no;
        S_EntLineCrv(no, p, block, a1, a2, a3, a4, a5);
      }
    }
  }

  if (aborted) StopJwwGaibu();
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

void TJGdata::StopJwwGaibu() {
  t_MemN = 0;
  std::vector<std::u16string>().swap(t_Mem);
}
