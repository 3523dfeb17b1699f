// On a clean grid (every line whole, no pictures, nothing doubled, a text in every row and
// column) reading the table as drawn gives the plain recognition's cells; pictures in cells,
// doubled lines and outer edges left out (the rules running on) change nothing. Random tables
// from fixed seeds.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/export/table_recognition.h"
#include "app/export/table_shape.h"
#include "support/real_tables.h"
#include "support/table_shape_fixtures.h"

namespace {

using namespace shape_fixtures;

struct Table {
  std::vector<double> xs, ys;  // ys ascending here
  std::vector<TJwwEntText> texts;
};

// Columns 12..30 wide, rows 8..14 high, texts 2.5 high in about two cells of three and at
// least one in every row and every column, each away from the lines.
Table RandomTable(std::mt19937& rng) {
  std::uniform_int_distribution<int> count(2, 6);
  std::uniform_real_distribution<double> width(12, 30), height(8, 14), unit(0, 1);
  Table t;
  const int rows = count(rng), columns = count(rng);
  t.xs = {0};
  for (int c = 0; c < columns; ++c) t.xs.push_back(t.xs.back() + width(rng));
  t.ys = {0};
  for (int r = 0; r < rows; ++r) t.ys.push_back(t.ys.back() + height(rng));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (unit(rng) < 0.35 && r != c % rows && c != r % columns) continue;
      const std::u16string st = u"t" + std::u16string(1, char16_t(u'A' + r)) + char16_t(u'a' + c);
      t.texts.push_back(Text(t.xs[c] + 1 + 2 * unit(rng), t.ys[r] + 1.5 + unit(rng), st, 4.5));
    }
  }
  return t;
}

std::vector<TJwwEntLine> CleanLines(const Table& t) { return FullGrid(t.xs, t.ys); }

realtables::Grid Read(const std::vector<TJwwEntLine>& lines,
                      const std::vector<TJwwEntText>& texts) {
  return realtables::FromModel(app::RecogniseTable(lines, texts, UnitScales()).model);
}

TEST(RecognitionProperty, CleanGridReadsAsThePlainRecognition) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    const Table t = RandomTable(rng);
    const auto lines = CleanLines(t);
    EXPECT_EQ(Read(lines, t.texts),
              realtables::FromModel(app::AnalyseTableShape(lines, t.texts, UnitScales())));
  }
}

TEST(RecognitionProperty, PicturesDoubledLinesAndMissingEdgesChangeNothing) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    const Table t = RandomTable(rng);
    const realtables::Grid clean = Read(CleanLines(t), t.texts);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<TJwwEntLine> lines = CleanLines(t);
    const std::size_t rows = t.ys.size() - 1, columns = t.xs.size() - 1;
    // Pictures: a closed box with a cross in the upper right of random cells, clear of the
    // rules by more than a text height and of the texts.
    for (std::size_t r = 0; r < rows; ++r) {
      for (std::size_t c = 0; c < columns; ++c) {
        if (unit(rng) < 0.5) continue;
        const double x1 = t.xs[c + 1] - 3, x0 = x1 - 4, y1 = t.ys[r + 1] - 3, y0 = y1 - 1.5;
        for (const TJwwEntLine& l : FullGrid({x0, x1}, {y0, y1})) lines.push_back(l);
        lines.push_back(HLine(0.5 * (y0 + y1), x0 + 0.5, x1 - 0.5));
      }
    }
    // Doubled lines: some rules drawn again 0.4 beside themselves (up to a dozen, so that the
    // strip test between doubled rules is asked many times in one table).
    const int doubled = 1 + static_cast<int>(unit(rng) * 12);
    for (int k = 0; k < doubled; ++k) {
      const std::size_t i = static_cast<std::size_t>(unit(rng) * (t.ys.size() + t.xs.size()));
      if (i < t.ys.size()) {
        lines.push_back(HLine(t.ys[i] + (i == 0 ? -0.4 : 0.4), t.xs.front(), t.xs.back()));
      } else {
        const double x = t.xs[i - t.ys.size()];
        lines.push_back(VLine(x + (x == t.xs.front() ? -0.4 : 0.4), t.ys.front(), t.ys.back()));
      }
    }
    // A missing outer edge: the top or the left one; the rules still run to where it was.
    std::vector<TJwwEntLine> kept;
    const bool top = unit(rng) < 0.5;
    for (const TJwwEntLine& l : lines) {
      const bool is_top = l.y1 == t.ys.back() && l.y2 == t.ys.back();
      const bool is_left = l.x1 == t.xs.front() && l.x2 == t.xs.front();
      if (!(top ? is_top : is_left)) kept.push_back(l);
    }
    EXPECT_EQ(Read(kept, t.texts), clean);
  }
}

}  // namespace
