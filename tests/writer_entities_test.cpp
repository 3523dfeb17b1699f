// Entity commands: the tolerance edges of every drop rule, substitutions, the four-corner
// reductions, dimension texts, text values that must not split their line, the polyline buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"

namespace {

using Lines = std::vector<std::u16string>;

// The exact edge matters because the drop rules differ there: coordinates this far apart count as
// distinct, while a radius of this size counts as missing.
const double kEps = 1e-10;
// It prints as 1E-10, just like kEps, so the expected text cannot tell them apart. The cases rely
// on which calls leave a line.
const double kAbove = std::nextafter(kEps, 1.0);  // the first double above the tolerance
const double kBelow = std::nextafter(kEps, 0.0);  // the last double below it
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Entries past t_MemN are not part of the queue and must stay out of the comparison.
Lines Queued(const TJGdata& jg) { return Lines(jg.t_Mem.begin(), jg.t_Mem.begin() + jg.t_MemN); }

struct Case {
  const char* name;
  std::function<void(TJGdata&)> act;
  Lines lines;
};
// Failure messages name the case instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WriterEntities : public ::testing::TestWithParam<Case> {};

// S_Init is not called here, so entity commands must work on a freshly constructed TJGdata. They
// depend on no force flag.
TEST_P(WriterEntities, QueuesTheseLines) {
  TJGdata jg;
  GetParam().act(jg);
  EXPECT_EQ(Queued(jg), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, WriterEntities,
    ::testing::Values(
        Case{"PointsCoincideOnlyStrictlyBelowTheTolerance",
             [](TJGdata& j) {
               // Each axis is tested by itself. The second call moves by just under the tolerance
               // on both axes, a distance of about 1.4e-10, and is still dropped. A difference of
               // exactly kEps on one axis is enough to keep the line.
               j.S_Line(0, 0, kEps, 0);
               j.S_Line(0, 0, kBelow, -kBelow);
               j.S_Line(0, 0, 0, -kEps);
               j.S_Line(0, 0, 0, 0);
             },
             {u"0 0 1E-10 0", u"0 0 0 -1E-10"}},
        Case{"RadiusMissingUpToTheToleranceInclusive",
             [](TJGdata& j) {
               // A radius up to and including kEps is dropped, which covers the negative ones and
               // -INF. NaN gets through because it compares false with everything; rewriting the
               // test as "not greater than" would drop it.
               for (double r : {0.0, kEps, kAbove, -1.0, -kInf, kInf, kNaN}) j.S_Circle(0, 0, r);
             },
             {u"ci 0 0 1E-10", u"ci 0 0 INF", u"ci 0 0 NAN"}},
        Case{"ArcNeedsRadiusAndShapeValue",
             [](TJGdata& j) {
               // The sixth argument is judged by its absolute value, so -kAbove is kept while both
               // kEps and -kEps are dropped. The fourth call fails on the radius instead.
               j.S_Arc(0, 0, 5, 0, 90, kEps, 0);
               j.S_Arc(0, 0, 5, 0, 90, -kEps, 0);
               j.S_Arc(0, 0, 5, 0, 90, -kAbove, 0);
               j.S_Arc(0, 0, kEps, 0, 90, 1, 0);
               j.S_Arc(1, 2, 3, 4, 5, 6, 7);
             },
             {u"ci 0 0 5 0 90 -1E-10 0", u"ci 1 2 3 4 5 6 7"}},
        Case{"TextSecondPairTestedAgainstZero",
             [](TJGdata& j) {
               // The second pair is dropped when both values lie within kEps of zero, edge
               // included. It is not compared with the first pair, which is why (3, 0) after (3,
               // 0) still gives a text.
               j.S_Text(0, 1, 1, kEps, -kEps, u"a");
               j.S_Text(0, 1, 1, kAbove, 0, u"b");
               j.S_Text(0, 1, 1, 0, -kAbove, u"c");
               j.S_Text(0, 3, 0, 3, 0, u"d");  // equal to the first pair: still a text
             },
             {u"ch 1 1 1E-10 0 \"b", u"ch 1 1 0 -1E-10 \"c", u"ch 3 0 3 0 \"d"}},
        Case{"TextBlankTestButWrittenUnstripped",
             [](TJGdata& j) {
               j.S_Text(0, 0, 0, 1, 0, u"");
               j.S_Text(0, 0, 0, 1, 0, u" \u3000\t\x01\x1F");
               j.S_Text(0, 0, 0, 1, 0, u"\u00A0");
               j.S_Text(0, 0, 0, 1, 0, u"\u3000x ");
             },
             {u"ch 0 0 1 0 \"\u00A0", u"ch 0 0 1 0 \"\u3000x "}},
        Case{"TextKeywordByKind",
             [](TJGdata& j) {
               // Kinds 1 to 9 each select their own keyword. 0 and everything outside that range,
               // from -5 up to the largest integer, falls back to ch and is not dropped.
               for (Integer no : {-5, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2147483647})
                 j.S_Text(no, 0, 0, 1, 0, u"t");
             },
             {u"ch 0 0 1 0 \"t", u"ch 0 0 1 0 \"t", u"cv 0 0 1 0 \"t", u"cs 0 0 1 0 \"t",
              u"cr 0 0 1 0 \"t", u"co 0 0 1 0 \"t", u"cp 0 0 1 0 \"t", u"ct 0 0 1 0 \"t",
              u"ck 0 0 1 0 \"t", u"cz 0 0 1 0 \"t", u"c2 0 0 1 0 \"t", u"ch 0 0 1 0 \"t",
              u"ch 0 0 1 0 \"t"}},
        Case{"MarkSubstitutions",
             [](TJGdata& j) {
               // Codes below -7 or above 11 become -3, so -8 and 12 give the same line.
               for (Integer cod : {-8, -7, 11, 12}) j.S_Mark(1, 2, 3, 4, cod);
               // A size within kEps of zero becomes 1 instead of dropping the mark. kAbove is the
               // smallest size here that is written as given.
               for (double bai : {kEps, -kEps, kAbove, 0.0}) j.S_Mark(0, 0, bai, 0, 1);
             },
             {u"pt 1 2 3 4 -3", u"pt 1 2 3 4 -7", u"pt 1 2 3 4 11", u"pt 1 2 3 4 -3",
              u"pt 0 0 1 0 1", u"pt 0 0 1 0 1", u"pt 0 0 1E-10 0 1", u"pt 0 0 1 0 1"}},
        Case{"PointIsNeverDropped", [](TJGdata& j) { j.S_Ten(-0.0, kNaN); }, {u"pt 0 NAN"}},
        Case{"SolidTwoAndThree",
             [](TJGdata& j) {
               // Two corners use the same rule as a line. With three corners, any coinciding pair
               // drops the whole solid, so each of the three pairs gets its own call.
               j.S_Solid2(0, 0, kBelow, kBelow);
               j.S_Solid2(0, 0, kEps, 0);
               j.S_Solid3(0, 0, 1, 0, 0, kBelow);  // 3 on 1
               j.S_Solid3(0, 0, 1, 0, 1, kBelow);  // 3 on 2
               j.S_Solid3(0, 0, 0, kBelow, 1, 1);  // 2 on 1
               j.S_Solid3(0, 0, 1, 0, 0, 1);
             },
             {u"sl 0 0 1E-10 0", u"sl 0 0 1 0 0 1"}},
        Case{"SolidFourReductionsInOrder",
             [](TJGdata& j) {
               // P1 (0,0), P2 (1,0), P3 (1,1), P4 (0,1) with one pair made to coincide.
               j.S_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
               // When neighbouring corners coincide, one is left out and the remaining three go
               // out as a triangle in their original order. Here P2 disappears, giving 0 0 1 1 0
               // 1.
               j.S_Solid4(0, 0, 0, 0, 1, 1, 0, 1);  // 2 on 1: P1 P3 P4
               // With opposite corners together the outline runs back over itself and encloses
               // nothing, so no triangle is tried. The 4 on 2 call below behaves the same way.
               j.S_Solid4(0, 0, 1, 0, 0, 0, 0, 1);  // 3 on 1: nothing
               j.S_Solid4(0, 0, 1, 0, 1, 1, 0, 0);  // 4 on 1: P1 P2 P3
               j.S_Solid4(0, 0, 1, 0, 1, 0, 0, 1);  // 3 on 2: P1 P2 P4
               j.S_Solid4(0, 0, 1, 0, 1, 1, 1, 0);  // 4 on 2: nothing
               j.S_Solid4(0, 0, 1, 0, 1, 1, 1, 1);  // 4 on 3: P1 P2 P3
               // 2 near 1 and 3 near 2 but 3 clear of 1: the first rule decides.
               j.S_Solid4(0, 0, 0.6e-10, 0, 1.2e-10, 0, 0, 1);
               // 2 on 1 and 4 on 3: the triangle P1 P3 P4 is itself degenerate.
               j.S_Solid4(0, 0, 0, 0, 1, 1, 1, 1);
             },
             {u"sl 0 0 1 0 1 1 0 1", u"sl 0 0 1 1 0 1", u"sl 0 0 1 0 1 1", u"sl 0 0 1 0 0 1",
              u"sl 0 0 1 0 1 1", u"sl 0 0 1.2E-10 0 0 1"}},
        Case{"CircularSolidCodes",
             [](TJGdata& j) {
               // S_SolidC takes 0, 5, 100 and -1 and drops the neighbours 1, -2, 99 and 101.
               // Unlike the mark code, a bad code here is not replaced.
               for (Integer cod : {0, 5, 100, -1, 1, -2, 99, 101})
                 j.S_SolidC(0, 0, 2, 1, 0, 0, 9, cod);
               // S_SolidD takes 0 and 100 alone; 5 and -1, valid for S_SolidC, queue nothing.
               for (Integer cod : {0, 100, 5, -1}) j.S_SolidD(0, 0, 2, 1, 0, 0, 9, cod);
               // These three have a valid code and fail on size: a radius of kEps, then a fourth
               // argument of -kEps or kEps. As with arcs, that argument is measured by absolute
               // value.
               j.S_SolidC(0, 0, kEps, 1, 0, 0, 9, 0);
               j.S_SolidC(0, 0, 2, -kEps, 0, 0, 9, 0);
               j.S_SolidD(0, 0, 2, kEps, 0, 0, 9, 0);
             },
             {u"sc 0 0 2 1 0 0 9 0", u"sc 0 0 2 1 0 0 9 5", u"sc 0 0 2 1 0 0 9 100",
              u"sc 0 0 2 1 0 0 9 -1", u"se 0 0 2 1 0 0 9 0", u"se 0 0 2 1 0 0 9 100"}},
        Case{"RingSolidsNeedTheInnerRadiusClearlyInside",
             [](TJGdata& j) {
               // The inner radius must exceed kEps and stay more than kEps below the outer one.
               // With an outer radius of 1, 0.9999999998 leaves a gap of 2e-10 and is kept, while
               // 1 - kEps is dropped. The values -0.5 and 1.5 fail at either end.
               for (double ri : {0.5, 1 - kEps, 0.9999999998, kEps, kAbove, -0.5, 1.5})
                 j.S_SolidO(0, 0, 1, 1, 2, 3, 4, ri);
               j.S_SolidG(0, 0, 1, 1, 2, 3, 4, 0.5);
               // This call and the next have a good inner radius, so they show that the fourth
               // argument and the outer radius are checked as well.
               j.S_SolidG(0, 0, 1, kEps, 2, 3, 4, 0.5);
               j.S_SolidG(0, 0, kEps, 1, 2, 3, 4, 0.5);
             },
             {u"so 0 0 1 1 2 3 4 0.5", u"so 0 0 1 1 2 3 4 0.9999999998", u"so 0 0 1 1 2 3 4 1E-10",
              u"sg 0 0 1 1 2 3 4 0.5"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Dimensions, WriterEntities,
    ::testing::Values(Case{"GivenText",
                           [](TJGdata& j) { j.S_Dim(0, 0, 3, 4, 1, 1, 1, 0, u" A "); },
                           {u"msg", u"0 0 3 4", u"cs 1 1 1 0 \" A "}},
                      Case{"BlankTextBecomesTheLengthRoundedToTheTolerance",
                           [](TJGdata& j) {
                             // A blank text is replaced by the length rounded to ten decimals: (3,
                             // 4) gives 5, the diagonal of (1, 1) gives 1.4142135624, and 1.6e-10
                             // becomes 2E-10. The coordinate line is not rounded, so
                             // 0.123456789012345 appears there in full.
                             j.S_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"");
                             j.S_Dim(0, 0, 1, 1, 1, 1, 1, 0, u"\u3000 ");
                             j.S_Dim(0, 0, 0.123456789012345, 0, 1, 1, 1, 0, u"\t");
                             j.S_Dim(0, 0, 1.6e-10, 0, 1, 1, 1, 0, u"");
                           },
                           {u"msg", u"0 0 3 4", u"cs 1 1 1 0 \"5", u"msg", u"0 0 1 1",
                            u"cs 1 1 1 0 \"1.4142135624", u"msg", u"0 0 0.123456789012345 0",
                            u"cs 1 1 1 0 \"0.123456789", u"msg", u"0 0 1.6E-10 0",
                            u"cs 1 1 1 0 \"2E-10"}},
                      Case{"DroppedForACoincidentLineOrAMissingTextPair",
                           [](TJGdata& j) {
                             // Either fault drops all three lines, given text or not. Both checks
                             // have to come before msg is queued, or a lone msg would be left
                             // behind. The second call has a good line but a text pair within kEps
                             // of zero.
                             j.S_Dim(0, 0, kBelow, 0, 0, 0, 1, 0, u"A");
                             j.S_Dim(0, 0, 3, 4, 1, 1, kEps, -kEps, u"A");
                           },
                           {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A text value never splits its command line: CR, LF and NUL become spaces.
INSTANTIATE_TEST_SUITE_P(
    TextValues, WriterEntities,
    ::testing::Values(Case{"Text",
                           [](TJGdata& j) { j.S_Text(0, 0, 0, 1, 0, u"a\r\nb\rc\nd"); },
                           {u"ch 0 0 1 0 \"a  b c d"}},
                      Case{"TextWithNul",
                           [](TJGdata& j) { j.S_Text(2, 0, 0, 1, 0, std::u16string(u"a\0b", 3)); },
                           {u"cs 0 0 1 0 \"a b"}},
                      Case{
                          "TextOfLineBreaksOnlyIsBlank",
                          [](TJGdata& j) { j.S_Text(0, 0, 0, 1, 0, std::u16string(u"\r\n\0", 3)); },
                          {}},
                      Case{"DimensionText",
                           [](TJGdata& j) { j.S_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"5\n0"); },
                           {u"msg", u"0 0 3 4", u"cs 1 1 1 0 \"5 0"}},
                      Case{"DimensionTextOfLineBreaksOnlyIsTheLength",
                           [](TJGdata& j) { j.S_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"\r\n"); },
                           {u"msg", u"0 0 3 4", u"cs 1 1 1 0 \"5"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Polylines, WriterEntities,
    ::testing::Values(Case{"EmptyBufferQueuesNothing", [](TJGdata& j) { j.S_PLine(); }, {}},
                      Case{"OneSegmentIsAPlainLine",
                           [](TJGdata& j) {
                             // A single buffered segment goes out without the pl and # brackets.
                             j.S_PLineSet(0, 0, 1, 0);
                             j.S_PLine();
                           },
                           {u"0 0 1 0"}},
                      Case{"OneDegenerateSegmentQueuesNothing",
                           [](TJGdata& j) {
                             // S_PLineSet stores the segment as it is; the coincidence rule
                             // applies when S_PLine sends it.
                             j.S_PLineSet(5, 5, 5, 5);
                             j.S_PLine();
                           },
                           {}},
                      Case{"SeveralSegmentsAreBracketedAndRepeatable",
                           [](TJGdata& j) {
                             j.S_PLineSet(0, 0, 1, 0);
                             // This zero-length segment takes a place in the buffer but is left
                             // out of the output.
                             j.S_PLineSet(1, 0, 1, 0);
                             j.S_PLineSet(1, 0, 1, 1);
                             j.S_PLine();
                             // Sending does not empty the buffer, so the second call repeats the
                             // whole bracketed group. A caller starting a new polyline has to call
                             // S_PLineReset first.
                             j.S_PLine();
                           },
                           {u"pl", u"0 0 1 0", u"1 0 1 1", u"#", u"pl", u"0 0 1 0", u"1 0 1 1",
                            u"#"}},
                      Case{"AllSegmentsDegenerateLeavesTheBrackets",
                           [](TJGdata& j) {
                             // The brackets depend on the number of buffered segments, here two,
                             // and not on how many survive. Both are dropped for zero length and
                             // an empty pl, # pair remains.
                             j.S_PLineSet(0, 0, 0, 0);
                             j.S_PLineSet(1, 1, 1, 1);
                             j.S_PLine();
                           },
                           {u"pl", u"#"}},
                      Case{"ResetEmptiesTheBuffer",
                           [](TJGdata& j) {
                             // Had the reset left anything behind, the last S_PLine would send
                             // several segments in brackets instead of one plain line.
                             j.S_PLineSet(0, 0, 1, 0);
                             j.S_PLineSet(1, 0, 1, 1);
                             j.S_PLineReset();
                             j.S_PLine();
                             j.S_PLineSet(2, 2, 3, 3);
                             j.S_PLine();
                           },
                           {u"2 2 3 3"}},
                      Case{"BracketsForCallersThatSendTheirOwnLines",
                           [](TJGdata& j) {
                             // Start and End queue the brackets directly and do not use the
                             // buffer, so even one line between them is bracketed.
                             j.S_PLineStart();
                             j.S_Line(0, 0, 2, 2);
                             j.S_PLineEnd();
                           },
                           {u"pl", u"0 0 2 2", u"#"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriterEntities, PolylineBufferGrowsByExactlyOneAndIsReleasedOnReset) {
  TJGdata jg;
  for (Integer k = 1; k <= 5; ++k) {
    jg.S_PLineSet(k, 0, k, 1);
    ASSERT_EQ(jg.t_PLineN, k);
    // The vector's size has to equal the count after every call, so it may not be enlarged in
    // advance. ASSERT keeps back() below from reading an empty or wrongly sized buffer.
    ASSERT_EQ(jg.t_PLine.size(), static_cast<std::size_t>(k));
    EXPECT_EQ(jg.t_PLine.back().x1, k);
  }
  jg.S_PLine();
  jg.S_Init();
  // S_Init prepares the attribute state and leaves buffered segments alone, so a polyline
  // collected before it can still be sent afterwards.
  EXPECT_EQ(jg.t_PLineN, 5) << "neither S_PLine nor S_Init touches the buffer";
  jg.S_PLineReset();
  EXPECT_EQ(jg.t_PLineN, 0);
  // clear() would keep the storage, so this holds only if the reset really gives the memory back.
  EXPECT_EQ(jg.t_PLine.capacity(), 0u);
}

TEST(WriterEntities, EntityCommandsLeaveTheAttributeStateAlone) {
  TJGdata jg;
  jg.S_Init();
  jg.S_Col(5, 0);
  // A full copy taken after S_Col, so the remembered colour is 5 and one line is already queued.
  // The count at the end is therefore relative to it.
  const TJGdata before = jg;
  jg.S_Line(0, 0, 1, 1);
  jg.S_Text(3, 0, 0, 1, 0, u"t");
  // The blank text makes this write a length as a cs line, which must still leave w_Mjs and w_Font
  // alone.
  jg.S_Dim(0, 0, 1, 0, 0, 0, 1, 0, u"");
  jg.S_Mark(0, 0, 1, 0, 1);
  jg.S_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
  jg.S_SolidO(0, 0, 2, 1, 0, 0, 1, 1);
  EXPECT_EQ(jg.w_Col, before.w_Col);
  EXPECT_EQ(jg.w_FlgLGrp, before.w_FlgLGrp);
  EXPECT_EQ(jg.w_FlgSCol, before.w_FlgSCol);
  EXPECT_EQ(jg.w_Mjs, before.w_Mjs);
  EXPECT_EQ(jg.w_Font, before.w_Font);
  EXPECT_EQ(jg.w_Attr, before.w_Attr);
  EXPECT_EQ(jg.EntN, 0) << "commands only queue lines";
  // Six calls add eight lines because S_Dim queues three: msg, the coordinates and the text. The
  // other five add one each, so an entity dropped by mistake also shows up here.
  EXPECT_EQ(jg.t_MemN, before.t_MemN + 8);
}

}  // namespace
