// The HTML clipboard block for a 1000 × 40 table, next to the export's tab-separated text for a
// drawn grid of the same size (one text a cell), so the two costs of a copy can be compared.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/export/table_export.h"
#include "app/html/html_writer.h"
#include "platform/platform.h"

namespace {

constexpr std::size_t kRows = 1000, kColumns = 40;

// Every cell "テキスト"; with `mixed`, every other cell a drawn number and every fifth of two
// lines, so the number rule and the line breaks are paid for as well.
app::TableModel Model(bool mixed) {
  app::TableModel m{kRows, kColumns, {}};
  m.cells.reserve(kRows * kColumns);
  for (std::size_t r = 0; r < kRows; ++r) {
    for (std::size_t c = 0; c < kColumns; ++c) {
      app::TableCell cell;
      cell.row = r;
      cell.column = c;
      cell.border_top = cell.border_left = true;
      cell.lines = {u"テキスト"};
      if (mixed && c % 2 == 1) cell.lines = {u"1,234.50"};
      if (mixed && c % 5 == 0) cell.lines.push_back(u"二行目");
      m.cells.push_back(std::move(cell));
    }
  }
  return m;
}

void BM_HtmlClipboard(benchmark::State& state) {
  const app::TableModel m = Model(state.range(0) != 0);
  std::size_t bytes = 0;
  for (auto _ : state) {
    // As the tool builds it: straight into the memory the clipboard takes.
    platform::ClipboardBlock out = app::BuildHtmlClipboardBlock(m, false);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(m.cells.size()));
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_HtmlClipboard)->Name("HtmlClipboard/1000x40_texts")->Arg(0);
BENCHMARK(BM_HtmlClipboard)->Name("HtmlClipboard/1000x40_mixed")->Arg(1);

// The export of a drawn 1000 × 40 grid with "テキスト" in every cell: recognition and the
// tab-separated text, as bench/table_export_bench.cpp measures it on square grids.
void BM_ExportTableSameSize(benchmark::State& state) {
  std::vector<TJwwEntLine> lines;
  std::vector<TJwwEntText> texts;
  const double right = 10.0 * kColumns, bottom = -10.0 * kRows;
  for (std::size_t r = 0; r <= kRows; ++r) {
    const double y = -10.0 * static_cast<double>(r);
    lines.push_back({{}, 0, 0, y, right, y});
  }
  for (std::size_t c = 0; c <= kColumns; ++c) {
    const double x = 10.0 * static_cast<double>(c);
    lines.push_back({{}, 0, x, 0, x, bottom});
  }
  for (std::size_t r = 0; r < kRows; ++r) {
    for (std::size_t c = 0; c < kColumns; ++c) {
      TJwwEntText t;
      t.x1 = 10.0 * static_cast<double>(c) + 1;
      t.y1 = -10.0 * static_cast<double>(r + 1) + 1;
      t.st = u"テキスト";
      texts.push_back(t);
    }
  }
  for (auto _ : state) {
    app::TableExport out = app::ExportTable(lines, texts, false);
    benchmark::DoNotOptimize(out.clipboard);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows * kColumns));
}

BENCHMARK(BM_ExportTableSameSize)->Name("ExportTable/1000x40_same_size");

}  // namespace
