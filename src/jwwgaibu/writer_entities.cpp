// Entity commands: geometry only (attributes come from the lines before), degenerate entities
// dropped silently, plus the polyline segment buffer.
#include <array>
#include <initializer_list>
#include <string_view>

#include "entity_kinds.h"
#include "entity_rules.h"
#include "jwwgaibu.h"

using namespace jwwgaibu;

namespace {

// The keyword of a kind, fixed when the library is built.
template <Integer kKind>
constexpr std::u16string_view kKeyword = KeywordOf(kKind);

// Builds one command line: the keyword, then the values in the order given, with one space between
// neighbours. Commands that end in an integer code or a quoted text append that part to the result
// themselves.
std::u16string Numbers(std::u16string_view keyword, std::initializer_list<double> values) {
  std::u16string line(keyword);
  bool first = true;
  for (double v : values) {
    // The plain line has no keyword, so its first number has no space before it.
    if (!first || !keyword.empty()) line += u' ';
    line += DblToTxt(v);
    first = false;
  }
  return line;
}

}  // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
  if (Coincide(x1, y1, x2, y2)) return;
  SendMem(Numbers(kKeyword<kKindLine>, {x1, y1, x2, y2}));
}

// Opens a polyline block that S_PLineEnd must close. S_EntLineCrv calls the two across several
// entities, while S_PLine calls both itself.
void TJGdata::S_PLineStart() { SendMem(u"pl"); }

void TJGdata::S_PLineEnd() { SendMem(u"#"); }

// Only stores the segment; nothing reaches the queue until S_PLine is called.
void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
  // The count is public: one set by hand below 0 holds no segment, one at the largest Integer
  // cannot take another.
  if (t_PLineN == std::numeric_limits<Integer>::max()) return;
  if (t_PLineN < 0) t_PLineN = 0;
  ++t_PLineN;
  // The count decides where the segment goes, not the array's size. With a count of 2 and five
  // stored segments, the count becomes 3, the array is cut to three and the new segment replaces
  // the third.
  t_PLine.resize(static_cast<std::size_t>(t_PLineN));
  t_PLine.back() = TJwwPLine{px1, py1, px2, py2};
}

// Queues the stored segments but keeps them, so a second call sends them again. Call S_PLineReset
// before collecting the next polyline.
void TJGdata::S_PLine() {
  const std::size_t n = jwwgaibu::Readable(t_PLineN, t_PLine);
  if (n == 0) return;
  // A lone segment goes out as a plain line, without a block around it.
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

// Swapping with an empty temporary also gives up the array's memory, which clear() would keep.
void TJGdata::S_PLineReset() {
  t_PLineN = 0;
  std::vector<TJwwPLine>().swap(t_PLine);
}

void TJGdata::S_Ten(double x, double y) { SendMem(Numbers(kKeyword<kKindPoint>, {x, y})); }

void TJGdata::S_Mark(double x, double y, double bai, double ang, Integer cod) {
  // The code is appended as integer text because Numbers formats doubles only.
  SendMem(Numbers(kKeyword<kKindMark>, {x, y, MarkScale(bai), ang}) + u" " +
          IntToTxt(MarkCode(cod)));
}

void TJGdata::S_Circle(double x, double y, double r) {
  if (RadiusMissing(r)) return;
  SendMem(Numbers(kKeyword<kKindCircle>, {x, y, r}));
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
  if (RadiusMissing(r) || NearZero(h)) return;
  SendMem(Numbers(kKeyword<kKindArc>, {x, y, r, sa, ea, h, ka}));
}

void TJGdata::S_Text(Integer no, double x1, double y1, double x2, double y2,
                     const std::u16string& m) {
  if (DirectionMissing(x2, y2) || BlankText(m)) return;
  // The text runs from the quote to the end of the line, with no closing quote. TextValue turns
  // line breaks into spaces, so the text cannot spill into a second command.
  SendMem(Numbers(kTextKeywords[static_cast<std::size_t>(TextKind(no))], {x1, y1, x2, y2}) +
          u" \"" + TextValue(m));
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m) {
  // Both tests come before the first SendMem, so a rejected dimension leaves none of its three
  // lines in the queue.
  if (Coincide(lx1, ly1, lx2, ly2) || DirectionMissing(tx2, ty2)) return;
  // No text given: the length of the dimension line.
  const std::u16string text = BlankText(m) ? MeasuredText(lx1, ly1, lx2, ly2) : TextValue(m);
  // "msg", the line, and the text as text kind 2.
  SendMem(std::u16string(kKeyword<kKindDim>));
  SendMem(Numbers(kKeyword<kKindLine>, {lx1, ly1, lx2, ly2}));
  SendMem(Numbers(kTextKeywords[2], {tx1, ty1, tx2, ty2}) + u" \"" + text);
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  if (Coincide(x1, y1, x2, y2)) return;
  SendMem(Numbers(kKeyword<kKindSolid2>, {x1, y1, x2, y2}));
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
  // The third test covers the closing edge, from the last corner back to the first.
  if (Coincide(x1, y1, x2, y2) || Coincide(x2, y2, x3, y3) || Coincide(x3, y3, x1, y1)) return;
  SendMem(Numbers(kKeyword<kKindSolid3>, {x1, y1, x2, y2, x3, y3}));
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
  const std::array<double, 4> x{x1, x2, x3, x4}, y{y1, y2, y3, y4};
  const Solid4Corners left = ReduceSolid4(x, y);
  if (left.n == 0) return;
  if (left.n == 3) {
    const auto& k = left.corner;
    // The corners are indexes into x and y: 0, 1 and 3 would send points 1, 2 and 4 as a triangle.
    // S_Solid3 then applies its own edge tests.
    return S_Solid3(x[k[0]], y[k[0]], x[k[1]], y[k[1]], x[k[2]], y[k[2]]);
  }
  SendMem(Numbers(kKeyword<kKindSolid4>, {x1, y1, x2, y2, x3, y3, x4, y4}));
}

// Here h and ka come before the angles, whereas S_Arc takes sa and ea first.
void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       Integer cod) {
  if (RadiusMissing(r) || NearZero(h) || !SolidCCodeValid(cod)) return;
  SendMem(Numbers(kKeyword<kKindSolidC>, {x, y, r, h, ka, sa, da}) + u" " + IntToTxt(cod));
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       Integer cod) {
  if (RadiusMissing(r) || NearZero(h) || !SolidDCodeValid(cod)) return;
  // Takes the same values as S_SolidC, but has its own code test and the keyword of kKindSolidE.
  SendMem(Numbers(kKeyword<kKindSolidE>, {x, y, r, h, ka, sa, da}) + u" " + IntToTxt(cod));
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (RingMissing(r, h, ri)) return;
  SendMem(Numbers(kKeyword<kKindSolidO>, {x, y, r, h, ka, sa, da, ri}));
}

// Differs from S_SolidO only in the keyword; both drop the entity by the same test on r, h and ri.
void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (RingMissing(r, h, ri)) return;
  SendMem(Numbers(kKeyword<kKindSolidG>, {x, y, r, h, ka, sa, da, ri}));
}
