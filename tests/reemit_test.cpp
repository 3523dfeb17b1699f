// Re-emitting the model: the Escape poll schedule and the abort, the indexed polyline pass
// against the plain scan, entries that name nothing, and a load -> re-emit -> load round trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"
#include "support/fake_platform.h"
#include "support/reemit_reference.h"

namespace {

using Lines = std::vector<std::u16string>;

Lines Queue(const TJGdata& jg) { return Lines(jg.t_Mem.begin(), jg.t_Mem.begin() + jg.t_MemN); }

// Everything the attribute commands remember between calls.
auto WriterState(const TJGdata& j) {
  return std::make_tuple(j.w_FlgLGrp, j.w_FlgLay, j.w_FlgCol, j.w_FlgLtp, j.w_FlgWid, j.w_FlgMjs,
                         j.w_FlgMbs, j.w_FlgFont, j.w_FlgPCol, j.w_FlgSCol, j.w_LGrp, j.w_Lay,
                         j.w_Col, j.w_Ltp, j.w_Wid, j.w_Mjs, j.w_MjsW, j.w_MjsH, j.w_MjsD, j.w_MjsC,
                         j.w_Mbs, j.w_Font, j.w_PtCol, j.w_SlCol);
}

void AddBlock(TJGdata& jg) {
  jg.SetEntNo(kKindBlock, jg.EntBlkN);
  ++jg.EntBlkN;
  jwwgaibu::GrowByRule(jg.EntBlk, jg.EntBlkN);
}

// Appends a line of polyline group `group` (0 = none) with colour `col`.
void AddLine(TJGdata& jg, Integer group, Integer col, double y) {
  jg.A_Col(col, 0);
  jg.A_Line(0, y, 10, y);
  jg.EntLine[static_cast<std::size_t>(jg.EntLineN) - 1].CrvNo = group;
}

const Integer kKeep = -1;  // the override value that keeps each entity's own attribute

// --- Escape poll schedule and abort ------------------------------------------------------------

struct AbortCase {
  const char* name;
  bool polyline_form;           // S_EntAllp instead of S_EntAll
  Integer entities;             // single lines, colour 1 + position / 100
  std::vector<Integer> groups;  // then one line per listed group number, colour 20 + group
  std::set<int> held;           // polls at which Escape reads as held
  int want_polls;
  bool want_abort;
  Integer want_col;        // remembered colour afterwards: the last entity written before any abort
  Lines after_abort = {};  // what the final layer commands queue after an abort
};
// Failure messages name the case instead of dumping its bytes.
void PrintTo(const AbortCase& c, std::ostream* os) { *os << c.name; }

class ReemitAbort : public ::testing::TestWithParam<AbortCase> {};

TEST_P(ReemitAbort, PollsOnScheduleAndDiscardsTheQueueOnAbort) {
  const AbortCase& c = GetParam();
  TJGdata jg;
  jg.Zusun = true;
  for (Integer i = 0; i < c.entities; ++i) AddLine(jg, 0, 1 + i / 100, i);
  for (Integer g : c.groups) AddLine(jg, g, 20 + g, g);
  jg.S_Init();
  jg.CurLGrp = 0;
  jg.SendMem(u"h#queued before");

  platform::FakePlatform fake;
  fake.escape_polls = c.held;
  {
    platform::ScopedPlatform use(fake);
    if (c.polyline_form)
      jg.S_EntAllp(kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0);
    else
      jg.S_EntAll(kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0);
  }

  EXPECT_EQ(fake.polls, c.want_polls);
  const Lines q = Queue(jg);
  if (c.want_abort) {
    // Everything queued before, "bz" included, is gone; only the final layer commands can
    // follow, and they are suppressed unless nothing was written since S_Init.
    EXPECT_EQ(q, c.after_abort);
  } else {
    ASSERT_FALSE(q.empty());
    EXPECT_EQ(q.front(), u"h#queued before");
    EXPECT_EQ(q[1], u"bz");
  }
  EXPECT_EQ(jg.w_Col, c.want_col);
}

// Every entity is on layer group 0, layer 0, as CurLGrp and CurLay.
INSTANTIATE_TEST_SUITE_P(
    Schedule, ReemitAbort,
    ::testing::Values(
        AbortCase{"empty_sequence_no_poll", false, 0, {}, {0}, 0, false, 1},
        AbortCase{"one_poll_per_hundred", false, 250, {}, {}, 3, false, 3},
        AbortCase{"abort_at_position_0", false, 250, {}, {0}, 1, true, 1, {u"lg0", u"ly0"}},
        AbortCase{"abort_at_position_100", false, 250, {}, {1}, 2, true, 1},
        AbortCase{"abort_at_position_200", false, 250, {}, {2}, 3, true, 2},
        AbortCase{"exactly_100_entities_one_poll", false, 100, {}, {}, 1, false, 1},
        AbortCase{"pass1_abort_at_position_100", true, 150, {}, {1}, 2, true, 1},
        AbortCase{"pass1_abort_at_position_0", true, 150, {}, {0}, 1, true, 1, {u"lg0", u"ly0"}},
        // 150 singles and 3 group lines: positions 0..152 (2 polls), then groups 1..4 (4 polls,
        // number 2 carried by no line).
        AbortCase{"pass2_polls_every_group_number", true, 150, {1, 3, 4}, {}, 6, false, 24},
        AbortCase{"pass2_abort_at_absent_group", true, 150, {1, 3, 4}, {3}, 4, true, 21},
        AbortCase{"pass2_abort_at_first_group", true, 150, {1, 3, 4}, {2}, 3, true, 2},
        AbortCase{"empty_sequence_polyline_form", true, 0, {}, {0}, 0, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReemitAbort, KeepsTheRememberedStateOfDiscardedCommands) {
  // The abort empties the queue but not the writer's memory: a final layer command equal to
  // the last entity's layer is suppressed, so the file ends up empty ("hq").
  TJGdata jg;
  jg.A_LGrp(3);
  for (Integer i = 0; i < 150; ++i) jg.A_Line(0, i, 1, i);
  jg.S_Init();
  jg.CurLGrp = 3;
  platform::FakePlatform fake;
  fake.escape_polls = {1};
  platform::ScopedPlatform use(fake);
  jg.S_EntAll(kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0);
  EXPECT_EQ(jg.t_MemN, 0);
  EXPECT_EQ(jg.w_LGrp, 3);
  EXPECT_FALSE(jg.w_FlgLGrp);
}

// --- the indexed polyline pass against the plain scan --------------------------------------------

struct RandomModel {
  Integer max_group;
  Integer entities;
};

void BuildRandom(TJGdata& jg, unsigned seed, const RandomModel& m) {
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  jg.WidF = pick(0, 1) == 1;
  jg.Zusun = pick(0, 3) == 0;
  jg.CurLGrp = pick(0, 2);
  jg.CurLay = pick(0, 2);
  for (Integer i = 0; i < m.entities; ++i) {
    // Few distinct attribute values, so suppression across entities happens often.
    jg.A_LGrp(pick(0, 2));
    jg.A_Lay(pick(0, 1));
    jg.A_Col(pick(1, 3), 0);
    jg.A_Wid(pick(0, 1));
    jg.A_Attr(pick(0, 3) == 0 ? pick(0, 31) : 0);
    jg.A_Mjs(pick(0, 2), 2.5, 2.5, 0, pick(1, 2), 0);
    switch (pick(0, 9)) {
      case 0:
        jg.A_Circle(i, 0, 1 + pick(0, 2));
        break;
      case 1:
        jg.A_Text(pick(0, 9), i, 0, 1, 0, u"t");
        break;
      case 2:
        AddBlock(jg);
        break;
      case 3:
        jg.A_SCol(pick(0, 2));
        jg.A_Solid2(i, 0, i + 1, 1);
        break;
      case 4:
        // The same line listed twice in the sequence.
        if (jg.EntLineN > 0) {
          jg.SetEntNo(kKindLine, pick(0, jg.EntLineN - 1));
          break;
        }
        [[fallthrough]];
      default: {
        const int r = pick(0, 9);
        const Integer group = r < 2 ? r - 1 : pick(1, m.max_group);
        jg.A_Line(i, pick(0, 3), i + 1, pick(0, 3));
        jg.EntLine[static_cast<std::size_t>(jg.EntLineN) - 1].CrvNo = group;
        break;
      }
    }
  }
  jg.S_Init();
}

struct RunResult {
  Lines queue;
  int polls;
  decltype(WriterState(std::declval<TJGdata>())) state;
};

RunResult RunOne(bool reference, unsigned seed, const RandomModel& m,
                 const std::vector<Integer>& ov, std::set<int> held) {
  TJGdata jg;
  BuildRandom(jg, seed, m);
  jg.SendMem(u"h#before");
  platform::FakePlatform fake;
  fake.escape_polls = std::move(held);
  platform::ScopedPlatform use(fake);
  if (reference)
    ReferenceEntAllp(jg, ov[0], ov[1], ov[2], ov[3], ov[4], ov[5], ov[6], ov[7]);
  else
    jg.S_EntAllp(ov[0], ov[1], ov[2], ov[3], ov[4], ov[5], ov[6], ov[7]);
  return RunResult{Queue(jg), fake.polls, WriterState(jg)};
}

TEST(ReemitPolylines, IndexedPassEqualsThePlainScan) {
  // Dense group numbers (the counting index), sparse ones (the sorted index), and sizes around
  // the poll step.
  const RandomModel models[] = {{1, 12}, {6, 40}, {30, 140}, {5, 320}, {3000, 60}};
  const std::vector<std::vector<Integer>> overrides = {
      {-1, -1, -1, -1, -1, -1, -1, 0}, {0, 16, 10, -1, 3, 5, 2, 255}, {2, 1, 4, 2, -1, -1, 7, 0}};
  int runs = 0;
  for (const RandomModel& m : models) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
      const auto& ov = overrides[seed % overrides.size()];
      const RunResult free_run = RunOne(false, seed, m, ov, {});
      const RunResult ref_free = RunOne(true, seed, m, ov, {});
      ASSERT_EQ(free_run.queue, ref_free.queue) << "model " << m.max_group << " seed " << seed;
      ASSERT_EQ(free_run.polls, ref_free.polls) << "seed " << seed;
      ASSERT_EQ(free_run.state, ref_free.state) << "seed " << seed;
      // Then the same run with Escape held at one of the polls it makes, or just after them.
      const int held = static_cast<int>(seed * 7919u % static_cast<unsigned>(free_run.polls + 1));
      const RunResult aborted = RunOne(false, seed, m, ov, {held});
      const RunResult ref_aborted = RunOne(true, seed, m, ov, {held});
      ASSERT_EQ(aborted.queue, ref_aborted.queue) << "seed " << seed << " held " << held;
      ASSERT_EQ(aborted.polls, ref_aborted.polls) << "seed " << seed << " held " << held;
      ASSERT_EQ(aborted.state, ref_aborted.state) << "seed " << seed << " held " << held;
      ++runs;
    }
  }
  EXPECT_EQ(runs, 200);
}

// --- sequence entries that name no entity ------------------------------------------------------

// The same model twice: once with entries that name nothing interleaved (unknown kind codes,
// indices outside the kind's elements), once without. Both walks must skip them quietly.
void BuildWithStrayEntries(TJGdata& jg, bool strays) {
  auto stray = [&](Integer yn, Integer no) {
    if (strays) jg.SetEntNo(yn, no);
  };
  jg.WidF = true;
  stray(0, 0);
  AddLine(jg, 1, 2, 0);
  stray(kKindLine, 5);  // between two lines of group 1: the block must stay open
  AddLine(jg, 1, 2, 1);
  stray(16, 0);
  stray(-1, 0);
  jg.A_Circle(0, 0, 1);
  stray(kKindLine, -1);
  stray(kKindText, 1000000);
  stray(kKindDim, INT_MAX);
  stray(kKindSolidG, 0);
  AddLine(jg, 0, 3, 2);
  stray(kKindLine, INT_MIN);
  jg.S_Init();
}

TEST(ReemitStrayEntries, AreSkippedByBothWalks) {
  for (bool polyline_form : {false, true}) {
    Lines out[2];
    for (bool strays : {false, true}) {
      TJGdata jg;
      BuildWithStrayEntries(jg, strays);
      if (polyline_form)
        jg.S_EntAllp(kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0);
      else
        jg.S_EntAll(kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0);
      out[strays] = Queue(jg);
    }
    EXPECT_EQ(out[0], out[1]) << (polyline_form ? "S_EntAllp" : "S_EntAll");
    EXPECT_FALSE(out[0].empty());
  }
}

}  // namespace
