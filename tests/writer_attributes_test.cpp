// Attribute commands: what each queues, when the remembered state suppresses it, and what it
// leaves in that state (force flags, cross-effects).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"

namespace {

using Lines = std::vector<std::u16string>;

// The writer's remembered attribute state, compared as a whole.
auto WriterState(const TJGdata& j) {
  // The tuple holds copies, so a snapshot taken before a command stays valid after it. It leaves
  // out w_Attr and the queue itself, so a test must check those separately. The free-size values
  // compare with ==, which means a NaN among them would make two identical states look different.
  return std::make_tuple(j.w_FlgLGrp, j.w_FlgLay, j.w_FlgCol, j.w_FlgLtp, j.w_FlgWid, j.w_FlgMjs,
                         j.w_FlgMbs, j.w_FlgFont, j.w_FlgPCol, j.w_FlgSCol, j.w_LGrp, j.w_Lay,
                         j.w_Col, j.w_Ltp, j.w_Wid, j.w_Mjs, j.w_MjsW, j.w_MjsH, j.w_MjsD, j.w_MjsC,
                         j.w_Mbs, j.w_Font, j.w_PtCol, j.w_SlCol);
}

// t_MemN marks the end of the valid entries and t_Mem may be longer, so the copy stops there and
// not at end(). A caller's from must lie between 0 and t_MemN.
Lines Queued(const TJGdata& jg, Integer from = 0) {
  return Lines(jg.t_Mem.begin() + from, jg.t_Mem.begin() + jg.t_MemN);
}

// lines is the complete queue in order, so a command that should be suppressed shows up as an
// extra entry. A case that also cares about the remembered state supplies check; the default does
// nothing.
struct Case {
  const char* name;
  std::function<void(TJGdata&)> act;  // runs right after S_Init
  Lines lines;
  std::function<void(const TJGdata&)> check = [](const TJGdata&) {};
};
// Failure messages name the case instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WriterAttributes : public ::testing::TestWithParam<Case> {};

TEST_P(WriterAttributes, QueuesTheseLines) {
  // The lines are compared with EXPECT, not ASSERT, so check still runs and reports on the state
  // when the queue is wrong.
  const Case& c = GetParam();
  TJGdata jg;
  jg.S_Init();
  c.act(jg);
  EXPECT_EQ(Queued(jg), c.lines);
  c.check(jg);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, WriterAttributes,
    ::testing::Values(
        Case{"FirstCommandAfterInitIsForcedThenSuppressed",
             [](TJGdata& j) {
               // Sixteen calls give eight lines. After S_Init the first call of each kind goes out
               // whatever the remembered value is, even for 0, and the repeat is dropped. Width is
               // absent because S_Wid queues nothing until WidF is set.
               j.S_LGrp(0);
               j.S_LGrp(0);
               j.S_Lay(0);
               j.S_Lay(0);
               j.S_Col(1, 0);
               j.S_Col(1, 0);
               j.S_Ltp(1, 0);
               j.S_Ltp(1, 0);
               j.S_Mbs(0);
               j.S_Mbs(0);
               j.S_PCol(1, 0);
               j.S_PCol(1, 0);
               j.S_Mjs(1, 0, 0, 0, 0, 0);
               j.S_Mjs(1, 0, 0, 0, 0, 0);
               j.S_Font(u"<ＭＳ ゴシック>");
               j.S_Font(u"<ＭＳ ゴシック>");
             },
             {u"lg0", u"ly0", u"lc1", u"lt1", u"cc0", u"pn1", u"cn1", u"cn\"$<ＭＳ ゴシック>"}},
        Case{"LayerGroupForcesTheLayer",
             [](TJGdata& j) {
               // The second pair is suppressed. Moving to group 4 then sends layer 5 again
               // although its number is unchanged, because a queued group change forces the next
               // layer command.
               j.S_LGrp(3);
               j.S_Lay(5);
               j.S_LGrp(3);
               j.S_Lay(5);
               j.S_LGrp(4);
               j.S_Lay(5);
             },
             {u"lg3", u"ly5", u"lg4", u"ly5"}},
        Case{"SuppressedLayerGroupDoesNotForceTheLayer",
             [](TJGdata& j) {
               // The repeated lg3 is dropped before it can set w_FlgLay. Forcing the layer on
               // every S_LGrp call would queue needless ly lines.
               j.S_LGrp(3);
               j.S_Lay(5);
               j.S_LGrp(3);
             },
             {u"lg3", u"ly5"},
             [](const TJGdata& j) { EXPECT_FALSE(j.w_FlgLay); }},
        Case{"ColourClearsTheSolidColourFlag",
             [](TJGdata& j) { j.S_Col(1, 0); },
             {u"lc1"},
             [](const TJGdata& j) {
               EXPECT_FALSE(j.w_FlgSCol);
               EXPECT_FALSE(j.w_FlgCol);
             }},
        Case{"SolidColourMakesColourTen",
             [](TJGdata& j) {
               // S_SCol(255) goes out as colour 10 with a value, so it also records w_Col = 10 and
               // clears w_FlgCol. That is why the plain S_Col(10, 0) after it has nothing to send.
               j.S_SCol(255);
               j.S_Col(10, 0);
               j.S_SCol(255);
             },
             {u"lc10 255"},
             [](const TJGdata& j) {
               EXPECT_EQ(j.w_Col, 10);
               EXPECT_FALSE(j.w_FlgCol);
               EXPECT_EQ(j.w_SlCol, 255);
             }},
        Case{"RgbSolidColourLeavesTheColourAlone",
             [](TJGdata& j) {
               // Red is the low byte, so (0, 128, 0) becomes 128 * 256 = 32768. Unlike S_SCol,
               // this call leaves w_Col at 5, and the following S_Col(5, 0) is therefore
               // suppressed.
               j.S_Col(5, 0);
               j.S_SColRGB(0, 128, 0);
               j.S_Col(5, 0);
             },
             {u"lc5", u"lc10 32768"},
             [](const TJGdata& j) {
               EXPECT_EQ(j.w_Col, 5);
               EXPECT_EQ(j.w_SlCol, 32768);
             }},
        Case{"RgbSolidColourRightAfterInitKeepsTheColourForced",
             [](TJGdata& j) {
               // The RGB form does not clear w_FlgCol either, so the first plain colour after
               // S_Init is still sent.
               j.S_SColRGB(255, 0, 0);
               j.S_Col(1, 0);
             },
             {u"lc10 255", u"lc1"}},
        Case{"SolidColourAfterOtherColourIsResent",
             [](TJGdata& j) {
               // Solid value 7 is unchanged, yet it must go out again because lc5 replaced the
               // colour in between. Comparing the solid value alone would lose the third line.
               j.S_SCol(7);
               j.S_Col(5, 0);
               j.S_SCol(7);
             },
             {u"lc10 7", u"lc5", u"lc10 7"}},
        Case{"SolidColourRange",
             [](TJGdata& j) {
               // 0xFFFFFF is the largest value kept; 0x1000000 becomes 0, and -1 also becomes 0
               // and is suppressed as a repeat. In the RGB form each component outside 0 to 255
               // becomes 0 by itself: (256, -1, 255) gives 255 * 65536 = 16711680, and (1, 2, 3)
               // gives 1 + 512 + 196608 = 197121.
               j.S_SCol(0xFFFFFF);
               j.S_SCol(0x1000000);
               j.S_SCol(-1);
               j.S_SColRGB(256, -1, 255);
               j.S_SColRGB(0, 0, 256);
               j.S_SColRGB(1, 2, 3);
             },
             {u"lc10 16777215", u"lc10 0", u"lc10 16711680", u"lc10 0", u"lc10 197121"}},
        Case{"ColourAndLineTypeInTheCallersNumbering",
             [](TJGdata& j) {
               // Colour 0 and line type -3 fall back to CurCol and CurLtp. With a second argument
               // of 1 the number is converted before it is compared: colour 10 becomes 101, line
               // type 18 becomes 19 and 19 becomes 31, pn 25 becomes 116. With 0 or 2 the colour
               // 10 or 101 passes as it is, so S_Col(101, 0) repeats the converted 10 and is
               // dropped.
               j.CurCol = 7;
               j.CurLtp = 4;
               j.S_Col(0, 1);
               j.S_Col(7, 0);
               j.S_Col(10, 1);
               j.S_Col(101, 0);
               j.S_Col(10, 2);
               j.S_Ltp(-3, 1);
               j.S_Ltp(4, 0);
               j.S_Ltp(18, 1);
               j.S_Ltp(19, 1);
               j.S_Ltp(19, 0);
               j.S_PCol(25, 1);
               j.S_PCol(116, 0);
             },
             {u"lc7", u"lc101", u"lc10", u"lt4", u"lt19", u"lt31", u"lt19", u"pn116"}},
        Case{"WidthOnlyWhenTheFileHadOne",
             [](TJGdata& j) {
               // The first two calls come before WidF is set and queue nothing. After that -1
               // means CurWid, here 5, while other values outside 0 to 30000 become 0. So -2 right
               // after 40000 is a repeat of 0 and is suppressed.
               j.CurWid = 5;
               j.S_Wid(3);
               j.S_Wid(-1);
               j.WidF = true;
               j.S_Wid(-1);
               j.S_Wid(5);
               j.S_Wid(40000);
               j.S_Wid(-2);
               j.S_Wid(30000);
               j.S_Wid(30001);
             },
             {u"lw5", u"lw0", u"lw30000", u"lw0"}},
        Case{"TextTypeKeepsTheFreeSize",
             [](TJGdata& j) {
               // For a type other than 0 the size arguments are neither written nor remembered, so
               // the 9s vanish and the earlier free size stays in the state.
               j.S_Mjs(0, 2.5, 3.5, 0.5, 4, 0);
               j.S_Mjs(3, 9, 9, 9, 9, 0);
             },
             {u"cn0 2.5 3.5 0.5 4", u"cn3"},
             [](const TJGdata& j) {
               EXPECT_EQ(j.w_Mjs, 3);
               EXPECT_EQ(std::make_tuple(j.w_MjsW, j.w_MjsH, j.w_MjsD, j.w_MjsC),
                         std::make_tuple(2.5, 3.5, 0.5, 4));
             }},
        Case{"FreeSizeComparedExactly",
             [](TJGdata& j) {
               // The third call differs from 2.5 by one unit in the last place. It is sent
               // although it prints the same text, so the comparison must use the doubles and not
               // the formatted line.
               j.S_Mjs(0, 2.5, 2.5, 0, 2, 0);
               j.S_Mjs(0, 2.5, 2.5, 0, 2, 0);
               j.S_Mjs(0, std::nextafter(2.5, 3.0), 2.5, 0, 2, 0);
               j.S_Mjs(0, std::nextafter(2.5, 3.0), 2.5, -0.0, 2, 0);  // -0 equals 0
             },
             {u"cn0 2.5 2.5 0 2", u"cn0 2.5 2.5 0 2"}},
        Case{"FreeSizeNotANumberNeverEqualsItself",
             [](TJGdata& j) {
               // NaN is unequal to itself, so the repeat check fails and the same line goes out
               // twice.
               j.S_Mjs(0, kNaN, 1, 1, 1, 0);
               j.S_Mjs(0, kNaN, 1, 1, 1, 0);
             },
             {u"cn0 NAN 1 1 1", u"cn0 NAN 1 1 1"}},
        Case{"FreeSizeColourConvertedBeforeTheComparison",
             [](TJGdata& j) {
               // Colour 10 is converted to 101 first, and 101 is what gets remembered. Comparing
               // the raw argument would send the second call.
               j.S_Mjs(0, 2, 2, 0, 10, 1);
               j.S_Mjs(0, 2, 2, 0, 101, 0);
             },
             {u"cn0 2 2 0 101"}},
        Case{"TextTypeOutOfRangeFallsBackToTheHostsType",
             [](TJGdata& j) {
               // Both 11 and -1 resolve to CurMjs = 2, so the second call is a repeat.
               j.CurMjs = 2;
               j.S_Mjs(11, 9.9, 9.9, 9.9, 9, 0);
               j.S_Mjs(-1, 0, 0, 0, 0, 0);
             },
             {u"cn2"}},
        Case{"TextTypeOutOfRangeFallsBackToTheHostsFreeSize",
             [](TJGdata& j) {
               // The fallback replaces the sizes along with the type: the 9.9 arguments are
               // discarded for the CurMjs* values. Those are also what is remembered, as the
               // suppressed explicit call shows.
               j.CurMjs = 0;
               j.CurMjsW = 1.5;
               j.CurMjsH = 2.5;
               j.CurMjsD = 0.25;
               j.CurMjsC = 6;
               j.S_Mjs(11, 9.9, 9.9, 9.9, 9, 1);
               j.S_Mjs(0, 1.5, 2.5, 0.25, 6, 0);
             },
             {u"cn0 1.5 2.5 0.25 6"}},
        Case{"CcValueRange",
             [](TJGdata& j) {
               // 8 is the highest value kept; 9 and -1 become 0. The first -1 is dropped because 0
               // is already remembered, and the last one is sent because 8 came between.
               j.S_Mbs(9);
               j.S_Mbs(-1);
               j.S_Mbs(8);
               j.S_Mbs(-1);
             },
             {u"cc0", u"cc8", u"cc0"}},
        Case{"FontComparedCodeUnitByCodeUnit",
             [](TJGdata& j) {
               // Case and full-width forms count as different fonts. "<>" stands for the host's
               // font, which is remembered by then, so it adds no line; "< >" with a space inside
               // is taken literally.
               j.CurFont = u"ＭＳ 明朝";
               j.S_Font(u"Arial");
               j.S_Font(u"arial");
               j.S_Font(u"ａｒｉａｌ");
               j.S_Font(u"");
               j.S_Font(u"<>");
               j.S_Font(u"< >");
             },
             {u"cn\"$Arial", u"cn\"$arial", u"cn\"$ａｒｉａｌ", u"cn\"$ＭＳ 明朝", u"cn\"$< >"}},
        Case{"FontBreaksBecomeSpacesAndAreRemembered",
             [](TJGdata& j) {
               // CR and LF each become one space, giving "A" and "B" with two spaces between. The
               // cleaned name is what is remembered, so the other two spellings are repeats. The
               // explicit length 4 is needed because a plain literal would end at the NUL.
               j.S_Font(u"A\r\nB");
               j.S_Font(u"A  B");
               j.S_Font(std::u16string(u"A\0 B", 4));
             },
             {u"cn\"$A  B"}},
        Case{"AttributeBitsFromAnInteger",
             [](TJGdata& j) {
               // Bits 1, 2, 4, 8 and 16 stand for z1 to z5, and bit 16 wins over bit 8: 24 gives
               // z5 alone and 31 gives z1, z2, z3, z5. Higher bits are ignored, so 32 queues
               // nothing and 48 gives z5. Nothing is suppressed as a repeat here: 16 and then -1
               // both send z5.
               for (Integer a : {24, 31, 8, 0, 32, 1, 2, 4, 16, -1, 48}) j.S_Attr(a);
             },
             {u"z5", u"z1", u"z2", u"z3", u"z5", u"z4", u"z1", u"z2", u"z3", u"z5", u"z1", u"z2",
              u"z3", u"z5", u"z5"}},
        Case{"AttributeBitsFromFiveValues",
             [](TJGdata& j) {
               // Any nonzero value counts as set, including -3. The fifth value overrides the
               // fourth, as in the integer form, and five zeros queue nothing.
               j.S_Attr(true, false, true, true, false);
               j.S_Attr(false, false, false, true, true);
               j.S_Attr(0, -3, 0, 7, 0);
               j.S_Attr(0, 0, 0, 1, 1);
               j.S_Attr(0, 0, 0, 0, 0);
               j.S_Attr(false, false, false, false, false);
             },
             {u"z1", u"z3", u"z4", u"z5", u"z2", u"z4", u"z5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every stateful command, sent a second time with the same value: nothing queued, nothing changed.
TEST(WriterAttributes, SuppressedCommandChangesNothing) {
  // Several arguments are converted or replaced before sending, such as S_Wid(-1), S_Mjs(12, ...)
  // and S_SCol(-7). They catch a command that compares its raw argument with the resolved value it
  // remembered, which would send the line twice.
  const std::function<void(TJGdata&)> commands[] = {
      [](TJGdata& j) { j.S_LGrp(7); },
      [](TJGdata& j) { j.S_Lay(-4); },
      [](TJGdata& j) { j.S_Col(25, 1); },
      [](TJGdata& j) { j.S_Ltp(12, 1); },
      [](TJGdata& j) { j.S_Wid(-1); },
      [](TJGdata& j) { j.S_Mjs(0, 1, 2, 3, 4, 1); },
      [](TJGdata& j) { j.S_Mjs(12, 1, 2, 3, 4, 0); },
      [](TJGdata& j) { j.S_Mbs(12); },
      [](TJGdata& j) { j.S_Font(u"<>"); },
      [](TJGdata& j) { j.S_PCol(0, 1); },
      [](TJGdata& j) { j.S_SCol(-7); },
      [](TJGdata& j) { j.S_SColRGB(1, 2, 300); },
  };
  for (std::size_t k = 0; k < std::size(commands); ++k) {
    TJGdata jg;
    jg.WidF = true;
    jg.CurWid = 9;
    jg.CurCol = 3;
    jg.CurMjs = 0;
    jg.CurMjsW = 7;
    jg.CurFont = u"F";
    // The host values are set before S_Init and must survive it: S_Wid(-1) could not queue its
    // line if WidF were reset.
    jg.S_Init();
    commands[k](jg);
    // ASSERT stops here because a first call that queued nothing would make the repeat below pass
    // without proving suppression.
    ASSERT_EQ(jg.t_MemN, 1) << "command " << k << " is forced after S_Init";
    const auto before = WriterState(jg);
    commands[k](jg);
    EXPECT_EQ(jg.t_MemN, 1) << "command " << k;
    EXPECT_TRUE(WriterState(jg) == before) << "command " << k;
  }
}

// With WidF unset the call returns before touching even the force flag, so a width sent after WidF
// is turned on is still forced.
TEST(WriterAttributes, WidthWithoutWidthLinesTouchesNothing) {
  TJGdata jg;
  jg.S_Init();
  const auto before = WriterState(jg);
  for (Integer w : {-1, 0, 5, 40000}) jg.S_Wid(w);
  EXPECT_EQ(jg.t_MemN, 0);
  EXPECT_TRUE(WriterState(jg) == before);
}

// Digits are upper case without padding, and negative values appear as their 32-bit two's
// complement, so -16 is FFFFFFF0. There is no range check on either number. A fresh S_Init per
// value keeps both commands forced, which lets 0 through.
TEST(WriterAttributes, LayerGroupsAndLayersInHexadecimal) {
  struct Hex {
    Integer value;
    const char16_t* digits;
  };
  const Hex cases[] = {{0, u"0"},
                       {9, u"9"},
                       {10, u"A"},
                       {15, u"F"},
                       {16, u"10"},
                       {255, u"FF"},
                       {0xABCDEF, u"ABCDEF"},
                       {-1, u"FFFFFFFF"},
                       {-16, u"FFFFFFF0"},
                       {INT_MAX, u"7FFFFFFF"},
                       {INT_MIN, u"80000000"}};
  for (const Hex& c : cases) {
    TJGdata jg;
    jg.S_Init();
    jg.S_LGrp(c.value);
    jg.S_Lay(c.value);
    EXPECT_EQ(Queued(jg),
              (Lines{std::u16string(u"lg") + c.digits, std::u16string(u"ly") + c.digits}));
  }
}

}  // namespace
