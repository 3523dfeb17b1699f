// The clipboard parser on ranges over the cell and text-line limits, next to ranges just at them.
// A refused range should cost time linear in its text (two sizes each) and little memory: once a
// limit is passed nothing more is kept. The peak heap of one parse is counted by heap_counter's
// operator new, and reported as `peak_heap` (the input text is allocated before and not in it).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "app/tsv/tsv_reader.h"
#include "heap_counter.h"

namespace {

std::u16string Repeat(std::u16string_view unit, std::size_t n) {
  std::u16string s;
  s.reserve(unit.size() * n);
  for (std::size_t i = 0; i < n; ++i) s += unit;
  return s;
}

// `rows` rows of 1000 cells `x`, as a spreadsheet copies them.
std::u16string Cells(std::size_t rows) { return Repeat(Repeat(u"x\t", 999) + u"x\r\n", rows); }

// One quoted cell of `lines` lines `x`.
std::u16string TallCell(std::size_t lines) { return u"\"x" + Repeat(u"\nx", lines - 1) + u"\""; }

void Parse(benchmark::State& state, const std::u16string& text) {
  for (auto _ : state) {
    app::ParsedTable p = app::ParseClipboardTable(text);
    benchmark::DoNotOptimize(p.table.cells.data());
  }
  heap_counter::ResetPeak();
  const app::ParsedTable p = app::ParseClipboardTable(text);
  const double peak = static_cast<double>(heap_counter::Peak());
  state.counters["peak_heap"] =
      benchmark::Counter(peak, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size() * 2));
  state.SetLabel(p.status == app::TableStatus::kOk ? "drawn" : "refused");
}

void BM_Cells(benchmark::State& state) {
  Parse(state, Cells(static_cast<std::size_t>(state.range(0))));
}
void BM_Lines(benchmark::State& state) {
  Parse(state, TallCell(static_cast<std::size_t>(state.range(0))));
}

// 100 rows x 1000 is the most cells drawn; 2500 and 10000 rows are refused.
BENCHMARK(BM_Cells)
    ->Name("Refusal/cells_rows_x1000")
    ->Arg(100)
    ->Arg(2500)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
// 200 000 lines are the most drawn; 500 000 and 2 000 000 are refused.
BENCHMARK(BM_Lines)
    ->Name("Refusal/lines_in_one_cell")
    ->Arg(200000)
    ->Arg(500000)
    ->Arg(2000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
