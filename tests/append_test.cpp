// Append operations: the running attribute state they set, and every entity operation in its
// plain and explicit-attribute form (refusals, normalisations, stamping, the dimension's three
// records and the four-point solid's reduction).
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"

namespace {

// --- attribute operations ------------------------------------------------------------------------

struct AttrCase {
  // Becomes the test's name through the generator at the end of the table, so it must be unique in
  // the table and hold only letters, digits and underscores.
  const char* name;
  // The operation under test. It gets the object after the host settings and S_Init, so a row that
  // needs another host value changes it here, just before its call.
  std::function<void(TJGdata&)> run;
  // The one field the row looks at. A pointer to member of type Integer cannot name a double or a
  // string, which is why text sizes and the font have tests of their own below. An operation that
  // sets two fields, such as w_Col and aCol, takes two rows.
  Integer TJGdata::*field;
  // The value after the call, which for refused or converted input differs from the argument:
  // A_Wid(30001) must leave 0, A_Ltp(19, 1) must leave 31.
  Integer want;
};
// Failure messages name the case instead of dumping its bytes.
void PrintTo(const AttrCase& c, std::ostream* os) { *os << c.name; }

// The host's current settings the fallbacks take, distinct from every default.
void SetHostSettings(TJGdata& jg) {
  // Taken by A_Col(0, 1), where 0 with conversion stands for the host's colour: w_Col ends up 6.
  jg.CurCol = 6;
  jg.CurLtp = 4;
  // Taken by A_Wid(-1). Other negative widths do not fall back to it: A_Wid(-2) gives 0.
  jg.CurWid = 7;
  // Type 0 is the free size. While it is 0, an A_Mjs call with a type out of range takes the
  // host's sizes and colour below as well; the rows that set it to 4 show that the call then takes
  // the type alone from the host.
  jg.CurMjs = 0;
  jg.CurMjsW = 1.25;
  jg.CurMjsH = 1.5;
  jg.CurMjsD = 0.25;
  jg.CurMjsC = 8;
  jg.CurFont = u"HostFont";
}

// The parameterised tests register as Cases/AppendAttr, so the plain TEST(AppendAttr, ...) cases
// below can use the same suite name with another base class. Each test builds its own object, and
// the fixture carries no state but the parameter.
class AppendAttr : public ::testing::TestWithParam<AttrCase> {};

// Runs one attribute operation on a prepared object and checks a single field, then checks that
// the operation stayed out of the writer's way. An A_ call may change the running values, but it
// must not queue a command or lower a force flag; otherwise appending entities would change what
// the S_ operations write later.
TEST_P(AppendAttr, SetsTheRunningStateOnly) {
  const AttrCase& c = GetParam();
  TJGdata jg;
  SetHostSettings(jg);
  // Has to come before the operation: it brings the force flags into the state the last check
  // compares with.
  jg.S_Init();
  c.run(jg);
  // The member access c.field binds tighter than .*, so this reads the field of jg that the row
  // points to.
  EXPECT_EQ(jg.*c.field, c.want);
  // Nothing is queued, and the writer's force flags stay as S_Init left them.
  EXPECT_EQ(jg.t_MemN, 0);
  // The flags are tested as one condition, so a failure does not say which flag was lowered; the
  // row's name tells which operation did it.
  EXPECT_TRUE(jg.w_FlgLGrp && jg.w_FlgLay && jg.w_FlgCol && jg.w_FlgLtp && jg.w_FlgWid &&
              jg.w_FlgMjs && jg.w_FlgMbs && jg.w_FlgFont && jg.w_FlgPCol && jg.w_FlgSCol);
}

// Display colours hold red in the low byte, green in the next and blue in the third. Green is
// therefore 255 * 256 = 65280, the value expected in aCol after A_Col(12, 1).
const Integer kGreen = 255 * 256;
// The same layout with 128 in all three bytes: 128 + 32768 + 8388608 = 8421504, the display colour
// expected for point colour 25 with conversion.
const Integer kGrey116 = 128 + 128 * 256 + 128 * 65536;

// The rows come in groups per operation, mostly pairs around a limit or a conversion. With
// conversion on, colour 12 becomes 103 and point colour 25 becomes 116, both 91 higher; with it
// off, 10 stays 10 and aCol stays 0. For A_Attr, 24 is 16 + 8 and gives 16, so bit 8 gives way to
// bit 16, while 8 alone is kept; 255 gives 23 = 16 + 4 + 2 + 1. A red of 300 counts as 0, which
// leaves only blue, 255 * 65536. aCol is written by A_Col, A_PCol and A_Mjs alike.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppendAttr,
    ::testing::Values(
        AttrCase{"lgrp_unchecked", [](TJGdata& j) { j.A_LGrp(99); }, &TJGdata::w_LGrp, 99},
        AttrCase{"lay_unchecked", [](TJGdata& j) { j.A_Lay(-4); }, &TJGdata::w_Lay, -4},
        AttrCase{"col_converted", [](TJGdata& j) { j.A_Col(12, 1); }, &TJGdata::w_Col, 103},
        AttrCase{"col_display", [](TJGdata& j) { j.A_Col(12, 1); }, &TJGdata::aCol, kGreen},
        AttrCase{"col_10_raw", [](TJGdata& j) { j.A_Col(10, 0); }, &TJGdata::w_Col, 10},
        AttrCase{"col_10_no_display", [](TJGdata& j) { j.A_Col(10, 0); }, &TJGdata::aCol, 0},
        AttrCase{"col_0_converted_is_host", [](TJGdata& j) { j.A_Col(0, 1); }, &TJGdata::w_Col,
                 6},
        AttrCase{"ltp_converted", [](TJGdata& j) { j.A_Ltp(19, 1); }, &TJGdata::w_Ltp, 31},
        AttrCase{"ltp_raw", [](TJGdata& j) { j.A_Ltp(19, 0); }, &TJGdata::w_Ltp, 19},
        AttrCase{"wid_minus1_is_host", [](TJGdata& j) { j.A_Wid(-1); }, &TJGdata::w_Wid, 7},
        AttrCase{"wid_above_30000", [](TJGdata& j) { j.A_Wid(30001); }, &TJGdata::w_Wid, 0},
        AttrCase{"wid_30000_kept", [](TJGdata& j) { j.A_Wid(30000); }, &TJGdata::w_Wid, 30000},
        AttrCase{"wid_minus2", [](TJGdata& j) { j.A_Wid(-2); }, &TJGdata::w_Wid, 0},
        AttrCase{"mbs_9", [](TJGdata& j) { j.A_Mbs(9); }, &TJGdata::w_Mbs, 0},
        AttrCase{"mbs_8", [](TJGdata& j) { j.A_Mbs(8); }, &TJGdata::w_Mbs, 8},
        AttrCase{"pcol_converted", [](TJGdata& j) { j.A_PCol(25, 1); }, &TJGdata::w_PtCol, 116},
        AttrCase{"pcol_display", [](TJGdata& j) { j.A_PCol(25, 1); }, &TJGdata::aCol, kGrey116},
        AttrCase{"scol_negative", [](TJGdata& j) { j.A_SCol(-1); }, &TJGdata::w_SlCol, 0},
        AttrCase{"scol_above_ffffff", [](TJGdata& j) { j.A_SCol(0x1000000); },
                 &TJGdata::aSCol, 0},
        AttrCase{"scol_max", [](TJGdata& j) { j.A_SCol(0xFFFFFF); }, &TJGdata::aSCol, 0xFFFFFF},
        AttrCase{"scolrgb_bad_red", [](TJGdata& j) { j.A_SColRGB(300, 0, 255); },
                 &TJGdata::w_SlCol, 255 * 65536},
        AttrCase{"scolrgb_display", [](TJGdata& j) { j.A_SColRGB(300, 0, 255); },
                 &TJGdata::aSCol, 255 * 65536},
        AttrCase{"attr_24", [](TJGdata& j) { j.A_Attr(24); }, &TJGdata::w_Attr, 16},
        AttrCase{"attr_8", [](TJGdata& j) { j.A_Attr(8); }, &TJGdata::w_Attr, 8},
        AttrCase{"attr_255", [](TJGdata& j) { j.A_Attr(255); }, &TJGdata::w_Attr, 23},
        AttrCase{"mjs_out_of_range_host_free_size",
                 [](TJGdata& j) { j.A_Mjs(11, 9, 9, 9, 9, 0); }, &TJGdata::w_MjsC, 8},
        AttrCase{"mjs_out_of_range_host_type",
                 [](TJGdata& j) {
                   // Overrides the 0 from SetHostSettings, so type -1 is replaced by a host type
                   // that is not the free size.
                   j.CurMjs = 4;
                   j.A_Mjs(-1, 9, 9, 9, 9, 0);
                 },
                 &TJGdata::w_Mjs, 4},
        AttrCase{"mjs_type_keeps_given_colour",
                 [](TJGdata& j) {
                   // The same call as in the row above, looked at from its colour: with host type
                   // 4 the given 9 stays, whereas with host type 0 the host's 8 replaces it.
                   j.CurMjs = 4;
                   j.A_Mjs(-1, 9, 9, 9, 9, 0);
                 },
                 &TJGdata::w_MjsC, 9},
        AttrCase{"mjs_colour_converted", [](TJGdata& j) { j.A_Mjs(3, 1, 1, 0, 12, 1); },
                 &TJGdata::w_MjsC, 103},
        AttrCase{"mjs_display", [](TJGdata& j) { j.A_Mjs(3, 1, 1, 0, 12, 1); }, &TJGdata::aCol,
                 kGreen}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the double fields the table cannot reach. The type 11 is out of range and the host's type
// is 0, so the three given sizes of 9.9 must all be dropped for the host's. Exact comparison works
// because the values are copied, not computed, and 1.25, 1.5 and 0.25 have exact binary forms.
TEST(AppendAttr, MjsOutOfRangeTakesTheHostsFreeSize) {
  TJGdata jg;
  SetHostSettings(jg);
  jg.A_Mjs(11, 9.9, 9.9, 9.9, 9, 0);
  EXPECT_EQ(jg.w_Mjs, 0);
  EXPECT_EQ(jg.w_MjsW, 1.25);
  EXPECT_EQ(jg.w_MjsH, 1.5);
  EXPECT_EQ(jg.w_MjsD, 0.25);
}

// An empty name and an empty pair of angle brackets both mean that no font was given. Brackets
// with something between them are an ordinary name and are stored with the brackets.
TEST(AppendAttr, FontFallsBackToTheHostsFontWhenEmpty) {
  for (const std::u16string given : {u"", u"<>"}) {
    // A new object for each name, so that HostFont in w_Font can only come from this round's call
    // and not from the one before.
    TJGdata jg;
    SetHostSettings(jg);
    jg.A_Font(given);
    EXPECT_EQ(jg.w_Font, u"HostFont");
  }
  TJGdata jg;
  // This object has no host font set, so the check also shows that the name came from the
  // argument.
  jg.A_Font(u"<x>");
  EXPECT_EQ(jg.w_Font, u"<x>");
}

// The A_ and S_ operations keep the current colour in the same field, w_Col. S_Col compares with
// that field, so a value stored by A_Col counts as already written. Code that mixes the two
// families must expect an S_ command to queue nothing when an A_ call has just set the same value.
TEST(AppendAttr, SharesTheWritersMemorySoAnEqualCommandIsSuppressed) {
  TJGdata jg;
  jg.S_Init();
  // A raised force flag makes the writer queue its command even for an equal value. Without this
  // first call, the later S_Col(5, 0) would be queued because of the flag, and the test would say
  // nothing about the shared memory.
  jg.S_Col(1, 0);  // clears the colour force flag
  // Moves the shared colour from 1 to 5 without queueing anything, so the next call finds its own
  // value already there.
  jg.A_Col(5, 0);
  jg.S_Col(5, 0);
  EXPECT_EQ(jg.t_MemN, 1);  // only the first "lc1"
}

// --- entity operations ---------------------------------------------------------------------------

// One entity operation, called in the plain form (at == nullptr) or the explicit one.
using AppendCall = std::function<void(TJGdata&, const TJwwEntAttr* at)>;

// Wraps both overloads of an entity operation, with one set of arguments, in a single callable.
// The rows name the same function twice, as in &J::A_Line, &J::A_Line; the P list written out in
// the row lets the compiler pick the overload without a leading record for the first and the one
// with it for the second. The argument types V are deduced apart from P, so a text can be passed
// as a std::u16string where P says const std::u16string&.
template <typename... P, typename... V>
AppendCall Call(void (TJGdata::*plain)(P...), void (TJGdata::*with)(const TJwwEntAttr&, P...),
                V... v) {
  // Captures by copy because the closure outlives the expression that built the row: a temporary
  // string there is gone when the tests run. The object is a parameter instead, so the plain and
  // the explicit test can each call the same row on an object of their own.
  return [=](TJGdata& jg, const TJwwEntAttr* at) {
    if (at)
      (jg.*with)(*at, v...);
    else
      (jg.*plain)(v...);
  };
}

using D = double;
using I = Integer;
using S = const std::u16string&;
using J = TJGdata;

// The running state every case appends under; each colour source differs, so the test sees
// which one an entity took.
const TJwwEntAttr kRunning{4, 2, 3, 5, 6, 7, 1};
// Shares no value with kRunning or with the colours below, and no two of its own values are equal.
// An explicit form that takes a field from the running state, or puts a value in the wrong field,
// therefore fails the comparison.
const TJwwEntAttr kGiven{9, 11, 12, 13, 14, 15, 16};
// Set through A_PCol. Points and marks take it in the plain form instead of the running colour 5;
// in the explicit form the given record's 13 wins.
const Integer kPointColour = 8;
// Stored in the table entry of text type 3, so finding it in a text shows that the colour came
// from the type and not from the A_Mjs argument.
const Integer kType3Colour = 21;
// Passed to A_Mjs as the colour. It counts only for type 0; with type 3 the table's 21 is used.
const Integer kFreeColour = 22;
// Three different bytes, so a swap of colour parts would show, and below the 0xFFFFFF limit, so
// A_SCol keeps it. Solids hold it in their own Color field, beside the line colour in their
// attribute record.
const Integer kSolidRGB = 0x123456;

// Brings every attribute an entity may be stamped with to a known value before the operation under
// test. The conversion arguments are 0, so the numbers arrive unchanged: colour 5 stays 5 and line
// type 6 stays 6. The text type is the only thing that varies between rows.
void SetRunningState(TJGdata& jg, Integer text_type) {
  jg.w_IPNo = kRunning.IPNo;
  jg.A_LGrp(kRunning.LGrp);
  jg.A_Lay(kRunning.Lay);
  jg.A_Col(kRunning.Col, 0);
  jg.A_Ltp(kRunning.Ltp, 0);
  jg.A_Wid(kRunning.Wid);
  jg.A_Attr(kRunning.Attr);
  jg.A_PCol(kPointColour, 0);
  jg.A_SCol(kSolidRGB);
  // Reappears as cc in an appended text, where the text_type3 row expects 4.
  jg.A_Mbs(4);
  jg.A_Font(u"F");
  // Type 3 gets sizes that all differ from the free sizes in the next call, so a text of type 3
  // must show 4, 5 and 0.5 and never 1.5, 2.5 and 0.75. Rows that produce a text use type 3 or 0;
  // type 1, whose entry is not set here, serves the rows whose result holds no text.
  jg.Mojisyu[3] = TJwwMojisyu{4.0, 5.0, 0.5, kType3Colour};
  jg.A_Mjs(text_type, 1.5, 2.5, 0.75, kFreeColour, 0);
}

// Where an appended element sits and what its attribute records hold.
struct Appended {
  // Stays 0 in the empty result that Last gives for a kind it does not handle.
  Integer kind = 0;
  // The count of that kind's own array, not the length of the sequence EntNo.
  Integer count = 0;
  // Points into the object's arrays, so the pointers hold only until one of those arrays grows or
  // the object goes away. The tests read them before anything else is appended.
  std::vector<const TJwwEntAttr*> atts;  // every attribute record of the element
};

// Maps a kind number to its array and count and collects the addresses of the last element's
// attribute records. It lets the two tests check the stamping once for all kinds. A new kind with
// an append operation needs a case here; without one the result has no records and front() on it
// is not allowed.
Appended Last(const TJGdata& j, Integer kind) {
  // Works for each element type, since it only indexes the array. The count n must be at least 1:
  // with 0 the unsigned subtraction wraps round to the largest index.
  auto last = [](const auto& arr, Integer n) { return &arr[static_cast<std::size_t>(n) - 1]; };
  switch (kind) {
    case kKindLine:
      return {kind, j.EntLineN, {&last(j.EntLine, j.EntLineN)->att}};
    case kKindCircle:
      return {kind, j.EntCircN, {&last(j.EntCirc, j.EntCircN)->att}};
    case kKindArc:
      return {kind, j.EntArcN, {&last(j.EntArc, j.EntArcN)->att}};
    case kKindText:
      return {kind, j.EntTextN, {&last(j.EntText, j.EntTextN)->att}};
    case kKindPoint:
      return {kind, j.EntPntN, {&last(j.EntPnt, j.EntPntN)->att}};
    case kKindMark:
      return {kind, j.EntMarkN, {&last(j.EntMark, j.EntMarkN)->att}};
    case kKindDim: {
      const TJwwEntDim* d = last(j.EntDim, j.EntDimN);
      // The order matters: the dimension's own record first, then its line, then its text. The
      // plain test reads the colour from the first, and the explicit test singles out the text by
      // index 2.
      return {kind, j.EntDimN, {&d->att, &d->lin.att, &d->txt.att}};
    }
    case kKindSolid2:
      return {kind, j.EntSld2N, {&last(j.EntSld2, j.EntSld2N)->att}};
    case kKindSolid3:
      return {kind, j.EntSld3N, {&last(j.EntSld3, j.EntSld3N)->att}};
    case kKindSolid4:
      return {kind, j.EntSld4N, {&last(j.EntSld4, j.EntSld4N)->att}};
    case kKindSolidC:
      return {kind, j.EntSldCN, {&last(j.EntSldC, j.EntSldCN)->att}};
    case kKindSolidE:
      return {kind, j.EntSldEN, {&last(j.EntSldE, j.EntSldEN)->att}};
    case kKindSolidO:
      return {kind, j.EntSldON, {&last(j.EntSldO, j.EntSldON)->att}};
    case kKindSolidG:
      return {kind, j.EntSldGN, {&last(j.EntSldG, j.EntSldGN)->att}};
  }
  // Reached for kind 0 and for blocks, which no row appends.
  return {};
}

// The length of the sequence and the counts of all fifteen kinds, for comparing before and after
// an operation that must be refused. Taking all of them also catches an element added to an
// unexpected array, or a sequence entry without an element.
std::vector<Integer> Counts(const TJGdata& j) {
  return {j.EntN,     j.EntLineN, j.EntCircN, j.EntArcN,  j.EntTextN, j.EntPntN,
          j.EntMarkN, j.EntDimN,  j.EntBlkN,  j.EntSld2N, j.EntSld3N, j.EntSld4N,
          j.EntSldCN, j.EntSldEN, j.EntSldON, j.EntSldGN};
}

// One row drives both tests below. Its check therefore runs after the plain and after the explicit
// form, and may look only at values that come out the same in both; whatever depends on the record
// in use belongs in the tests themselves.
struct EntityCase {
  const char* name;
  // Decides where a text takes its size and colour from: 3 uses the entry set in SetRunningState,
  // 0 the free values. It also tells the explicit test which colour to expect for a dimension's
  // text.
  Integer text_type;  // running text type while appending
  AppendCall call;
  // The kind that results, which need not be the one asked for: a four-point solid with two
  // neighbouring points in one place is expected as kKindSolid3.
  Integer kind;  // 0: nothing may be appended
  // The colour the plain form stamps (the running colour unless the kind takes another).
  Integer plain_col;
  // Checks the kind's own fields of the appended element.
  std::function<void(const TJGdata&)> check;
};
// Failure messages name the case instead of dumping its bytes.
void PrintTo(const EntityCase& c, std::ostream* os) { *os << c.name; }

// Like AppendAttr, the instances register under the prefix Cases, which leaves the bare name free
// for the plain TEST further down.
class AppendEntity : public ::testing::TestWithParam<EntityCase> {};

// Appends without a record and expects the running values in every attribute record of the new
// element. A refused call must leave all counts as they were.
TEST_P(AppendEntity, PlainFormStampsTheRunningState) {
  const EntityCase& c = GetParam();
  TJGdata jg;
  SetRunningState(jg, c.text_type);
  // Taken after the running state is set, so the comparison covers the entity operation alone.
  const std::vector<Integer> before = Counts(jg);
  c.call(jg, nullptr);
  // Leaves before Last is called, because Last needs at least one element of the kind.
  if (c.kind == 0) {
    EXPECT_EQ(Counts(jg), before);
    return;
  }
  const Appended a = Last(jg, c.kind);
  // The object was new, so exactly one sequence entry may exist. This also rules out that a
  // four-point solid reduced to a triangle leaves an entry for the form it was called with.
  ASSERT_EQ(jg.EntN, 1);
  EXPECT_EQ(jg.EntNo[0].yn, c.kind);
  // The entry's no is the zero-based index in the kind's array, while the count checked next is 1.
  EXPECT_EQ(jg.EntNo[0].no, 0);
  EXPECT_EQ(a.count, 1);
  // A dimension brings three records, and all must carry the same stamps. The colour is left out
  // of this loop because the text of a dimension may take it from the text type.
  for (const TJwwEntAttr* att : a.atts) {
    EXPECT_EQ(att->IPNo, kRunning.IPNo);
    EXPECT_EQ(att->LGrp, kRunning.LGrp);
    EXPECT_EQ(att->Lay, kRunning.Lay);
    EXPECT_EQ(att->Ltp, kRunning.Ltp);
    EXPECT_EQ(att->Wid, kRunning.Wid);
    EXPECT_EQ(att->Attr, kRunning.Attr);
  }
  // Only the element's own record is compared: 5 for most kinds, 8 for points and marks, and 21 or
  // 22 for a text by its type.
  EXPECT_EQ(a.atts.front()->Col, c.plain_col);
  // Appending never clears the running number and bits.
  EXPECT_EQ(jg.w_IPNo, kRunning.IPNo);
  EXPECT_EQ(jg.w_Attr, kRunning.Attr);
  // Appending fills the arrays only; commands come from the S_ operations.
  EXPECT_EQ(jg.t_MemN, 0);
  // Rows that give {} hold an empty std::function, and calling one would throw
  // std::bad_function_call.
  if (c.check) c.check(jg);
}

// The same calls with kGiven in front. The record replaces the running values in full, even for
// kinds that take a special colour in the plain form: a point gets 13, not the point colour 8, and
// a text of type 3 gets 13, not 21. The object still has its running state, so a value taken from
// there by mistake would show up.
TEST_P(AppendEntity, ExplicitFormStampsTheGivenRecord) {
  const EntityCase& c = GetParam();
  TJGdata jg;
  SetRunningState(jg, c.text_type);
  const std::vector<Integer> before = Counts(jg);
  c.call(jg, &kGiven);
  if (c.kind == 0) {
    EXPECT_EQ(Counts(jg), before);
    return;
  }
  ASSERT_EQ(jg.EntN, 1);
  EXPECT_EQ(jg.EntNo[0].yn, c.kind);
  const Appended a = Last(jg, c.kind);
  // Goes by index because the position tells which part of a dimension a record belongs to.
  for (std::size_t k = 0; k < a.atts.size(); ++k) {
    const TJwwEntAttr& att = *a.atts[k];
    EXPECT_EQ(att.IPNo, kGiven.IPNo);
    EXPECT_EQ(att.LGrp, kGiven.LGrp);
    EXPECT_EQ(att.Lay, kGiven.Lay);
    EXPECT_EQ(att.Ltp, kGiven.Ltp);
    EXPECT_EQ(att.Wid, kGiven.Wid);
    EXPECT_EQ(att.Attr, kGiven.Attr);
    // A dimension text of a drawing text type keeps the type's colour (record 2 of 3).
    const bool typed_dim_text = c.kind == kKindDim && k == 2 && c.text_type == 3;
    // For a dimension with text type 3 the three expected colours are 13, 13 and 21. With the free
    // size, type 0, the text takes the given 13 like the other two records.
    EXPECT_EQ(att.Col, typed_dim_text ? kType3Colour : kGiven.Col) << "record " << k;
  }
  if (c.check) c.check(jg);
}

const TJwwEntLine& Line0(const TJGdata& j) { return j.EntLine[0]; }

// Rows with kind 0 expect a refusal, and their colour 0 is never compared because both tests
// return first. Points count as the same up to a small tolerance: a line from (0, 0) to (5e-11,
// -5e-11) is refused, while one 1e-9 long is kept.
INSTANTIATE_TEST_SUITE_P(Cases, AppendEntity,
                         ::
                             testing::Values(EntityCase{"line", 1,
                                                        Call<D, D, D, D>(&J::A_Line, &J::A_Line,
                                                                         0.0, 0.0, 0.0, 1.0),
                                                        kKindLine, kRunning.Col,
                                                        [](const TJGdata& j) {
                                                          EXPECT_EQ(Line0(j).CrvNo, 0);
                                                          EXPECT_EQ(Line0(j).y2, 1.0);
                                                        }},
                                             EntityCase{"line_points_coincide",
                                                        1,
                                                        Call<D, D, D, D>(&J::A_Line, &J::A_Line,
                                                                         0.0, 0.0, 5e-11, -5e-11),
                                                        0,
                                                        0,
                                                        {}},
                                             EntityCase{"line_1e9_apart",
                                                        1,
                                                        Call<
                                                            D,
                                                            D, D, D>(&J::A_Line,
                                                                     &J::A_Line, 0.0, 0.0, 1e-9, 0.0),
                                                        kKindLine,
                                                        kRunning.Col,
                                                        {}},
                                             EntityCase{"point_takes_point_colour", 1,
                                                        Call<D, D>(&J::A_Ten,
                                                                   &J::A_Ten, 1e300, -2.0),
                                                        kKindPoint, kPointColour,
                                                        [](const TJGdata& j) {
                                                          // Very large coordinates are stored as they are,
                                                          // with no upper limit and no rounding.
                                                          EXPECT_EQ(j.EntPnt[0].px, 1e300);
                                                        }},
                                             EntityCase{"mark_code_12", 1,
                                                        Call<
                                                            D,
                                                            D, D, D, I>(&J::A_Mark, &J::A_Mark, 1.0, 2.0, 0.0, 45.0, 12),
                                                        kKindMark, kPointColour,
                                                        [](const TJGdata& j) {
                                                          // Two arguments are replaced rather than refused:
                                                          // the code 12 is stored as -3, and the scale 0
                                                          // becomes 1.
                                                          EXPECT_EQ(j.EntMark[0].cod, -3);
                                                          EXPECT_EQ(j.EntMark[0].bai, 1.0);
                                                          EXPECT_EQ(j.EntMark[0].ang, 45.0);
                                                        }},
                                             EntityCase{"mark_code_limits_kept", 1,
                                                        Call<
                                                            D,
                                                            D, D, D, I>(&J::A_Mark, &J::A_Mark, 1.0, 2.0, -2.0, 0.0, -7),
                                                        kKindMark, kPointColour,
                                                        [](const TJGdata& j) {
                                                          // The counterpart to the row above: the code -7 is
                                                          // accepted, and a negative scale stays, so it is
                                                          // zero and not the sign that causes the replacement.
                                                          EXPECT_EQ(j.EntMark[0].cod, -7);
                                                          EXPECT_EQ(j.EntMark[0].bai, -2.0);
                                                        }},
                                             EntityCase{"circle_negative_radius",
                                                        1,
                                                        Call<D, D, D>(&J::A_Circle, &J::A_Circle,
                                                                      0.0, 0.0, -5.0),
                                                        0,
                                                        0,
                                                        {}},
                                             EntityCase{"circle_radius_at_tolerance",
                                                        1,
                                                        Call<D, D, D>(&J::A_Circle, &J::A_Circle,
                                                                      0.0, 0.0, 1e-10),
                                                        0,
                                                        0,
                                                        {}},
                                             EntityCase{"circle", 1,
                                                        Call<D, D, D>(&J::A_Circle, &J::A_Circle,
                                                                      1.0, 2.0, 3.0),
                                                        kKindCircle, kRunning.Col,
                                                        [](const TJGdata& j) {
                                                          // A radius above the tolerance is stored unchanged.
                                                          // The two rows before this one, with -5 and with
                                                          // exactly 1e-10, are refused, so the limit itself
                                                          // does not count as a usable radius.
                                                          EXPECT_EQ(j.EntCirc[0].cr, 3.0);
                                                        }},
                                             EntityCase{"arc_height_0", 1,
                                                        Call<
                                                            D,
                                                            D, D, D, D, D, D>(&J::A_Arc, &J::A_Arc, 0.0, 0.0, 2.0, 10.0, 80.0, 0.0, 30.0),
                                                        kKindArc, kRunning.Col,
                                                        [](const TJGdata& j) {
                                                          // A height of 0 becomes 1 for an arc, which makes it
                                                          // circular. The solids differ: solidc_height_0
                                                          // expects a refusal for the same value.
                                                          EXPECT_EQ(j.EntArc[0].he, 1.0);
                                                          EXPECT_EQ(j.EntArc[0].ka, 30.0);
                                                          EXPECT_EQ(j.EntArc[0].ea, 80.0);
                                                        }},
                                             EntityCase{
                                                 "arc_no_radius",
                                                 1,
                                                 Call<D, D, D, D, D, D, D>(&J::A_Arc, &J::A_Arc,
                                                                           0.0, 0.0, 0.0, 10.0,
                                                                           80.0, 1.0, 0.0),
                                                 0,
                                                 0,
                                                 {}},
                                             EntityCase{"text_type3", 3,
                                                        Call<I, D, D, D, D, S>(
                                                            &J::A_Text,
                                                            &J::A_Text,
                                                            12, 1.0, 2.0, 3.0,
                                                            0.0, std::u16string(u" A ")),
                                                        kKindText, kType3Colour,
                                                        [](const TJGdata& j) {
                                                          // The first argument, 12, is out of range and is
                                                          // stored as 0, while the 9 in the next row is kept.
                                                          // The blanks around A stay, since only a text made
                                                          // up entirely of blanks is refused. The type's
                                                          // colour is checked through plain_col and not here,
                                                          // because the explicit form stamps the given one.
                                                          const TJwwEntText& t = j.EntText[0];
                                                          EXPECT_EQ(t.no, 0);
                                                          EXPECT_EQ(t.st, u" A ");
                                                          EXPECT_EQ(t.cn, 3);
                                                          EXPECT_EQ(t.cc, 4);
                                                          EXPECT_EQ(t.fo, u"F");
                                                          EXPECT_EQ(t.mw, 4.0);
                                                          EXPECT_EQ(t.mh, 5.0);
                                                          EXPECT_EQ(t.md, 0.5);
                                                        }},
                                             EntityCase{"text_free_size", 0,
                                                        Call<I, D, D, D, D,
                                                             S>(&J::A_Text, &J::A_Text, 9, 1.0, 2.0,
                                                                0.0, -1.0, std::u16string(u"x")),
                                                        kKindText, kFreeColour,
                                                        [](const TJGdata& j) {
                                                          // With type 0 the sizes come from the last A_Mjs
                                                          // call. The second pair, (0, -1), is judged by
                                                          // itself and not against the first: the row
                                                          // text_second_pair_zero has 5, 5 in front and is
                                                          // still refused, because both 1e-10 and -1e-10 count
                                                          // as zero.
                                                          const TJwwEntText& t = j.EntText[0];
                                                          EXPECT_EQ(t.no, 9);
                                                          EXPECT_EQ(t.cn, 0);
                                                          EXPECT_EQ(t.mw, 1.5);
                                                          EXPECT_EQ(t.mh, 2.5);
                                                          EXPECT_EQ(t.md, 0.75);
                                                        }},
                                             EntityCase{
                                                 "text_blank",
                                                 1,
                                                 Call<I, D, D, D, D, S>(
                                                     &J::A_Text, &J::A_Text, 0, 0.0, 0.0, 1.0, 0.0,
                                                     std::u16string(u" \u3000 \t")),
                                                 0,
                                                 0,
                                                 {}},
                                             EntityCase{
                                                 "text_second_pair_zero",
                                                 1,
                                                 Call<I, D, D, D, D, S>(&J::A_Text, &J::A_Text, 0,
                                                                        5.0, 5.0, 1e-10, -1e-10,
                                                                        std::u16string(u"x")),
                                                 0,
                                                 0,
                                                 {}},
                                             EntityCase{"dim_length_text_type3", 3,
                                                        Call<D, D, D, D, D, D, D, D, S>(
                                                            &J::A_Dim, &J::A_Dim, 0.0, 0.0, 3.0,
                                                            4.0, 1.0, 1.0, 1.0, 0.0,
                                                            std::u16string(u" ")),
                                                        kKindDim, kRunning.Col,
                                                        [](const TJGdata& j) {
                                                          // A blank text is not refused here as it is in
                                                          // A_Text; it is replaced by the measured length.
                                                          // From (0, 0) to (3, 4) that is the root of 9 + 16,
                                                          // written as 5 without decimals.
                                                          const TJwwEntDim& d = j.EntDim[0];
                                                          EXPECT_EQ(d.txt.st, u"5");
                                                          EXPECT_EQ(d.txt.no, 2);
                                                          EXPECT_EQ(d.txt.cn, 3);
                                                          EXPECT_EQ(d.lin.CrvNo, 0);
                                                          EXPECT_EQ(d.lin.y2, 4.0);
                                                          EXPECT_EQ(d.txt.x2, 1.0);
                                                          EXPECT_EQ(d.txt.fo, u"F");
                                                          // Can be checked for both forms, because the text of
                                                          // a drawing text type keeps the type's colour even
                                                          // when a record is given.
                                                          EXPECT_EQ(d.txt.att.Col, kType3Colour);
                                                        }},
                                             EntityCase{"dim_free_size_text", 0,
                                                        Call<D, D, D, D, D, D, D, D, S>(
                                                            &J::A_Dim, &J::A_Dim, 0.0, 0.0, 1.0,
                                                            0.0, 1.0, 1.0, 0.0, 2.0,
                                                            std::u16string(u"A")),
                                                        kKindDim, kRunning.Col,
                                                        [](const TJGdata& j) {
                                                          // A text that is not blank is kept; the line is 1
                                                          // long, so a measured text would read 1. The colour
                                                          // of this text differs between the two forms and is
                                                          // checked in a separate test below.
                                                          EXPECT_EQ(j.EntDim[0].txt.st, u"A");
                                                        }},
                                             EntityCase{
                                                 "dim_line_points_coincide",
                                                 1,
                                                 Call<D, D, D, D, D, D, D, D, S>(
                                                     &J::A_Dim, &J::A_Dim, 1.0, 1.0, 1.0, 1.0, 0.0,
                                                     0.0, 1.0, 0.0, std::u16string(u"A")),
                                                 0,
                                                 0,
                                                 {}},
                                             EntityCase{
                                                 "dim_text_pair_zero",
                                                 1,
                                                 Call<D, D, D, D, D, D, D, D, S>(
                                                     &J::A_Dim, &J::A_Dim, 0.0, 0.0, 1.0, 0.0, 0.0,
                                                     0.0, 0.0, 0.0, std::u16string(u"A")),
                                                 0,
                                                 0,
                                                 {}},
                                             EntityCase{"solid2", 1,
                                                        Call<D, D, D, D>(&J::A_Solid2, &J::A_Solid2,
                                                                         0.0, 0.0, 1.0, 1.0),
                                                        kKindSolid2, kRunning.Col,
                                                        [](const TJGdata& j) {
                                                          // Comes from the running solid colour in both forms:
                                                          // the explicit record replaces the attribute record
                                                          // but does not reach this field.
                                                          EXPECT_EQ(j.EntSld2[0].Color, kSolidRGB);
                                                        }},
                                             EntityCase{"solid2_coincide",
                                                        1,
                                                        Call<D, D, D, D>(&J::A_Solid2, &J::A_Solid2,
                                                                         1.0, 1.0, 1.0, 1.0),
                                                        0,
                                                        0,
                                                        {}},
                                             EntityCase{
                                                 "solid3_first_and_last_coincide",
                                                 1,
                                                 Call<D, D, D, D, D, D>(&J::A_Solid3, &J::A_Solid3,
                                                                        0.0, 0.0, 1.0, 0.0, 0.0,
                                                                        0.0),
                                                 0,
                                                 0,
                                                 {}},
                                             EntityCase{"solid4_distinct", 1,
                                                        Call<D, D, D, D, D, D, D, D>(
                                                            &J::A_Solid4, &J::A_Solid4, 0.0, 0.0,
                                                            1.0, 0.0, 1.0, 1.0, 0.0, 1.0),
                                                        kKindSolid4, kRunning.Col,
                                                        [](const TJGdata& j) {
                                                          // Four separate corners stay a four-point solid. The
                                                          // following rows move two corners together to show
                                                          // when the result is a triangle and when it is
                                                          // nothing.
                                                          EXPECT_EQ(j.EntSld4[0].y4, 1.0);
                                                          EXPECT_EQ(j.EntSld4[0].Color, kSolidRGB);
                                                        }},
                                             EntityCase{"solid4_p2_p3_coincide_is_triangle_p1_p2_"
                                                        "p4",
                                                        1,
                                                        Call<D, D, D, D, D, D, D, D>(
                                                            &J::A_Solid4, &J::A_Solid4, 0.0, 0.0,
                                                            1.0, 0.0, 1.0, 0.0, 0.0, 1.0),
                                                        kKindSolid3, kRunning.Col,
                                                        [](const TJGdata& j) {
                                                          // The corners are (0, 0), (1, 0), (1, 0), (0, 1).
                                                          // The third repeats its neighbour and drops out, and
                                                          // the fourth moves up to third place, giving (0, 0),
                                                          // (1, 0), (0, 1) in the array of triangles and
                                                          // nothing in the array of four-point solids.
                                                          EXPECT_EQ(j.EntSld4N, 0);
                                                          const TJwwEntSld3& s = j.EntSld3[0];
                                                          EXPECT_EQ(s.x2, 1.0);
                                                          EXPECT_EQ(s.x3, 0.0);
                                                          EXPECT_EQ(s.y3, 1.0);
                                                          EXPECT_EQ(s.Color, kSolidRGB);
                                                        }},
                                             EntityCase{"solid4_p1_p2_coincide_is_triangle_p1_p3_"
                                                        "p4",
                                                        1,
                                                        Call<D, D, D, D, D, D, D, D>(
                                                            &J::A_Solid4, &J::A_Solid4, 0.0, 0.0,
                                                            0.0, 0.0, 2.0, 0.0, 0.0, 3.0),
                                                        kKindSolid3, kRunning.Col,
                                                        [](const TJGdata& j) {
                                                          // Here the first two corners are both (0, 0), so the
                                                          // second drops out and (2, 0) and (0, 3) move up. In
                                                          // the next two rows the fourth corner repeats the
                                                          // first or the third, and the first three remain.
                                                          // When opposite corners meet, or when two
                                                          // neighbouring pairs coincide as in (0, 0), (0, 0),
                                                          // (5, 5), (5, 5), no triangle is left and the call
                                                          // is refused.
                                                          EXPECT_EQ(j.EntSld3[0].x2, 2.0);
                                                          EXPECT_EQ(j.EntSld3[0].y3, 3.0);
                                                        }},
                                             EntityCase{
                                                 "solid4_p1_p4_coincide_is_triangle_p1_p2_p3", 1,
                                                 Call<D, D, D, D, D, D, D, D>(&J::A_Solid4,
                                                                              &J::A_Solid4, 0.0,
                                                                              0.0, 2.0, 0.0, 2.0,
                                                                              3.0, 0.0, 0.0),
                                                 kKindSolid3, kRunning.Col,
                                                 [](const TJGdata&
                                                        j) { EXPECT_EQ(j.EntSld3[0].y3, 3.0); }},
                                             EntityCase{
                                                 "solid4_p3_p4_coincide_is_triangle_p1_p2_p3", 1,
                                                 Call<D, D, D, D, D, D, D, D>(&J::A_Solid4,
                                                                              &J::A_Solid4, 0.0,
                                                                              0.0, 2.0, 0.0, 2.0,
                                                                              3.0, 2.0, 3.0),
                                                 kKindSolid3, kRunning.Col,
                                                 [](const TJGdata&
                                                        j) { EXPECT_EQ(j.EntSld3[0].x3, 2.0); }},
                                             EntityCase{"solid4_p1_p3_coincide",
                                                        1,
                                                        Call<D, D, D, D, D, D, D, D>(
                                                            &J::A_Solid4, &J::A_Solid4, 0.0, 0.0,
                                                            1.0, 0.0, 0.0, 0.0, 0.0, 1.0),
                                                        0,
                                                        0,
                                                        {}},
                                             EntityCase{"solid4_p2_p4_coincide",
                                                        1,
                                                        Call<D, D, D, D, D, D, D, D>(
                                                            &J::A_Solid4, &J::A_Solid4, 0.0, 0.0,
                                                            1.0, 0.0, 1.0, 1.0, 1.0, 0.0),
                                                        0,
                                                        0,
                                                        {}},
                                             EntityCase{"solid4_reduced_triangle_still_degenerate",
                                                        1,
                                                        Call<D, D, D, D, D, D, D, D>(
                                                            &J::A_Solid4, &J::A_Solid4, 0.0, 0.0,
                                                            0.0, 0.0, 5.0, 5.0, 5.0, 5.0),
                                                        0,
                                                        0,
                                                        {}},
                                             EntityCase{"solidc_code_5", 1,
                                                        Call<D, D, D, D, D, D, D, I>(
                                                            &J::A_SolidC, &J::A_SolidC, 0.0, 0.0,
                                                            2.0, 1.0, 0.0, 0.0, 90.0, 5),
                                                        kKindSolidC, kRunning.Col,
                                                        [](const TJGdata& j) {
                                                          // The last argument must be one of the codes this
                                                          // operation accepts: 5 is stored as given, while 3
                                                          // in the next row refuses the whole solid instead of
                                                          // being replaced.
                                                          EXPECT_EQ(j.EntSldC[0].fl, 5);
                                                          EXPECT_EQ(j.EntSldC[0].da, 90.0);
                                                          EXPECT_EQ(j.EntSldC[0].Color, kSolidRGB);
                                                        }},
                                             EntityCase{"solidc_code_3",
                                                        1,
                                                        Call<D, D, D, D, D, D, D, I>(
                                                            &J::A_SolidC, &J::A_SolidC, 0.0, 0.0,
                                                            2.0, 1.0, 0.0, 0.0, 90.0, 3),
                                                        0,
                                                        0,
                                                        {}},
                                             EntityCase{"solidc_height_0",
                                                        1,
                                                        Call<D, D, D, D, D, D, D, I>(
                                                            &J::A_SolidC, &J::A_SolidC, 0.0, 0.0,
                                                            2.0, 0.0, 0.0, 0.0, 90.0, 0),
                                                        0,
                                                        0,
                                                        {}},
                                             EntityCase{"solidd_code_100", 1,
                                                        Call<D, D, D, D, D, D, D, I>(
                                                            &J::A_SolidD, &J::A_SolidD, 0.0, 0.0,
                                                            2.0, 1.0, 0.0, 0.0, 90.0, 100),
                                                        kKindSolidE, kRunning.Col,
                                                        [](const TJGdata& j) {
                                                          // A_SolidD puts its element into EntSldE under
                                                          // kKindSolidE, despite the different letter. It has
                                                          // its own set of codes: 100 is accepted, and the 5
                                                          // that A_SolidC takes is refused.
                                                          EXPECT_EQ(j.EntSldE[0].fl, 100);
                                                        }},
                                             EntityCase{"solidd_code_5",
                                                        1,
                                                        Call<D, D, D, D, D, D, D, I>(
                                                            &J::A_SolidD, &J::A_SolidD, 0.0, 0.0,
                                                            2.0, 1.0, 0.0, 0.0, 90.0, 5),
                                                        0,
                                                        0,
                                                        {}},
                                             EntityCase{"solido_ring", 1,
                                                        Call<D, D, D, D, D, D, D, D>(
                                                            &J::A_SolidO, &J::A_SolidO, 0.0, 0.0,
                                                            2.0, 1.0, 0.0, 0.0, 90.0, 1.5),
                                                        kKindSolidO, kRunning.Col,
                                                        [](const TJGdata& j) {
                                                          // The inner radius 1.5 lies below the outer 2. With
                                                          // both at 2 the ring would have no width, and the
                                                          // next row expects a refusal.
                                                          EXPECT_EQ(j.EntSldO[0].ri, 1.5);
                                                        }},
                                             EntityCase{"solido_inner_equals_outer",
                                                        1,
                                                        Call<D, D, D, D, D, D, D, D>(
                                                            &J::A_SolidO, &J::A_SolidO, 0.0, 0.0,
                                                            2.0, 1.0, 0.0, 0.0, 90.0, 2.0),
                                                        0,
                                                        0,
                                                        {}},
                                             EntityCase{"solidg_ring", 1,
                                                        Call<D, D, D, D, D, D, D, D>(
                                                            &J::A_SolidG, &J::A_SolidG, 0.0, 0.0,
                                                            2.0, -1.0, 0.0, 0.0, 90.0, 0.5),
                                                        kKindSolidG, kRunning.Col,
                                                        [](const TJGdata& j) {
                                                          // A negative height is kept with its sign. The row
                                                          // after this one shows that an inner radius of 0 is
                                                          // refused for this kind.
                                                          EXPECT_EQ(j.EntSldG[0].he, -1.0);
                                                        }},
                                             EntityCase{"solidg_no_inner_radius",
                                                        1,
                                                        Call<D, D, D, D, D, D, D, D>(
                                                            &J::A_SolidG, &J::A_SolidG, 0.0, 0.0,
                                                            2.0, 1.0, 0.0, 0.0, 90.0, 0.0),
                                                        0,
                                                        0,
                                                        {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the one colour the table cannot hold. A free-size dimension text takes 22 in the plain
// form but the given 13 in the explicit form, so a check shared by both forms would fail in one of
// them. The dimension's line keeps the running colour 5.
TEST(AppendEntity, DimensionTextOfFreeSizeTakesTheFreeColour) {
  TJGdata jg;
  SetRunningState(jg, 0);
  jg.A_Dim(0, 0, 1, 0, 1, 1, 0, 2, u"A");
  ASSERT_EQ(jg.EntDimN, 1);
  EXPECT_EQ(jg.EntDim[0].txt.att.Col, kFreeColour);
  EXPECT_EQ(jg.EntDim[0].lin.att.Col, kRunning.Col);
}

// --- growth and records that live in the arrays being grown -------------------------------------

TEST(AppendGrowth, TheThousandAndFirstLineGrowsTheArray) {
  // The arrays have room for 1000 elements and grow by another 1000 when one more is needed. The
  // sequence EntNo grows in step, because each line also adds an entry there.
  TJGdata jg;
  // Each line runs from (0, i) to (1, i), so none is refused for having no length, and the array
  // is exactly full afterwards.
  for (int i = 0; i < 1000; ++i) jg.A_Line(0, i, 1, i);
  EXPECT_EQ(jg.EntLine.size(), 1000u);
  jg.A_Line(0, 0, 2, 0);
  EXPECT_EQ(jg.EntLine.size(), 2000u);
  EXPECT_EQ(jg.EntNo.size(), 2000u);
  EXPECT_EQ(jg.EntNo[1000].no, 1000);
}

TEST(AppendGrowth, ArgumentsTakenFromTheGrowingArrayStayIntact) {
  // Copying an existing entity's text or attribute record is natural; the append that grows
  // the array must not read them after they moved.
  TJGdata jg;
  // The length matters: a short string may be held inside the string object itself, while this one
  // has a heap buffer that would be moved or freed together with the old array.
  jg.A_Text(0, 0, 0, 1, 0, u"first text, long enough to live on the heap");
  // Starts at 1 because one text is already there, and so ends with exactly 1000. With a free
  // place left, the next append would not grow the array and the test would prove nothing.
  for (int i = 1; i < 1000; ++i) jg.A_Text(0, 0, i, 1, 0, u"x");
  // A colour this object was not otherwise given, so finding it in the copy shows that the record
  // passed in was really read.
  jg.EntText[0].att.Col = 77;
  // Both the record and the text are references into EntText, which this very call enlarges from
  // 1000 to 2000 elements. The operation has to take its copies before the old storage goes;
  // reading the arguments afterwards would use memory that is no longer there.
  jg.A_Text(jg.EntText[0].att, 0, 0, 0, 1, 0, jg.EntText[0].st);
  ASSERT_EQ(jg.EntTextN, 1001);
  // Index 1000 is the first place in the new part of the array, so these checks look at the copy
  // and not at the original in place 0.
  EXPECT_EQ(jg.EntText[1000].st, u"first text, long enough to live on the heap");
  EXPECT_EQ(jg.EntText[1000].att.Col, 77);
}

}  // namespace
