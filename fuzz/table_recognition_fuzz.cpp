// Reading a table as drawn on random drawings: lines on a lattice (so they meet, overlap, stop
// short, double and tilt a hair), some oblique, texts anywhere near it, at a random unit. Nothing
// breaks: the cells tile the grid, every text lands in at most one cell, the text beside the HTML
// has the model's rows, and the HTML reads back as a table of those rows.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/export/table_recognition.h"
#include "app/html/html_writer.h"
#include "app/tsv/tsv_writer.h"
#include "fuzz_check.h"
#include "html_table_check.h"
#include "lattice_input.h"

namespace {

// Offsets of doubled lines, short stops and lines a hair off.
constexpr std::array<double, 8> kOffsets = {0, 0, 0, 0, 0.5, -0.3, 2, 1e-5};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_lattice::LatticeInput in(data, size, kOffsets);
  const double units[] = {1, 100, 25.4, 0.01};
  const double unit = units[in.Byte() % 4];
  std::vector<TJwwEntLine> lines;
  std::vector<TJwwEntText> texts;
  std::array<double, 16> scales{};
  scales.fill(1);
  while (in.More() && lines.size() + texts.size() < 300) {
    const std::uint8_t kind = in.Byte();
    if (kind % 4 != 0) {
      TJwwEntLine l;
      const double a = in.Coordinate(), b = in.Coordinate(), at = in.Coordinate();
      const double tilt = kind % 4 == 3 ? in.Coordinate() - at : 0;  // mostly oblique
      if (kind & 4) {
        l.x1 = a, l.x2 = b, l.y1 = at, l.y2 = at + tilt;
      } else {
        l.y1 = a, l.y2 = b, l.x1 = at, l.x2 = at + tilt;
      }
      l.x1 *= unit, l.x2 *= unit, l.y1 *= unit, l.y2 *= unit;
      lines.push_back(l);
    } else {
      TJwwEntText t;
      t.x1 = (in.Coordinate() + 1) * unit;
      t.y1 = (in.Coordinate() + 1) * unit;
      t.x2 = (in.Byte() % 16) * unit;
      t.y2 = (in.Byte() % 8 == 0 ? 3 : 0) * unit;
      t.mh = (in.Byte() % 4) * 0.5;
      // Every text is told apart by a character of its own, so a text placed twice shows.
      t.st = std::u16string(in.Byte() % 2, u' ') + char16_t(0xE000 + texts.size());
      if (in.Byte() % 8 == 0) t.st = u"　";  // blank: never placed
      texts.push_back(t);
    }
  }

  const app::TableRecognition read = app::RecogniseTable(lines, texts, scales);
  const app::TableModel& model = read.model;
  std::vector<int> covered(model.rows * model.columns, 0);
  std::vector<int> seen(texts.size(), 0);
  for (const app::TableCell& c : model.cells) {
    FUZZ_CHECK(c.row_span >= 1 && c.column_span >= 1, "a cell without extent");
    FUZZ_CHECK(c.row + c.row_span <= model.rows && c.column + c.column_span <= model.columns,
               "a cell reaches past the grid");
    for (std::size_t r = c.row; r < c.row + c.row_span; ++r)
      for (std::size_t k = c.column; k < c.column + c.column_span; ++k)
        ++covered[r * model.columns + k];
    for (const std::u16string& line : c.lines)
      for (char16_t ch : line)
        if (ch >= 0xE000 && ch < 0xE000 + texts.size()) ++seen[ch - 0xE000];
  }
  for (int n : covered) FUZZ_CHECK(n == 1, "the cells do not tile the grid");
  std::size_t placed = 0;
  for (int n : seen) {
    FUZZ_CHECK(n <= 1, "a text placed twice");
    placed += static_cast<std::size_t>(n);
  }
  FUZZ_CHECK(placed == read.texts_placed, "the text counter disagrees with the cells");

  const std::u16string tsv = app::WriteTableTsv(model, false);
  std::size_t tsv_rows = 0;
  for (std::size_t at = tsv.find(u"\r\n"); at != std::u16string::npos;
       at = tsv.find(u"\r\n", at + 2))
    ++tsv_rows;
  FUZZ_CHECK(tsv_rows == model.rows, "the text and the HTML disagree in rows");

  if (model.rows == 0) return 0;
  fuzz_html::CheckHtmlOfModel(model, true);
  return 0;
}
