// Reading a table as drawn (the shape box's mode) beside the plain text export, on a large
// clean table (1000 x 40 and 2000 x 80, one text a cell; 1000 x 40 also with the host-like
// file's words): the recognition alone and the whole ticked export (recognition, text and
// HTML); and on a table whose cells hold pictures: 10^3 ..
// 10^5 picture segments (closed boxes with a cross inside, touching no rule), side by side,
// where the work must grow as n log n or slower; and 10^3 .. 10^5 slanted hatch strokes starting
// on the frame where the row rules end. The heap is prepared as the tools prepare theirs
// (platform::PrepareHeapForOneRun), so that an iteration measures the reading, not the allocator
// handing the last iteration's pages back to the system and faulting them in again (which made
// 2000 x 80 look five times slower than it is on Linux).
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "app/export/shape_export.h"
#include "app/export/table_export.h"
#include "app/export/table_recognition.h"
#include "app/html/html_writer.h"
#include "exchange_file_gen.h"
#include "platform/platform.h"

namespace {

constexpr double kWidth = 30, kHeight = 8;

struct Drawing {
  std::vector<TJwwEntLine> lines;
  std::vector<TJwwEntText> texts;
  std::array<double, 16> scales{};
};

TJwwEntLine Line(double x1, double y1, double x2, double y2) { return {{}, 0, x1, y1, x2, y2}; }

// Every line whole, a text of 2.5 height in every cell: the same text everywhere (the shadow
// search's worst case: one group of equal texts), or with `words` the host-like file's words in
// turn, as a schedule repeats its entries.
Drawing Grid(int rows, int columns, bool words = false) {
  Drawing d;
  d.scales.fill(1.0);
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double right = kWidth * columns, bottom = -kHeight * rows;
  for (int r = 0; r <= rows; ++r) d.lines.push_back(Line(0, -kHeight * r, right, -kHeight * r));
  for (int c = 0; c <= columns; ++c) d.lines.push_back(Line(kWidth * c, bottom, kWidth * c, 0));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      TJwwEntText t;
      t.x1 = kWidth * c + 1 + 3 * unit(rng);
      t.y1 = -kHeight * (r + 1) + 1 + 2 * unit(rng);
      t.x2 = 10;  // four full-width characters 2.5 high
      t.st = u"テキスト";
      if (words) {
        const auto& list = benchgen::Words();
        t.st = list[static_cast<std::size_t>(r * 7 + c) % list.size()];
        t.x2 = 2.5 * static_cast<double>(t.st.size());
      }
      d.texts.push_back(t);
    }
  }
  return d;
}

// A 20 x 10 table whose cells share `segments` picture segments: small boxes with a cross, as
// symbols and hatch swatches are drawn, laid side by side in the right part of each cell (a
// 24 x 8 cell holds up to 16 x 16 of them), none touching a rule or another picture.
Drawing WithPictures(int segments) {
  Drawing d = Grid(20, 10);
  const int pictures = segments / 6;
  for (int p = 0; p < pictures; ++p) {
    const int cell = p % 200, r = cell / 10, c = cell % 10, k = p / 200;
    const double pitch_x = 0.75, pitch_y = 0.3;
    const double x0 = kWidth * c + 17 + pitch_x * (k % 16),
                 y0 = -kHeight * (r + 1) + 2.6 + pitch_y * (k / 16 % 16);
    const double x1 = x0 + 0.5, y1 = y0 + 0.2;
    d.lines.push_back(Line(x0, y0, x1, y0));
    d.lines.push_back(Line(x1, y0, x1, y1));
    d.lines.push_back(Line(x1, y1, x0, y1));
    d.lines.push_back(Line(x0, y1, x0, y0));
    d.lines.push_back(Line(x0 + 0.1, y0 + 0.1, x1 - 0.1, y0 + 0.1));
    d.lines.push_back(Line(x0 + 0.25, y0 + 0.05, x0 + 0.25, y1 - 0.05));
  }
  return d;
}

// A 1000 x 4 table whose first column is hatched: `strokes` slanted strokes, each starting on
// the frame's left line, where the thousand row rules end too (what the cut-corner search looks
// at for every slanted line).
Drawing Hatched(int strokes) {
  Drawing d = Grid(1000, 4);
  const double bottom = -kHeight * 1000;
  for (int k = 0; k < strokes; ++k) {
    const double y = bottom + (-bottom) * (k + 0.5) / strokes;
    d.lines.push_back(Line(0, y, 5, y + 5));
  }
  return d;
}

Drawing GridOf(const benchmark::State& state, bool words = false) {
  return Grid(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), words);
}

void PlainExport(benchmark::State& state, const Drawing& d) {
  for (auto _ : state) {
    app::TableExport out = app::ExportTable(d.lines, d.texts, true);
    benchmark::DoNotOptimize(out.clipboard);
  }
}

void BM_Plain(benchmark::State& state) { PlainExport(state, GridOf(state)); }
void BM_PlainWords(benchmark::State& state) { PlainExport(state, GridOf(state, true)); }

// Recognises `d` once an iteration; the table read, for the counters that show it is the one
// claimed.
app::TableRecognition RecogniseEachIteration(benchmark::State& state, const Drawing& d) {
  for (auto _ : state) {
    app::TableRecognition read = app::RecogniseTable(d.lines, d.texts, d.scales);
    benchmark::DoNotOptimize(read.model.cells.data());
  }
  return app::RecogniseTable(d.lines, d.texts, d.scales);
}

void BM_Recognise(benchmark::State& state) {
  const Drawing d = GridOf(state);
  const app::TableRecognition read = RecogniseEachIteration(state, d);
  state.counters["rows"] = static_cast<double>(read.model.rows);
  state.counters["placed"] = static_cast<double>(read.texts_placed);
}

// What OK does with the shape box ticked: one recognition, the text and the HTML clipboard
// format; ExportTable above is the unticked run's export.
void TickedExport(benchmark::State& state, const Drawing& d) {
  for (auto _ : state) {
    app::ShapeExport shape = app::ExportTableShape(d.lines, d.texts, d.scales, true);
    platform::ClipboardBlock html = app::BuildHtmlClipboardBlock(shape.model, true);
    benchmark::DoNotOptimize(shape.text.clipboard);
    benchmark::DoNotOptimize(html.data());
  }
}

void BM_Ticked(benchmark::State& state) { TickedExport(state, GridOf(state)); }
void BM_TickedWords(benchmark::State& state) { TickedExport(state, GridOf(state, true)); }

// A drawing whose pictures or strokes grow with the argument, for the complexity fit. The
// pictures must stay pictures (the strokes too), or the table measured is not the one claimed.
void RecogniseGrowing(benchmark::State& state, const Drawing& d) {
  const app::TableRecognition read = RecogniseEachIteration(state, d);
  state.SetComplexityN(state.range(0));
  state.counters["rows"] = static_cast<double>(read.model.rows);
  state.counters["columns"] = static_cast<double>(read.model.columns);
}

void BM_RecognisePictures(benchmark::State& state) {
  RecogniseGrowing(state, WithPictures(static_cast<int>(state.range(0))));
}

void BM_RecogniseHatched(benchmark::State& state) {
  RecogniseGrowing(state, Hatched(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_Plain)
    ->Name("ExportTable")
    ->Args({1000, 40})
    ->Args({2000, 80})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recognise)
    ->Name("RecogniseTable")
    ->Args({1000, 40})
    ->Args({2000, 80})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ticked)
    ->Name("ShapeExport")
    ->Args({1000, 40})
    ->Args({2000, 80})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWords)
    ->Name("ExportTable/words")
    ->Args({1000, 40})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickedWords)
    ->Name("ShapeExport/words")
    ->Args({1000, 40})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecognisePictures)
    ->Name("RecogniseTable/picture_segments")
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecogniseHatched)
    ->Name("RecogniseTable/hatch_strokes_on_the_frame")
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  platform::PrepareHeapForOneRun();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
