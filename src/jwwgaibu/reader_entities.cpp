// Entity records: each line adds one entity, stamped with the running attribute state, to its
// kind's array and to the entity sequence; dimensions join a pending line and a "cs" text.
#include <cmath>
#include <string_view>

#include "entity_append.h"
#include "entity_rules.h"
#include "reader_records.h"

namespace jwwgaibu::reader {

namespace {

// Attribute bits and the indicated-point number apply to exactly one entity.
void CloseStraightLine(TJGdata& jg) {
  // Both are cleared only after the entity has been filled in and stamped; clearing them earlier
  // would lose them for the entity they were meant for.
  jg.w_Attr = 0;
  jg.w_IPNo = 0;
}

// Any entity other than a straight line also ends a polyline group and a pending dimension.
void CloseEntity(TJGdata& jg) {
  CloseStraightLine(jg);
  // The next straight line gets CrvNo 0 unless a new group has been started, and a later "cs" text
  // is an ordinary text again.
  jg.w_CrvFl = false;
  jg.w_DimFl = false;
}

struct Pt {
  double x, y;
};

// `k` is the field of x, and y is the field after it. Field 0 of an "sl" line is the keyword, so
// its points start at fields 1, 3, 5 and 7.
Pt PointAt(const TLineFields& ln, Integer k) { return Pt{Dbl(ln, k), Dbl(ln, k + 1)}; }

// The solid reduction's own tolerance, tighter than the 1e-10 used for geometry elsewhere.
bool Coincide(Pt a, Pt b) { return std::fabs(a.x - b.x) <= 1e-12 && std::fabs(a.y - b.y) <= 1e-12; }

// The fill colour comes from w_SlCol and is kept in Color, apart from the attributes. Reduced
// three- and four-point solids end here too, so each record closes its entity exactly once.
void AddSolid2(TJGdata& jg, Pt p1, Pt p2) {
  TJwwEntSld2& s = AddEntity(jg, kKindSolid2, jg.EntSld2N, jg.EntSld2);
  s.Color = jg.w_SlCol;
  s.x1 = p1.x, s.y1 = p1.y, s.x2 = p2.x, s.y2 = p2.y;
  CloseEntity(jg);
}

void AddSolid3(TJGdata& jg, Pt p1, Pt p2, Pt p3) {
  TJwwEntSld3& s = AddEntity(jg, kKindSolid3, jg.EntSld3N, jg.EntSld3);
  s.Color = jg.w_SlCol;
  s.x1 = p1.x, s.y1 = p1.y, s.x2 = p2.x, s.y2 = p2.y, s.x3 = p3.x, s.y3 = p3.y;
  CloseEntity(jg);
}

void AddSolid4(TJGdata& jg, Pt p1, Pt p2, Pt p3, Pt p4) {
  TJwwEntSld4& s = AddEntity(jg, kKindSolid4, jg.EntSld4N, jg.EntSld4);
  s.Color = jg.w_SlCol;
  s.x1 = p1.x, s.y1 = p1.y, s.x2 = p2.x, s.y2 = p2.y;
  s.x3 = p3.x, s.y3 = p3.y, s.x4 = p4.x, s.y4 = p4.y;
  CloseEntity(jg);
}

// Works for both solid structs because they share these member names. Field 8 is left to the
// caller, which reads it as an integer for one struct and as a real for the other.
template <typename T>
void FillCircularSolid(TJGdata& jg, T& s, const TLineFields& ln) {
  s.Color = jg.w_SlCol;
  s.cx = Dbl(ln, 1);
  s.cy = Dbl(ln, 2);
  s.cr = Dbl(ln, 3);
  s.he = Dbl(ln, 4);
  s.ka = Dbl(ln, 5);
  s.sa = Dbl(ln, 6);
  s.da = Dbl(ln, 7);
}

// `kind`, `count` and `arr` must belong together: "sc" and "se" share a struct but keep separate
// arrays and counters.
void AddSolidCE(TJGdata& jg, const TLineFields& ln, Integer kind, Integer& count,
                std::vector<TJwwEntSldC>& arr) {
  TJwwEntSldC& s = AddEntity(jg, kind, count, arr);
  FillCircularSolid(jg, s, ln);
  s.fl = Int(ln, 8);
  CloseEntity(jg);
}

void AddSolidOG(TJGdata& jg, const TLineFields& ln, Integer kind, Integer& count,
                std::vector<TJwwEntSldD>& arr) {
  TJwwEntSldD& s = AddEntity(jg, kind, count, arr);
  FillCircularSolid(jg, s, ln);
  s.ri = Dbl(ln, 8);
  CloseEntity(jg);
}

// The text kind of a text keyword: "ch" 0 ... "c2" 9.
Integer TextKindOf(std::u16string_view f0) {
  for (Integer k = 0; k < 10; ++k)
    if (f0 == kTextKeywords[static_cast<std::size_t>(k)]) return k;
  // The dispatch rule for texts lets only its listed keywords through; anything else would count
  // as kind 0, like "ch".
  return 0;
}

// Size, colour, position, font and text of a text or a dimension's text.
void FillText(const TJGdata& jg, TJwwEntText& t, const TLineFields& ln) {
  ApplyTextSettings(jg, t);
  t.x1 = Dbl(ln, 1);
  t.y1 = Dbl(ln, 2);
  t.x2 = Dbl(ln, 3);
  t.y2 = Dbl(ln, 4);
  t.fo = jg.w_Font;
  t.st = ln.f(5);
}

// Joins the line saved in EntSunLine with the current "cs" record into one entity. The caller
// closes it, which also ends the pending state.
void AddDimension(TJGdata& jg, const TLineFields& ln) {
  TJwwEntDim& d = AddEntity(jg, kKindDim, jg.EntDimN, jg.EntDim);
  // The line read after "msg", with the attributes it had then.
  jg.CopyEntAttr(d.lin.att, jg.EntSunLine.att);
  d.lin.CrvNo = 0;
  d.lin.x1 = jg.EntSunLine.x1;
  d.lin.y1 = jg.EntSunLine.y1;
  d.lin.x2 = jg.EntSunLine.x2;
  d.lin.y2 = jg.EntSunLine.y2;
  jg.SetEntAttr(d.txt.att);
  // The index of "cs" in kTextKeywords, as TextKindOf would return it.
  d.txt.no = 2;
  FillText(jg, d.txt, ln);
}

}  // namespace

void ReadCircle(TJGdata& jg, const TLineFields& ln) {
  TJwwEntCircle& c = AddEntity(jg, kKindCircle, jg.EntCircN, jg.EntCirc);
  c.cx = Dbl(ln, 1);
  c.cy = Dbl(ln, 2);
  c.cr = Dbl(ln, 3);
  CloseEntity(jg);
}

// Shares the keyword "ci" with circles and is told apart by field count: exactly 4 make a circle,
// 8 or more an arc.
void ReadArc(TJGdata& jg, const TLineFields& ln) {
  TJwwEntArc& a = AddEntity(jg, kKindArc, jg.EntArcN, jg.EntArc);
  a.cx = Dbl(ln, 1);
  a.cy = Dbl(ln, 2);
  a.cr = Dbl(ln, 3);
  a.sa = Dbl(ln, 4);
  a.ea = Dbl(ln, 5);
  a.he = Dbl(ln, 6);
  a.ka = Dbl(ln, 7);
  CloseEntity(jg);
}

// A "cs" text completes a dimension only while w_DimFl is set; otherwise it becomes a plain text
// of kind 2.
void ReadText(TJGdata& jg, const TLineFields& ln) {
  const std::u16string_view f0 = ln.f(0);
  if (f0 == kTextKeywords[2] && jg.w_DimFl) {
    AddDimension(jg, ln);
  } else {
    TJwwEntText& t = AddEntity(jg, kKindText, jg.EntTextN, jg.EntText);
    t.no = TextKindOf(f0);
    FillText(jg, t, ln);
  }
  CloseEntity(jg);
}

void ReadPoint(TJGdata& jg, const TLineFields& ln) {
  TJwwEntPnt& p = AddEntity(jg, kKindPoint, jg.EntPntN, jg.EntPnt);
  p.px = Dbl(ln, 1);
  p.py = Dbl(ln, 2);
  // Must follow AddEntity, so that the point colour replaces the colour in the stamped attributes.
  p.att.Col = jg.w_PtCol;
  CloseEntity(jg);
}

void ReadMark(TJGdata& jg, const TLineFields& ln) {
  TJwwEntMark& m = AddEntity(jg, kKindMark, jg.EntMarkN, jg.EntMark);
  m.px = Dbl(ln, 1);
  m.py = Dbl(ln, 2);
  m.bai = Dbl(ln, 3);
  m.ang = Dbl(ln, 4);
  m.cod = Int(ln, 5);
  m.att.Col = jg.w_PtCol;
  CloseEntity(jg);
}

void ReadBlock(TJGdata& jg, const TLineFields& ln) {
  TJwwEntBlk& b = AddEntity(jg, kKindBlock, jg.EntBlkN, jg.EntBlk);
  b.px = Dbl(ln, 1);
  b.py = Dbl(ln, 2);
  b.nam = ln.f(3);
  CloseEntity(jg);
}

void ReadSolid2Points(TJGdata& jg, const TLineFields& ln) {
  AddSolid2(jg, PointAt(ln, 1), PointAt(ln, 3));
}

// Repeated neighbouring points reduce the solid to two points: "sl 0 0 0 0 5 5" has p1 equal to p2
// and is stored as (0,0)-(5,5).
void ReadSolid3Points(TJGdata& jg, const TLineFields& ln) {
  const Pt p1 = PointAt(ln, 1), p2 = PointAt(ln, 3), p3 = PointAt(ln, 5);
  if (Coincide(p1, p2))
    AddSolid2(jg, p1, p3);
  else if (Coincide(p2, p3))
    AddSolid2(jg, p1, p2);
  else
    AddSolid3(jg, p1, p2, p3);
}

// Tests for reduction to two points come before those for three, because the looser tests would
// match as well: with p1, p2 and p3 all at (0,0) and p4 at (5,5), the test of p3 against p1 would
// also hold and give a three-point solid. With (0,0), (4,0), (4,3), (0,0), p4 repeats p1 and the
// first three points remain.
void ReadSolid4Points(TJGdata& jg, const TLineFields& ln) {
  const Pt p1 = PointAt(ln, 1), p2 = PointAt(ln, 3), p3 = PointAt(ln, 5), p4 = PointAt(ln, 7);
  if (Coincide(p1, p2) && Coincide(p1, p3))
    AddSolid2(jg, p1, p4);
  else if (Coincide(p2, p3) && Coincide(p2, p4))
    AddSolid2(jg, p1, p2);
  else if (Coincide(p1, p2) && Coincide(p3, p4))
    AddSolid2(jg, p1, p3);
  else if (Coincide(p4, p1) || Coincide(p4, p2) || Coincide(p4, p3))
    AddSolid3(jg, p1, p2, p3);
  else if (Coincide(p3, p1) || Coincide(p3, p2))
    AddSolid3(jg, p1, p2, p4);
  else if (Coincide(p2, p1))
    AddSolid3(jg, p1, p3, p4);
  else
    AddSolid4(jg, p1, p2, p3, p4);
}

void ReadSolidC(TJGdata& jg, const TLineFields& ln) {
  AddSolidCE(jg, ln, kKindSolidC, jg.EntSldCN, jg.EntSldC);
}

void ReadSolidE(TJGdata& jg, const TLineFields& ln) {
  AddSolidCE(jg, ln, kKindSolidE, jg.EntSldEN, jg.EntSldE);
}

void ReadSolidO(TJGdata& jg, const TLineFields& ln) {
  AddSolidOG(jg, ln, kKindSolidO, jg.EntSldON, jg.EntSldO);
}

void ReadSolidG(TJGdata& jg, const TLineFields& ln) {
  AddSolidOG(jg, ln, kKindSolidG, jg.EntSldGN, jg.EntSldG);
}

// The rule that calls this has no keyword, so the coordinates start at field 0.
void ReadStraightLine(TJGdata& jg, const TLineFields& ln) {
  // A second line before the text overwrites the first. Its attributes must be saved now, since
  // the close below clears w_Attr before the text is read.
  if (jg.w_DimFl) {
    // The line of a pending dimension: kept aside until its "cs" text arrives.
    jg.SetEntAttr(jg.EntSunLine.att);
    jg.EntSunLine.CrvNo = 0;
    jg.EntSunLine.x1 = Dbl(ln, 0);
    jg.EntSunLine.y1 = Dbl(ln, 1);
    jg.EntSunLine.x2 = Dbl(ln, 2);
    jg.EntSunLine.y2 = Dbl(ln, 3);
  } else {
    TJwwEntLine& l = AddEntity(jg, kKindLine, jg.EntLineN, jg.EntLine);
    // 0 marks a line outside any polyline group.
    l.CrvNo = jg.w_CrvFl ? jg.w_CrvNo : 0;
    l.x1 = Dbl(ln, 0);
    l.y1 = Dbl(ln, 1);
    l.x2 = Dbl(ln, 2);
    l.y2 = Dbl(ln, 3);
  }
  // Leaves w_CrvFl and w_DimFl set, so a group can span many lines and a dimension keeps waiting
  // for its text.
  CloseStraightLine(jg);
}

}  // namespace jwwgaibu::reader
