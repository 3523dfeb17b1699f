// Re-emitting loaded selections: S_EntAll and S_EntAllp on files as the host writes them (every
// kind, attribute changes, a polyline group now and then) and on files made of polyline groups
// of 1 to 5 segments. The one-segment case built in memory is in reemit_bench.cpp.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "exchange_file_gen.h"
#include "jwwgaibu/jwwgaibu.h"

namespace {

enum class Selection { Mixed, Polylines };

// One loaded object per selection, shared by the benchmarks; each leaves its queue empty.
TJGdata& Loaded(Selection sel, int size) {
  static benchgen::ScratchDir dir;
  static std::map<std::pair<Selection, int>, std::unique_ptr<TJGdata>> loaded;
  std::unique_ptr<TJGdata>& jg = loaded[{sel, size}];
  if (jg) return *jg;
  const std::string name =
      (sel == Selection::Mixed ? "mixed-" : "polylines-") + std::to_string(size);
  benchgen::WriteBytes(
      dir.path() / name,
      benchgen::Encode(sel == Selection::Mixed ? benchgen::MixedSelection(size)
                                               : benchgen::PolylineSelection(size, 5),
                       benchgen::Encoding::Cp932));
  jg = std::make_unique<TJGdata>();
  if (!jg->OpenTempFile(dir.File(name))) {
    std::fprintf(stderr, "%s did not load\n", name.c_str());
    std::abort();
  }
  jg->S_Init();
  return *jg;
}

template <Selection kSel, bool kPolylines>
void BM_Reemit(benchmark::State& state) {
  TJGdata& jg = Loaded(kSel, static_cast<int>(state.range(0)));
  Integer queued = 0;
  for (auto _ : state) {
    if (kPolylines)
      jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    else
      jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    queued = jg.t_MemN;
    state.PauseTiming();
    jg.StopJwwGaibu();
    jg.S_Init();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * jg.EntN);
  state.counters["entities"] = jg.EntN;
  state.counters["lines_queued"] = queued;
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Reemit<Selection::Mixed, false>)->Name("S_EntAll/mixed")->Apply(Sizes);
BENCHMARK(BM_Reemit<Selection::Mixed, true>)->Name("S_EntAllp/mixed")->Apply(Sizes);
// The argument is the number of groups (about three segments each).
BENCHMARK(BM_Reemit<Selection::Polylines, false>)->Name("S_EntAll/polyline_groups")->Apply(Sizes);
BENCHMARK(BM_Reemit<Selection::Polylines, true>)->Name("S_EntAllp/polyline_groups")->Apply(Sizes);

}  // namespace
