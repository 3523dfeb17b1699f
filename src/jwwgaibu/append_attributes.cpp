// The running attribute state that later appends are stamped with, and the two display colours
// offered to the caller. These change remembered values only: no line is queued and no force
// flag is touched, so a later output command with the same value is suppressed.
#include "jwwgaibu.h"

void TJGdata::A_LGrp(Integer lgrp) { w_LGrp = lgrp; }

void TJGdata::A_Lay(Integer lay) { w_Lay = lay; }

void TJGdata::A_Col(Integer col, Integer mode) {
  if (mode == 1) col = ConvCol(col);
  w_Col = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_Ltp(Integer ltp, Integer mode) {
  if (mode == 1) ltp = ConvLtp(ltp);
  w_Ltp = ltp;
}

void TJGdata::A_Wid(Integer wid) {
  if (wid == -1) wid = CurWid;
  if (wid < 0 || wid > 30000) wid = 0;
  w_Wid = wid;
}

void TJGdata::A_Mjs(Integer mjs, double mw, double mh, double md, Integer col, Integer mode) {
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
  // The free size is stored whatever the type number: a later switch to type 0 finds it.
  w_MjsW = mw;
  w_MjsH = mh;
  w_MjsD = md;
  w_MjsC = col;
  w_Mjs = mjs;
  aCol = GetColorDisp(col);
}

void TJGdata::A_Mbs(Integer mbs) { w_Mbs = (mbs < 0 || mbs > 8) ? 0 : mbs; }

void TJGdata::A_Font(const std::u16string& fnt) {
  w_Font = (fnt.empty() || fnt == u"<>") ? CurFont : fnt;
}

void TJGdata::A_PCol(Integer col, Integer mode) {
  if (mode == 1) col = ConvCol(col);
  w_PtCol = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_SCol(Integer col) {
  if (col < 0 || col > 0xFFFFFF) col = 0;
  w_SlCol = col;
  aSCol = col;
}

void TJGdata::A_SColRGB(Integer r, Integer g, Integer b) {
  auto component = [](Integer v) { return (v < 0 || v > 255) ? 0 : v; };
  const Integer rgb = component(r) + component(g) * 256 + component(b) * 65536;
  w_SlCol = rgb;
  aSCol = rgb;
}

void TJGdata::A_Attr(Integer att) {
  // Bit 8 and bit 16 are mutually exclusive in the host's vocabulary; 16 wins.
  Integer bits = att & (1 | 2 | 4 | 16);
  if ((att & 16) == 0) bits |= att & 8;
  w_Attr = bits;
}
