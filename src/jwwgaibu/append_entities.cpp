// Entities recorded in memory (nothing is queued): validation, normalisation, the append
// protocol, and the explicit-attribute forms that stamp a caller's record over the result.
#include <cmath>
#include <cstddef>
#include <utility>

#include "entity_append.h"
#include "jwwgaibu.h"

namespace {

constexpr double kEps = 1e-10;

bool Coincide(double xa, double ya, double xb, double yb) {
  return std::fabs(xb - xa) < kEps && std::fabs(yb - ya) < kEps;
}

// A height, a scale or one coordinate of a text's second pair that counts as zero.
bool NearZero(double v) { return std::fabs(v) <= kEps; }

bool Blank(const std::u16string& s) { return TxtStripBlanks(s).empty(); }

// Size, spacing, colour and "cc" of a new text from the running text settings: a type number
// 1..10 takes the drawing's text type, anything else the free size.
void ApplyTextSettings(const TJGdata& jg, TJwwEntText& t) {
  t.cc = jg.w_Mbs;
  t.cn = jg.w_Mjs;
  if (t.cn >= 1 && t.cn <= 10) {
    const TJwwMojisyu& type = jg.Mojisyu[static_cast<std::size_t>(t.cn)];
    t.mw = type.mw;
    t.mh = type.mh;
    t.md = type.md;
    t.att.Col = type.mc;
  } else {
    t.mw = jg.w_MjsW;
    t.mh = jg.w_MjsH;
    t.md = jg.w_MjsD;
    t.att.Col = jg.w_MjsC;
  }
}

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
  TJwwEntLine& e = jwwgaibu::AddEntity(*this, kKindLine, EntLineN, EntLine);
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
}

void TJGdata::A_Ten(double ax, double ay) {
  TJwwEntPnt& e = jwwgaibu::AddEntity(*this, kKindPoint, EntPntN, EntPnt);
  e.att.Col = w_PtCol;
  e.px = ax;
  e.py = ay;
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, Integer acod) {
  if (acod < -7 || acod > 11) acod = -3;
  if (NearZero(abai)) abai = 1.0;
  TJwwEntMark& e = jwwgaibu::AddEntity(*this, kKindMark, EntMarkN, EntMark);
  e.att.Col = w_PtCol;
  e.px = ax;
  e.py = ay;
  e.bai = abai;
  e.ang = aang;
  e.cod = acod;
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
  if (ar <= kEps) return;
  TJwwEntCircle& e = jwwgaibu::AddEntity(*this, kKindCircle, EntCircN, EntCirc);
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
  if (ar <= kEps) return;
  if (NearZero(ah)) ah = 1.0;
  TJwwEntArc& e = jwwgaibu::AddEntity(*this, kKindArc, EntArcN, EntArc);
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
  if ((NearZero(ax2) && NearZero(ay2)) || Blank(am)) return;
  if (ano < 0 || ano > 9) ano = 0;
  // Copied first: `am` may be the text of a loaded entity, and growing the array moves it.
  std::u16string text = am;
  TJwwEntText& e = jwwgaibu::AddEntity(*this, kKindText, EntTextN, EntText);
  e.no = ano;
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
  if (Coincide(lx1, ly1, lx2, ly2) || (NearZero(tx2) && NearZero(ty2))) return;
  // Copied first: `m` may be a loaded entity's text, and growing the array moves it.
  std::u16string text = m;
  if (Blank(m)) {
    // The measured length, rounded to the tolerance's grid. Rounded in floating point, so a
    // huge or infinite length cannot overflow an integer conversion.
    const double d = PtDistance(lx1, ly1, lx2, ly2);
    text = DblToTxt(std::trunc(d / kEps + 0.5) * kEps);
  }
  TJwwEntDim& e = jwwgaibu::AddEntity(*this, kKindDim, EntDimN, EntDim);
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
  TJwwEntSld2& e = jwwgaibu::AddEntity(*this, kKindSolid2, EntSld2N, EntSld2);
  e.Color = w_SlCol;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
  if (Coincide(ax1, ay1, ax2, ay2) || Coincide(ax2, ay2, ax3, ay3) || Coincide(ax3, ay3, ax1, ay1))
    return;
  TJwwEntSld3& e = jwwgaibu::AddEntity(*this, kKindSolid3, EntSld3N, EntSld3);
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
  // Neighbouring corners that coincide leave a triangle; opposite ones leave nothing.
  if (Coincide(ax1, ay1, ax2, ay2)) return A_Solid3(ax1, ay1, ax3, ay3, ax4, ay4);
  if (Coincide(ax1, ay1, ax3, ay3)) return;
  if (Coincide(ax1, ay1, ax4, ay4)) return A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
  if (Coincide(ax2, ay2, ax3, ay3)) return A_Solid3(ax1, ay1, ax2, ay2, ax4, ay4);
  if (Coincide(ax2, ay2, ax4, ay4)) return;
  if (Coincide(ax3, ay3, ax4, ay4)) return A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
  TJwwEntSld4& e = jwwgaibu::AddEntity(*this, kKindSolid4, EntSld4N, EntSld4);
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

bool RingRefused(double ar, double ah, double ari) {
  return ar <= kEps || ari <= kEps || ari >= ar - kEps || NearZero(ah);
}

}  // namespace

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, Integer acod) {
  if (ar <= kEps || NearZero(ah)) return;
  if (acod != 0 && acod != 5 && acod != 100 && acod != -1) return;
  FillCircularSolid(*this, jwwgaibu::AddEntity(*this, kKindSolidC, EntSldCN, EntSldC), ax, ay, ar,
                    ah, aka, asa, ada, acod, &TJwwEntSldC::fl);
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, Integer acod) {
  if (ar <= kEps || NearZero(ah)) return;
  if (acod != 0 && acod != 100) return;
  FillCircularSolid(*this, jwwgaibu::AddEntity(*this, kKindSolidE, EntSldEN, EntSldE), ax, ay, ar,
                    ah, aka, asa, ada, acod, &TJwwEntSldC::fl);
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (RingRefused(ar, ah, ari)) return;
  FillCircularSolid(*this, jwwgaibu::AddEntity(*this, kKindSolidO, EntSldON, EntSldO), ax, ay, ar,
                    ah, aka, asa, ada, ari, &TJwwEntSldD::ri);
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (RingRefused(ar, ah, ari)) return;
  FillCircularSolid(*this, jwwgaibu::AddEntity(*this, kKindSolidG, EntSldGN, EntSldG), ax, ay, ar,
                    ah, aka, asa, ada, ari, &TJwwEntSldD::ri);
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
