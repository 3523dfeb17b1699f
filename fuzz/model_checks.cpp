/*
 * Tests a TJGdata's counts against its own arrays, and its sequence against those counts, so no
 * reference object is needed. CheckLoadedSequence reads EntNo up to EntN, so
 * CheckCountsWithinArrays has to run first, as the fuzz targets do.
 */
#include "model_checks.h"

#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "jwwgaibu/entity_kinds.h"
#include "support/json_check.h"

namespace fuzz {

// A kind that matches no visited array yields {0, 0}, which passes the bounds check.
KindArray ArrayOfKind(const TJGdata& jg, Integer kind) {
  KindArray found{0, 0};
  jwwgaibu::ForEachEntityKind(jg, [&](const auto& k, Integer count, const auto& array) {
    if (k.code == kind) found = {count, array.size()};
  });
  return found;
}

namespace {

bool Within(Integer count, std::size_t size) {
  // A count equal to the size is a full array, not an overrun.
  return count >= 0 && static_cast<std::size_t>(count) <= size;
}

}  // namespace

void CheckCountsWithinArrays(const TJGdata& jg) {
  for (Integer kind = kKindLine; kind <= kKindSolidG; ++kind) {
    const KindArray a = ArrayOfKind(jg, kind);
    FUZZ_CHECK(Within(a.count, a.size), "an entity count beyond its array");
  }
  FUZZ_CHECK(Within(jg.EntN, jg.EntNo.size()), "EntN beyond the sequence array");
  FUZZ_CHECK(Within(jg.t_MemN, jg.t_Mem.size()), "t_MemN beyond the queue");
  FUZZ_CHECK(Within(jg.t_PLineN, jg.t_PLine.size()), "t_PLineN beyond the polyline buffer");
  FUZZ_CHECK(jg.LGrpStat.size() == 16 && jg.LGrpName.size() == 16, "layer group tables resized");
  FUZZ_CHECK(jg.LayStat.size() == 256 && jg.LayName.size() == 256, "layer tables resized");
  FUZZ_CHECK(jg.IPoints.size() == 100, "indicated points resized");
}

void CheckLoadedSequence(const TJGdata& jg) {
  std::array<Integer, 16> next{};  // per kind: the index its next entry must name
  for (Integer i = 0; i < jg.EntN; ++i) {
    const TJwwEntNo& e = jg.EntNo[static_cast<std::size_t>(i)];
    // Has to come first, because yn indexes next below.
    FUZZ_CHECK(e.yn >= kKindLine && e.yn <= kKindSolidG, "a loaded entry of no kind");
    // After 0 and 1 a kind must name 2; a repeated 1 or a skip to 3 fails.
    FUZZ_CHECK(e.no == next[static_cast<std::size_t>(e.yn)], "entries of a kind out of order");
    ++next[static_cast<std::size_t>(e.yn)];
  }
  // Order alone would miss a sequence that ends early: three lines with only 0 and 1 named leave
  // next at 2.
  for (Integer kind = kKindLine; kind <= kKindSolidG; ++kind)
    FUZZ_CHECK(next[static_cast<std::size_t>(kind)] == ArrayOfKind(jg, kind).count,
               "an entity without its sequence entry");
}

void CheckJsonDocument(std::string_view json) {
  FUZZ_CHECK(testsupport::IsJsonDocument(json), "the dump is not one well-formed JSON document");
}

}  // namespace fuzz
