// The record readers behind ReadTempLine's dispatch: one function per kind of line. Each reads
// the fields it needs from `ln` (a missing or malformed number reads as 0) and updates `jg`.
#pragma once

#include "jwwgaibu.h"
#include "reader_fields.h"

namespace jwwgaibu::reader {

// Field k read as a number; missing, empty or malformed reads as 0.
inline double Dbl(const TLineFields& ln, Integer k) { return TxtToDbl(ln.f(k)); }
inline Integer Int(const TLineFields& ln, Integer k) { return TxtToInt(ln.f(k)); }

using RecordReader = void (*)(TJGdata& jg, const TLineFields& ln);

// Header and attribute records (reader_header.cpp).
void ReadFileName(TJGdata& jg, const TLineFields& ln);      // "file="
void ReadAxisAngle(TJGdata& jg, const TLineFields& ln);     // "hk"
void ReadScales(TJGdata& jg, const TLineFields& ln);        // "hs"
void ReadSheetSize(TJGdata& jg, const TLineFields& ln);     // "hzs"
void ReadMojiWidths(TJGdata& jg, const TLineFields& ln);    // "hcw"
void ReadMojiHeights(TJGdata& jg, const TLineFields& ln);   // "hch"
void ReadMojiSpacings(TJGdata& jg, const TLineFields& ln);  // "hcd"
void ReadMojiColours(TJGdata& jg, const TLineFields& ln);   // "hcc"
void ReadZusun(TJGdata& jg, const TLineFields& ln);         // "bz"
void ReadArea(TJGdata& jg, const TLineFields& ln);          // "hn"
void ReadRGB(TJGdata& jg, const TLineFields& ln);           // "hrgb"
void ReadLGrpName(TJGdata& jg, const TLineFields& ln);      // "lgn"
void ReadLayName(TJGdata& jg, const TLineFields& ln);       // "lyn"
void ReadLGrp(TJGdata& jg, const TLineFields& ln);          // "lg"
void ReadLay(TJGdata& jg, const TLineFields& ln);           // "ly"
void ReadCol(TJGdata& jg, const TLineFields& ln);           // "lc"
void ReadLtp(TJGdata& jg, const TLineFields& ln);           // "lt"
void ReadWid(TJGdata& jg, const TLineFields& ln);           // "lw"
void ReadFont(TJGdata& jg, const TLineFields& ln);          // "cn$"
void ReadMjs(TJGdata& jg, const TLineFields& ln);           // "cn"
void ReadMbs(TJGdata& jg, const TLineFields& ln);           // "cc"
void ReadAttrBit(TJGdata& jg, const TLineFields& ln);       // "z1" .. "z5"
void ReadPtCol(TJGdata& jg, const TLineFields& ln);         // "pn"
void ReadPLineStart(TJGdata& jg, const TLineFields& ln);    // "pl"
void ReadDimStart(TJGdata& jg, const TLineFields& ln);      // "msg"
void ReadGroupEnd(TJGdata& jg, const TLineFields& ln);      // "#"
void ReadIndPoint(TJGdata& jg, const TLineFields& ln);      // "hp"
void ReadNextIPNo(TJGdata& jg, const TLineFields& ln);      // "hhp"

// Entity records (reader_entities.cpp).
void ReadCircle(TJGdata& jg, const TLineFields& ln);        // "ci", 3 numbers
void ReadArc(TJGdata& jg, const TLineFields& ln);           // "ci", 7 numbers
void ReadText(TJGdata& jg, const TLineFields& ln);          // "ch" .. "c2", or a dimension
void ReadPoint(TJGdata& jg, const TLineFields& ln);         // "pt", 2 numbers
void ReadMark(TJGdata& jg, const TLineFields& ln);          // "pt", 5 numbers
void ReadBlock(TJGdata& jg, const TLineFields& ln);         // "BL"
void ReadSolid2Points(TJGdata& jg, const TLineFields& ln);  // "sl", 2 points
void ReadSolid3Points(TJGdata& jg, const TLineFields& ln);  // "sl", 3 points
void ReadSolid4Points(TJGdata& jg, const TLineFields& ln);  // "sl", 4 points
void ReadSolidC(TJGdata& jg, const TLineFields& ln);        // "sc"
void ReadSolidE(TJGdata& jg, const TLineFields& ln);        // "se"
void ReadSolidO(TJGdata& jg, const TLineFields& ln);        // "so"
void ReadSolidG(TJGdata& jg, const TLineFields& ln);        // "sg"
void ReadStraightLine(TJGdata& jg, const TLineFields& ln);  // four numbers

}  // namespace jwwgaibu::reader
