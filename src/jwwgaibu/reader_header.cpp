// Header and attribute records: drawing settings, names, the running attribute state with the
// first-value capture into the Cur fields, group markers and indicated points.
#include <cstdint>

#include "reader_records.h"

namespace jwwgaibu::reader {

namespace {

// Adds 1 with 32-bit wrap-around (counters that a hostile file could push past the range).
Integer Inc(Integer v) { return static_cast<Integer>(static_cast<std::uint32_t>(v) + 1u); }

// The code unit of f0 at `index` read as one hexadecimal digit; 0 when missing or not a digit.
Integer HexDigitAt(const std::u16string& f0, std::size_t index) {
  if (index >= f0.size()) return 0;
  const char16_t c = f0[index];
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return 0;
}

// The first line of an attribute defines the host's current value; later ones only the running.
void FirstValue(bool& flag, Integer& cur, Integer b) {
  if (flag) {
    cur = b;
    flag = false;
  }
}

// A layer group or layer number that can index the name and state tables.
bool IsLayerNumber(Integer v) { return v >= 0 && v <= 15; }

template <typename T>
void StoreAt(std::vector<T>& table, Integer index, T value) {
  if (index >= 0 && static_cast<std::size_t>(index) < table.size())
    table[static_cast<std::size_t>(index)] = std::move(value);
}

// f0 from index 3, then every further field after one blank.
std::u16string NameOf(const TLineFields& ln) {
  std::u16string name = TxtFrom(ln.f(0), 3);
  for (Integer k = 1; k < ln.n(); ++k) {
    name += u' ';
    name += ln.f(k);
  }
  return name;
}

}  // namespace

void ReadFileName(TJGdata& jg, const TLineFields& ln) { jg.ZumenFile = TxtFrom(ln.f(0), 5); }

void ReadAxisAngle(TJGdata& jg, const TLineFields& ln) { jg.Jikukaku = Dbl(ln, 1); }

void ReadScales(TJGdata& jg, const TLineFields& ln) {
  for (std::size_t k = 0; k < jg.LGrpScale.size(); ++k)
    jg.LGrpScale[k] = Dbl(ln, static_cast<Integer>(k) + 1);
}

void ReadSheetSize(TJGdata& jg, const TLineFields& ln) {
  jg.ZumenXsize = Dbl(ln, 1);
  jg.ZumenYsize = Dbl(ln, 2);
}

void ReadMojiWidths(TJGdata& jg, const TLineFields& ln) {
  for (Integer k = 1; k <= 10; ++k) jg.Mojisyu[k].mw = Dbl(ln, k);
}

void ReadMojiHeights(TJGdata& jg, const TLineFields& ln) {
  for (Integer k = 1; k <= 10; ++k) jg.Mojisyu[k].mh = Dbl(ln, k);
}

void ReadMojiSpacings(TJGdata& jg, const TLineFields& ln) {
  for (Integer k = 1; k <= 10; ++k) jg.Mojisyu[k].md = Dbl(ln, k);
}

void ReadMojiColours(TJGdata& jg, const TLineFields& ln) {
  for (Integer k = 1; k <= 10; ++k) jg.Mojisyu[k].mc = Int(ln, k);
}

void ReadZusun(TJGdata& jg, const TLineFields&) { jg.Zusun = true; }

void ReadArea(TJGdata& jg, const TLineFields& ln) {
  jg.AreaX1 = Dbl(ln, 1);
  jg.AreaY1 = Dbl(ln, 2);
  jg.AreaX2 = Dbl(ln, 3);
  jg.AreaY2 = Dbl(ln, 4);
}

void ReadRGB(TJGdata& jg, const TLineFields& ln) {
  // Values beyond the table's last entry have nowhere to go and are ignored.
  const Integer last = static_cast<Integer>(jg.RGB.size()) - 1;
  for (Integer k = 1; k < ln.n() && k <= last; ++k) jg.RGB[k] = Int(ln, k);
}

void ReadLGrpName(TJGdata& jg, const TLineFields& ln) {
  if (IsLayerNumber(jg.w_LGrp)) StoreAt(jg.LGrpName, jg.w_LGrp, NameOf(ln));
}

void ReadLayName(TJGdata& jg, const TLineFields& ln) {
  if (IsLayerNumber(jg.w_LGrp) && IsLayerNumber(jg.w_Lay))
    StoreAt(jg.LayName, jg.w_LGrp * 16 + jg.w_Lay, NameOf(ln));
}

void ReadLGrp(TJGdata& jg, const TLineFields& ln) {
  const Integer b = HexDigitAt(ln.f(0), 2);
  FirstValue(jg.w_FlgLGrp, jg.CurLGrp, b);
  jg.w_LGrp = b;
  if (ln.n() >= 2) StoreAt(jg.LGrpStat, jg.w_LGrp, Int(ln, 1));
  jg.w_CrvFl = false;
}

void ReadLay(TJGdata& jg, const TLineFields& ln) {
  const Integer b = HexDigitAt(ln.f(0), 2);
  FirstValue(jg.w_FlgLay, jg.CurLay, b);
  jg.w_Lay = b;
  if (ln.n() >= 2 && IsLayerNumber(jg.w_LGrp))
    StoreAt(jg.LayStat, jg.w_LGrp * 16 + jg.w_Lay, Int(ln, 1));
  jg.w_CrvFl = false;
}

void ReadCol(TJGdata& jg, const TLineFields& ln) {
  const Integer b = TxtToInt(TxtFrom(ln.f(0), 2));
  FirstValue(jg.w_FlgCol, jg.CurCol, b);
  jg.w_Col = b;
  // "lc10 <rgb>": colour number 10 also carries the solid colour of the solids that follow.
  if (b == 10 && ln.n() >= 2) jg.w_SlCol = Int(ln, 1);
  jg.w_CrvFl = false;
}

void ReadLtp(TJGdata& jg, const TLineFields& ln) {
  const Integer b = TxtToInt(TxtFrom(ln.f(0), 2));
  FirstValue(jg.w_FlgLtp, jg.CurLtp, b);
  jg.w_Ltp = b;
  jg.w_CrvFl = false;
}

void ReadWid(TJGdata& jg, const TLineFields& ln) {
  const Integer b = TxtToInt(TxtFrom(ln.f(0), 2));
  FirstValue(jg.w_FlgWid, jg.CurWid, b);
  jg.w_Wid = b;
  jg.w_CrvFl = false;
  jg.WidF = true;
}

void ReadFont(TJGdata& jg, const TLineFields& ln) {
  const std::u16string s = TxtFrom(ln.f(0), 3);
  if (jg.CurFont.empty()) jg.CurFont = s;
  jg.w_Font = s;
  jg.w_CrvFl = false;
}

void ReadMjs(TJGdata& jg, const TLineFields& ln) {
  const Integer b = TxtToInt(TxtFrom(ln.f(0), 2));
  // Text type 0 is the free size; it carries its width, height, spacing and colour.
  const bool free_size = b == 0 && ln.n() >= 5;
  if (jg.w_FlgMjs) {
    jg.CurMjs = b;
    if (free_size) {
      jg.CurMjsW = Dbl(ln, 1);
      jg.CurMjsH = Dbl(ln, 2);
      jg.CurMjsD = Dbl(ln, 3);
      jg.CurMjsC = Int(ln, 4);
    }
    jg.w_FlgMjs = false;
  }
  jg.w_Mjs = b;
  if (free_size) {
    jg.w_MjsW = Dbl(ln, 1);
    jg.w_MjsH = Dbl(ln, 2);
    jg.w_MjsD = Dbl(ln, 3);
    jg.w_MjsC = Int(ln, 4);
  }
  jg.w_CrvFl = false;
}

void ReadMbs(TJGdata& jg, const TLineFields& ln) {
  // One decimal digit only: "cc12" reads 1; anything outside 0..8 reads 0.
  const std::u16string& f0 = ln.f(0);
  Integer b = 0;
  if (f0.size() > 2 && f0[2] >= u'0' && f0[2] <= u'8') b = f0[2] - u'0';
  jg.w_Mbs = b;
  jg.w_CrvFl = false;
}

void ReadAttrBit(TJGdata& jg, const TLineFields& ln) {
  // "z1".."z5" set bits 1, 2, 4, 8, 16; repeating a keyword changes nothing.
  const Integer bit = Integer{1} << (ln.f(0)[1] - u'1');
  jg.w_Attr |= bit;
}

void ReadPtCol(TJGdata& jg, const TLineFields& ln) {
  jg.w_PtCol = TxtToInt(TxtFrom(ln.f(0), 2));
  jg.w_CrvFl = false;
}

void ReadPLineStart(TJGdata& jg, const TLineFields&) {
  jg.w_CrvNo = Inc(jg.w_CrvNo);
  jg.w_CrvFl = true;
  jg.w_DimFl = false;
}

void ReadDimStart(TJGdata& jg, const TLineFields&) {
  jg.w_DimFl = true;
  jg.w_CrvFl = false;
}

void ReadGroupEnd(TJGdata& jg, const TLineFields&) {
  jg.w_CrvFl = false;
  jg.w_DimFl = false;
}

void ReadIndPoint(TJGdata& jg, const TLineFields& ln) {
  const std::u16string& f0 = ln.f(0);
  std::u16string s = TxtFrom(f0, 2);
  Integer sta = 0;
  // How the point was indicated, by the suffix after its number; a later one overrides.
  static const struct {
    const char16_t* suffix;
    Integer sta;
  } kSuffixes[] = {{u"-", 1}, {u"ln", 2}, {u"ci", 3}, {u"ch", 4}};
  for (const auto& sx : kSuffixes) {
    const Integer p = TxtPos(sx.suffix, f0);
    if (p >= 0) {
      s = TxtMid(f0, 2, p - 2);
      sta = sx.sta;
    }
  }
  const Integer k = TxtToInt(s);
  if (k < 1 || k > 99 || static_cast<std::size_t>(k) >= jg.IPoints.size()) return;
  jg.IPoints[static_cast<std::size_t>(k)] = TJwwIndPoint{true, Dbl(ln, 1), Dbl(ln, 2), sta};
  jg.IPointN = Inc(jg.IPointN);
}

void ReadNextIPNo(TJGdata& jg, const TLineFields& ln) {
  const std::u16string& f0 = ln.f(0);
  Integer e = TxtLen(f0);
  for (const char16_t* suffix : {u"ln", u"ci", u"ch"}) {
    const Integer p = TxtPos(suffix, f0);
    if (p >= 3) e = p - 3;
  }
  jg.w_IPNo = TxtToInt(TxtMid(f0, 3, e));
}

}  // namespace jwwgaibu::reader
