// The largest range the drawing tool's limits allow, mostly empty: 10000 rows x 1000 columns
// with one text a row (a copy of whole columns with a few entries), read from its text, made the
// table model and laid out, as the OK button does; the same range read from the HTML Excel puts
// beside the text. Reported with the peak heap of one run (`peak_heap`, counted by
// heap_counter's operator new; the input is not in it), next to a full 100 x 1000 range (the
// most cells the limits allow) for scale.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "app/draw/table_layout.h"
#include "app/html/html_reader.h"
#include "app/tsv/tsv_reader.h"
#include "excel_range_html.h"
#include "heap_counter.h"

namespace {

constexpr std::size_t kColumns = 1000;

// `rows` rows of 1000 fields; row r holds `text` in column r % 1000 (every column when `full`).
std::u16string Range(std::size_t rows, bool full) {
  std::u16string text;
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::size_t c = 0; c < kColumns; ++c) {
      if (c) text += u'\t';
      if (full || c == r % kColumns) text += u"部屋名";
    }
    text += u"\r\n";
  }
  return text;
}

// The same range as Excel writes its HTML: its head and class rules, a <col> for the columns,
// each row's height on its <tr> and first cell, the text's cell with its class, every empty
// cell an empty <td>.
std::string ExcelRange(std::size_t rows) {
  std::string html = benchhtml::ExcelRangeStart(
      "td\r\n\t{padding-top:1px;\r\n\tmso-number-format:General;\r\n"
      "\ttext-align:general;\r\n\tvertical-align:middle;\r\n\twhite-space:nowrap;}\r\n"
      ".xl65\r\n\t{mso-number-format:\"\\@\";}\r\n",
      kColumns);
  for (std::size_t r = 0; r < rows; ++r) {
    html += " <tr height=18 style='height:13.5pt'>\r\n";
    for (std::size_t c = 0; c < kColumns; ++c) {
      html += c == 0 ? "  <td height=18 " : "  <td";
      if (c == r % kColumns) {
        html += c == 0 ? "class=xl65 style='height:13.5pt'>部屋名</td>\r\n"
                       : " class=xl65>部屋名</td>\r\n";
      } else {
        html += c == 0 ? "style='height:13.5pt'></td>\r\n" : "></td>\r\n";
      }
    }
    html += " </tr>\r\n";
  }
  html += benchhtml::kExcelRangeEnd;
  return html;
}

std::size_t LayOut(const app::TableModel& model) {
  app::LayoutOptions o;
  o.scale = 100;
  o.size = {2.5, 2.5, 0};
  const app::TableLayout layout = app::LayOutTable(model, o);
  return layout.texts.size() + layout.row_lines.size() + layout.column_lines.size();
}

std::size_t DrawOnce(const std::u16string& text) {
  return LayOut(app::ParseClipboardTable(text).table);
}
std::size_t DrawOnce(const std::string& html) {
  return LayOut(app::ParseClipboardHtml(html).table);
}

template <typename Input>
void Draw(benchmark::State& state, const Input& text) {
  for (auto _ : state) benchmark::DoNotOptimize(DrawOnce(text));
  heap_counter::ResetPeak();
  state.counters["drawn"] = static_cast<double>(DrawOnce(text));
  state.counters["peak_heap"] =
      benchmark::Counter(static_cast<double>(heap_counter::Peak()), benchmark::Counter::kDefaults,
                         benchmark::Counter::kIs1024);
}

void BM_Sparse(benchmark::State& state) { Draw(state, Range(10000, false)); }
void BM_Full(benchmark::State& state) { Draw(state, Range(100, true)); }
void BM_SparseHtml(benchmark::State& state) { Draw(state, ExcelRange(10000)); }

BENCHMARK(BM_Sparse)->Name("DrawRange/10000x1000_one_text_a_row")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SparseHtml)
    ->Name("DrawRange/10000x1000_one_text_a_row_html")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Full)->Name("DrawRange/100x1000_full")->Unit(benchmark::kMillisecond);

}  // namespace
