// The library's public operations in odd orders and with odd arguments: out-of-range layer
// state before layer records, sequence entries of no kind or past their arrays, DataFree
// without DataInit, indicated points and layer numbers out of range, extreme colour and type
// numbers. After each case every operation that reads the state runs over it (both re-emitters
// with plain and out-of-range overrides, the polyline buffer, the colour table, `jwc dump`, a
// save and a load of what was saved). Nothing may index outside an array: the sanitizer build
// (the asan preset) turns any such access into a failure, and the checks below hold in any build.
//
// The calls are written as `jwc call` scripts and run in-process by the jwc interpreter.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "jwc.h"
#include "jwwgaibu/jwwgaibu.h"
#include "support/fake_platform.h"
#include "support/json_check.h"

namespace {

const std::u16string kIn = u"/t/in.txt";
const std::u16string kOut = u"/t/out.txt";

struct OddCase {
  const char* name;
  const char* before;             // calls before the load
  void (*between)(TJGdata&);      // an operation no script reaches (DataFree), or nullptr
  const char* file;               // the exchange file then loaded, or nullptr for no load
  const char* after;              // calls after the load
  void (*check)(const TJGdata&);  // what the case must leave, besides the common checks
  bool tables_freed = false;      // DataFree left the fixed tables empty
};

void PrintTo(const OddCase& c, std::ostream* os) { *os << c.name; }

// Everything that walks the object's state, with plain and with out-of-range arguments.
const char kUseEverything[] =
    "S_EntAll -1 -1 -1 -1 -1 -1 -1 -1\n"
    "S_EntAllp -1 -1 -1 -1 -1 -1 -1 -1\n"
    "S_EntAll 99 -7 -2147483648 2147483647 2147483647 12345 -100 -1\n"
    "S_EntAllp 16 16 0 0 -2 0 0 0\n"
    "S_PLine\n"
    "GetColorDisp 2147483647\n"
    "GetColorDisp -2147483648\n"
    "dump\n";

void RunCalls(TJGdata& jg, const char* script) {
  if (script == nullptr) return;
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  const int status = jwc::RunScript(jg, script, out, out);
  std::fclose(out);
  ASSERT_EQ(status, 0) << "the script itself is malformed:\n" << script;
}

Integer CountOf(const TJGdata& jg, Integer kind) {
  const Integer counts[16] = {0,           jg.EntLineN, jg.EntCircN, jg.EntArcN,
                              jg.EntTextN, jg.EntPntN,  jg.EntMarkN, jg.EntDimN,
                              jg.EntBlkN,  jg.EntSld2N, jg.EntSld3N, jg.EntSld4N,
                              jg.EntSldCN, jg.EntSldEN, jg.EntSldON, jg.EntSldGN};
  return counts[kind];
}

std::size_t SizeOf(const TJGdata& jg, Integer kind) {
  const std::size_t sizes[16] = {0,
                                 jg.EntLine.size(),
                                 jg.EntCirc.size(),
                                 jg.EntArc.size(),
                                 jg.EntText.size(),
                                 jg.EntPnt.size(),
                                 jg.EntMark.size(),
                                 jg.EntDim.size(),
                                 jg.EntBlk.size(),
                                 jg.EntSld2.size(),
                                 jg.EntSld3.size(),
                                 jg.EntSld4.size(),
                                 jg.EntSldC.size(),
                                 jg.EntSldE.size(),
                                 jg.EntSldO.size(),
                                 jg.EntSldG.size()};
  return sizes[kind];
}

// No count promises elements its array does not have.
void ExpectCountsWithinArrays(const TJGdata& jg) {
  for (Integer kind = kKindLine; kind <= kKindSolidG; ++kind) {
    EXPECT_GE(CountOf(jg, kind), 0) << "kind " << kind;
    EXPECT_LE(static_cast<std::size_t>(CountOf(jg, kind)), SizeOf(jg, kind)) << "kind " << kind;
  }
  EXPECT_LE(static_cast<std::size_t>(jg.EntN), jg.EntNo.size());
  EXPECT_LE(static_cast<std::size_t>(jg.t_MemN), jg.t_Mem.size());
  EXPECT_LE(static_cast<std::size_t>(jg.t_PLineN), jg.t_PLine.size());
}

void ExpectTablesWhole(const TJGdata& jg) {
  EXPECT_EQ(jg.LGrpStat.size(), 16u);
  EXPECT_EQ(jg.LGrpName.size(), 16u);
  EXPECT_EQ(jg.LayStat.size(), 256u);
  EXPECT_EQ(jg.LayName.size(), 256u);
  EXPECT_EQ(jg.IPoints.size(), 100u);
}

// A loaded object's sequence names each loaded entity once, per kind in array order.
void ExpectSequenceOfALoad(const TJGdata& jg) {
  Integer next[16] = {};
  for (Integer i = 0; i < jg.EntN; ++i) {
    const TJwwEntNo& e = jg.EntNo[static_cast<std::size_t>(i)];
    ASSERT_TRUE(e.yn >= kKindLine && e.yn <= kKindSolidG) << "entry " << i;
    EXPECT_EQ(e.no, next[e.yn]++) << "entry " << i;
  }
  for (Integer kind = kKindLine; kind <= kKindSolidG; ++kind)
    EXPECT_EQ(next[kind], CountOf(jg, kind)) << "kind " << kind;
}

// A case run on a fake file system that holds the folder /t.
template <typename Case>
class OnFakeFiles : public ::testing::TestWithParam<Case> {
 protected:
  OnFakeFiles() { fake.folders.insert(u"/t"); }
  // Loads `file` as the exchange file kIn; nothing for nullptr.
  void Load(TJGdata& jg, const char* file) {
    if (!file) return;
    fake.files[kIn] = file;
    jg.OpenTempFile(kIn);
  }

  platform::FakePlatform fake;
  platform::ScopedPlatform use{fake};
};

class OddCalls : public OnFakeFiles<OddCase> {};

TEST_P(OddCalls, StayInsideEveryArray) {
  const OddCase& c = GetParam();
  TJGdata jg;
  RunCalls(jg, c.before);
  if (c.between) c.between(jg);
  Load(jg, c.file);
  RunCalls(jg, c.after);
  RunCalls(jg, kUseEverything);

  ExpectCountsWithinArrays(jg);
  if (!c.tables_freed) ExpectTablesWhole(jg);
  EXPECT_TRUE(testsupport::IsJsonDocument(jwc::DumpJson(jg)));
  if (c.check) c.check(jg);

  // What was queued is a file the reader takes back whole.
  ASSERT_TRUE(jg.SaveTempFile(kOut));
  TJGdata back;
  back.OpenTempFile(kOut);
  ExpectCountsWithinArrays(back);
  ExpectTablesWhole(back);
  ExpectSequenceOfALoad(back);
}

const char kEveryKind[] =
    "lg1\nly2\nlc3\nlw1\n"
    "0 0 10 0\npl\n0 0 1 0\n1 0 1 1\n#\nci 0 0 5\nci 0 0 5 0 90 1 0\n"
    "ch 0 0 1 0 \"text\npt 1 1\npt 1 1 2 0 3\nmsg\n0 0 10 0\ncs 5 1 1 0 \"10\nBL 0 0 blk\n"
    "sl 0 0 1 0\nsl 0 0 1 0 1 1\nsl 0 0 1 0 1 1 0 1\nsc 0 0 5 1 0 0 180 5\n"
    "se 0 0 5 1 0 0 180 100\nso 0 0 5 1 0 0 360 2\nsg 0 0 5 1 0 0 360 2\n";

const char kAppendEveryKind[] =
    "A_Line 0 0 1 1\nA_Ten 1 1\nA_Mark 1 1 1 0 2\nA_Circle 0 0 1\nA_Arc 0 0 1 0 90 1 0\n"
    "A_Text 0 0 0 1 0 \"t\nA_Dim 0 0 5 0 1 1 1 0 \"\nA_Solid2 0 0 1 1\nA_Solid3 0 0 1 0 1 1\n"
    "A_Solid4 0 0 1 0 1 1 0 1\nA_SolidC 0 0 5 1 0 0 90 0\nA_SolidD 0 0 5 1 0 0 90 0\n"
    "A_SolidO 0 0 5 1 0 0 90 2\nA_SolidG 0 0 5 1 0 0 90 2\n"
    "A_Line@ 99 -1 2147483647 -5 -5 -5 255 2 2 3 3\n";

void NoNameOrStateStored(const TJGdata& jg) {
  for (const auto& n : jg.LGrpName) EXPECT_TRUE(n.empty());
  for (const auto& n : jg.LayName) EXPECT_TRUE(n.empty());
  for (Integer v : jg.LayStat) EXPECT_EQ(v, 0);
}

const OddCase kCases[] = {
    {"AppendedLayerGroup99ThenLayerRecords", "A_LGrp 99\nA_Lay 3\nA_Line 0 0 1 1\n", nullptr,
     "lgnGroup\nlynLayer\nly3 5\n", nullptr, NoNameOrStateStored},
    {"AppendedNegativeLayerGroupThenLayerRecords", "A_LGrp -2147483648\nA_Lay -1\n", nullptr,
     "lgnGroup\nlynLayer\nly3 5\n", kAppendEveryKind, NoNameOrStateStored},
    {"AppendedLayer99ThenLayerName", "A_LGrp 1\nA_Lay 99\n", nullptr, "lynLayer\n", nullptr,
     NoNameOrStateStored},
    {"SequenceEntriesOfNoKind", nullptr, nullptr, kEveryKind,
     "SetEntNo 0 0\nSetEntNo -1 0\nSetEntNo 16 0\nSetEntNo 2147483647 -2147483648\n"
     "SetEntNo -2147483648 2147483647\nSetEntNo 8 0\nSetEntNo 8 7\n",
     [](const TJGdata& jg) {
       Integer loaded = 0;
       for (Integer kind = kKindLine; kind <= kKindSolidG; ++kind) loaded += CountOf(jg, kind);
       EXPECT_EQ(jg.EntN, loaded + 7) << "each entry is kept, none makes an entity";
     }},
    {"SequenceEntriesPastTheirCounts", nullptr, nullptr, kEveryKind,
     // Index 999 is inside the line array's storage but past its count.
     "SetEntNo 1 3\nSetEntNo 1 999\nSetEntNo 1 1000\nSetEntNo 1 -1\nSetEntNo 4 2147483647\n"
     "SetEntNo 7 1\nSetEntNo 15 -2147483648\nSetEntNo 12 1\n",
     nullptr},
    {"SequenceEntriesOnAnEmptyObject", "SetEntNo 1 0\nSetEntNo 2 0\nSetEntNo 7 0\n", nullptr,
     nullptr, nullptr, [](const TJGdata& jg) { EXPECT_EQ(jg.EntLineN, 0); }},
    {"PolylineLinesNamedTwiceAndOutOfOrder", nullptr, nullptr,
     "pl\n0 0 1 0\n1 0 1 1\n#\npl\n5 5 6 6\n#\n",
     "SetEntNo 1 0\nSetEntNo 1 2\nSetEntNo 1 1\nSetEntNo 1 0\nA_Line 9 9 8 8\nSetEntNo 1 1\n",
     nullptr},
    {"DataFreeThenEverythingWithoutDataInit", kAppendEveryKind, [](TJGdata& jg) { jg.DataFree(); },
     "lg1 5\nly2 6\nlgnName\nlynName\nhp3 1 2\nhhp4\n0 0 1 1\n", kAppendEveryKind,
     [](const TJGdata& jg) {
       EXPECT_TRUE(jg.LGrpStat.empty());  // the records that would fill them are dropped
       EXPECT_TRUE(jg.IPoints.empty());
       EXPECT_EQ(jg.IPointN, 0);
       EXPECT_EQ(jg.EntLineN, 3);  // one loaded, two appended after the free
     },
     true},
    {"DataFreeThenDataInitThenReuse", kAppendEveryKind,
     [](TJGdata& jg) {
       jg.DataFree();
       jg.DataInit();
     },
     "lg1 5\nly2 6\nlgnName\nhp3 1 2\n0 0 1 1\n", kAppendEveryKind,
     [](const TJGdata& jg) {
       EXPECT_EQ(jg.LGrpStat[1], 5);
       EXPECT_EQ(jg.LGrpName[1], u"Name");
       EXPECT_TRUE(jg.IPoints[3].flg);
       EXPECT_EQ(jg.EntLineN, 3);
     }},
    {"DataInitBetweenCalls", nullptr, nullptr, kEveryKind,
     "S_EntAllp -1 -1 -1 -1 -1 -1 -1 -1\nDataInit\nA_Line 0 0 1 1\nDataInit\nDataInit\n",
     [](const TJGdata& jg) { EXPECT_EQ(jg.EntN, 0); }},
    {"IndicatedPointNumbersOutOfRange", nullptr, nullptr,
     "hp0 1 2\nhp100 1 2\nhp-1 1 2\nhp4294967297 1 2\nhp2147483647 1 2\nhp99 5 6\nhp1- 7 8\n"
     "hp\nhpln\nhp-ci\nhhp-5\nhhp2147483648\nhhp99999\nhhp\nhhpci\n0 0 1 1\nhhp-2147483648\n"
     "pt 1 1\n",
     nullptr,
     [](const TJGdata& jg) {
       EXPECT_EQ(jg.IPointN, 2);
       EXPECT_TRUE(jg.IPoints[99].flg);
       EXPECT_TRUE(jg.IPoints[1].flg);
       EXPECT_FALSE(jg.IPoints[0].flg);
     }},
    {"LayerNumbersHugeNegativeOrMissing", nullptr, nullptr,
     "lgF 1\nlyF 2\nlg-1 3\nly-1 4\nlgFFFFFFFF 5\nlyZZ 6\nlg 7\nly 8\nlgA 2147483648\n"
     "lyF -2147483648\nlgnX\nlynY\n0 0 1 1\n",
     "A_LGrp 2147483647\nA_Lay -2147483648\nA_Line 0 0 2 2\n", nullptr},
    {"TextKindsAndTypesOutOfRange", nullptr, nullptr, "cn99\ncc9\n",
     "A_Text 99 0 0 1 0 \"a\nA_Text -5 0 0 1 0 \"b\nS_Text 2147483647 0 0 1 0 \"c\n"
     "A_Mjs 11 1 1 1 1 0\nA_Mjs -2147483648 1 1 1 1 1\nA_Text 0 0 0 1 0 \"d\n"
     "A_Mbs 2147483647\nA_Dim 0 0 5 0 1 1 1 0 \"e\n",
     [](const TJGdata& jg) {
       ASSERT_EQ(jg.EntTextN, 3);
       for (Integer k = 0; k < 3; ++k) {
         EXPECT_GE(jg.EntText[k].no, 0);
         EXPECT_LE(jg.EntText[k].no, 9);
       }
     }},
    {"ColourAndLineTypeNumbersAtTheirExtremes", nullptr, nullptr, kEveryKind,
     "A_Col 2147483647 1\nA_Ltp 2147483647 1\nS_Col 2147483647 1\nS_Ltp 2147483647 1\n"
     "A_PCol -2147483648 1\nS_PCol 2147483647 1\nA_SCol -1\nA_SColRGB 999 -1 2147483647\n"
     "S_SColRGB -2147483648 256 255\nA_Attr -1\nS_Attr -1\nS_Wid 2147483647\nA_Wid -2\n"
     "A_Line 0 0 3 3\nA_Solid2 0 0 3 3\n",
     nullptr},
    {"PolylineBufferUsedInAnyOrder", nullptr, nullptr, nullptr,
     "S_PLine\nS_PLineReset\nS_PLine\nS_PLineSet 0 0 1 1\nS_PLineReset\nS_PLineSet 0 0 1 1\n"
     "S_PLineSet 1 1 2 2\nS_PLine\nS_PLineEnd\nS_PLineEnd\nS_PLineStart\nS_PLineReset\n",
     [](const TJGdata& jg) { EXPECT_EQ(jg.t_PLineN, 0); }},
    {"QueueDiscardedRepeatedlyAndReused", nullptr, nullptr, kEveryKind,
     "S_Comment \"a\nStopJwwGaibu\nStopJwwGaibu\nEscAt 0 1 2\nS_EntAllp -1 -1 -1 -1 -1 -1 -1 -1\n"
     "S_EntAll -1 -1 -1 -1 -1 -1 -1 -1\nEscAt\nS_Comment \"b\n",
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, OddCalls, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts set by hand. Every count is public, so a caller may raise it past its array, lower it,
// make it negative or set it to the largest Integer. A write then grows the array far enough for
// the element it adds (or, when the count cannot be raised, adds nothing); a read stops at the
// array's end, and entries never written read as empty. `saved` is the file saved right after
// `after`, before the common walk over the state adds to the queue.
struct CountCase {
  const char* name;
  const char* file;  // loaded before the counts are set, or nullptr
  void (*set_counts)(TJGdata&);
  const char* after;  // calls after the counts were set (and `file_after` loaded)
  void (*check)(const TJGdata&, const std::string& saved);
  const char* file_after = nullptr;  // loaded after the counts were set
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

constexpr Integer kMax = 2147483647;

const char kTenLines[] =
    "0 0 1 0\n0 1 1 1\n0 2 1 2\n0 3 1 3\n0 4 1 4\n0 5 1 5\n0 6 1 6\n0 7 1 7\n0 8 1 8\n0 9 1 9\n";

void SetEveryCount(TJGdata& jg, Integer n) {
  for (Integer* count :
       {&jg.EntN, &jg.EntLineN, &jg.EntCircN, &jg.EntArcN, &jg.EntTextN, &jg.EntPntN, &jg.EntMarkN,
        &jg.EntDimN, &jg.EntBlkN, &jg.EntSld2N, &jg.EntSld3N, &jg.EntSld4N, &jg.EntSldCN,
        &jg.EntSldEN, &jg.EntSldON, &jg.EntSldGN, &jg.t_MemN, &jg.t_PLineN})
    *count = n;
}

// How many times `line` (CR LF ended) stands in the saved file.
int Occurrences(const std::string& saved, const std::string& line) {
  int n = 0;
  for (std::size_t at = saved.find(line); at != std::string::npos; at = saved.find(line, at + 1))
    if (at == 0 || saved[at - 1] == '\n') ++n;
  return n;
}

bool SameEntry(const TJwwEntNo& e, Integer yn, Integer no) { return e.yn == yn && e.no == no; }

class HandSetCounts : public OnFakeFiles<CountCase> {};

TEST_P(HandSetCounts, WritesGrowReadsStopAtTheArray) {
  const CountCase& c = GetParam();
  TJGdata jg;
  Load(jg, c.file);
  c.set_counts(jg);
  Load(jg, c.file_after);
  RunCalls(jg, c.after);
  ASSERT_TRUE(jg.SaveTempFile(kOut));
  c.check(jg, fake.files[kOut]);

  RunCalls(jg, kUseEverything);
  EXPECT_TRUE(testsupport::IsJsonDocument(jwc::DumpJson(jg)));
  ASSERT_TRUE(jg.SaveTempFile(kOut));
  TJGdata back;
  back.OpenTempFile(kOut);
  ExpectCountsWithinArrays(back);
  ExpectSequenceOfALoad(back);
}

const CountCase kCountCases[] = {
    {"SequenceRaisedOnAFreshObject", nullptr, [](TJGdata& jg) { jg.EntN = 5; },
     "A_Line 0 0 1 1\nS_EntAll -1 -1 -1 -1 -1 -1 -1 -1\n",
     [](const TJGdata& jg, const std::string& saved) {
       ASSERT_EQ(jg.EntN, 6);
       ASSERT_EQ(jg.EntNo.size(), 1000u);
       for (std::size_t k = 0; k < 5; ++k) EXPECT_TRUE(SameEntry(jg.EntNo[k], 0, 0)) << k;
       EXPECT_TRUE(SameEntry(jg.EntNo[5], kKindLine, 0));
       EXPECT_EQ(jg.EntLineN, 1);
       EXPECT_EQ(Occurrences(saved, "0 0 1 1\r\n"), 1);  // the empty entries are skipped
     }},
    {"QueueRaisedOnAFreshObject", nullptr, [](TJGdata& jg) { jg.t_MemN = 5; }, "SendMem \"x\n",
     [](const TJGdata& jg, const std::string& saved) {
       EXPECT_EQ(jg.t_MemN, 6);
       EXPECT_EQ(jg.t_Mem.size(), 1000u);
       EXPECT_EQ(saved, "\r\n\r\n\r\n\r\n\r\nx\r\n");
     }},
    {"QueueRaisedPastItsLinesIsSavedUpToTheArray", nullptr,
     [](TJGdata& jg) {
       jg.SendMem(u"a");
       jg.SendMem(u"b");
       jg.t_MemN = 1500;
     },
     nullptr,
     [](const TJGdata& jg, const std::string& saved) {
       EXPECT_EQ(jg.t_Mem.size(), 1000u);
       EXPECT_EQ(saved.substr(0, 8), "a\r\nb\r\n\r\n");
       EXPECT_EQ(saved.size(), 6u + 998u * 2u);  // 1000 lines, the last 998 empty
     }},
    {"QueueRaisedWithoutLinesSavesTheUnprocessedMark", nullptr, [](TJGdata& jg) { jg.t_MemN = 7; },
     nullptr, [](const TJGdata&, const std::string& saved) { EXPECT_EQ(saved, "hq\r\n"); }},
    {"SequenceRaisedPastItsArray", kTenLines, [](TJGdata& jg) { jg.EntN = 1500; },
     "A_Line 5 5 6 6\nS_EntAll -1 -1 -1 -1 -1 -1 -1 -1\n",
     [](const TJGdata& jg, const std::string& saved) {
       ASSERT_EQ(jg.EntN, 1501);
       ASSERT_EQ(jg.EntNo.size(), 2000u);
       EXPECT_TRUE(SameEntry(jg.EntNo[1500], kKindLine, 10));
       EXPECT_TRUE(SameEntry(jg.EntNo[1499], 0, 0));
       EXPECT_EQ(jg.EntLineN, 11);
       EXPECT_EQ(Occurrences(saved, "0 9 1 9\r\n"), 1);
       EXPECT_EQ(Occurrences(saved, "5 5 6 6\r\n"), 1);
     }},
    {"LineCountRaisedPastItsArray", kTenLines, [](TJGdata& jg) { jg.EntLineN = 1500; },
     "A_Line 5 5 6 6\nS_EntAllp -1 -1 -1 -1 -1 -1 -1 -1\n",
     [](const TJGdata& jg, const std::string& saved) {
       ASSERT_EQ(jg.EntLineN, 1501);
       ASSERT_EQ(jg.EntLine.size(), 2000u);
       EXPECT_EQ(jg.EntLine[1500].x1, 5.0);
       ASSERT_EQ(jg.EntN, 11);
       EXPECT_TRUE(SameEntry(jg.EntNo[10], kKindLine, 1500));
       EXPECT_EQ(Occurrences(saved, "5 5 6 6\r\n"), 1);
     }},
    {"ReaderAfterRaisedCounts", nullptr,
     [](TJGdata& jg) {
       jg.EntN = 3;
       jg.EntTextN = 1200;
     },
     "S_EntAll -1 -1 -1 -1 -1 -1 -1 -1\n",
     [](const TJGdata& jg, const std::string& saved) {
       ASSERT_GT(jg.EntN, 3);
       EXPECT_EQ(jg.EntNo.size(), 1000u);
       EXPECT_TRUE(SameEntry(jg.EntNo[2], 0, 0));
       EXPECT_TRUE(SameEntry(jg.EntNo[3], kKindLine, 0));  // the file's first entity
       EXPECT_EQ(jg.EntTextN, 1201);
       EXPECT_EQ(jg.EntText.size(), 2000u);
       EXPECT_EQ(jg.EntText[1200].st, u"text");
       EXPECT_EQ(Occurrences(saved, "ch 0 0 1 0 \"text\r\n"), 1);
     },
     kEveryKind},
    {"CountsNegative", kTenLines,
     [](TJGdata& jg) {
       SetEveryCount(jg, -3);
       jg.EntCircN = -2147483647 - 1;
     },
     "A_Line 7 7 8 8\nA_Circle 0 0 4\nSendMem \"x\nS_PLineSet 0 0 2 2\nS_PLine\n",
     [](const TJGdata& jg, const std::string& saved) {
       EXPECT_EQ(jg.EntN, 2);
       EXPECT_TRUE(SameEntry(jg.EntNo[0], kKindLine, 0));
       EXPECT_TRUE(SameEntry(jg.EntNo[1], kKindCircle, 0));
       EXPECT_EQ(jg.EntLineN, 1);
       EXPECT_EQ(jg.EntLine[0].x1, 7.0);
       EXPECT_EQ(jg.EntCircN, 1);
       EXPECT_EQ(jg.t_PLineN, 1);
       EXPECT_EQ(saved, "x\r\n0 0 2 2\r\n");
     }},
    {"CountsZero", kEveryKind, [](TJGdata& jg) { SetEveryCount(jg, 0); },
     "A_Line 7 7 8 8\nS_EntAll -1 -1 -1 -1 -1 -1 -1 -1\n",
     [](const TJGdata& jg, const std::string& saved) {
       EXPECT_EQ(jg.EntN, 1);
       EXPECT_TRUE(SameEntry(jg.EntNo[0], kKindLine, 0));
       EXPECT_EQ(jg.EntLine[0].x1, 7.0);
       EXPECT_EQ(Occurrences(saved, "7 7 8 8\r\n"), 1);
       EXPECT_EQ(saved.find("ci"), std::string::npos);  // the loaded ones are no longer counted
     }},
    {"CountsAtTheLargestInteger", kEveryKind, [](TJGdata& jg) { SetEveryCount(jg, kMax); },
     "A_Line 7 7 8 8\nA_Text 0 0 0 1 0 \"t\nA_Solid4 0 0 1 0 1 1 0 1\nSetEntNo 1 0\n"
     "SendMem \"x\nS_Comment \"y\nS_PLineSet 0 0 2 2\nS_EntAll -1 -1 -1 -1 -1 -1 -1 -1\n"
     "S_EntAllp -1 -1 -1 -1 -1 -1 -1 -1\nS_PLine\n",
     [](const TJGdata& jg, const std::string& saved) {
       EXPECT_EQ(jg.EntN, kMax);
       EXPECT_EQ(jg.EntLineN, kMax);
       EXPECT_EQ(jg.EntTextN, kMax);
       EXPECT_EQ(jg.t_MemN, kMax);
       EXPECT_EQ(jg.t_PLineN, kMax);
       EXPECT_EQ(jg.EntNo.size(), 1000u);
       EXPECT_EQ(jg.EntLine.size(), 1000u);
       EXPECT_TRUE(jg.t_Mem.empty());
       EXPECT_TRUE(jg.t_PLine.empty());
       EXPECT_EQ(saved, "hq\r\n");  // the queue was full: nothing could be added
     }},
    {"PolylineBufferRaisedThenSet", nullptr, [](TJGdata& jg) { jg.t_PLineN = 3; },
     "S_PLineSet 1 1 2 2\nS_PLine\n",
     [](const TJGdata& jg, const std::string& saved) {
       EXPECT_EQ(jg.t_PLineN, 4);
       ASSERT_EQ(jg.t_PLine.size(), 4u);
       EXPECT_EQ(jg.t_PLine[3].x2, 2.0);
       // The three segments never set are points and are dropped like any degenerate line.
       EXPECT_EQ(saved, "pl\r\n1 1 2 2\r\n#\r\n");
     }},
    {"PolylineBufferRaisedOnly", nullptr, [](TJGdata& jg) { jg.t_PLineN = 1000000; }, "S_PLine\n",
     [](const TJGdata&, const std::string& saved) { EXPECT_EQ(saved, "hq\r\n"); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, HandSetCounts, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
