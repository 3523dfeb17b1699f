// The table-shape analysis and the HTML clipboard builder on random drawings: lines on a small
// lattice (so they meet, overlap and stop short) and texts anywhere near it. Nothing breaks:
// the model's cells tile its grid exactly, the HTML's offsets point at their markers, every
// row's spans cover the columns exactly, and the text export is unchanged by any of it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/export/table_export.h"
#include "app/export/table_shape.h"
#include "app/html/html_writer.h"
#include "fuzz_check.h"
#include "html_table_check.h"
#include "lattice_input.h"

namespace {

// Small offsets: short lines, lines snapping to a neighbour, one off the grid.
constexpr std::array<double, 8> kOffsets = {0, 0, 0, 0, 0.05, -0.05, 0.2, 5};

constexpr char16_t kAlphabet[] = u"ab1,.-0 　\"品";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_lattice::LatticeInput in(data, size, kOffsets);
  std::vector<TJwwEntLine> lines;
  std::vector<TJwwEntText> texts;
  std::array<double, 16> scales{};
  scales.fill(1);
  scales[1] = 100;
  while (in.More() && lines.size() + texts.size() < 200) {
    const std::uint8_t kind = in.Byte();
    if (kind % 3 != 0) {
      TJwwEntLine l;
      const double a = in.Coordinate(), b = in.Coordinate(), at = in.Coordinate();
      if (kind % 3 == 1) {
        l.x1 = a, l.x2 = b, l.y1 = l.y2 = at;  // horizontal
      } else {
        l.y1 = a, l.y2 = b, l.x1 = l.x2 = at;  // vertical
      }
      lines.push_back(l);
    } else {
      TJwwEntText t;
      t.x1 = in.Coordinate() + 1;
      t.y1 = in.Coordinate() + 1;
      t.x2 = in.Byte() % 8;
      t.mh = (in.Byte() % 4) * 0.5;
      t.att.LGrp = in.Byte() % 2;
      if (in.Byte() % 4 == 0) t.fo = u"<ＭＳ 明朝>/";
      const std::size_t n = 1 + in.Byte() % 4;
      for (std::size_t i = 0; i < n; ++i) {
        t.st += kAlphabet[in.Byte() % (sizeof kAlphabet / sizeof kAlphabet[0] - 1)];
      }
      texts.push_back(t);
    }
  }

  const app::TableModel model = app::AnalyseTableShape(lines, texts, scales);
  // The cells tile the grid: every position covered exactly once.
  std::vector<int> covered(model.rows * model.columns, 0);
  for (const app::TableCell& c : model.cells) {
    FUZZ_CHECK(c.row_span >= 1 && c.column_span >= 1, "a cell without extent");
    FUZZ_CHECK(c.row + c.row_span <= model.rows && c.column + c.column_span <= model.columns,
               "a cell reaches past the grid");
    for (std::size_t r = c.row; r < c.row + c.row_span; ++r) {
      for (std::size_t k = c.column; k < c.column + c.column_span; ++k) {
        ++covered[r * model.columns + k];
      }
    }
  }
  for (int n : covered) FUZZ_CHECK(n == 1, "the cells do not tile the grid");

  // The text format agrees with the model in rows: one line per kept row.
  const app::TableExport text = app::ExportTable(lines, texts, false);
  std::size_t text_rows = 0;
  if (text.clipboard) {
    for (std::size_t at = text.clipboard->find(u"\r\n"); at != std::u16string::npos;
         at = text.clipboard->find(u"\r\n", at + 2)) {
      ++text_rows;
    }
  }
  FUZZ_CHECK(text_rows == model.rows, "the HTML and the text disagree in rows");

  if (model.rows == 0) return 0;
  for (bool quote : {false, true}) fuzz_html::CheckHtmlOfModel(model, quote);
  return 0;
}
