// Re-emitting many polyline groups: S_EntAllp writes one "pl" ... "#" block per group after a
// first pass, S_EntAll the same lines singly in one pass. With the lines indexed by group, both
// grow linearly with the model.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "jwwgaibu/jwwgaibu.h"

namespace {

// `groups` polyline groups of one segment each, as a loaded file of "pl", line, "#" gives.
void BuildOneSegmentGroups(TJGdata& jg, Integer groups) {
  for (Integer g = 1; g <= groups; ++g) {
    jg.A_Line(0, g, 10, g);
    jg.EntLine[static_cast<std::size_t>(jg.EntLineN) - 1].CrvNo = g;
  }
  jg.S_Init();
}

template <bool kPolylines>
void BM_Reemit(benchmark::State& state) {
  TJGdata jg;
  BuildOneSegmentGroups(jg, static_cast<Integer>(state.range(0)));
  for (auto _ : state) {
    if (kPolylines)
      jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    else
      jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    benchmark::DoNotOptimize(jg.t_MemN);
    state.PauseTiming();
    jg.StopJwwGaibu();
    jg.S_Init();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Reemit<true>)
    ->Name("S_EntAllp/one_segment_groups")
    ->Arg(1500)
    ->Arg(15000)
    ->Arg(150000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reemit<false>)
    ->Name("S_EntAll/same_lines")
    ->Arg(1500)
    ->Arg(15000)
    ->Arg(150000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
