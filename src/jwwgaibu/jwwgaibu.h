// TJGdata: the one data object of the exchange with Jw_cad. It loads the exchange file the host
// writes (drawing settings, attribute state, typed entity arrays), queues command lines for the
// host, re-emits loaded entities and records appended ones.
//
// Where each concern lives:
//   jwwgaibu.h             records and the class declaration
//   data_object.cpp        construction, DataInit/DataFree/S_Init, entity sequence, colours
//   reader_load.cpp        OpenTempFile: the file read in pieces, decoded, cut into lines
//   reader_presize.cpp     the first pass that sizes the entity arrays once
//   reader_tokenize.cpp    the field splitter (verbatim rules)
//   reader_dispatch.cpp    ReadTempLine: the ordered record dispatch
//   reader_header.cpp      header and attribute records
//   reader_entities.cpp    entity records
//   writer_queue.cpp       SendMem, S_Comment, S_Area, SaveTempFile
//   writer_attributes.cpp  S_LGrp ... S_Attr
//   writer_entities.cpp    S_Line ... S_SolidG, polylines, dimensions
//   reemit.cpp             S_EntAll, S_EntAllp, StopJwwGaibu and the per-kind re-emitters
//   append_attributes.cpp  A_LGrp ... A_Attr
//   append_entities.cpp    A_Line ... A_SolidG in both forms
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "myfunc/myfunc.h"
#include "reader_fields.h"

// The library's own names: its text type and the helpers its parts share. Public signatures
// spell std::u16string, the same type, so a user's `using namespace std;` meets no second
// `string`.
namespace jwwgaibu {
using string = std::u16string;
}  // namespace jwwgaibu

struct TJwwEntAttr {
  Integer IPNo = 0;
  Integer LGrp = 0;
  Integer Lay = 0;
  Integer Col = 0;
  Integer Ltp = 0;
  Integer Wid = 0;
  Integer Attr = 0;
};

struct TJwwIndPoint {
  bool flg = false;
  double x = 0.0;
  double y = 0.0;
  Integer sta = 0;
};

// One entry of the entity sequence: kind code (1..15) and index in that kind's array.
struct TJwwEntNo {
  Integer yn = 0;
  Integer no = 0;
};

struct TJwwEntLine {
  TJwwEntAttr att;
  Integer CrvNo = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwEntCircle {
  TJwwEntAttr att;
  double cx = 0, cy = 0, cr = 0;
};

struct TJwwEntArc {
  TJwwEntAttr att;
  double cx = 0, cy = 0, cr = 0, sa = 0, ea = 0, he = 0, ka = 0;
};

struct TJwwEntText {
  TJwwEntAttr att;
  Integer no = 0;  // text kind 0..9 ("ch" "cv" "cs" "cr" "co" "cp" "ct" "ck" "cz" "c2")
  Integer cc = 0;
  Integer cn = 0;
  double mw = 0, mh = 0, md = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::u16string fo;
  std::u16string st;
};

struct TJwwEntPnt {
  TJwwEntAttr att;
  double px = 0, py = 0;
};

struct TJwwEntMark {
  TJwwEntAttr att;
  double px = 0, py = 0, bai = 0, ang = 0;
  Integer cod = 0;
};

struct TJwwEntDim {
  TJwwEntAttr att;
  TJwwEntLine lin;
  TJwwEntText txt;
};

struct TJwwEntBlk {
  TJwwEntAttr att;
  double px = 0, py = 0;
  std::u16string nam;
};

struct TJwwEntSld2 {
  TJwwEntAttr att;
  Integer Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwEntSld3 {
  TJwwEntAttr att;
  Integer Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

struct TJwwEntSld4 {
  TJwwEntAttr att;
  Integer Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};

struct TJwwEntSldC {
  TJwwEntAttr att;
  Integer Color = 0;
  double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0;
  Integer fl = 0;
};

struct TJwwEntSldD {
  TJwwEntAttr att;
  Integer Color = 0;
  double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0;
  double ri = 0;
};

struct TJwwPLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwMojisyu {
  double mw = 0, mh = 0, md = 0;
  Integer mc = 0;
};

// Entity kind codes (the `yn` of TJwwEntNo).
enum : Integer {
  kKindLine = 1,
  kKindCircle = 2,
  kKindArc = 3,
  kKindText = 4,
  kKindPoint = 5,
  kKindMark = 6,
  kKindDim = 7,
  kKindBlock = 8,
  kKindSolid2 = 9,
  kKindSolid3 = 10,
  kKindSolid4 = 11,
  kKindSolidC = 12,
  kKindSolidE = 13,
  kKindSolidO = 14,
  kKindSolidG = 15,
};

namespace jwwgaibu {

// Grows `arr` by the library's rule: after the count was raised, a count leaving remainder 1
// on division by 1000 sets the length to count + 999. New space is value-initialised.
template <typename T>
void GrowByRule(std::vector<T>& arr, Integer count) {
  if (count % 1000 == 1) arr.resize(static_cast<std::size_t>(count) + 999);
}

// Raises a counted array's count by one and returns the element at index count - 1, growing the
// array by the rule above. Counts are public, so a caller may have set one by hand: a negative
// count holds no elements and counts as 0; a count past the array grows it to the end of the
// 1000-element chunk that holds the new element. A count at the largest Integer cannot be raised:
// nothing is added and nullptr is returned.
template <typename T>
T* AppendSlot(Integer& count, std::vector<T>& arr) {
  if (count == std::numeric_limits<Integer>::max()) return nullptr;
  if (count < 0) count = 0;
  ++count;
  GrowByRule(arr, count);
  const std::size_t n = static_cast<std::size_t>(count);
  if (arr.size() < n) arr.resize((n + 999) / 1000 * 1000);
  return &arr[n - 1];
}

// How many elements of a counted array can be read: the count, but never past the array's
// length; a negative count reads none. Elements never written read as value-initialised.
template <typename T>
std::size_t Readable(Integer count, const std::vector<T>& arr) {
  if (count <= 0) return 0;
  const std::size_t n = static_cast<std::size_t>(count);
  return n < arr.size() ? n : arr.size();
}

}  // namespace jwwgaibu

class TJGdata {
 public:
  TJGdata();           // every field zero, then DataInit
  virtual ~TJGdata();  // DataFree

  // The fields are public: the library's users and `jwc dump` read them directly.
  // Force flags: reader "first value not seen yet"; writer "send the next command anyway".
  bool w_FlgLGrp = false, w_FlgLay = false, w_FlgCol = false, w_FlgLtp = false, w_FlgWid = false,
       w_FlgMjs = false, w_FlgMbs = false, w_FlgFont = false, w_FlgPCol = false, w_FlgSCol = false;
  Integer w_IPNo = 0;
  Integer w_LGrp = 0;
  Integer w_Lay = 0;
  Integer w_Col = 0;
  Integer w_Ltp = 0;
  Integer w_Wid = 0;
  Integer w_Mjs = 0;
  double w_MjsW = 0, w_MjsH = 0, w_MjsD = 0;
  Integer w_MjsC = 0;
  Integer w_Mbs = 0;
  std::u16string w_Font;
  Integer w_Attr = 0;
  Integer w_CrvNo = 0;
  bool w_CrvFl = false;
  bool w_DimFl = false;
  Integer w_PtCol = 0;
  Integer w_SlCol = 0;

  bool MojiCode = false;
  double Jikukaku = 0;
  std::u16string ZumenFile;
  std::array<double, 16> LGrpScale{};  // index = layer group 0..15
  double ZumenXsize = 0, ZumenYsize = 0;
  std::array<TJwwMojisyu, 11> Mojisyu{};  // indices 1..10 used; 0 unused
  std::array<Integer, 357> RGB{};         // indices 1..356 used; 0 unused
  bool Zusun = false;
  double AreaX1 = 0, AreaY1 = 0, AreaX2 = 0, AreaY2 = 0;
  Integer CurLGrp = 0, CurLay = 0;
  Integer CurCol = 0, CurLtp = 0, CurWid = 0;
  Integer CurMjs = 0;
  double CurMjsW = 0, CurMjsH = 0, CurMjsD = 0;
  Integer CurMjsC = 0;
  std::u16string CurFont;
  std::vector<TJwwIndPoint> IPoints;
  Integer IPointN = 0;
  bool WidF = false;
  std::vector<Integer> LGrpStat;
  std::vector<std::u16string> LGrpName;
  std::vector<Integer> LayStat;
  std::vector<std::u16string> LayName;

  Integer EntN = 0;
  std::vector<TJwwEntNo> EntNo;
  Integer EntLineN = 0;
  std::vector<TJwwEntLine> EntLine;
  TJwwEntLine EntSunLine;
  Integer EntCircN = 0;
  std::vector<TJwwEntCircle> EntCirc;
  Integer EntArcN = 0;
  std::vector<TJwwEntArc> EntArc;
  Integer EntTextN = 0;
  std::vector<TJwwEntText> EntText;
  Integer EntPntN = 0;
  std::vector<TJwwEntPnt> EntPnt;
  Integer EntMarkN = 0;
  std::vector<TJwwEntMark> EntMark;
  Integer EntDimN = 0;
  std::vector<TJwwEntDim> EntDim;
  Integer EntBlkN = 0;
  std::vector<TJwwEntBlk> EntBlk;
  Integer EntSld2N = 0;
  std::vector<TJwwEntSld2> EntSld2;
  Integer EntSld3N = 0;
  std::vector<TJwwEntSld3> EntSld3;
  Integer EntSld4N = 0;
  std::vector<TJwwEntSld4> EntSld4;
  Integer EntSldCN = 0;
  std::vector<TJwwEntSldC> EntSldC;
  Integer EntSldEN = 0;
  std::vector<TJwwEntSldC> EntSldE;
  Integer EntSldON = 0;
  std::vector<TJwwEntSldD> EntSldO;
  Integer EntSldGN = 0;
  std::vector<TJwwEntSldD> EntSldG;

  Integer t_MemN = 0;
  std::vector<std::u16string> t_Mem;
  Integer t_PLineN = 0;
  std::vector<TJwwPLine> t_PLine;

  Integer aCol = 0;
  Integer aSCol = 0;

  // Calling order of a transform: construct, OpenTempFile, S_Init, commands, SaveTempFile.
  // Nothing reaches the file before SaveTempFile. S_ operations only queue lines (t_Mem); A_
  // operations only change the model; neither reports an error: what they decline leaves the
  // queue and the model as they were.
  //
  // Arrays: EntNo, every entity array and t_Mem grow by one rule. The count is raised first;
  // when it then leaves remainder 1 on division by 1000 the length becomes count + 999; the new
  // element is the one at count - 1. Only elements 0 .. count - 1 are valid; new space is zero.
  //
  // `mode`: exactly 1 means the number is in the caller's numbering and goes through
  // ConvCol/ConvLtp first; any other value takes it as the host's own number.

  // --- data object (data_object.cpp) ---
  // Every field to its default, every array and the queue emptied; RGB is kept.
  void DataInit();
  // Releases the storage of every dynamic array (and zeroes their counts); run DataInit before
  // using the object again.
  void DataFree();
  // Hands the running attribute state from the reader to the writer: every force flag set, the
  // w_ values to the writer's starting values. Call once, after OpenTempFile, before any S_.
  void S_Init();
  // Appends (a_yn, a_no) to the entity sequence EntNo, growing it by the rule above.
  void SetEntNo(Integer a_yn, Integer a_no);
  // Copies the running attribute state (w_IPNo ... w_Attr) into `at`; changes nothing else.
  void SetEntAttr(TJwwEntAttr& at);
  // Copies all seven fields of a2 into a1 (a1 and a2 may be the same record).
  void CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2);
  // The display colour (packed RGB) of colour number 1..9 or 101..116; 0 for any other number.
  Integer GetColorDisp(Integer col);

  // --- reader (reader_*.cpp) ---
  // Loads the exchange file `fn` into the object; true when the file was read. A missing or
  // unreadable file loads nothing. A byte-order mark selects UTF-8/UTF-16 (MojiCode is true for
  // UTF-8), else the ANSI code page; lines that fit no record are skipped.
  bool OpenTempFile(const std::u16string& fn);

  // --- command writer: queue and saving (writer_queue.cpp) ---
  // Queues `s` as it is: the raw primitive every command ends in.
  void SendMem(const std::u16string& s);
  // Queues "h#" + s, with CR, LF and NUL in `s` turned into spaces.
  void S_Comment(const std::u16string& s);
  // Queues "hn" with AreaX1 AreaY1 AreaX2 AreaY2.
  void S_Area();
  // Replaces the file `fn` with the queued lines, each ended by CR LF ("hq" alone when nothing
  // is queued), in UTF-8 with a byte-order mark when MojiCode is true, else the ANSI code page.
  // Written to a temporary file and renamed; on failure `fn` is deleted (left as it was if that
  // fails too) and false returned. The queue is not changed.
  bool SaveTempFile(const std::u16string& fn);

  // --- command writer: attributes (writer_attributes.cpp) ---
  // Each command normalises its value, then queues its line only when the attribute's force
  // flag is set or the value differs from the remembered w_ value; queuing stores the value and
  // clears the flag. Otherwise nothing changes.
  // "lg" + hex; also sets w_FlgLay, so the next S_Lay goes out.
  void S_LGrp(Integer lgrp);
  // "ly" + hex.
  void S_Lay(Integer lay);
  // "lc" + col; also clears w_FlgSCol.
  void S_Col(Integer col, Integer mode);
  // "lt" + ltp.
  void S_Ltp(Integer ltp, Integer mode);
  // "lw" + wid, only while WidF is true (else does nothing); -1 is CurWid, outside 0..30000 is 0.
  void S_Wid(Integer wid);
  // "cn" + mjs for text types 1..10; "cn0 mw mh md col" for the free size (0). A type outside
  // 0..10 is CurMjs (with the host's current free size when that is 0).
  void S_Mjs(Integer mjs, double mw, double mh, double md, Integer col, Integer mode);
  // "cc" + mbs; outside 0..8 is 0.
  void S_Mbs(Integer mbs);
  // "cn\"$" + name; an empty name or "<>" is CurFont.
  void S_Font(const std::u16string& fnt);
  // "pn" + col.
  void S_PCol(Integer col, Integer mode);
  // "lc10 " + col (packed RGB; outside 0..FFFFFF is 0); also sets w_Col to 10.
  void S_SCol(Integer col);
  // "lc10 " + r + g*256 + b*65536 (a component outside 0..255 is 0); w_Col stays.
  void S_SColRGB(Integer r, Integer g, Integer b);
  // "z1" ... "z5" for the set bits (1, 2, 4, 8, 16; "z4" never with "z5"), on every call: the
  // bits belong to the next entity only and are not remembered.
  void S_Attr(Integer att);
  void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
  void S_Attr(Integer at1, Integer at2, Integer at3, Integer at4, Integer at5);

  // --- command writer: entities (writer_entities.cpp) ---
  // Geometry only: the entity takes the attribute lines queued before it. Points coincide when
  // both differences are below 1e-10; a radius or value not above 1e-10 is missing. A declined
  // entity queues nothing.
  // "x1 y1 x2 y2"; declined when the points coincide.
  void S_Line(double x1, double y1, double x2, double y2);
  // "pl" / "#": the brackets of a polyline group sent line by line.
  void S_PLineStart();
  void S_PLineEnd();
  // Adds a segment to the polyline buffer t_PLine (one element per segment); queues nothing.
  void S_PLineSet(double px1, double py1, double px2, double py2);
  // One segment: S_Line of it; more: "pl", S_Line of each, "#". The buffer stays.
  void S_PLine();
  // Empties the polyline buffer.
  void S_PLineReset();
  // "pt x y".
  void S_Ten(double x, double y);
  // "pt x y bai ang cod"; cod outside -7..11 is -3, a bai near zero is 1.
  void S_Mark(double x, double y, double bai, double ang, Integer cod);
  // "ci x y r"; declined when r is missing.
  void S_Circle(double x, double y, double r);
  // "ci x y r sa ea h ka"; declined when r or h is missing.
  void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
  // Keyword of text kind `no` ("ch" for 0 and out of range) + "x1 y1 x2 y2 \"m"; declined when
  // (x2, y2) is near (0, 0) or `m` is blank (nothing left by TxtStripBlanks).
  void S_Text(Integer no, double x1, double y1, double x2, double y2, const std::u16string& m);
  // "msg", the line, "cs tx1 ty1 tx2 ty2 \"text"; a blank `m` is the line's length. Declined
  // when the line's points coincide or (tx2, ty2) is near (0, 0).
  void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
             double ty2, const std::u16string& m);
  // "sl" with two, three or four points; declined when points coincide. Four points with two
  // neighbours coinciding go out as three, with two opposite ones coinciding not at all.
  void S_Solid2(double x1, double y1, double x2, double y2);
  void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3);
  void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4);
  // "sc ... cod"; declined when r or h is missing or cod is not 0, 5, 100 or -1.
  void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                Integer cod);
  // "se ... cod"; declined when r or h is missing or cod is not 0 or 100.
  void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                Integer cod);
  // "so" / "sg ... ri"; declined when r, ri or h is missing or ri >= r - 1e-10.
  void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri);
  void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri);

  // --- re-emitter (reemit.cpp) ---
  // Queues every entity of the sequence with the attribute commands before it ("bz" first when
  // Zusun), then S_LGrp(CurLGrp) and S_Lay(CurLay). Blocks are never written. Overrides, each
  // replacing the entity's own value for the whole call:
  //   a1  layer group, when 0..15           a2  layer, when 0..15
  //   a3  colour of lines, circles, arcs, dimension lines; point colour; colour of solids,
  //       where 10 means the solid colour a8                              (-1: own value)
  //   a4  line type of lines, circles, arcs, dimension lines              (-1: own value)
  //   a5  width of lines, circles, arcs, dimension lines, points, marks, "sl" 2-point and
  //       "se" solids                                                    (-1: own value)
  //   a6  colour of texts and dimension texts, which then go out in the free size with their
  //       own sizes                                                       (-1: own value)
  //   a7  the "cc" value of texts and dimension texts                     (-1: own value)
  //   a8  packed RGB solid colour, used only when a3 is 10
  // Escape held at a poll (every 100th position) discards the whole queue (StopJwwGaibu).
  // S_EntAll writes lines singly.
  void S_EntAll(Integer a1, Integer a2, Integer a3, Integer a4, Integer a5, Integer a6, Integer a7,
                Integer a8);
  // As S_EntAll, but the lines of polyline groups (CrvNo > 0) follow everything else, one
  // "pl" ... "#" block per group in ascending group number (Escape also polled per group).
  void S_EntAllp(Integer a1, Integer a2, Integer a3, Integer a4, Integer a5, Integer a6, Integer a7,
                 Integer a8);
  // Discards every queued line; the remembered attribute state stays as it is.
  void StopJwwGaibu();

  // --- append operations: attributes (append_attributes.cpp) ---
  // Set the running attribute state that later appends are stamped with; no line is queued and
  // no force flag changes. Values are normalised as by the S_ command of the same name (A_Wid
  // whatever WidF is).
  void A_LGrp(Integer lgrp);
  void A_Lay(Integer lay);
  // Also aCol := GetColorDisp(col).
  void A_Col(Integer col, Integer mode);
  void A_Ltp(Integer ltp, Integer mode);
  void A_Wid(Integer wid);
  // Stores type, sizes and colour for every type number; also aCol := GetColorDisp(col).
  void A_Mjs(Integer mjs, double mw, double mh, double md, Integer col, Integer mode);
  void A_Mbs(Integer mbs);
  void A_Font(const std::u16string& fnt);
  // Also aCol := GetColorDisp(col).
  void A_PCol(Integer col, Integer mode);
  // w_SlCol and aSCol.
  void A_SCol(Integer col);
  void A_SColRGB(Integer r, Integer g, Integer b);
  // Keeps bits 1, 2, 4 and 16 of att, and 8 only when 16 is clear.
  void A_Attr(Integer att);

  // --- append operations: entities (append_entities.cpp), plain and explicit-attribute ---
  // Each appends one entity to its kind's array and the sequence, stamped with the running
  // state, or with `at` in the explicit form (a dimension's three records all take `at`). They
  // decline and normalise as the S_ command of the kind (a declined one appends nothing), except
  // that A_Arc takes a flatness near zero as 1. Points and marks take w_PtCol as colour, solids
  // w_SlCol, texts the running text settings and w_Font.
  void A_Line(double ax1, double ay1, double ax2, double ay2);
  void A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
  void A_Ten(double ax, double ay);
  void A_Ten(const TJwwEntAttr& at, double ax, double ay);
  void A_Mark(double ax, double ay, double abai, double aang, Integer acod);
  void A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang, Integer acod);
  void A_Circle(double ax, double ay, double ar);
  void A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar);
  void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
  void A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
             double ah, double aka);
  void A_Text(Integer ano, double ax1, double ay1, double ax2, double ay2,
              const std::u16string& am);
  void A_Text(const TJwwEntAttr& at, Integer ano, double ax1, double ay1, double ax2, double ay2,
              const std::u16string& am);
  void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
             double ty2, const std::u16string& m);
  void A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2, double tx1,
             double ty1, double tx2, double ty2, const std::u16string& m);
  void A_Solid2(double ax1, double ay1, double ax2, double ay2);
  void A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
  void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
  void A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3);
  void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3, double ax4,
                double ay4);
  void A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3, double ax4, double ay4);
  void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                Integer acod);
  void A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, Integer acod);
  void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                Integer acod);
  void A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, Integer acod);
  void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);
  void A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);
  void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);
  void A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);

 private:
  // Tests reach the private operations through this (tests/tjgdata_access.h).
  friend struct TJGdataAccess;

  // --- data object ---
  Integer ConvCol(Integer a);
  Integer ConvLtp(Integer a);

  // --- reader ---
  void ReadTempLine(std::u16string_view s);
  // Reads the first line of `text` (up to its first CR, LF or NUL) and returns its length. When
  // the line runs to the end of `text` and `more` text may follow, it is left unread and npos
  // returned.
  std::size_t ReadFirstTempLine(std::u16string_view text, bool more);
  // OpenTempFile reading the file in pieces of `piece_bytes` (tests try many sizes).
  bool LoadTempFile(const std::u16string& fn, std::size_t piece_bytes);
  // The fields of the line being read; kept so their buffers are reused from line to line.
  jwwgaibu::TLineFields rd_Line;

  // --- command writer ---
  // A text value as it may stand in a command line: CR, LF and NUL become spaces, so a text can
  // neither split its line nor end the file early (writer_queue.cpp).
  static std::u16string TextValue(const std::u16string& s);

  // --- re-emitter ---
  // One re-emitter per entity kind: `no` is the index in the kind's array (an index outside the
  // kind's valid elements queues nothing), then the overrides the kind uses, in this order.
  void S_EntLine(Integer no, Integer a1, Integer a2, Integer a3, Integer a4, Integer a5);
  // A line that may open, continue or close a polyline block: `p` is its sequence position
  // (the block stays open when the entry after `p` is a line of the same group), `c` the group
  // of the open block (0 = none).
  void S_EntLineCrv(Integer no, Integer p, Integer& c, Integer a1, Integer a2, Integer a3,
                    Integer a4, Integer a5);
  void S_EntCircle(Integer no, Integer a1, Integer a2, Integer a3, Integer a4, Integer a5);
  void S_EntArc(Integer no, Integer a1, Integer a2, Integer a3, Integer a4, Integer a5);
  void S_EntText(Integer no, Integer a1, Integer a2, Integer a6, Integer a7);
  void S_EntTen(Integer no, Integer a1, Integer a2, Integer a3, Integer a5);
  void S_EntMark(Integer no, Integer a1, Integer a2, Integer a3, Integer a5);
  void S_EntDim(Integer no, Integer a1, Integer a2, Integer a3, Integer a4, Integer a5, Integer a6,
                Integer a7);
  void S_EntSolid2(Integer no, Integer a1, Integer a2, Integer a3, Integer a8, Integer a5);
  void S_EntSolid3(Integer no, Integer a1, Integer a2, Integer a3, Integer a8);
  void S_EntSolid4(Integer no, Integer a1, Integer a2, Integer a3, Integer a8);
  void S_EntSolidC(Integer no, Integer a1, Integer a2, Integer a3, Integer a8);
  void S_EntSolidD(Integer no, Integer a1, Integer a2, Integer a3, Integer a8, Integer a5);
  void S_EntSolidO(Integer no, Integer a1, Integer a2, Integer a3, Integer a8);
  void S_EntSolidG(Integer no, Integer a1, Integer a2, Integer a3, Integer a8);
  // The entity at sequence position `pos` as S_EntAll writes it (lines singly); blocks, unknown
  // kind codes and positions outside the sequence queue nothing.
  void ReemitAt(Integer pos, Integer a1, Integer a2, Integer a3, Integer a4, Integer a5, Integer a6,
                Integer a7, Integer a8);
  // The line at sequence position `pos`, or nullptr when that entry is not a valid line.
  const TJwwEntLine* LineAt(std::int64_t pos) const;
};
