// The table-shape analysis behind the HTML clipboard format next to the text export, on the same
// large table: 1000 rows x 40 columns, every line drawn twice (the second a little off, as hand
// drawings have them), one text in every cell, and a title spilled over three cells every 25
// rows with the two column lines it crosses left open there.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "app/export/table_export.h"
#include "app/export/table_shape.h"

namespace {

constexpr int kRows = 1000;
constexpr int kColumns = 40;
constexpr double kWidth = 30, kHeight = 8;

struct Drawing {
  std::vector<TJwwEntLine> lines;
  std::vector<TJwwEntText> texts;
  std::array<double, 16> scales{};
};

void Twice(std::vector<TJwwEntLine>& lines, double x1, double y1, double x2, double y2) {
  for (double off : {0.0, 0.05}) {
    const bool horizontal = y1 == y2;
    lines.push_back({{},
                     0,
                     x1 + (horizontal ? 0 : off),
                     y1 + (horizontal ? off : 0),
                     x2 + (horizontal ? 0 : off),
                     y2 + (horizontal ? off : 0)});
  }
}

bool Spilled(int row) { return row % 25 == 0; }

Drawing Build() {
  Drawing d;
  d.scales.fill(1.0);
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double right = kWidth * kColumns, bottom = -kHeight * kRows;
  for (int r = 0; r <= kRows; ++r) Twice(d.lines, 0, -kHeight * r, right, -kHeight * r);
  for (int c = 0; c <= kColumns; ++c) {
    const double x = kWidth * c;
    if (c != 1 && c != 2) {
      Twice(d.lines, x, bottom, x, 0);
      continue;
    }
    // Pieces between the spilled rows, drawn top down.
    double top = 0;
    for (int r = 0; r < kRows; ++r) {
      if (!Spilled(r)) continue;
      if (top > -kHeight * r) Twice(d.lines, x, -kHeight * r, x, top);
      top = -kHeight * (r + 1);
    }
    Twice(d.lines, x, bottom, x, top);
  }
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      if (Spilled(r) && (c == 1 || c == 2)) continue;
      TJwwEntText t;
      t.x1 = kWidth * c + 1 + 3 * unit(rng);
      t.y1 = -kHeight * (r + 1) + 1 + 2 * unit(rng);
      t.x2 = (Spilled(r) && c == 0) ? 80 : 10 + 15 * unit(rng);
      t.mh = 3;
      t.fo = u"<ＭＳ ゴシック>";
      t.st = u"テキスト";
      d.texts.push_back(t);
    }
  }
  return d;
}

const Drawing& Table() {
  static const Drawing d = Build();
  return d;
}

void BM_ExportTable(benchmark::State& state) {
  const Drawing& d = Table();
  for (auto _ : state) {
    app::TableExport out = app::ExportTable(d.lines, d.texts, true);
    benchmark::DoNotOptimize(out.clipboard);
  }
  state.counters["lines"] = static_cast<double>(d.lines.size());
  state.counters["texts"] = static_cast<double>(d.texts.size());
}

void BM_AnalyseTableShape(benchmark::State& state) {
  const Drawing& d = Table();
  for (auto _ : state) {
    app::TableModel model = app::AnalyseTableShape(d.lines, d.texts, d.scales);
    benchmark::DoNotOptimize(model.cells.data());
  }
  state.counters["lines"] = static_cast<double>(d.lines.size());
  state.counters["texts"] = static_cast<double>(d.texts.size());
  // The spilled titles must come out merged, or the table measures less than it claims.
  const app::TableModel model = app::AnalyseTableShape(d.lines, d.texts, d.scales);
  double merged = 0;
  for (const app::TableCell& c : model.cells) merged += c.column_span > 1 ? 1 : 0;
  state.counters["merged"] = merged;
  state.counters["cells"] = static_cast<double>(model.cells.size());
}

BENCHMARK(BM_ExportTable)->Name("ExportTable/1000x40")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyseTableShape)->Name("AnalyseTableShape/1000x40")->Unit(benchmark::kMillisecond);

}  // namespace
