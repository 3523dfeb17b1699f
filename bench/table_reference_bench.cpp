// The table export (recognition and clipboard text) on tables as the host writes them, next to
// the plain-scan reference the tests compare it with (every line against every kept coordinate,
// selection sorts, every cell scanning every text). Before anything is timed both must give
// the same counters, status texts and clipboard text; a difference aborts the run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <span>
#include <utility>

#include "app/export/table_export.h"
#include "exchange_file_gen.h"
#include "jwwgaibu/jwwgaibu.h"
#include "support/table_export_reference.h"

namespace {

// The quote option as the tool starts with it.
constexpr bool kQuote = false;

// A table loaded the way the tool loads it, and checked once against the reference.
struct LoadedTable {
  std::unique_ptr<TJGdata> jg = std::make_unique<TJGdata>();
  std::span<const TJwwEntLine> lines() const {
    return {jg->EntLine.data(), static_cast<std::size_t>(jg->EntLineN)};
  }
  std::span<const TJwwEntText> texts() const {
    return {jg->EntText.data(), static_cast<std::size_t>(jg->EntTextN)};
  }
};

const LoadedTable& TableFor(int rows, int columns) {
  static benchgen::ScratchDir dir;
  static std::map<std::pair<int, int>, LoadedTable> tables;
  auto found = tables.find({rows, columns});
  if (found != tables.end()) return found->second;

  const std::string name = "table-" + std::to_string(rows) + "x" + std::to_string(columns);
  benchgen::WriteBytes(dir.path() / name, benchgen::Encode(benchgen::TableSelection(rows, columns),
                                                           benchgen::Encoding::Cp932));
  LoadedTable& t = tables[{rows, columns}];
  if (!t.jg->OpenTempFile(dir.File(name)) || t.jg->EntTextN != rows * columns + 1) {
    std::fprintf(stderr, "table %s did not load as generated\n", name.c_str());
    std::abort();
  }
  const app::TableExport fast = app::ExportTable(t.lines(), t.texts(), kQuote);
  const app::TableExport plain = reference::ExportTablePlain(t.lines(), t.texts(), kQuote);
  if (fast.counts != plain.counts || fast.clipboard != plain.clipboard || !fast.clipboard) {
    std::fprintf(stderr, "table %s: the export differs from the plain-scan reference\n",
                 name.c_str());
    std::abort();
  }
  return t;
}

template <bool kPlain>
void BM_Export(benchmark::State& state) {
  const LoadedTable& t =
      TableFor(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    app::TableExport out = kPlain ? reference::ExportTablePlain(t.lines(), t.texts(), kQuote)
                                  : app::ExportTable(t.lines(), t.texts(), kQuote);
    benchmark::DoNotOptimize(out.clipboard);
  }
  state.counters["texts"] = static_cast<double>(t.texts().size());
}

void Tables(benchmark::internal::Benchmark* b) {
  b->ArgNames({"rows", "cols"})
      ->Args({100, 10})
      ->Args({500, 20})
      ->Args({1000, 40})
      ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Export<false>)->Name("ExportTable")->Apply(Tables);
BENCHMARK(BM_Export<true>)->Name("ExportTablePlain")->Apply(Tables);

}  // namespace
