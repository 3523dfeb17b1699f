// Entity commands: geometry only (attributes come from the lines before), degenerate entities
// dropped silently, plus the polyline segment buffer.
#include <cmath>
#include <initializer_list>

#include "jwwgaibu.h"

namespace {

constexpr double kEps = 1e-10;

// Both differences strictly below the tolerance.
bool Coincide(double xa, double ya, double xb, double yb) {
  return std::fabs(xb - xa) < kEps && std::fabs(yb - ya) < kEps;
}
// A radius not above the tolerance (negative included) is missing.
bool RadiusMissing(double r) { return r <= kEps; }
bool ValueMissing(double h) { return std::fabs(h) <= kEps; }
// A text's second pair is tested against zero, not against the first pair.
bool SecondPairMissing(double x2, double y2) { return ValueMissing(x2) && ValueMissing(y2); }
bool IsBlankText(const std::u16string& m) { return TxtStripBlanks(m).empty(); }

std::u16string Numbers(const std::u16string& keyword, std::initializer_list<double> values) {
  std::u16string line = keyword;
  bool first = true;
  for (double v : values) {
    // The plain line has no keyword, so its first number has no space before it.
    if (!first || !keyword.empty()) line += u' ';
    line += DblToTxt(v);
    first = false;
  }
  return line;
}

const char16_t* TextKeyword(Integer no) {
  static const char16_t* const kKeywords[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                              u"cp", u"ct", u"ck", u"cz", u"c2"};
  return no >= 1 && no <= 9 ? kKeywords[no] : kKeywords[0];
}

}  // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
  if (Coincide(x1, y1, x2, y2)) return;
  SendMem(Numbers(u"", {x1, y1, x2, y2}));
}

void TJGdata::S_PLineStart() { SendMem(u"pl"); }

void TJGdata::S_PLineEnd() { SendMem(u"#"); }

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
  // The count is public: one set by hand below 0 holds no segment, one at the largest Integer
  // cannot take another.
  if (t_PLineN == std::numeric_limits<Integer>::max()) return;
  if (t_PLineN < 0) t_PLineN = 0;
  ++t_PLineN;
  t_PLine.resize(static_cast<std::size_t>(t_PLineN));
  t_PLine.back() = TJwwPLine{px1, py1, px2, py2};
}

void TJGdata::S_PLine() {
  const std::size_t n = jwwgaibu::Readable(t_PLineN, t_PLine);
  if (n == 0) return;
  if (n == 1) {
    S_Line(t_PLine[0].x1, t_PLine[0].y1, t_PLine[0].x2, t_PLine[0].y2);
    return;
  }
  S_PLineStart();
  for (std::size_t k = 0; k < n; ++k) {
    const TJwwPLine& p = t_PLine[k];
    S_Line(p.x1, p.y1, p.x2, p.y2);
  }
  S_PLineEnd();
}

void TJGdata::S_PLineReset() {
  t_PLineN = 0;
  std::vector<TJwwPLine>().swap(t_PLine);
}

void TJGdata::S_Ten(double x, double y) { SendMem(Numbers(u"pt", {x, y})); }

void TJGdata::S_Mark(double x, double y, double bai, double ang, Integer cod) {
  if (cod < -7 || cod > 11) cod = -3;
  if (ValueMissing(bai)) bai = 1.0;
  SendMem(Numbers(u"pt", {x, y, bai, ang}) + u" " + IntToTxt(cod));
}

void TJGdata::S_Circle(double x, double y, double r) {
  if (RadiusMissing(r)) return;
  SendMem(Numbers(u"ci", {x, y, r}));
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
  if (RadiusMissing(r) || ValueMissing(h)) return;
  SendMem(Numbers(u"ci", {x, y, r, sa, ea, h, ka}));
}

void TJGdata::S_Text(Integer no, double x1, double y1, double x2, double y2,
                     const std::u16string& m) {
  if (SecondPairMissing(x2, y2) || IsBlankText(m)) return;
  SendMem(Numbers(TextKeyword(no), {x1, y1, x2, y2}) + u" \"" + TextValue(m));
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m) {
  if (Coincide(lx1, ly1, lx2, ly2) || SecondPairMissing(tx2, ty2)) return;
  std::u16string text;
  if (IsBlankText(m)) {
    // No text given: the length of the dimension line, rounded to a multiple of the tolerance.
    const double d = PtDistance(lx1, ly1, lx2, ly2);
    text = DblToTxt(std::trunc(d / kEps + 0.5) * kEps);
  } else {
    text = TextValue(m);
  }
  SendMem(u"msg");
  SendMem(Numbers(u"", {lx1, ly1, lx2, ly2}));
  SendMem(Numbers(u"cs", {tx1, ty1, tx2, ty2}) + u" \"" + text);
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  if (Coincide(x1, y1, x2, y2)) return;
  SendMem(Numbers(u"sl", {x1, y1, x2, y2}));
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
  if (Coincide(x1, y1, x2, y2) || Coincide(x2, y2, x3, y3) || Coincide(x3, y3, x1, y1)) return;
  SendMem(Numbers(u"sl", {x1, y1, x2, y2, x3, y3}));
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
  // Neighbouring corners that coincide leave a triangle; opposite ones leave nothing.
  if (Coincide(x1, y1, x2, y2)) return S_Solid3(x1, y1, x3, y3, x4, y4);
  if (Coincide(x3, y3, x1, y1)) return;
  if (Coincide(x4, y4, x1, y1)) return S_Solid3(x1, y1, x2, y2, x3, y3);
  if (Coincide(x3, y3, x2, y2)) return S_Solid3(x1, y1, x2, y2, x4, y4);
  if (Coincide(x4, y4, x2, y2)) return;
  if (Coincide(x4, y4, x3, y3)) return S_Solid3(x1, y1, x2, y2, x3, y3);
  SendMem(Numbers(u"sl", {x1, y1, x2, y2, x3, y3, x4, y4}));
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       Integer cod) {
  if (RadiusMissing(r) || ValueMissing(h)) return;
  if (cod != 0 && cod != 5 && cod != 100 && cod != -1) return;
  SendMem(Numbers(u"sc", {x, y, r, h, ka, sa, da}) + u" " + IntToTxt(cod));
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       Integer cod) {
  if (RadiusMissing(r) || ValueMissing(h)) return;
  if (cod != 0 && cod != 100) return;
  SendMem(Numbers(u"se", {x, y, r, h, ka, sa, da}) + u" " + IntToTxt(cod));
}

namespace {

// The ring solids need an outer radius, an inner one, and the inner one clearly inside.
bool RingMissing(double r, double h, double ri) {
  return RadiusMissing(r) || RadiusMissing(ri) || ri >= r - kEps || ValueMissing(h);
}

}  // namespace

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (RingMissing(r, h, ri)) return;
  SendMem(Numbers(u"so", {x, y, r, h, ka, sa, da, ri}));
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (RingMissing(r, h, ri)) return;
  SendMem(Numbers(u"sg", {x, y, r, h, ka, sa, da, ri}));
}
