// Attribute commands: each queues its line only when the value differs from the one last sent
// or its force flag is set, so a run of entities with equal attributes costs one set of lines.
#include <cstdint>

#include "jwwgaibu.h"

namespace {

// Upper-case hexadecimal without prefix or leading zeros; negatives as their 32-bit pattern.
std::u16string Hex(Integer v) {
  static const char16_t kDigits[] = u"0123456789ABCDEF";
  std::uint32_t u = static_cast<std::uint32_t>(v);
  std::u16string out;
  do {
    out.insert(out.begin(), kDigits[u & 0xF]);
    u >>= 4;
  } while (u != 0);
  return out;
}

}  // namespace

void TJGdata::S_LGrp(Integer lgrp) {
  if (!w_FlgLGrp && lgrp == w_LGrp) return;
  SendMem(u"lg" + Hex(lgrp));
  w_LGrp = lgrp;
  w_FlgLGrp = false;
  // A layer number means a layer of the current group: after a group line, send it again.
  w_FlgLay = true;
}

void TJGdata::S_Lay(Integer lay) {
  if (!w_FlgLay && lay == w_Lay) return;
  SendMem(u"ly" + Hex(lay));
  w_Lay = lay;
  w_FlgLay = false;
}

void TJGdata::S_Col(Integer col, Integer mode) {
  if (mode == 1) col = ConvCol(col);
  if (!w_FlgCol && col == w_Col) return;
  SendMem(u"lc" + IntToTxt(col));
  w_Col = col;
  w_FlgCol = false;
  w_FlgSCol = false;
}

void TJGdata::S_Ltp(Integer ltp, Integer mode) {
  if (mode == 1) ltp = ConvLtp(ltp);
  if (!w_FlgLtp && ltp == w_Ltp) return;
  SendMem(u"lt" + IntToTxt(ltp));
  w_Ltp = ltp;
  w_FlgLtp = false;
}

void TJGdata::S_Wid(Integer wid) {
  // The host only understands width lines when it wrote one itself.
  if (!WidF) return;
  if (wid == -1) wid = CurWid;
  if (wid < 0 || wid > 30000) wid = 0;
  if (!w_FlgWid && wid == w_Wid) return;
  SendMem(u"lw" + IntToTxt(wid));
  w_Wid = wid;
  w_FlgWid = false;
}

void TJGdata::S_Mjs(Integer mjs, double mw, double mh, double md, Integer col, Integer mode) {
  if (mode == 1) col = ConvCol(col);
  if (mjs < 0 || mjs > 10) {
    mjs = CurMjs;
    if (mjs == 0) {
      mw = CurMjsW;
      mh = CurMjsH;
      md = CurMjsD;
      col = CurMjsC;
    }
  }
  const bool size_differs =
      mjs == 0 && (mw != w_MjsW || mh != w_MjsH || md != w_MjsD || col != w_MjsC);
  if (!w_FlgMjs && mjs == w_Mjs && !size_differs) return;
  if (mjs == 0) {
    SendMem(u"cn0 " + DblToTxt(mw) + u" " + DblToTxt(mh) + u" " + DblToTxt(md) + u" " +
            IntToTxt(col));
    w_MjsW = mw;
    w_MjsH = mh;
    w_MjsD = md;
    w_MjsC = col;
  } else {
    SendMem(u"cn" + IntToTxt(mjs));
  }
  w_Mjs = mjs;
  w_FlgMjs = false;
}

void TJGdata::S_Mbs(Integer mbs) {
  if (mbs < 0 || mbs > 8) mbs = 0;
  if (!w_FlgMbs && mbs == w_Mbs) return;
  SendMem(u"cc" + IntToTxt(mbs));
  w_Mbs = mbs;
  w_FlgMbs = false;
}

void TJGdata::S_Font(const std::u16string& fnt) {
  const std::u16string name = TextValue(fnt.empty() || fnt == u"<>" ? CurFont : fnt);
  if (!w_FlgFont && name == w_Font) return;
  SendMem(u"cn\"$" + name);
  w_Font = name;
  w_FlgFont = false;
}

void TJGdata::S_PCol(Integer col, Integer mode) {
  if (mode == 1) col = ConvCol(col);
  if (!w_FlgPCol && col == w_PtCol) return;
  SendMem(u"pn" + IntToTxt(col));
  w_PtCol = col;
  w_FlgPCol = false;
}

void TJGdata::S_SCol(Integer col) {
  if (col < 0 || col > 0xFFFFFF) col = 0;
  // A solid colour line also makes colour 10 the host's current colour.
  if (!w_FlgCol && w_Col == 10 && !w_FlgSCol && col == w_SlCol) return;
  SendMem(u"lc10 " + IntToTxt(col));
  w_SlCol = col;
  w_FlgSCol = false;
  w_Col = 10;
  w_FlgCol = false;
}

void TJGdata::S_SColRGB(Integer r, Integer g, Integer b) {
  if (r < 0 || r > 255) r = 0;
  if (g < 0 || g > 255) g = 0;
  if (b < 0 || b > 255) b = 0;
  const Integer col = r + g * 256 + b * 65536;
  if (!w_FlgSCol && col == w_SlCol) return;
  SendMem(u"lc10 " + IntToTxt(col));
  w_SlCol = col;
  w_FlgSCol = false;
}

void TJGdata::S_Attr(Integer att) {
  S_Attr((att & 1) != 0, (att & 2) != 0, (att & 4) != 0, (att & 8) != 0, (att & 16) != 0);
}

void TJGdata::S_Attr(Integer at1, Integer at2, Integer at3, Integer at4, Integer at5) {
  S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
  if (at1) SendMem(u"z1");
  if (at2) SendMem(u"z2");
  if (at3) SendMem(u"z3");
  // "z4" and "z5" exclude each other; "z5" wins.
  if (at4 && !at5) SendMem(u"z4");
  if (at5) SendMem(u"z5");
}
