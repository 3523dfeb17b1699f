// The table export on square grids with texts scattered over the cells and around the grid. The
// plain scans cost texts × cells; the export grows with (lines + texts) log(lines + texts) plus
// the size of the clipboard text.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "app/export/table_export.h"

namespace {

struct Drawing {
  std::vector<TJwwEntLine> lines;
  std::vector<TJwwEntText> texts;
};

// `n` horizontal and `n` vertical lines 10 apart (each drawn twice, the second a little off, as
// hand drawings have them) and 4·n texts, a quarter of them outside the grid.
Drawing Build(int n) {
  Drawing d;
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> pos(-25.0, 10.0 * n + 25.0);
  const double end = 10.0 * (n - 1);
  for (int i = 0; i < n; ++i) {
    for (double off : {0.0, 0.05}) {
      d.lines.push_back({{}, 0, 0, 10.0 * i + off, end, 10.0 * i + off});
      d.lines.push_back({{}, 0, 10.0 * i + off, 0, 10.0 * i + off, end});
    }
  }
  for (int i = 0; i < 4 * n; ++i) {
    TJwwEntText t;
    t.x1 = pos(rng);
    t.y1 = pos(rng);
    t.st = u"テキスト";
    d.texts.push_back(t);
  }
  return d;
}

void BM_ExportTable(benchmark::State& state) {
  const Drawing d = Build(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    app::TableExport out = app::ExportTable(d.lines, d.texts, true);
    benchmark::DoNotOptimize(out.clipboard);
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(d.lines.size() + d.texts.size()));
}

BENCHMARK(BM_ExportTable)->Name("ExportTable/square_grid")->RangeMultiplier(4)->Range(16, 1024);

}  // namespace
