// Load -> S_EntAllp -> save -> load, from arbitrary bytes. Whatever the first load held, the
// second load must accept what the writer wrote:
//  - every entity command in the saved queue comes back as one entity of its kind ("sl" solids
//    by their total: the reader may reduce a solid whose corners coincide after 15 digits), no
//    block comes back (the vocabulary has no block command), and the polyline groups and their
//    lines come back as bracketed;
//  - the writer only drops (degenerate geometry, blank texts) and never invents: no kind grows,
//    and points and marks, which have no drop rule, all survive;
//  - S_EntAll writes the same entity commands as S_EntAllp, only without the brackets.
#include <cstddef>
#include <cstdint>
#include <string>

#include "entity_census.h"
#include "fuzz_check.h"
#include "jwwgaibu/jwwgaibu.h"
#include "memory_file.h"
#include "model_checks.h"

namespace {

void ReemitAll(TJGdata& jg, bool grouped) {
  jg.S_Init();
  if (grouped)
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
  else
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryFiles files;
  files.Put(fuzz::kExchangePath, std::string(reinterpret_cast<const char*>(data), size));

  TJGdata first;
  first.OpenTempFile(fuzz::kExchangePath);
  const fuzz::Census loaded = fuzz::CountModel(first);

  ReemitAll(first, false);
  const fuzz::Census singly = fuzz::CountQueue(first);
  first.StopJwwGaibu();  // empties the queue
  ReemitAll(first, true);
  const fuzz::Census written = fuzz::CountQueue(first);
  FUZZ_CHECK(first.SaveTempFile(fuzz::kSavedPath), "saving into memory failed");

  TJGdata second;
  second.OpenTempFile(fuzz::kSavedPath);
  fuzz::CheckCountsWithinArrays(second);
  fuzz::CheckLoadedSequence(second);
  FUZZ_CHECK(second.MojiCode == first.MojiCode, "the save changed the encoding family");
  const fuzz::Census reloaded = fuzz::CountModel(second);

  for (Integer kind = kKindLine; kind <= kKindSolidG; ++kind) {
    const auto k = static_cast<std::size_t>(kind);
    FUZZ_CHECK(singly.kind[k] == written.kind[k], "S_EntAll and S_EntAllp wrote different sets");
    if (kind == kKindSolid2 || kind == kKindSolid3 || kind == kKindSolid4) continue;
    FUZZ_CHECK(reloaded.kind[k] == written.kind[k], "a written entity did not load back as one");
    FUZZ_CHECK(reloaded.kind[k] <= loaded.kind[k], "the round trip invented entities");
  }
  FUZZ_CHECK(reloaded.PointSolids() == written.PointSolids(), "a written solid did not load back");
  FUZZ_CHECK(reloaded.PointSolids() <= loaded.PointSolids(), "the round trip invented solids");
  FUZZ_CHECK(reloaded.kind[kKindBlock] == 0, "a block came back");
  FUZZ_CHECK(reloaded.kind[kKindPoint] == loaded.kind[kKindPoint], "a point was lost");
  FUZZ_CHECK(reloaded.kind[kKindMark] == loaded.kind[kKindMark], "a mark was lost");
  FUZZ_CHECK(singly.groups == 0 && singly.grouped_lines == 0, "S_EntAll bracketed a group");
  FUZZ_CHECK(reloaded.groups == written.groups, "polyline groups changed in the round trip");
  FUZZ_CHECK(reloaded.grouped_lines == written.grouped_lines,
             "lines moved into or out of polyline groups");
  return 0;
}
