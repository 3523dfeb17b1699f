// Entities recorded in memory (nothing is queued): validation, normalisation, the append
// protocol, and the explicit-attribute forms that stamp a caller's record over the result.
#include <array>
#include <cstddef>
#include <utility>

#include "entity_append.h"
#include "entity_rules.h"
#include "jwwgaibu.h"

using namespace jwwgaibu;

namespace {

// Overwrites the attribute record(s) of an appended element with the caller's record.
template <typename T>
void StampAttr(const TJGdata&, T& e, const TJwwEntAttr& at) {
  e.att = at;
}

// A dimension has three records; its text keeps the colour of a drawing text type, because
// that colour belongs to the type, not to the entity.
void StampAttr(const TJGdata& jg, TJwwEntDim& e, const TJwwEntAttr& at) {
  e.att = at;
  e.lin.att = at;
  e.txt.att = at;
  if (e.txt.cn >= 1 && e.txt.cn <= 10)
    e.txt.att.Col = jg.Mojisyu[static_cast<std::size_t>(e.txt.cn)].mc;
}

// The explicit-attribute form of every entity operation: run the plain form, and if it appended
// an element of this kind, stamp `at` over it. `at` is taken by value so a record that lives in
// an entity array stays valid while the plain form grows that array.
template <typename T, typename PlainForm>
void AppendWithAttr(TJGdata& jg, TJwwEntAttr at, Integer& count, std::vector<T>& arr,
                    PlainForm plain_form) {
  const Integer before = count;
  plain_form();
  if (count != before) StampAttr(jg, arr[static_cast<std::size_t>(count) - 1], at);
}

}  // namespace

// --- plain forms: stamped from the running state ---

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
  if (Coincide(ax1, ay1, ax2, ay2)) return;
  TJwwEntLine& e = AddEntity(*this, kKindLine, EntLineN, EntLine);
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
}

void TJGdata::A_Ten(double ax, double ay) {
  TJwwEntPnt& e = AddEntity(*this, kKindPoint, EntPntN, EntPnt);
  e.att.Col = w_PtCol;
  e.px = ax;
  e.py = ay;
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, Integer acod) {
  TJwwEntMark& e = AddEntity(*this, kKindMark, EntMarkN, EntMark);
  e.att.Col = w_PtCol;
  e.px = ax;
  e.py = ay;
  e.bai = MarkScale(abai);
  e.ang = aang;
  e.cod = MarkCode(acod);
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
  if (RadiusMissing(ar)) return;
  TJwwEntCircle& e = AddEntity(*this, kKindCircle, EntCircN, EntCirc);
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
  if (RadiusMissing(ar)) return;
  // Unlike S_Arc, which declines it, an append takes a flatness that counts as zero as 1.
  if (NearZero(ah)) ah = 1.0;
  TJwwEntArc& e = AddEntity(*this, kKindArc, EntArcN, EntArc);
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
  e.sa = asa;
  e.ea = aea;
  e.he = ah;
  e.ka = aka;
}

void TJGdata::A_Text(Integer ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
  if (DirectionMissing(ax2, ay2) || BlankText(am)) return;
  // Copied first: `am` may be the text of a loaded entity, and growing the array moves it.
  std::u16string text = am;
  TJwwEntText& e = AddEntity(*this, kKindText, EntTextN, EntText);
  e.no = TextKind(ano);
  ApplyTextSettings(*this, e);
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
  e.fo = w_Font;
  e.st = std::move(text);
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m) {
  if (Coincide(lx1, ly1, lx2, ly2) || DirectionMissing(tx2, ty2)) return;
  // Copied first: `m` may be a loaded entity's text, and growing the array moves it.
  const std::u16string text = BlankText(m) ? MeasuredText(lx1, ly1, lx2, ly2) : m;
  TJwwEntDim& e = AddEntity(*this, kKindDim, EntDimN, EntDim);
  SetEntAttr(e.lin.att);
  SetEntAttr(e.txt.att);
  e.lin.CrvNo = 0;
  e.lin.x1 = lx1;
  e.lin.y1 = ly1;
  e.lin.x2 = lx2;
  e.lin.y2 = ly2;
  e.txt.no = 2;
  ApplyTextSettings(*this, e.txt);
  e.txt.x1 = tx1;
  e.txt.y1 = ty1;
  e.txt.x2 = tx2;
  e.txt.y2 = ty2;
  e.txt.fo = w_Font;
  e.txt.st = text;
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
  if (Coincide(ax1, ay1, ax2, ay2)) return;
  TJwwEntSld2& e = AddEntity(*this, kKindSolid2, EntSld2N, EntSld2);
  e.Color = w_SlCol;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
  if (Coincide(ax1, ay1, ax2, ay2) || Coincide(ax2, ay2, ax3, ay3) || Coincide(ax3, ay3, ax1, ay1))
    return;
  TJwwEntSld3& e = AddEntity(*this, kKindSolid3, EntSld3N, EntSld3);
  e.Color = w_SlCol;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
  e.x3 = ax3;
  e.y3 = ay3;
}

void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4) {
  const std::array<double, 4> x{ax1, ax2, ax3, ax4}, y{ay1, ay2, ay3, ay4};
  const Solid4Corners left = ReduceSolid4(x, y);
  if (left.n == 0) return;
  if (left.n == 3) {
    const auto& k = left.corner;
    return A_Solid3(x[k[0]], y[k[0]], x[k[1]], y[k[1]], x[k[2]], y[k[2]]);
  }
  TJwwEntSld4& e = AddEntity(*this, kKindSolid4, EntSld4N, EntSld4);
  e.Color = w_SlCol;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
  e.x3 = ax3;
  e.y3 = ay3;
  e.x4 = ax4;
  e.y4 = ay4;
}

namespace {

// The circular solids share one record shape per pair of kinds; only the last value differs.
template <typename T, typename Last>
void FillCircularSolid(TJGdata& jg, T& e, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, Last last, Last T::*last_field) {
  e.Color = jg.w_SlCol;
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
  e.he = ah;
  e.ka = aka;
  e.sa = asa;
  e.da = ada;
  e.*last_field = last;
}

}  // namespace

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, Integer acod) {
  if (RadiusMissing(ar) || NearZero(ah) || !SolidCCodeValid(acod)) return;
  FillCircularSolid(*this, AddEntity(*this, kKindSolidC, EntSldCN, EntSldC), ax, ay, ar, ah, aka,
                    asa, ada, acod, &TJwwEntSldC::fl);
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, Integer acod) {
  if (RadiusMissing(ar) || NearZero(ah) || !SolidDCodeValid(acod)) return;
  FillCircularSolid(*this, AddEntity(*this, kKindSolidE, EntSldEN, EntSldE), ax, ay, ar, ah, aka,
                    asa, ada, acod, &TJwwEntSldC::fl);
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (RingMissing(ar, ah, ari)) return;
  FillCircularSolid(*this, AddEntity(*this, kKindSolidO, EntSldON, EntSldO), ax, ay, ar, ah, aka,
                    asa, ada, ari, &TJwwEntSldD::ri);
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (RingMissing(ar, ah, ari)) return;
  FillCircularSolid(*this, AddEntity(*this, kKindSolidG, EntSldGN, EntSldG), ax, ay, ar, ah, aka,
                    asa, ada, ari, &TJwwEntSldD::ri);
}

// --- explicit-attribute forms: the plain form, then the caller's record over the result ---

void TJGdata::A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
  AppendWithAttr(*this, at, EntLineN, EntLine, [&] { A_Line(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Ten(const TJwwEntAttr& at, double ax, double ay) {
  AppendWithAttr(*this, at, EntPntN, EntPnt, [&] { A_Ten(ax, ay); });
}

void TJGdata::A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang,
                     Integer acod) {
  AppendWithAttr(*this, at, EntMarkN, EntMark, [&] { A_Mark(ax, ay, abai, aang, acod); });
}

void TJGdata::A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar) {
  AppendWithAttr(*this, at, EntCircN, EntCirc, [&] { A_Circle(ax, ay, ar); });
}

void TJGdata::A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
                    double ah, double aka) {
  AppendWithAttr(*this, at, EntArcN, EntArc, [&] { A_Arc(ax, ay, ar, asa, aea, ah, aka); });
}

void TJGdata::A_Text(const TJwwEntAttr& at, Integer ano, double ax1, double ay1, double ax2,
                     double ay2, const std::u16string& am) {
  AppendWithAttr(*this, at, EntTextN, EntText, [&] { A_Text(ano, ax1, ay1, ax2, ay2, am); });
}

void TJGdata::A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2,
                    double tx1, double ty1, double tx2, double ty2, const std::u16string& m) {
  AppendWithAttr(*this, at, EntDimN, EntDim,
                 [&] { A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m); });
}

void TJGdata::A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
  AppendWithAttr(*this, at, EntSld2N, EntSld2, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3) {
  AppendWithAttr(*this, at, EntSld3N, EntSld3, [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}

void TJGdata::A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
  // The plain form may append a four-point solid or, reduced, a three-point one: watch both.
  AppendWithAttr(*this, at, EntSld3N, EntSld3, [&] {
    AppendWithAttr(*this, at, EntSld4N, EntSld4,
                   [&] { A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
  });
}

void TJGdata::A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, Integer acod) {
  AppendWithAttr(*this, at, EntSldCN, EntSldC,
                 [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, Integer acod) {
  AppendWithAttr(*this, at, EntSldEN, EntSldE,
                 [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
  AppendWithAttr(*this, at, EntSldON, EntSldO,
                 [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}

void TJGdata::A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
  AppendWithAttr(*this, at, EntSldGN, EntSldG,
                 [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}
