// TJGdata as a data object: defaults, initialisation and release, the entity sequence,
// attribute stamping and the colour and line-type number tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"
#include "tjgdata_access.h"

namespace {

// The two ends of the Integer range, used to check that the number conversions give a defined
// answer for extreme input.
constexpr Integer kMin = std::numeric_limits<Integer>::min();
constexpr Integer kMax = std::numeric_limits<Integer>::max();

// Every entity count with its array, for checks that must cover all fifteen kinds.
struct CountedArray {
  const char* name;
  // A pointer to member, so one table entry serves any object: the count is read as jg.*count.
  Integer TJGdata::*count;
  // The arrays have different element types, so their sizes are reached through functions of one
  // common signature.
  std::size_t (*size)(const TJGdata&);
};

// Takes the array's member pointer as a template argument, so each array gets its own plain
// function that fits the size field of CountedArray.
template <auto Member>
std::size_t SizeOf(const TJGdata& jg) {
  return (jg.*Member).size();
}

// Besides the fifteen entity kinds the table holds EntNo, t_Mem and t_PLine, eighteen entries in
// all. A counted array without an entry here is missed by both the initial-state and the DataFree
// checks.
const std::vector<CountedArray>& AllCountedArrays() {
  static const std::vector<CountedArray> all = {
      {"EntNo", &TJGdata::EntN, SizeOf<&TJGdata::EntNo>},
      {"EntLine", &TJGdata::EntLineN, SizeOf<&TJGdata::EntLine>},
      {"EntCirc", &TJGdata::EntCircN, SizeOf<&TJGdata::EntCirc>},
      {"EntArc", &TJGdata::EntArcN, SizeOf<&TJGdata::EntArc>},
      {"EntText", &TJGdata::EntTextN, SizeOf<&TJGdata::EntText>},
      {"EntPnt", &TJGdata::EntPntN, SizeOf<&TJGdata::EntPnt>},
      {"EntMark", &TJGdata::EntMarkN, SizeOf<&TJGdata::EntMark>},
      {"EntDim", &TJGdata::EntDimN, SizeOf<&TJGdata::EntDim>},
      {"EntBlk", &TJGdata::EntBlkN, SizeOf<&TJGdata::EntBlk>},
      {"EntSld2", &TJGdata::EntSld2N, SizeOf<&TJGdata::EntSld2>},
      {"EntSld3", &TJGdata::EntSld3N, SizeOf<&TJGdata::EntSld3>},
      {"EntSld4", &TJGdata::EntSld4N, SizeOf<&TJGdata::EntSld4>},
      {"EntSldC", &TJGdata::EntSldCN, SizeOf<&TJGdata::EntSldC>},
      {"EntSldE", &TJGdata::EntSldEN, SizeOf<&TJGdata::EntSldE>},
      {"EntSldO", &TJGdata::EntSldON, SizeOf<&TJGdata::EntSldO>},
      {"EntSldG", &TJGdata::EntSldGN, SizeOf<&TJGdata::EntSldG>},
      {"t_Mem", &TJGdata::t_MemN, SizeOf<&TJGdata::t_Mem>},
      {"t_PLine", &TJGdata::t_PLineN, SizeOf<&TJGdata::t_PLine>},
  };
  return all;
}

// The writer's starting state, as S_Init leaves it and construction and DataInit make it: every
// force flag set, the running attributes at their defaults.
void ExpectWriterStartingState(const TJGdata& jg) {
  for (bool flag : {jg.w_FlgLGrp, jg.w_FlgLay, jg.w_FlgCol, jg.w_FlgLtp, jg.w_FlgWid, jg.w_FlgMjs,
                    jg.w_FlgMbs, jg.w_FlgFont, jg.w_FlgPCol, jg.w_FlgSCol})
    EXPECT_TRUE(flag);
  EXPECT_EQ(jg.w_LGrp, 0);
  EXPECT_EQ(jg.w_Lay, 0);
  EXPECT_EQ(jg.w_Col, 1);
  EXPECT_EQ(jg.w_Ltp, 1);
  EXPECT_EQ(jg.w_Wid, 0);
  EXPECT_EQ(jg.w_Mjs, 1);
  EXPECT_EQ(jg.w_MjsW, 2.0);
  EXPECT_EQ(jg.w_MjsH, 2.0);
  EXPECT_EQ(jg.w_MjsD, 0.0);
  EXPECT_EQ(jg.w_MjsC, 1);
  EXPECT_EQ(jg.w_Mbs, 0);
  // Nine characters: "<", full-width "ＭＳ", an ordinary space, "ゴシック", ">".
  EXPECT_EQ(jg.w_Font, u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>");
  EXPECT_EQ(jg.w_PtCol, 1);
  EXPECT_EQ(jg.w_SlCol, 0);
}

// Shared by the tests of construction and DataInit, which must end in the same state. RGB is not
// checked here because the two differ on it: construction zeroes it, while DataInit keeps what it
// holds.
void ExpectInitialState(const TJGdata& jg) {
  EXPECT_FALSE(jg.MojiCode);
  EXPECT_EQ(jg.Jikukaku, 0.0);
  EXPECT_TRUE(jg.ZumenFile.empty());
  for (double s : jg.LGrpScale) EXPECT_EQ(s, 1.0);
  EXPECT_EQ(jg.ZumenXsize, 1189.0);
  EXPECT_EQ(jg.ZumenYsize, 841.0);
  // The entries are checked from 1 to 10; index 0 is left out of the check.
  for (std::size_t k = 1; k <= 10; ++k) {
    EXPECT_EQ(jg.Mojisyu[k].mw, 3.0) << k;
    EXPECT_EQ(jg.Mojisyu[k].mh, 3.0) << k;
    EXPECT_EQ(jg.Mojisyu[k].md, 0.0) << k;
    EXPECT_EQ(jg.Mojisyu[k].mc, 2) << k;
  }
  EXPECT_FALSE(jg.Zusun);
  EXPECT_EQ(jg.AreaX1, 0.0);
  EXPECT_EQ(jg.AreaY1, 0.0);
  EXPECT_EQ(jg.AreaX2, 0.0);
  EXPECT_EQ(jg.AreaY2, 0.0);
  EXPECT_EQ(jg.CurLGrp, 0);
  EXPECT_EQ(jg.CurLay, 0);
  EXPECT_EQ(jg.CurCol, 1);
  EXPECT_EQ(jg.CurLtp, 1);
  EXPECT_EQ(jg.CurWid, 0);
  EXPECT_EQ(jg.CurMjs, 1);
  // The current text size starts at 2 x 2 with position 1, while the Mojisyu entries start at 3 x
  // 3 with 2, so neither set of defaults can be taken from the other.
  EXPECT_EQ(jg.CurMjsW, 2.0);
  EXPECT_EQ(jg.CurMjsH, 2.0);
  EXPECT_EQ(jg.CurMjsD, 0.0);
  EXPECT_EQ(jg.CurMjsC, 1);
  EXPECT_TRUE(jg.CurFont.empty());
  // The sizes are asserted first, because the loops below would pass without checking anything on
  // empty vectors.
  ASSERT_EQ(jg.LGrpStat.size(), 16u);
  ASSERT_EQ(jg.LGrpName.size(), 16u);
  ASSERT_EQ(jg.LayStat.size(), 256u);
  ASSERT_EQ(jg.LayName.size(), 256u);
  for (Integer v : jg.LGrpStat) EXPECT_EQ(v, 0);
  for (const auto& v : jg.LGrpName) EXPECT_TRUE(v.empty());
  for (Integer v : jg.LayStat) EXPECT_EQ(v, 0);
  for (const auto& v : jg.LayName) EXPECT_TRUE(v.empty());
  ASSERT_EQ(jg.IPoints.size(), 100u);
  for (const auto& p : jg.IPoints) {
    EXPECT_FALSE(p.flg);
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 0.0);
    EXPECT_EQ(p.sta, 0);
  }
  EXPECT_EQ(jg.IPointN, 0);
  EXPECT_FALSE(jg.WidF);
  ExpectWriterStartingState(jg);
  EXPECT_EQ(jg.w_IPNo, 0);
  EXPECT_EQ(jg.w_Attr, 0);
  EXPECT_EQ(jg.w_CrvNo, 0);
  EXPECT_FALSE(jg.w_CrvFl);
  EXPECT_FALSE(jg.w_DimFl);
  const TJwwEntLine& sun = jg.EntSunLine;
  EXPECT_EQ(sun.att.IPNo, 0);
  EXPECT_EQ(sun.att.LGrp, 0);
  EXPECT_EQ(sun.att.Lay, 0);
  EXPECT_EQ(sun.att.Col, 1);
  EXPECT_EQ(sun.att.Ltp, 1);
  EXPECT_EQ(sun.att.Wid, 0);
  EXPECT_EQ(sun.att.Attr, 0);
  EXPECT_EQ(sun.CrvNo, 0);
  EXPECT_EQ(sun.x1, 0.0);
  EXPECT_EQ(sun.y1, 0.0);
  // The default line runs from (0, 0) to (1, 0), so it has a length and a direction; zeroing the
  // whole struct would not be enough.
  EXPECT_EQ(sun.x2, 1.0);
  EXPECT_EQ(sun.y2, 0.0);
  // Count and size are checked separately, since storage can be longer than the count: after five
  // SetEntNo calls the count is 5 and the array holds 1000 elements.
  for (const auto& a : AllCountedArrays()) {
    EXPECT_EQ(jg.*a.count, 0) << a.name;
    EXPECT_EQ(a.size(jg), 0u) << a.name;
  }
  EXPECT_EQ(jg.aCol, 0);
  EXPECT_EQ(jg.aSCol, 0);
}

TEST(DataObject, ConstructionGivesEveryDefault) {
  TJGdata jg;
  ExpectInitialState(jg);
  // RGB is indexed from 1 to 356 here, and a new object must have zero in all of these.
  for (std::size_t k = 1; k <= 356; ++k) EXPECT_EQ(jg.RGB[k], 0) << k;
}

// Changes every field DataInit resets, plus RGB, which it must leave alone.
void Scribble(TJGdata& jg) {
  jg.MojiCode = true;
  // None of the defaults is 9, so a number that is not reset shows up in the later checks.
  jg.Jikukaku = 9;
  jg.ZumenFile = u"x";
  jg.LGrpScale.fill(7);
  jg.ZumenXsize = jg.ZumenYsize = 9;
  for (auto& m : jg.Mojisyu) m = TJwwMojisyu{9, 9, 9, 9};
  jg.Zusun = true;
  jg.AreaX1 = jg.AreaY1 = jg.AreaX2 = jg.AreaY2 = 9;
  jg.CurLGrp = jg.CurLay = jg.CurCol = jg.CurLtp = jg.CurWid = jg.CurMjs = jg.CurMjsC = 9;
  jg.CurMjsW = jg.CurMjsH = jg.CurMjsD = 9;
  jg.CurFont = u"f";
  // These vectors get a wrong length as well as wrong content, so a reset that only overwrites the
  // elements would still fail.
  jg.LGrpStat.assign(3, 9);
  jg.LGrpName.assign(3, u"n");
  jg.LayStat.assign(3, 9);
  jg.LayName.assign(3, u"n");
  jg.IPoints.assign(3, TJwwIndPoint{true, 9, 9, 9});
  jg.IPointN = 9;
  jg.WidF = true;
  jg.w_FlgLGrp = jg.w_FlgLay = jg.w_FlgCol = jg.w_FlgLtp = jg.w_FlgWid = false;
  jg.w_FlgMjs = jg.w_FlgMbs = jg.w_FlgFont = jg.w_FlgPCol = jg.w_FlgSCol = false;
  jg.w_IPNo = jg.w_LGrp = jg.w_Lay = jg.w_Col = jg.w_Ltp = jg.w_Wid = jg.w_Mjs = 9;
  jg.w_MjsW = jg.w_MjsH = jg.w_MjsD = 9;
  jg.w_MjsC = jg.w_Mbs = jg.w_Attr = jg.w_CrvNo = jg.w_PtCol = jg.w_SlCol = 9;
  jg.w_Font = u"f";
  jg.w_CrvFl = jg.w_DimFl = true;
  jg.EntSunLine = TJwwEntLine{{9, 9, 9, 9, 9, 9, 9}, 9, 9, 9, 9, 9};
  // Goes through the real call, so EntN becomes 5 and EntNo grows to its first 1000 elements; the
  // S_Init test relies on that 5.
  for (Integer k = 0; k < 5; ++k) jg.SetEntNo(kKindLine, k);
  jg.EntLineN = 5;
  jg.EntLine.resize(1000);
  jg.EntSldGN = 1;
  jg.EntSldG.resize(1000);
  jg.t_MemN = 1;
  jg.t_Mem.assign(1000, u"x");
  jg.t_PLineN = 1;
  jg.t_PLine.resize(1);
  jg.aCol = jg.aSCol = 9;
  // Marks both ends of the range that is checked, so a clearing that touches either end is
  // noticed.
  jg.RGB[1] = 11;
  jg.RGB[356] = 12;
}

TEST(DataObject, DataInitRestoresEveryDefaultButKeepsRGB) {
  TJGdata jg;
  Scribble(jg);
  // Runs on a scribbled object, so the defaults seen afterwards must come from this call and not
  // from construction.
  jg.DataInit();
  ExpectInitialState(jg);
  EXPECT_EQ(jg.RGB[1], 11);
  EXPECT_EQ(jg.RGB[356], 12);
}

TEST(DataObject, DataFreeReleasesEveryArrayAndDataInitMakesItUsableAgain) {
  TJGdata jg;
  Scribble(jg);
  jg.DataFree();
  EXPECT_TRUE(jg.LGrpStat.empty());
  EXPECT_TRUE(jg.LGrpName.empty());
  EXPECT_TRUE(jg.LayStat.empty());
  EXPECT_TRUE(jg.LayName.empty());
  EXPECT_TRUE(jg.IPoints.empty());
  for (const auto& a : AllCountedArrays()) {
    EXPECT_EQ(a.size(jg), 0u) << a.name;
    // Counts go with their storage, so no count promises elements that are gone.
    EXPECT_EQ(jg.*a.count, 0) << a.name;
  }
  EXPECT_EQ(jg.ZumenXsize, 9.0);  // nothing else changes
  EXPECT_EQ(jg.w_Col, 9);
  // After DataFree the layer and point vectors are empty, so DataInit has to create their 16, 256
  // and 100 elements again and not merely refill them.
  jg.DataInit();
  ExpectInitialState(jg);
}

TEST(DataObject, SInitGivesTheWriterItsStartingStateAndNothingElse) {
  TJGdata jg;
  Scribble(jg);
  // S_Init resets only part of the w_ fields. The point number, attribute, curve number and the
  // curve and dimension flags must keep their values, as must the Cur fields and the entity data.
  jg.S_Init();
  ExpectWriterStartingState(jg);
  // Left as they were.
  EXPECT_EQ(jg.w_IPNo, 9);
  EXPECT_EQ(jg.w_Attr, 9);
  EXPECT_EQ(jg.w_CrvNo, 9);
  EXPECT_TRUE(jg.w_CrvFl);
  EXPECT_TRUE(jg.w_DimFl);
  EXPECT_EQ(jg.CurCol, 9);
  EXPECT_EQ(jg.CurFont, u"f");
  EXPECT_TRUE(jg.WidF);
  EXPECT_EQ(jg.t_MemN, 1);
  EXPECT_EQ(jg.t_PLineN, 1);
  EXPECT_EQ(jg.EntN, 5);
}

TEST(DataObject, SetEntNoGrowsTheSequenceInChunksOf1000) {
  struct Step {
    // Must rise from step to step, because the loop below walks the steps with a single index and
    // would never get past one that is out of order.
    Integer call;  // 1-based number of the SetEntNo call
    std::size_t length;
  };
  // The array grows only when a call finds it full. Call 1000 fills index 999 and the length stays
  // 1000; call 1001 needs index 1000 and the length becomes 2000.
  const std::vector<Step> steps = {{1, 1000},    {2, 1000},    {999, 1000},
                                   {1000, 1000}, {1001, 2000}, {1002, 2000},
                                   {2000, 2000}, {2001, 3000}, {2002, 3000}};
  TJGdata jg;
  std::size_t next = 0;
  for (Integer call = 1; call <= 2002; ++call) {
    jg.SetEntNo(kKindText, call * 3);  // arbitrary, distinct values
    if (next < steps.size() && steps[next].call == call) {
      EXPECT_EQ(jg.EntNo.size(), steps[next].length) << "after call " << call;
      ++next;
    }
  }
  // Shows that every step was reached; otherwise a step beyond the last call would be skipped
  // without a failure.
  EXPECT_EQ(next, steps.size());
  ASSERT_EQ(jg.EntN, 2002);
  // The value stored was three times the call number, and call k + 1 fills index k: index 0 holds
  // 3 and index 2001 holds 6006. This also shows that growing kept the earlier elements.
  for (Integer k = 0; k < jg.EntN; ++k) {
    EXPECT_EQ(jg.EntNo[k].yn, kKindText);
    EXPECT_EQ(jg.EntNo[k].no, (k + 1) * 3);
  }
  // Space beyond the count is zero-filled.
  EXPECT_EQ(jg.EntNo[2002].yn, 0);
  // The last element of the third chunk, as the length is 3000 by now.
  EXPECT_EQ(jg.EntNo[2999].no, 0);
}

TEST(DataObject, SetEntAttrStampsTheRunningStateWithoutClearingIt) {
  TJGdata jg;
  // The seven values all differ, so two fields stamped the wrong way round would be caught.
  jg.w_IPNo = 12;
  jg.w_LGrp = 3;
  jg.w_Lay = 4;
  jg.w_Col = 5;
  jg.w_Ltp = 6;
  jg.w_Wid = 7;
  jg.w_Attr = 18;
  TJwwEntAttr at;
  jg.SetEntAttr(at);
  EXPECT_EQ(at.IPNo, 12);
  EXPECT_EQ(at.LGrp, 3);
  EXPECT_EQ(at.Lay, 4);
  EXPECT_EQ(at.Col, 5);
  EXPECT_EQ(at.Ltp, 6);
  EXPECT_EQ(at.Wid, 7);
  EXPECT_EQ(at.Attr, 18);
  EXPECT_EQ(jg.w_IPNo, 12);
  EXPECT_EQ(jg.w_Attr, 18);
  // Stamping attributes adds nothing to the entity sequence; that takes a SetEntNo call.
  EXPECT_EQ(jg.EntN, 0);
}

TEST(DataObject, CopyEntAttrCopiesAllSevenFieldsAndOntoItself) {
  TJGdata jg;
  const TJwwEntAttr src{1, 2, 3, 4, 5, 6, 7};
  TJwwEntAttr dst{9, 9, 9, 9, 9, 9, 9};
  jg.CopyEntAttr(dst, src);
  EXPECT_EQ(dst.IPNo, 1);
  EXPECT_EQ(dst.LGrp, 2);
  EXPECT_EQ(dst.Lay, 3);
  EXPECT_EQ(dst.Col, 4);
  EXPECT_EQ(dst.Ltp, 5);
  EXPECT_EQ(dst.Wid, 6);
  EXPECT_EQ(dst.Attr, 7);
  // Source and target are the same object here, so a copy that cleared its target first would lose
  // the values.
  jg.CopyEntAttr(dst, dst);
  EXPECT_EQ(dst.IPNo, 1);
  EXPECT_EQ(dst.Attr, 7);
  EXPECT_EQ(dst.Lay, 3);
}

TEST(DataObject, ConvColMapsTheCallersNumberingToTheHosts) {
  TJGdata jg;
  // 42 is not the expected result of any positive input below, so seeing it means that the current
  // colour was used.
  jg.CurCol = 42;
  // Zero and negative numbers give the current colour, 1 to 9 stay as they are, and from 10 on 91
  // is added: 10 becomes 101 and 25 becomes 116. There is no upper limit, so the largest Integer
  // wraps round to kMin + 90.
  const std::vector<std::pair<Integer, Integer>> cases = {
      {kMin, 42}, {-5, 42},   {0, 42},
      {1, 1},     {9, 9},     {10, 101},
      {25, 116},  {100, 191}, {kMax, static_cast<Integer>(kMin + 90)}};
  for (const auto& [a, want] : cases) EXPECT_EQ(TJGdataAccess::ConvCol(jg, a), want) << a;
}

TEST(DataObject, ConvLtpMapsTheCallersNumberingToTheHosts) {
  TJGdata jg;
  jg.CurLtp = 42;
  // Zero and negative numbers give the current line type and 1 to 9 stay. From 10 to 18 the result
  // is one higher, so 18 becomes 19; from 19 on 12 is added, so 19 becomes 31. The largest Integer
  // wraps to kMin + 11.
  const std::vector<std::pair<Integer, Integer>> cases = {
      {kMin, 42}, {-1, 42}, {0, 42},  {1, 1},   {9, 9},
      {10, 11},   {18, 19}, {19, 31}, {20, 32}, {kMax, static_cast<Integer>(kMin + 11)}};
  for (const auto& [a, want] : cases) EXPECT_EQ(TJGdataAccess::ConvLtp(jg, a), want) << a;
}

TEST(DataObject, GetColorDispKnowsExactlyTheHostsColourNumbers) {
  struct Rgb {
    Integer col, r, g, b;
  };
  // The components are packed with red in the lowest byte, then green, then blue: colour 102 is
  // 255 and colour 104 is 255 * 65536 = 16711680.
  const std::vector<Rgb> known = {
      {1, 0, 192, 192},     {2, 0, 0, 0},       {3, 0, 192, 0},      {4, 192, 192, 0},
      {5, 192, 0, 192},     {6, 0, 0, 255},     {7, 0, 128, 128},    {8, 255, 0, 128},
      {9, 255, 128, 255},   {101, 0, 0, 0},     {102, 255, 0, 0},    {103, 0, 255, 0},
      {104, 0, 0, 255},     {105, 255, 255, 0}, {106, 255, 0, 255},  {107, 0, 255, 255},
      {108, 0, 0, 0},       {109, 192, 0, 128}, {110, 192, 128, 64}, {111, 255, 128, 0},
      {112, 128, 192, 128}, {113, 0, 128, 255}, {114, 128, 64, 255}, {115, 192, 192, 192},
      {116, 128, 128, 128},
  };
  TJGdata jg;
  for (const auto& c : known)
    EXPECT_EQ(jg.GetColorDisp(c.col), c.r + c.g * 256 + c.b * 65536) << c.col;
  EXPECT_EQ(jg.GetColorDisp(1), 192 * 256 + 192 * 65536);
  // These numbers lie below 1, between 9 and 101, or above 116. They give 0, which is also the
  // value of the black entries 2, 101 and 108, so a caller cannot tell an unknown number from
  // black by the result.
  for (Integer col : {kMin, -1, 0, 10, 50, 100, 117, 256, kMax})
    EXPECT_EQ(jg.GetColorDisp(col), 0) << col;
}

}  // namespace
