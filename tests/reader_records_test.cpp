// What each header, attribute and entity record does to TJGdata.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"
#include "unicode/utf8.h"
#include "tjgdata_access.h"

namespace {

// Lines go to the same object one after another, so the reader's running state carries over from
// line to line and also from one Read call to the next. Several tests call Read twice on one
// object to check exactly that.
void Read(TJGdata& jg, const std::vector<std::u16string>& lines) {
  for (const auto& line : lines) TJGdataAccess::ReadTempLine(jg, line);
}

// Widens byte by byte, which is right for ASCII only: a multi-byte UTF-8 character would turn into
// several wrong code units. Here it only ever gets decimal digits.
std::u16string U16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// ---- header records ----

TEST(HeaderRecords, DrawingSettings) {
  TJGdata jg;
  // The path holds two blanks in a row, and both must survive, because the equals sign makes the
  // rest of the line verbatim. The numeric records are split at blanks as usual.
  Read(jg, {u"file=C:\\Data\\my  plan.jww", u"hk 0.25", u"hzs 420 297", u"hn -1.5 2 300 400.5",
            u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", u"bz"});
  EXPECT_EQ(jg.ZumenFile, u"C:\\Data\\my  plan.jww");
  EXPECT_EQ(jg.Jikukaku, 0.25);
  EXPECT_EQ(jg.ZumenXsize, 420.0);
  EXPECT_EQ(jg.ZumenYsize, 297.0);
  EXPECT_EQ(jg.AreaX1, -1.5);
  EXPECT_EQ(jg.AreaY1, 2.0);
  EXPECT_EQ(jg.AreaX2, 300.0);
  EXPECT_EQ(jg.AreaY2, 400.5);
  // The scales are stored from index 0, so the first value, 1, belongs to group 0 and the last,
  // 16, to group 15.
  for (std::size_t k = 0; k < 16; ++k) EXPECT_EQ(jg.LGrpScale[k], k + 1.0) << k;
  EXPECT_TRUE(jg.Zusun);
}

TEST(HeaderRecords, TextTypesAreNumberedOneToTen) {
  TJGdata jg;
  Read(jg, {u"hcw 1 2 3 4 5 6 7 8 9 10", u"hch 1.5 2 3 4 5 6 7 8 9 10.5",
            u"hcd 0 0 0.5 0 0 0 0 0 0 1", u"hcc 1 2 3 4 5 6 7 8 9 10"});
  // Unlike the layer group scales, text types are indexed from 1: the k-th value on the line goes
  // to Mojisyu[k], so a type number can be used as the index without subtracting one.
  for (Integer k = 1; k <= 10; ++k) {
    EXPECT_EQ(jg.Mojisyu[k].mw, k) << k;
    EXPECT_EQ(jg.Mojisyu[k].mc, k) << k;
  }
  EXPECT_EQ(jg.Mojisyu[1].mh, 1.5);
  EXPECT_EQ(jg.Mojisyu[10].mh, 10.5);
  EXPECT_EQ(jg.Mojisyu[3].md, 0.5);
  EXPECT_EQ(jg.Mojisyu[10].md, 1.0);
}

TEST(HeaderRecords, RgbTakesEveryValueItHasRoomFor) {
  TJGdata jg;
  Read(jg, {u"hrgb 255 65280 16711680 0 1 2 3 4"});
  EXPECT_EQ(jg.RGB[1], 255);
  EXPECT_EQ(jg.RGB[2], 65280);
  EXPECT_EQ(jg.RGB[3], 16711680);
  EXPECT_EQ(jg.RGB[8], 4);
  // Eight values fill entries 1 to 8, and entry 9 shows that a short line leaves the remaining
  // ones alone.
  EXPECT_EQ(jg.RGB[9], 0);

  // 399 values, the most a line can carry: the first 356 are kept, the rest have no entry.
  std::u16string line = u"hrgb";
  // The keyword takes one of the 400 fields the tokenizer keeps, which leaves 399 for values.
  for (int k = 1; k <= 399; ++k) line += u" " + U16(std::to_string(k));
  TJGdata full;
  Read(full, {line});
  // Value k goes to RGB[k], so 356 is the last index checked. Values 357 to 399 have to be dropped
  // by the reader instead of being written behind the table.
  for (std::size_t k = 1; k <= 356; ++k) EXPECT_EQ(full.RGB[k], static_cast<Integer>(k));
}

TEST(HeaderRecords, LayerGroupsAndLayersReadOneHexDigit) {
  struct Case {
    std::u16string line;
    Integer w_LGrp;
  };
  // Exactly one hex digit counts, in either case: "lgB7" gives 11 and not 183. A missing digit or
  // one that is not hexadecimal gives 0 and does not reject the record.
  const std::vector<Case> cases = {{u"lgA", 10}, {u"lgf", 15},  {u"lgZ", 0}, {u"lg", 0},
                                   {u"lg9", 9},  {u"lgB7", 11}, {u"lg-", 0}};
  for (const auto& c : cases) {
    TJGdata jg;
    // Starting from group 5 makes the zero cases meaningful: a line such as "lgZ" must really set
    // the running group to 0, not just leave it as it was.
    Read(jg, {u"lg5", c.line});
    EXPECT_EQ(jg.w_LGrp, c.w_LGrp) << unicode::EncodeUtf8(c.line);
    EXPECT_EQ(jg.CurLGrp, 5) << "only the first lg line defines the host's value";
  }
  TJGdata jg;
  // The state value is optional: "lgA 1" sets it for group 10, while "lg2" only selects the group.
  // Layer and name records that follow belong to the group selected last, here 2.
  Read(jg, {u"lgA 1", u"lg2", u"ly3 5", u"lynWall A", u"lgnGround  floor", u"ly4 7"});
  EXPECT_EQ(jg.CurLGrp, 10);
  EXPECT_EQ(jg.LGrpStat[10], 1);
  EXPECT_EQ(jg.LGrpStat[2], 0);
  EXPECT_EQ(jg.CurLay, 3);
  // Layer tables are flat, with 16 layers per group, so layer 3 of group 2 is entry 2 * 16 + 3 =
  // 35.
  EXPECT_EQ(jg.LayStat[2 * 16 + 3], 5);
  EXPECT_EQ(jg.LayName[2 * 16 + 3], u"Wall A");
  EXPECT_EQ(jg.LGrpName[2], u"Ground floor");  // runs of blanks come back as one
  EXPECT_EQ(jg.LayStat[2 * 16 + 4], 7);
  EXPECT_EQ(jg.w_Lay, 4);
}

TEST(HeaderRecords, NamesKeepQuotedBlanksAndTrailingBlanks) {
  TJGdata jg;
  // The quote makes the rest verbatim, so both inner blanks stay. The unquoted name is split into
  // "lynX", "Y" and an empty field opened by the trailing blank; putting single blanks between the
  // fields gives "X Y " back.
  Read(jg, {u"lg1", u"lgn\"A  B ", u"ly2", u"lynX Y "});
  EXPECT_EQ(jg.LGrpName[1], u"A  B ");
  EXPECT_EQ(jg.LayName[1 * 16 + 2], u"X Y ");
}

TEST(HeaderRecords, ColourLineTypeAndWidthCaptureTheFirstValue) {
  TJGdata jg;
  // Each keyword comes twice with different values, so the Cur members must show the first value
  // and the w_ members the latest.
  Read(jg, {u"lc5", u"lc7", u"lt2", u"lt9", u"lw3", u"lw1"});
  EXPECT_EQ(jg.CurCol, 5);
  EXPECT_EQ(jg.w_Col, 7);
  EXPECT_EQ(jg.CurLtp, 2);
  EXPECT_EQ(jg.w_Ltp, 9);
  EXPECT_EQ(jg.CurWid, 3);
  EXPECT_EQ(jg.w_Wid, 1);
  EXPECT_TRUE(jg.WidF);
  // The w_Flg members mean that no value has been seen yet: they start true and the first record
  // of their kind clears them. The second object below shows w_FlgWid still true when no "lw"
  // came.
  EXPECT_FALSE(jg.w_FlgCol);
  EXPECT_FALSE(jg.w_FlgLtp);
  EXPECT_FALSE(jg.w_FlgWid);

  TJGdata no_width;
  Read(no_width, {u"lc5", u"lt2"});
  // WidF tells whether the input has line widths at all, so it stays false for a file without "lw"
  // records.
  EXPECT_FALSE(no_width.WidF);
  EXPECT_TRUE(no_width.w_FlgWid);
}

TEST(HeaderRecords, ColourTenCarriesTheSolidColour) {
  TJGdata jg;
  // The solid colour changes only when colour 10 comes with a value. A bare "lc10" keeps 255, and
  // so does "lc3 99", whose extra field is ignored.
  Read(jg, {u"lc10 255"});
  EXPECT_EQ(jg.w_Col, 10);
  EXPECT_EQ(jg.w_SlCol, 255);
  Read(jg, {u"lc10"});
  EXPECT_EQ(jg.w_SlCol, 255);
  Read(jg, {u"lc3 99"});
  EXPECT_EQ(jg.w_Col, 3);
  EXPECT_EQ(jg.w_SlCol, 255);
  // A leading dollar sign marks a hexadecimal number, so $FF00 is read as 65280.
  Read(jg, {u"lc10 $FF00"});
  EXPECT_EQ(jg.w_SlCol, 0xFF00);
}

TEST(HeaderRecords, TextTypeAndFreeSize) {
  TJGdata jg;
  // The four values of "cn0" are the free size. "cn4" then changes the running type alone, which
  // is why w_MjsW is still 2.5 afterwards.
  Read(jg, {u"cn0 2.5 2.5 0.5 3", u"cn4"});
  EXPECT_EQ(jg.CurMjs, 0);
  EXPECT_EQ(jg.CurMjsW, 2.5);
  EXPECT_EQ(jg.CurMjsH, 2.5);
  EXPECT_EQ(jg.CurMjsD, 0.5);
  EXPECT_EQ(jg.CurMjsC, 3);
  EXPECT_EQ(jg.w_Mjs, 4);
  EXPECT_EQ(jg.w_MjsW, 2.5);
  Read(jg, {u"cn0 1 2"});  // too few fields: the previous free size stays
  EXPECT_EQ(jg.w_Mjs, 0);
  EXPECT_EQ(jg.w_MjsW, 2.5);
  EXPECT_EQ(jg.w_MjsC, 3);
  Read(jg, {u"cn0 7 8 9 4"});
  EXPECT_EQ(jg.w_MjsH, 8.0);
  // A later complete "cn0" replaces the running free size but not the Cur copy, which belongs to
  // the first "cn" record.
  EXPECT_EQ(jg.CurMjsH, 2.5);

  TJGdata short_first;
  Read(short_first, {u"cn0 1"});
  EXPECT_EQ(short_first.CurMjs, 0);
  EXPECT_EQ(short_first.CurMjsW, 2.0);  // default kept
  // An incomplete "cn0" still counts as the first text type and clears the flag, even though its
  // size was not taken over.
  EXPECT_FALSE(short_first.w_FlgMjs);
}

TEST(HeaderRecords, FontsAndTheFirstNonEmptyFont) {
  TJGdata jg;
  // An empty font name does not count as the first one, so "Gothic" ends up in CurFont. The quoted
  // form would keep "MS Mincho" whole, but the unquoted record after it has the last word.
  Read(jg, {u"cn$", u"cn$Gothic", u"cn\"$MS Mincho", u"cn$MS Mincho"});
  EXPECT_EQ(jg.CurFont, u"Gothic");
  EXPECT_EQ(jg.w_Font, u"MS");  // unquoted, the name ends at its first blank
  Read(jg, {u"cn\"$ＭＳ 明朝"});
  EXPECT_EQ(jg.w_Font, u"ＭＳ 明朝");
  EXPECT_TRUE(jg.w_FlgFont);  // the font keeps no first-value flag
}

TEST(HeaderRecords, CcReadsOneDigitZeroToEight) {
  // Just the first character after the keyword is looked at: "cc12" gives 1. A 9, a letter, a
  // minus sign, a full-width digit or nothing at all gives 0.
  const std::vector<std::pair<std::u16string, Integer>> cases = {
      {u"cc5", 5}, {u"cc0", 0}, {u"cc8", 8},  {u"cc9", 0}, {u"cc12", 1},
      {u"cc", 0},  {u"ccx", 0}, {u"cc-1", 0}, {u"cc５", 0}};
  for (const auto& [line, want] : cases) {
    TJGdata jg;
    // The preceding "cc3" proves that an unusable digit resets the value to 0 instead of leaving
    // the old one.
    Read(jg, {u"cc3", line});
    EXPECT_EQ(jg.w_Mbs, want) << unicode::EncodeUtf8(line);
  }
}

TEST(HeaderRecords, AttributeBitsAddUp) {
  TJGdata jg;
  // "zN" sets bit N-1, so z2 and z5 give 2 + 16 = 18. Repeating z2 must not add 2 again.
  Read(jg, {u"z2", u"z2", u"z5"});
  EXPECT_EQ(jg.w_Attr, 18);
  Read(jg, {u"z1", u"z3", u"z4"});
  EXPECT_EQ(jg.w_Attr, 31);
  // Numbers outside 1 to 5 leave the bits unchanged.
  Read(jg, {u"z6", u"z0"});
  EXPECT_EQ(jg.w_Attr, 31);
}

TEST(HeaderRecords, IndicatedPoints) {
  struct Case {
    std::u16string line;
    Integer number;  // 0: nothing stored
    Integer sta;
  };
  // The number follows the keyword directly and must lie in 1 to 99; "hp100" is refused, not cut
  // down to 10. What comes after the digits selects sta: nothing 0, a minus sign 1, "ln" 2, "ci" 3
  // and "ch" 4. Fields after the two coordinates are ignored.
  const std::vector<Case> cases = {
      {u"hp3 10 20", 3, 0},    {u"hp3- 10 20", 3, 1},  {u"hp3ln 10 20", 3, 2},
      {u"hp3ci 10 20", 3, 3},  {u"hp3ch 10 20", 3, 4}, {u"hp99 10 20", 99, 0},
      {u"hp1 10 20 30", 1, 0}, {u"hp0 10 20", 0, 0},   {u"hp100 10 20", 0, 0},
      {u"hp 10 20", 0, 0},     {u"hp-1 10 20", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(unicode::EncodeUtf8(c.line));
    TJGdata jg;
    Read(jg, {c.line});
    // A refused record must leave no trace: neither the counter nor a flag in the table may
    // change.
    if (c.number == 0) {
      EXPECT_EQ(jg.IPointN, 0);
      for (const auto& p : jg.IPoints) EXPECT_FALSE(p.flg);
      continue;
    }
    EXPECT_EQ(jg.IPointN, 1);
    // The point number itself is the index, so the table needs an entry 99 and entry 0 is not used
    // by a valid record.
    const TJwwIndPoint& p = jg.IPoints[c.number];
    EXPECT_TRUE(p.flg);
    EXPECT_EQ(p.x, 10.0);
    EXPECT_EQ(p.y, 20.0);
    EXPECT_EQ(p.sta, c.sta);
  }
  TJGdata twice;
  Read(twice, {u"hp7 1 2", u"hp7ch 3 4"});
  // IPointN counts the records stored, not the distinct points: the second record for point 7
  // overwrites the entry and still raises the counter to 2.
  EXPECT_EQ(twice.IPointN, 2);
  EXPECT_EQ(twice.IPoints[7].x, 3.0);
  EXPECT_EQ(twice.IPoints[7].sta, 4);
}

TEST(HeaderRecords, NextIndicatedPointNumber) {
  // A suffix such as "ln" or "ch" makes no difference to the number here, and a missing or
  // unreadable number gives 0.
  const std::vector<std::pair<std::u16string, Integer>> cases = {
      {u"hhp5", 5},   {u"hhp5ln", 5}, {u"hhp5ci", 5}, {u"hhp7ch", 7},
      {u"hhp12", 12}, {u"hhp", 0},    {u"hhpx", 0}};
  for (const auto& [line, want] : cases) {
    TJGdata jg;
    Read(jg, {line});
    EXPECT_EQ(jg.w_IPNo, want) << unicode::EncodeUtf8(line);
  }
}

TEST(HeaderRecords, WhichRecordsEndAPolylineGroup) {
  // Records that change the current layer, pen, text setting or point colour end the group, as do
  // the markers "msg" and "#". Names, attribute bits, indicated points and drawing settings may
  // stand between two segments without breaking it.
  const std::vector<std::pair<std::u16string, bool>> ends = {
      {u"lg1", true},         {u"ly1", true},
      {u"lc1", true},         {u"lt1", true},
      {u"lw1", true},         {u"cn$x", true},
      {u"cn1", true},         {u"cc1", true},
      {u"pn1", true},         {u"msg", true},
      {u"#", true},           {u"file=x", false},
      {u"hk 1", false},       {u"hzs 1 2", false},
      {u"bz", false},         {u"lgnX", false},
      {u"lynX", false},       {u"z1", false},
      {u"hp1 1 2", false},    {u"hhp1", false},
      {u"hn 1 2 3 4", false}, {u"hcc 1 2 3 4 5 6 7 8 9 10", false},
  };
  for (const auto& [line, clears] : ends) {
    TJGdata jg;
    // Every case first opens a group, so w_CrvFl is true unless the line under test clears it.
    Read(jg, {u"pl", line});
    EXPECT_EQ(jg.w_CrvFl, !clears) << unicode::EncodeUtf8(line);
  }
}

TEST(HeaderRecords, MarkersOpenAndCloseGroups) {
  TJGdata jg;
  Read(jg, {u"msg"});
  EXPECT_TRUE(jg.w_DimFl);
  Read(jg, {u"pl"});  // a polyline group ends the dimension state
  EXPECT_FALSE(jg.w_DimFl);
  EXPECT_TRUE(jg.w_CrvFl);
  EXPECT_EQ(jg.w_CrvNo, 1);
  // A second "pl" does not close the open group as "#" would; it opens the next one under a new
  // number. Closing a group leaves the number as it is.
  Read(jg, {u"pl", u"#"});
  EXPECT_EQ(jg.w_CrvNo, 2);
  EXPECT_FALSE(jg.w_CrvFl);
  Read(jg, {u"pn6"});
  EXPECT_EQ(jg.w_PtCol, 6);
}

// Indices into the name and state tables come from the running layer state; when something
// other than the reader left that state out of range, nothing may be written outside a table.
TEST(HeaderRecords, TablesAreNeverIndexedOutsideTheirRange) {
  // A group of -1 would give the layer index -1 * 16 + 3 = -13, and 16 would give 259. The
  // smallest Integer would already overflow in the multiplication, so the range has to be tested
  // before any index is worked out.
  for (Integer bad : {-1, 16, 99, std::numeric_limits<Integer>::min()}) {
    TJGdata jg;
    jg.w_LGrp = bad;
    Read(jg, {u"lgnName", u"lynName", u"ly3 5"});
    for (const auto& n : jg.LGrpName) EXPECT_TRUE(n.empty()) << bad;
    for (const auto& n : jg.LayName) EXPECT_TRUE(n.empty()) << bad;
    for (Integer v : jg.LayStat) EXPECT_EQ(v, 0) << bad;
    jg.w_LGrp = 1;
    // Group and layer must be tested separately: with group 1, layer 16 gives entry 32 and layer
    // -1 gives entry 15. Both look like ordinary entries but belong to groups 2 and 0, so a test
    // of the sum alone would let them through.
    jg.w_Lay = bad;
    Read(jg, {u"lynName"});
    for (const auto& n : jg.LayName) EXPECT_TRUE(n.empty()) << bad;
  }
  // After DataFree the tables are gone; records that would fill them are dropped.
  TJGdata freed;
  freed.DataFree();
  // The entity arrays differ from the fixed tables: they grow on demand, so the circle is stored
  // even after DataFree.
  Read(freed, {u"lg1 5", u"ly2 6", u"lgnA", u"lynB", u"hp3 1 2", u"ci 0 0 1"});
  EXPECT_EQ(freed.IPointN, 0);
  EXPECT_EQ(freed.EntCircN, 1);
}

// ---- entity records ----

TEST(EntityRecords, CirclesAndArcs) {
  TJGdata jg;
  // The number of values decides: three make a circle, seven an arc. The last line has four, fits
  // neither form and is dropped, which is why EntN ends at 2.
  Read(jg, {u"ci 0 0 5", u"ci 1 2 5 0 90 1.5 30", u"ci 0 0 5 0"});
  ASSERT_EQ(jg.EntCircN, 1);
  EXPECT_EQ(jg.EntCirc[0].cr, 5.0);
  ASSERT_EQ(jg.EntArcN, 1);
  const TJwwEntArc& a = jg.EntArc[0];
  EXPECT_EQ(a.cx, 1.0);
  EXPECT_EQ(a.cy, 2.0);
  EXPECT_EQ(a.cr, 5.0);
  EXPECT_EQ(a.sa, 0.0);
  EXPECT_EQ(a.ea, 90.0);
  EXPECT_EQ(a.he, 1.5);
  EXPECT_EQ(a.ka, 30.0);
  EXPECT_EQ(jg.EntN, 2);
}

TEST(EntityRecords, AttributeBitsAndPointNumberApplyToTheNextEntityOnly) {
  TJGdata jg;
  Read(jg, {u"lg2", u"ly3", u"lc4", u"lt5", u"lw6", u"z1", u"z3", u"hhp12", u"ci 0 0 1",
            u"ci 0 0 2", u"z2", u"hhp4", u"0 0 1 1", u"ci 0 0 3"});
  ASSERT_EQ(jg.EntCircN, 3);
  const TJwwEntAttr& first = jg.EntCirc[0].att;
  // z1 and z3 add up to 1 + 4 = 5. Layer, colour, line type and width stay in force for later
  // entities, while the bits and the point number are used up by this circle.
  EXPECT_EQ(first.Attr, 5);
  EXPECT_EQ(first.IPNo, 12);
  EXPECT_EQ(first.LGrp, 2);
  EXPECT_EQ(first.Lay, 3);
  EXPECT_EQ(first.Col, 4);
  EXPECT_EQ(first.Ltp, 5);
  EXPECT_EQ(first.Wid, 6);
  EXPECT_EQ(jg.EntCirc[1].att.Attr, 0);
  EXPECT_EQ(jg.EntCirc[1].att.IPNo, 0);
  ASSERT_EQ(jg.EntLineN, 1);  // a straight line consumes them too
  EXPECT_EQ(jg.EntLine[0].att.Attr, 2);
  EXPECT_EQ(jg.EntLine[0].att.IPNo, 4);
  EXPECT_EQ(jg.EntCirc[2].att.Attr, 0);
  EXPECT_EQ(jg.EntCirc[2].att.IPNo, 0);
}

TEST(EntityRecords, PolylineGroupsNumberTheirSegments) {
  TJGdata jg;
  Read(jg, {u"pl", u"0 0 1 0", u"1 0 1 1", u"1 1 0 1", u"#", u"0 1 0 0",  // group 1, then none
            u"pl", u"0 0 2 0", u"lc3", u"2 0 2 2",                        // colour ends it
            u"pl", u"5 5 6 6", u"pt 1 1", u"6 6 7 7",                     // an entity ends it
            u"pl", u"pl", u"8 8 9 9"});                                   // numbered 4, 5
  // One entry per line in file order. "pl" takes its number when it is read, so of the last two
  // markers the first uses up 4 without a segment and the line gets 5. The z1 style of continuing
  // after an end does not exist: a line after a closed group has number 0.
  const std::vector<Integer> want = {1, 1, 1, 0, 2, 0, 3, 0, 5};
  ASSERT_EQ(jg.EntLineN, static_cast<Integer>(want.size()));
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(jg.EntLine[k].CrvNo, want[k]) << k;
  EXPECT_EQ(jg.w_CrvNo, 5);
}

TEST(EntityRecords, ADimensionJoinsTheLineAfterMsgAndACsText) {
  TJGdata jg;
  // After "msg" the line is held back instead of being stored, and "cs" joins it with the text.
  // The settings changed in between separate the parts: the line keeps what was valid when it was
  // read, the dimension and its text get the later values.
  Read(jg, {u"lc2", u"z1", u"msg", u"0 0 100 0", u"lc5", u"cn0 2 3 0.5 7", u"cc4",
            u"cs 50 1 100 0 \"100"});
  // Line and text together take a single place in the sequence, and neither shows up in its own
  // array.
  EXPECT_EQ(jg.EntN, 1);
  EXPECT_EQ(jg.EntLineN, 0);
  EXPECT_EQ(jg.EntTextN, 0);
  ASSERT_EQ(jg.EntDimN, 1);
  EXPECT_EQ(jg.EntNo[0].yn, kKindDim);
  const TJwwEntDim& d = jg.EntDim[0];
  // The dimension's own colour is the one valid at "cs", so 5 and not the 2 of its line.
  EXPECT_EQ(d.att.Col, 5);
  EXPECT_EQ(d.att.Attr, 0);  // the bit went to the dimension line
  EXPECT_EQ(d.lin.att.Col, 2);
  EXPECT_EQ(d.lin.att.Attr, 1);
  EXPECT_EQ(d.lin.CrvNo, 0);
  EXPECT_EQ(d.lin.x2, 100.0);
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.txt.cc, 4);
  EXPECT_EQ(d.txt.cn, 0);
  EXPECT_EQ(d.txt.mw, 2.0);
  EXPECT_EQ(d.txt.mh, 3.0);
  EXPECT_EQ(d.txt.md, 0.5);
  EXPECT_EQ(d.txt.att.Col, 7);  // from the text type
  EXPECT_EQ(d.txt.x1, 50.0);
  EXPECT_EQ(d.txt.st, u"100");
  EXPECT_FALSE(jg.w_DimFl);
}

TEST(EntityRecords, DimensionStateEndsAtAnyOtherEntity) {
  TJGdata jg;
  // While the state is open, a line goes to EntSunLine and not to the line array. "ch" ends the
  // state, so neither line ever becomes an entity and EntN counts just the two texts.
  Read(jg, {u"msg", u"0 0 1 0", u"0 0 2 0", u"ch 1 1 1 0 \"a", u"cs 1 1 1 0 \"b"});
  EXPECT_EQ(jg.EntDimN, 0);
  EXPECT_EQ(jg.EntLineN, 0);
  ASSERT_EQ(jg.EntTextN, 2);
  EXPECT_EQ(jg.EntText[0].no, 0);
  EXPECT_EQ(jg.EntText[1].no, 2);    // "cs" without a dimension pending is a text
  EXPECT_EQ(jg.EntSunLine.x2, 2.0);  // the second line replaced the first and stays
  EXPECT_EQ(jg.EntN, 2);
}

TEST(EntityRecords, TextsTakeSizeAndColourFromTheirTextType) {
  TJGdata jg;
  // The third value of each record describes type 3: width 4, height 5, spacing 0.5 and colour 6.
  // "lc9" is there to show that the pen colour is not used for texts.
  Read(jg, {u"hcw 1 1 4 1 1 1 1 1 1 1", u"hch 1 1 5 1 1 1 1 1 1 1", u"hcd 0 0 0.5 0 0 0 0 0 0 0",
            u"hcc 1 1 6 1 1 1 1 1 1 1", u"lc9", u"cn3", u"cc2", u"cn$Mincho",
            u"ch 10 20 30 40 \"Text one", u"cn0 2.5 2.6 0.7 8", u"cv 1 2 3 4 x", u"cn11",
            u"ct 1 2 3 4 y"});
  ASSERT_EQ(jg.EntTextN, 3);
  const TJwwEntText& t = jg.EntText[0];
  EXPECT_EQ(t.no, 0);
  EXPECT_EQ(t.cc, 2);
  EXPECT_EQ(t.cn, 3);
  EXPECT_EQ(t.mw, 4.0);
  EXPECT_EQ(t.mh, 5.0);
  EXPECT_EQ(t.md, 0.5);
  EXPECT_EQ(t.att.Col, 6);
  EXPECT_EQ(t.x1, 10.0);
  EXPECT_EQ(t.y1, 20.0);
  EXPECT_EQ(t.x2, 30.0);
  EXPECT_EQ(t.y2, 40.0);
  EXPECT_EQ(t.fo, u"Mincho");
  EXPECT_EQ(t.st, u"Text one");
  const TJwwEntText& free = jg.EntText[1];
  EXPECT_EQ(free.no, 1);
  EXPECT_EQ(free.cn, 0);
  EXPECT_EQ(free.mw, 2.5);
  EXPECT_EQ(free.mh, 2.6);
  EXPECT_EQ(free.md, 0.7);
  EXPECT_EQ(free.att.Col, 8);
  const TJwwEntText& outside = jg.EntText[2];  // a type outside 1..10 uses the free size
  EXPECT_EQ(outside.no, 6);
  EXPECT_EQ(outside.cn, 11);
  EXPECT_EQ(outside.mw, 2.5);
  EXPECT_EQ(outside.att.Col, 8);
}

TEST(EntityRecords, TheTenTextKinds) {
  // The order of this list matters: the position of a keyword is the kind number expected in the
  // text record, from "ch" as 0 to "c2" as 9.
  const std::vector<std::u16string> keys = {u"ch", u"cv", u"cs", u"cr", u"co",
                                            u"cp", u"ct", u"ck", u"cz", u"c2"};
  TJGdata jg;
  for (const auto& k : keys) Read(jg, {k + u" 0 0 1 0 t"});
  ASSERT_EQ(jg.EntTextN, 10);
  for (Integer k = 0; k < 10; ++k) {
    EXPECT_EQ(jg.EntText[k].no, k);
    // The two members called no differ in meaning: in the text it is the kind, in the sequence the
    // index into the text array. They agree here because each kind is read once, in order.
    EXPECT_EQ(jg.EntNo[k].no, k);
  }
}

TEST(EntityRecords, PointsMarksAndBlocks) {
  TJGdata jg;
  // Two values make a point and five a mark. Both take their colour from "pn", while a block keeps
  // the pen colour from "lc".
  Read(jg, {u"lc4", u"pn3", u"pt 1 2", u"pt 1 2 3 4 5", u"BL 7 8 door", u"BL 7 8 \"a door"});
  ASSERT_EQ(jg.EntPntN, 1);
  EXPECT_EQ(jg.EntPnt[0].px, 1.0);
  EXPECT_EQ(jg.EntPnt[0].py, 2.0);
  EXPECT_EQ(jg.EntPnt[0].att.Col, 3);
  ASSERT_EQ(jg.EntMarkN, 1);
  const TJwwEntMark& m = jg.EntMark[0];
  EXPECT_EQ(m.bai, 3.0);
  EXPECT_EQ(m.ang, 4.0);
  EXPECT_EQ(m.cod, 5);
  EXPECT_EQ(m.att.Col, 3);
  ASSERT_EQ(jg.EntBlkN, 2);
  EXPECT_EQ(jg.EntBlk[0].nam, u"door");
  EXPECT_EQ(jg.EntBlk[0].att.Col, 4);
  EXPECT_EQ(jg.EntBlk[1].nam, u"a door");
}

struct SolidCase {
  std::u16string line;
  Integer kind;
  std::vector<double> points;  // x1 y1 x2 y2 ... of the stored record
};

// Expects an object that has read a single solid. With none stored the result is empty, so the
// comparison with the expected points fails instead of reading a missing record.
std::vector<double> PointsOf(const TJGdata& jg) {
  if (jg.EntSld2N == 1) {
    const auto& s = jg.EntSld2[0];
    return {s.x1, s.y1, s.x2, s.y2};
  }
  if (jg.EntSld3N == 1) {
    const auto& s = jg.EntSld3[0];
    return {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
  }
  if (jg.EntSld4N == 1) {
    const auto& s = jg.EntSld4[0];
    return {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
  }
  return {};
}

TEST(EntityRecords, SolidsAreReducedToTheirDistinctPoints) {
  // Points keep their order, and a repeated one is dropped. With three points only neighbours are
  // compared, so "0 0 1 0 0 0" stays a triangle record. With four, a point equal to the first goes
  // as well: "0 0 1 0 1 1 0 0" loses its closing point.
  const std::vector<SolidCase> cases = {
      {u"sl 1 2 3 4", kKindSolid2, {1, 2, 3, 4}},
      {u"sl 0 0 0 0 5 5", kKindSolid2, {0, 0, 5, 5}},
      {u"sl 0 0 1 1 1 1", kKindSolid2, {0, 0, 1, 1}},
      {u"sl 0 0 1 0 0 0", kKindSolid3, {0, 0, 1, 0, 0, 0}},
      {u"sl 0 0 1 0 1 1", kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 0 0 0 0 3 3", kKindSolid2, {0, 0, 3, 3}},
      {u"sl 0 0 1 1 1 1 1 1", kKindSolid2, {0, 0, 1, 1}},
      {u"sl 0 0 0 0 2 2 2 2", kKindSolid2, {0, 0, 2, 2}},
      {u"sl 0 0 1 0 1 1 0 0", kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 1 0 1 1 1 1", kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 1 0 0 0 2 2", kKindSolid3, {0, 0, 1, 0, 2, 2}},
      {u"sl 0 0 1 0 1 0 2 2", kKindSolid3, {0, 0, 1, 0, 2, 2}},
      {u"sl 0 0 0 0 1 0 1 1", kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 1 0 1 1 0 1", kKindSolid4, {0, 0, 1, 0, 1, 1, 0, 1}},
      // The reduction's tolerance is 1e-12.
      {u"sl 0 0 1e-13 -1e-13 5 5", kKindSolid2, {0, 0, 5, 5}},
      {u"sl 0 0 1e-11 0 5 5", kKindSolid3, {0, 0, 1e-11, 0, 5, 5}},
      {u"sl 0 0 0 1e-11 5 5", kKindSolid3, {0, 0, 0, 1e-11, 5, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(unicode::EncodeUtf8(c.line));
    TJGdata jg;
    // Solids take the colour remembered from the last "lc10" value, so switching to pen colour 1
    // must not disturb the 12345.
    Read(jg, {u"lc10 12345", u"lc1", c.line});
    ASSERT_EQ(jg.EntN, 1);
    EXPECT_EQ(jg.EntNo[0].yn, c.kind);
    EXPECT_EQ(PointsOf(jg), c.points);
    const Integer color = c.kind == kKindSolid2   ? jg.EntSld2[0].Color
                          : c.kind == kKindSolid3 ? jg.EntSld3[0].Color
                                                  : jg.EntSld4[0].Color;
    EXPECT_EQ(color, 12345);
  }
}

TEST(EntityRecords, CircularSolids) {
  TJGdata jg;
  // The last value is a whole number in fl for "sc" and "se", but a real number in ri for "so" and
  // "sg", which is why 8.5 must come through unrounded.
  Read(jg, {u"sc 1 2 3 4 5 6 7 8", u"lc10 99", u"se 1 2 3 4 5 6 7 9", u"so 1 2 3 4 5 6 7 8.5",
            u"sg 1 2 3 4 5 6 7 0.25"});
  ASSERT_EQ(jg.EntSldCN, 1);
  const TJwwEntSldC& c = jg.EntSldC[0];
  EXPECT_EQ(c.Color, 0);  // no "lc10" yet
  EXPECT_EQ(c.cx, 1.0);
  EXPECT_EQ(c.cy, 2.0);
  EXPECT_EQ(c.cr, 3.0);
  EXPECT_EQ(c.he, 4.0);
  EXPECT_EQ(c.ka, 5.0);
  EXPECT_EQ(c.sa, 6.0);
  EXPECT_EQ(c.da, 7.0);
  EXPECT_EQ(c.fl, 8);
  ASSERT_EQ(jg.EntSldEN, 1);
  EXPECT_EQ(jg.EntSldE[0].fl, 9);
  EXPECT_EQ(jg.EntSldE[0].Color, 99);
  ASSERT_EQ(jg.EntSldON, 1);
  EXPECT_EQ(jg.EntSldO[0].ri, 8.5);
  ASSERT_EQ(jg.EntSldGN, 1);
  EXPECT_EQ(jg.EntSldG[0].ri, 0.25);
  const std::vector<Integer> kinds = {kKindSolidC, kKindSolidE, kKindSolidO, kKindSolidG};
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    EXPECT_EQ(jg.EntNo[k].yn, kinds[k]);
    // Each kind has its own array, so the first record of each is number 0 there.
    EXPECT_EQ(jg.EntNo[k].no, 0);
  }
}

TEST(EntityRecords, TheSequenceListsEveryEntityOnceInFileOrder) {
  TJGdata jg;
  Read(jg, {u"0 0 1 1", u"ci 0 0 1", u"1 1 2 2", u"ch 0 0 1 0 a", u"ci 0 0 2", u"pt 0 0", u"msg",
            u"0 0 5 0", u"cs 0 0 1 0 5", u"sl 0 0 1 1", u"2 2 3 3"});
  // yn selects the array and no is the index in it. The line that went into the dimension takes no
  // line number, so the last line is number 2 and not 3.
  const std::vector<TJwwEntNo> want = {{kKindLine, 0}, {kKindCircle, 0}, {kKindLine, 1},
                                       {kKindText, 0}, {kKindCircle, 1}, {kKindPoint, 0},
                                       {kKindDim, 0},  {kKindSolid2, 0}, {kKindLine, 2}};
  ASSERT_EQ(jg.EntN, static_cast<Integer>(want.size()));
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(jg.EntNo[k].yn, want[k].yn) << k;
    EXPECT_EQ(jg.EntNo[k].no, want[k].no) << k;
  }
  // The size is the allocated room, not the number of lines. Code that walks an array has to stop
  // at its counter.
  EXPECT_EQ(jg.EntLine.size(), 1000u);
}

TEST(EntityRecords, EntityArraysGrowInChunksOf1000) {
  TJGdata jg;
  // The first 1000 circles fill one chunk, and the next makes both the circle array and the
  // sequence grow to 2000.
  for (int k = 0; k < 1001; ++k) Read(jg, {u"ci 0 0 1"});
  EXPECT_EQ(jg.EntCircN, 1001);
  EXPECT_EQ(jg.EntCirc.size(), 2000u);
  EXPECT_EQ(jg.EntNo.size(), 2000u);
  EXPECT_EQ(jg.EntNo[1000].no, 1000);
}

}  // namespace
