// Construction, initialisation and release of TJGdata, the entity sequence, attribute stamping
// and the colour and line-type number tables.
#include <cstdint>

#include "entity_kinds.h"
#include "jwwgaibu.h"

namespace {

// The writer's and the reader's starting font: "<", full-width "ＭＳ", a space, "ゴシック", ">".
const char16_t kDefaultFont[] = u"<ＭＳ ゴシック>";

// Gives the vector's storage back, not only its elements.
template <typename T>
void Release(std::vector<T>& v) {
  std::vector<T>().swap(v);
}

// Empties a counted array. The count is zeroed too, so `count <= size()` holds even for code
// that keeps using the object after DataFree.
template <typename T>
void ReleaseCounted(Integer& count, std::vector<T>& v) {
  count = 0;
  Release(v);
}

// The entity sequence, every entity array, the output queue and the polyline buffer: emptied
// alike by DataInit and DataFree.
void ReleaseSequenceAndQueues(TJGdata& jg) {
  ReleaseCounted(jg.EntN, jg.EntNo);
  jwwgaibu::ForEachEntityKind(
      jg, [](const auto&, Integer& count, auto& array) { ReleaseCounted(count, array); });
  ReleaseCounted(jg.t_MemN, jg.t_Mem);
  ReleaseCounted(jg.t_PLineN, jg.t_PLine);
}

// 32-bit wrap-around addition: the number conversions accept every Integer.
Integer WrapAdd(Integer a, Integer b) {
  return static_cast<Integer>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

TJGdata::TJGdata() { DataInit(); }

TJGdata::~TJGdata() { DataFree(); }

void TJGdata::DataInit() {
  MojiCode = false;
  Jikukaku = 0.0;
  ZumenFile.clear();
  LGrpScale.fill(1.0);
  ZumenXsize = 1189.0;
  ZumenYsize = 841.0;
  for (std::size_t k = 1; k <= 10; ++k) Mojisyu[k] = TJwwMojisyu{3.0, 3.0, 0.0, 2};
  Zusun = false;
  AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0.0;
  CurLGrp = 0;
  CurLay = 0;
  CurCol = 1;
  CurLtp = 1;
  CurWid = 0;
  CurMjs = 1;
  CurMjsW = 2.0;
  CurMjsH = 2.0;
  CurMjsD = 0.0;
  CurMjsC = 1;
  CurFont.clear();
  LGrpStat.assign(16, 0);
  LGrpName.assign(16, std::u16string());
  LayStat.assign(256, 0);
  LayName.assign(256, std::u16string());
  IPoints.assign(100, TJwwIndPoint{});
  IPointN = 0;
  WidF = false;
  // The force flags and the attribute values start where S_Init puts them.
  S_Init();
  w_IPNo = 0;
  w_Attr = 0;
  w_CrvNo = 0;
  w_CrvFl = false;
  w_DimFl = false;
  EntSunLine = TJwwEntLine{};
  EntSunLine.att = TJwwEntAttr{0, 0, 0, 1, 1, 0, 0};
  EntSunLine.x2 = 1.0;
  ReleaseSequenceAndQueues(*this);
  aCol = 0;
  aSCol = 0;
  // RGB keeps its values: only construction zeroes it.
}

void TJGdata::DataFree() {
  Release(LGrpStat);
  Release(LGrpName);
  Release(LayStat);
  Release(LayName);
  Release(IPoints);
  ReleaseSequenceAndQueues(*this);
}

void TJGdata::S_Init() {
  w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
  w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
  w_LGrp = 0;
  w_Lay = 0;
  w_Col = 1;
  w_Ltp = 1;
  w_Wid = 0;
  w_Mjs = 1;
  w_MjsW = 2.0;
  w_MjsH = 2.0;
  w_MjsD = 0.0;
  w_MjsC = 1;
  w_Mbs = 0;
  w_Font = kDefaultFont;
  w_PtCol = 1;
  w_SlCol = 0;
}

void TJGdata::SetEntNo(Integer a_yn, Integer a_no) {
  if (TJwwEntNo* entry = jwwgaibu::AppendSlot(EntN, EntNo)) *entry = TJwwEntNo{a_yn, a_no};
}

void TJGdata::SetEntAttr(TJwwEntAttr& at) {
  at.IPNo = w_IPNo;
  at.LGrp = w_LGrp;
  at.Lay = w_Lay;
  at.Col = w_Col;
  at.Ltp = w_Ltp;
  at.Wid = w_Wid;
  at.Attr = w_Attr;
}

void TJGdata::CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) {
  // Field by field, so copying a record onto itself is harmless.
  a1.IPNo = a2.IPNo;
  a1.LGrp = a2.LGrp;
  a1.Lay = a2.Lay;
  a1.Col = a2.Col;
  a1.Ltp = a2.Ltp;
  a1.Wid = a2.Wid;
  a1.Attr = a2.Attr;
}

Integer TJGdata::GetColorDisp(Integer col) {
  struct Rgb {
    Integer r, g, b;
  };
  // Numbers 1..9: the host's screen colours; 101..116: its extended palette.
  static const Rgb kBasic[9] = {{0, 192, 192}, {0, 0, 0},     {0, 192, 0},
                                {192, 192, 0}, {192, 0, 192}, {0, 0, 255},
                                {0, 128, 128}, {255, 0, 128}, {255, 128, 255}};
  static const Rgb kExtended[16] = {
      {0, 0, 0},     {255, 0, 0},    {0, 255, 0},     {0, 0, 255},
      {255, 255, 0}, {255, 0, 255},  {0, 255, 255},   {0, 0, 0},
      {192, 0, 128}, {192, 128, 64}, {255, 128, 0},   {128, 192, 128},
      {0, 128, 255}, {128, 64, 255}, {192, 192, 192}, {128, 128, 128}};
  const Rgb* c = nullptr;
  if (col >= 1 && col <= 9) c = &kBasic[col - 1];
  if (col >= 101 && col <= 116) c = &kExtended[col - 101];
  return c ? MakeRGB(c->r, c->g, c->b) : 0;
}

Integer TJGdata::ConvCol(Integer a) {
  if (a <= 0) return CurCol;
  if (a <= 9) return a;
  return WrapAdd(a, 91);
}

Integer TJGdata::ConvLtp(Integer a) {
  if (a <= 0) return CurLtp;
  if (a <= 9) return a;
  if (a <= 18) return a + 1;
  return WrapAdd(a, 12);
}
