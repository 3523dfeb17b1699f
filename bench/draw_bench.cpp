// The drawing tool's work on a pasted range: parsing the clipboard text, laying the table out,
// and queuing and saving its commands, for ranges of 20 columns and growing row counts (up to
// 10 000 x 20 cells). Each step should grow linearly in the cells.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/draw/table_draw.h"
#include "app/tsv/tsv_reader.h"
#include "jwwgaibu/jwwgaibu.h"
#include "myfunc/text_codec.h"

namespace {

constexpr int kColumns = 20;

// A range as a spreadsheet copies it: a mix of Japanese names, numbers, a quoted field with a
// line break now and then, and empty cells.
std::u16string Range(int rows) {
  std::u16string s;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      if (c) s += u'\t';
      switch ((r + c) % 5) {
        case 0:
          s += u"配管継手" + IntToTxt(r);
          break;
        case 1:
          s += IntToTxt(r * 7 + c);
          break;
        case 2:
          s += u"\"1/2\"\" 径\r\n備考\"";
          break;
        case 3:
          break;
        default:
          s += u"Item-" + IntToTxt(c);
      }
    }
    s += u"\r\n";
  }
  return s;
}

void SetCells(benchmark::State& state) {
  state.SetComplexityN(state.range(0) * kColumns);
  state.SetItemsProcessed(state.iterations() * state.range(0) * kColumns);
}

void BM_Parse(benchmark::State& state) {
  const std::u16string text = Range(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    app::ParsedTable p = app::ParseClipboardTable(text);
    benchmark::DoNotOptimize(p.table.cells.data());
  }
  SetCells(state);
}

app::LayoutOptions Options() {
  app::LayoutOptions o;
  o.scale = 100;
  o.size = {2.5, 2.5, 0};
  return o;
}

void BM_Layout(benchmark::State& state) {
  const app::ParsedTable p = app::ParseClipboardTable(Range(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    app::TableLayout l = app::LayOutTable(p.table, Options());
    benchmark::DoNotOptimize(l.texts.data());
  }
  SetCells(state);
}

void BM_QueueAndSave(benchmark::State& state) {
  const app::ParsedTable p = app::ParseClipboardTable(Range(static_cast<int>(state.range(0))));
  const app::TableLayout l = app::LayOutTable(p.table, Options());
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "draw_bench.txt";
  const std::u8string name = file.u8string();
  const std::u16string path = textcodec::DecodeUtf8(std::string(name.begin(), name.end()));
  for (auto _ : state) {
    TJGdata jg;
    jg.S_Init();
    app::QueueTableDrawing(jg, l, app::kTextTypeCurrent);
    benchmark::DoNotOptimize(jg.SaveTempFile(path));
  }
  std::filesystem::remove(file);
  SetCells(state);
}

// The whole run on the largest range the tool accepts, start to end.
void BM_WholeDraw(benchmark::State& state) {
  const std::u16string text = Range(static_cast<int>(state.range(0)));
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "draw_bench_all.txt";
  const std::u8string name = file.u8string();
  const std::u16string path = textcodec::DecodeUtf8(std::string(name.begin(), name.end()));
  for (auto _ : state) {
    TJGdata jg;
    jg.S_Init();
    const app::ParsedTable p = app::ParseClipboardTable(text);
    app::DrawTable(jg, p.table, {});
    benchmark::DoNotOptimize(jg.SaveTempFile(path));
  }
  std::filesystem::remove(file);
  SetCells(state);
}

BENCHMARK(BM_Parse)
    ->Name("Draw/parse")
    ->RangeMultiplier(4)
    ->Range(625, 10000)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_Layout)
    ->Name("Draw/layout")
    ->RangeMultiplier(4)
    ->Range(625, 10000)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_QueueAndSave)
    ->Name("Draw/queue_and_save")
    ->RangeMultiplier(4)
    ->Range(625, 10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeDraw)->Name("Draw/whole_10000x20")->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
