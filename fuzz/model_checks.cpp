#include "model_checks.h"

#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "support/json_check.h"

namespace fuzz {

KindArray ArrayOfKind(const TJGdata& jg, Integer kind) {
  switch (kind) {
    case kKindLine:
      return {jg.EntLineN, jg.EntLine.size()};
    case kKindCircle:
      return {jg.EntCircN, jg.EntCirc.size()};
    case kKindArc:
      return {jg.EntArcN, jg.EntArc.size()};
    case kKindText:
      return {jg.EntTextN, jg.EntText.size()};
    case kKindPoint:
      return {jg.EntPntN, jg.EntPnt.size()};
    case kKindMark:
      return {jg.EntMarkN, jg.EntMark.size()};
    case kKindDim:
      return {jg.EntDimN, jg.EntDim.size()};
    case kKindBlock:
      return {jg.EntBlkN, jg.EntBlk.size()};
    case kKindSolid2:
      return {jg.EntSld2N, jg.EntSld2.size()};
    case kKindSolid3:
      return {jg.EntSld3N, jg.EntSld3.size()};
    case kKindSolid4:
      return {jg.EntSld4N, jg.EntSld4.size()};
    case kKindSolidC:
      return {jg.EntSldCN, jg.EntSldC.size()};
    case kKindSolidE:
      return {jg.EntSldEN, jg.EntSldE.size()};
    case kKindSolidO:
      return {jg.EntSldON, jg.EntSldO.size()};
    case kKindSolidG:
      return {jg.EntSldGN, jg.EntSldG.size()};
  }
  return {0, 0};
}

namespace {

bool Within(Integer count, std::size_t size) {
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
    FUZZ_CHECK(e.yn >= kKindLine && e.yn <= kKindSolidG, "a loaded entry of no kind");
    FUZZ_CHECK(e.no == next[static_cast<std::size_t>(e.yn)], "entries of a kind out of order");
    ++next[static_cast<std::size_t>(e.yn)];
  }
  for (Integer kind = kKindLine; kind <= kKindSolidG; ++kind)
    FUZZ_CHECK(next[static_cast<std::size_t>(kind)] == ArrayOfKind(jg, kind).count,
               "an entity without its sequence entry");
}

void CheckJsonDocument(std::string_view json) {
  FUZZ_CHECK(testsupport::IsJsonDocument(json), "the dump is not one well-formed JSON document");
}

}  // namespace fuzz
