// The order in which ReadTempLine tries the record rules, and what falls through to where.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"
#include "unicode/utf8.h"
#include "tjgdata_access.h"

namespace {

struct DispatchCase {
  std::u16string line;
  const char* taken_by;
  std::function<void(const TJGdata&)> check;
};

// The only entity the line added is a straight line with these coordinates.
std::function<void(const TJGdata&)> StraightLine(double x1, double y1, double x2, double y2) {
  return [=](const TJGdata& jg) {
    ASSERT_EQ(jg.EntN, 1);
    ASSERT_EQ(jg.EntLineN, 1);
    EXPECT_EQ(jg.EntNo[0].yn, kKindLine);
    EXPECT_EQ(jg.EntLine[0].x1, x1);
    EXPECT_EQ(jg.EntLine[0].y1, y1);
    EXPECT_EQ(jg.EntLine[0].x2, x2);
    EXPECT_EQ(jg.EntLine[0].y2, y2);
  };
}

// Nothing at all changed: the dump of the object equals a fresh one's.
void Untouched(const TJGdata& jg) {
  TJGdata fresh;
  EXPECT_EQ(jg.EntN, 0);
  EXPECT_EQ(jg.LGrpScale, fresh.LGrpScale);
  EXPECT_EQ(jg.Jikukaku, fresh.Jikukaku);
  EXPECT_EQ(jg.w_Col, fresh.w_Col);
  EXPECT_EQ(jg.w_CrvFl, fresh.w_CrvFl);
  EXPECT_EQ(jg.AreaX1, fresh.AreaX1);
  EXPECT_EQ(jg.RGB, fresh.RGB);
  EXPECT_EQ(jg.IPointN, 0);
  EXPECT_EQ(jg.w_IPNo, 0);
}

std::function<void(const TJGdata&)> OneEntityOfKind(Integer kind) {
  return [=](const TJGdata& jg) {
    ASSERT_EQ(jg.EntN, 1);
    EXPECT_EQ(jg.EntNo[0].yn, kind);
    EXPECT_EQ(jg.EntLineN, 0);
  };
}

TEST(ReadTempLineDispatch, EachLineGoesToTheFirstRuleThatTakesIt) {
  const std::vector<DispatchCase> cases = {
      // A keyword that fails its field count falls through; four fields make a straight line.
      {u"hs 1 2 3", "rule 42", StraightLine(0, 1, 2, 3)},
      {u"hn 1 2 3", "rule 42", StraightLine(0, 1, 2, 3)},
      {u"hcw 1 2 3", "rule 42", StraightLine(0, 1, 2, 3)},
      {u"hrgb 1 2 3", "rule 42", StraightLine(0, 1, 2, 3)},
      {u"pt 1 2 3", "rule 42", StraightLine(0, 1, 2, 3)},
      {u"sl 1 2 3", "rule 42", StraightLine(0, 1, 2, 3)},
      {u"ch 1 2 3", "rule 42", StraightLine(0, 1, 2, 3)},
      {u" 1 2 3 4", "rule 42", StraightLine(1, 2, 3, 4)},
      {u"x y 5 6", "rule 42", StraightLine(0, 0, 5, 6)},
      // ... and other field counts that fit no rule are ignored.
      {u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15", "nothing", Untouched},
      {u"ci 1 2", "nothing", Untouched},
      {u"ci 1 2 3 4", "nothing", Untouched},
      {u"ci 1 2 3 4 5 6", "nothing", Untouched},
      {u"sl 1 2 3 4 5", "nothing", Untouched},
      {u"sl 1 2 3 4 5 6 7", "nothing", Untouched},
      {u"pt 1 2 3 4", "nothing", Untouched},
      {u"BL 1 2", "nothing", Untouched},
      {u"hk", "nothing", Untouched},
      {u"hp3 10", "nothing", Untouched},
      {u" 1 2 3 4 ", "nothing", Untouched},
      {u"ch 1 2 3 4\"text", "nothing", Untouched},
      {u"HK 1", "nothing (case-sensitive)", Untouched},
      {u"1 2 3 4 5", "nothing", Untouched},
      // Keywords whose rule takes any field count never become lines.
      {u"hk 1 2 3", "rule 2",
       [](const TJGdata& jg) {
         EXPECT_EQ(jg.Jikukaku, 1.0);
         EXPECT_EQ(jg.EntN, 0);
       }},
      {u"hzs 1 2 3", "rule 4",
       [](const TJGdata& jg) {
         EXPECT_EQ(jg.ZumenXsize, 1.0);
         EXPECT_EQ(jg.EntN, 0);
       }},
      {u"bz 1 2 3", "rule 9", [](const TJGdata& jg) { EXPECT_TRUE(jg.Zusun); }},
      {u"lc3 1 2 3", "rule 16", [](const TJGdata& jg) { EXPECT_EQ(jg.w_Col, 3); }},
      {u"z1 2 3 4", "rule 22", [](const TJGdata& jg) { EXPECT_EQ(jg.w_Attr, 1); }},
      {u"pl 1 2 3", "rule 24", [](const TJGdata& jg) { EXPECT_EQ(jg.w_CrvNo, 1); }},
      {u"msg 1 2 3", "rule 25", [](const TJGdata& jg) { EXPECT_TRUE(jg.w_DimFl); }},
      {u"# 1 2 3", "rule 26", [](const TJGdata& jg) { EXPECT_EQ(jg.EntN, 0); }},
      {u"hp3 1 2 3", "rule 27", [](const TJGdata& jg) { EXPECT_TRUE(jg.IPoints[3].flg); }},
      {u"BL 1 2 3", "rule 34", OneEntityOfKind(kKindBlock)},
      // "lgn"/"lyn" before "lg"/"ly", "cn$" before "cn".
      {u"lgnWalls", "rule 12",
       [](const TJGdata& jg) {
         EXPECT_EQ(jg.LGrpName[0], u"Walls");
         EXPECT_TRUE(jg.w_FlgLGrp);  // not read as a layer group
       }},
      {u"lynDoors", "rule 13",
       [](const TJGdata& jg) {
         EXPECT_EQ(jg.LayName[0], u"Doors");
         EXPECT_TRUE(jg.w_FlgLay);
       }},
      {u"cn$Arial", "rule 19",
       [](const TJGdata& jg) {
         EXPECT_EQ(jg.w_Font, u"Arial");
         EXPECT_EQ(jg.w_Mjs, 1);
         EXPECT_TRUE(jg.w_FlgMjs);
       }},
      // "hhp" is not an "hp" line, whatever its field count.
      {u"hhp5 1 2", "rule 28",
       [](const TJGdata& jg) {
         EXPECT_EQ(jg.w_IPNo, 5);
         EXPECT_EQ(jg.IPointN, 0);
       }},
      // "file=" is looked for in f0 only, anywhere in it.
      {u"ch 1 2 3 4 \"file=x", "rule 31",
       [](const TJGdata& jg) {
         EXPECT_TRUE(jg.ZumenFile.empty());
         ASSERT_EQ(jg.EntTextN, 1);
         EXPECT_EQ(jg.EntText[0].st, u"file=x");
       }},
      {u"xxfile=abc d", "rule 1", [](const TJGdata& jg) { EXPECT_EQ(jg.ZumenFile, u"e=abc d"); }},
      {u"file=1 2 3 4", "rule 1 (one verbatim field)",
       [](const TJGdata& jg) {
         EXPECT_EQ(jg.ZumenFile, u"1 2 3 4");
         EXPECT_EQ(jg.EntN, 0);
       }},
      // Entity rules split by field count.
      {u"ci 1 2 3", "rule 29", OneEntityOfKind(kKindCircle)},
      {u"ci 1 2 3 4 5 6 7", "rule 30", OneEntityOfKind(kKindArc)},
      {u"ci 1 2 3 4 5 6 7 8 9", "rule 30", OneEntityOfKind(kKindArc)},
      {u"pt 1 2", "rule 32", OneEntityOfKind(kKindPoint)},
      {u"pt 1 2 3 4 5", "rule 33", OneEntityOfKind(kKindMark)},
      {u"sl 0 0 1 1", "rule 35", OneEntityOfKind(kKindSolid2)},
      {u"sl 0 0 1 0 1 1", "rule 36", OneEntityOfKind(kKindSolid3)},
      {u"sl 0 0 1 0 1 1 0 1", "rule 37", OneEntityOfKind(kKindSolid4)},
      {u"sl 0 0 1 0 1 1 0 1 9 9", "rule 37", OneEntityOfKind(kKindSolid4)},
      {u"sc 1 2 3 4 5 6 7 8", "rule 38", OneEntityOfKind(kKindSolidC)},
      {u"se 1 2 3 4 5 6 7 8", "rule 39", OneEntityOfKind(kKindSolidE)},
      {u"so 1 2 3 4 5 6 7 8", "rule 40", OneEntityOfKind(kKindSolidO)},
      {u"sg 1 2 3 4 5 6 7 8", "rule 41", OneEntityOfKind(kKindSolidG)},
      {u"c2 1 2 3 4 x", "rule 31", OneEntityOfKind(kKindText)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(unicode::EncodeUtf8(c.line) + " -> " + c.taken_by);
    TJGdata jg;
    TJGdataAccess::ReadTempLine(jg, c.line);
    c.check(jg);
  }
}

TEST(ReadTempLineDispatch, BlankLinesChangeNothing) {
  for (const std::u16string line : {u"", u" ", u"\t \t", u"\"", u"  \""}) {
    TJGdata jg;
    jg.w_Attr = 3;  // an entity line would have cleared it
    TJGdataAccess::ReadTempLine(jg, line);
    EXPECT_EQ(jg.EntN, 0);
    EXPECT_EQ(jg.w_Attr, 3);
    EXPECT_TRUE(jg.w_FlgLGrp);
  }
}

}  // namespace
