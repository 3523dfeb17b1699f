// SaveTempFile on a long command queue: the whole file is assembled in memory, encoded (UTF-8
// with a byte-order mark, or CP932) and written in one piece to a temporary file, flushed to the
// disk and renamed over the target. Wall-clock time, since the flush waits for the disk.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "exchange_file_gen.h"
#include "jwwgaibu/jwwgaibu.h"

namespace {

using benchgen::Encoding;

// About `lines` command lines as re-emitting a drawing queues them: mostly straight lines with
// long coordinates, every tenth a text with Japanese, with the attribute lines they need.
void FillQueue(TJGdata& jg, Integer lines) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> coord(-400.0, 400.0);
  const auto& words = benchgen::Words();
  for (Integer i = 0; jg.t_MemN < lines; ++i) {
    if (i % 10 == 9) {
      jg.S_Text(0, coord(rng), coord(rng), 12.5, 0,
                words[static_cast<std::size_t>(i / 10) % words.size()]);
    } else {
      jg.S_Line(coord(rng), coord(rng), coord(rng), coord(rng));
    }
  }
}

template <Encoding kEnc>
void BM_SaveTempFile(benchmark::State& state) {
  benchgen::ScratchDir dir;
  const std::u16string target = dir.File("JWC_TEMP.TXT");
  TJGdata jg;
  jg.S_Init();
  jg.MojiCode = kEnc == Encoding::Utf8;  // the encoding the file was read in
  FillQueue(jg, static_cast<Integer>(state.range(0)));
  for (auto _ : state) {
    if (!jg.SaveTempFile(target)) state.SkipWithError("the save failed");
  }
  const auto bytes = std::filesystem::file_size(dir.path() / "JWC_TEMP.TXT");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  state.counters["lines"] = jg.t_MemN;
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(10000)->Arg(100000)->Arg(1000000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SaveTempFile<Encoding::Cp932>)->Name("SaveTempFile/cp932")->Apply(Sizes);
BENCHMARK(BM_SaveTempFile<Encoding::Utf8>)->Name("SaveTempFile/utf8")->Apply(Sizes);

}  // namespace
