// Reading a copied 1000 × 40 range from the clipboard's HTML Format (as the export's builder
// writes it, and as Excel writes it) next to reading the same range from its text, so the cost
// of the richer format can be compared. Both readers end with the table model the layout draws.
#include <benchmark/benchmark.h>

#include <string>

#include "app/html/html_reader.h"
#include "app/html/html_writer.h"
#include "app/tsv/tsv_reader.h"
#include "excel_range_html.h"

namespace {

constexpr std::size_t kRows = 1000, kColumns = 40;

// Every cell "テキスト"; every fifth of two lines, every 97th merged with the cell to its right.
app::TableModel Model() {
  app::TableModel m{kRows, kColumns, {}};
  for (std::size_t r = 0; r < kRows; ++r) {
    for (std::size_t c = 0; c < kColumns; ++c) {
      app::TableCell cell;
      cell.row = r;
      cell.column = c;
      cell.border_top = cell.border_left = true;
      cell.lines = {u"テキスト"};
      if (c % 5 == 0) cell.lines.push_back(u"二行目");
      if ((r * kColumns + c) % 97 == 0 && c + 1 < kColumns) {
        cell.column_span = 2;
        ++c;
      }
      m.cells.push_back(std::move(cell));
    }
  }
  return m;
}

// Excel's shape: its head and class rules, folded attributes, a <col>, a hidden row.
std::string ExcelLike() {
  std::string html = benchhtml::ExcelRangeStart(
      ".xl65\r\n\t{mso-number-format:\"\\@\";\r\n\ttext-align:center;\r\n"
      "\tborder:.5pt solid windowtext;}\r\n.xl66\r\n\t{mso-number-format:\"\\#\\,\\#\\#0\";}\r\n",
      kColumns);
  for (std::size_t r = 0; r < kRows; ++r) {
    html += " <tr height=18 style='height:13.5pt'>\r\n";
    for (std::size_t c = 0; c < kColumns; ++c) {
      if (c % 2 == 0) {
        html += "  <td height=18 class=xl65 style='height:13.5pt;border-top:none'>テキスト";
        if (c % 10 == 0) html += "<br>\r\n    二行目";
        html += "</td>\r\n";
      } else {
        html += "  <td class=xl66 align=right x:num=\"1234\">1,234</td>\r\n";
      }
    }
    html += " </tr>\r\n";
  }
  html += benchhtml::kExcelRangeEnd;
  return html;
}

// The same range as the clipboard text.
std::u16string Text() {
  std::u16string text;
  for (std::size_t r = 0; r < kRows; ++r) {
    for (std::size_t c = 0; c < kColumns; ++c) {
      if (c) text += u'\t';
      text += c % 5 == 0 ? u"\"テキスト\r\n二行目\"" : u"テキスト";
    }
    text += u"\r\n";
  }
  return text;
}

void Report(benchmark::State& state, std::size_t bytes) {
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows * kColumns));
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_ReadHtmlBuilt(benchmark::State& state) {
  const std::string html = app::BuildHtmlClipboard(Model(), false);
  for (auto _ : state) {
    app::ParsedHtmlTable p = app::ParseClipboardHtml(html);
    benchmark::DoNotOptimize(p.table.cells.data());
  }
  Report(state, html.size());
}

void BM_ReadHtmlExcel(benchmark::State& state) {
  const std::string html = ExcelLike();
  for (auto _ : state) {
    app::ParsedHtmlTable p = app::ParseClipboardHtml(html);
    benchmark::DoNotOptimize(p.table.cells.data());
  }
  Report(state, html.size());
}

// The text up to the table model the layout draws, where the HTML reader ends too.
void BM_ReadTextToModel(benchmark::State& state) {
  const std::u16string text = Text();
  for (auto _ : state) {
    app::ParsedTable p = app::ParseClipboardTable(text);
    benchmark::DoNotOptimize(p.table.cells.data());
  }
  Report(state, text.size() * 2);
}

BENCHMARK(BM_ReadHtmlBuilt)
    ->Name("ClipboardRead/1000x40_html_built")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadHtmlExcel)
    ->Name("ClipboardRead/1000x40_html_excel")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTextToModel)
    ->Name("ClipboardRead/1000x40_text_model")
    ->Unit(benchmark::kMillisecond);

}  // namespace
