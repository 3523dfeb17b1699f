// Random drawn tables with random rectangular merges: the table shape gives the cells and spans
// drawn, and the text export stays as the plain scans give it on every one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/export/table_export.h"
#include "app/export/table_shape.h"
#include "app/html/html_writer.h"
#include "support/html_table_reader.h"
#include "support/table_export_reference.h"
#include "support/table_shape_fixtures.h"

namespace {

using app::TableCell;
using app::TableModel;
using namespace shape_fixtures;

// A grid with random widths and heights, random rectangular merges, lines drawn on every cell
// side except inside merges (whole, piece by piece, a little short, doubled, or reversed; inside
// merges sometimes a stub under half the side), and at most one text per cell, so some rows hold
// none. `expected` is the table as drawn.
class RandomDrawnTables {
 public:
  explicit RandomDrawnTables(unsigned seed) : rng_(seed) {}

  void Make(std::vector<TJwwEntLine>& lines, std::vector<TJwwEntText>& texts,
            std::vector<std::string>& expected, std::size_t& rows, std::size_t& columns) {
    do {
      MakeGrid();
    } while (!EveryInnerLineDrawnSomewhere());
    lines.clear();
    texts.clear();
    DrawLines(lines);
    PlaceTexts(texts);
    Expect(expected, rows, columns);
  }

  // Whether the last table has a merged cell shown with fewer rows than drawn.
  bool MergeSpansLeftOutRow() const {
    for (const Block& k : blocks_) {
      int kept = 0;
      for (int r = k.top; r < k.top + k.rows; ++r) kept += RowHoldsText(r) ? 1 : 0;
      if (kept > 0 && kept < k.rows) return true;
    }
    return false;
  }

 private:
  struct Block {
    int top, left, rows, columns;
  };

  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

  void MakeGrid() {
    rows_ = Uniform(1, 8);
    columns_ = Uniform(1, 6);
    xs_ = {Uniform(-100, 100) * 0.5};
    for (int c = 0; c < columns_; ++c) xs_.push_back(xs_.back() + Uniform(4, 60) * 0.5);
    ys_ = {Uniform(-100, 100) * 0.5};
    for (int r = 0; r < rows_; ++r) ys_.push_back(ys_.back() - Uniform(4, 40) * 0.5);
    blocks_.clear();
    block_of_.assign(static_cast<std::size_t>(rows_ * columns_), -1);
    for (int k = Uniform(0, 4); k > 0; --k) {
      const int h = Uniform(1, std::min(3, rows_)), w = Uniform(1, std::min(3, columns_));
      const int top = Uniform(0, rows_ - h), left = Uniform(0, columns_ - w);
      bool free = h * w > 1;
      for (int r = top; r < top + h; ++r)
        for (int c = left; c < left + w; ++c) free = free && BlockAt(r, c) < 0;
      if (!free) continue;
      for (int r = top; r < top + h; ++r)
        for (int c = left; c < left + w; ++c)
          block_of_[Index(r, c)] = static_cast<int>(blocks_.size());
      blocks_.push_back({top, left, h, w});
    }
    for (int r = 0; r < rows_; ++r) {
      for (int c = 0; c < columns_; ++c) {
        if (BlockAt(r, c) >= 0) continue;
        block_of_[Index(r, c)] = static_cast<int>(blocks_.size());
        blocks_.push_back({r, c, 1, 1});
      }
    }
  }

  std::size_t Index(int r, int c) const { return static_cast<std::size_t>(r * columns_ + c); }
  int BlockAt(int r, int c) const { return block_of_[Index(r, c)]; }
  // Row line i (0 = top) across column c, column line j beside row r.
  bool AcrossDrawn(int i, int c) const {
    return i == 0 || i == rows_ || BlockAt(i - 1, c) != BlockAt(i, c);
  }
  bool BesideDrawn(int j, int r) const {
    return j == 0 || j == columns_ || BlockAt(r, j - 1) != BlockAt(r, j);
  }

  // Otherwise the grid itself would lose that line.
  bool EveryInnerLineDrawnSomewhere() const {
    for (int j = 1; j < columns_; ++j) {
      bool any = false;
      for (int r = 0; r < rows_; ++r) any = any || BesideDrawn(j, r);
      if (!any) return false;
    }
    for (int i = 1; i < rows_; ++i) {
      bool any = false;
      for (int c = 0; c < columns_; ++c) any = any || AcrossDrawn(i, c);
      if (!any) return false;
    }
    return true;
  }

  // The pieces [bounds[p], bounds[p + 1]] flagged in `drawn`, put down as lines by `put`.
  template <typename Put>
  void DrawRuns(const std::vector<double>& bounds, const std::vector<bool>& drawn, Put put) {
    std::size_t p = 0;
    while (p < drawn.size()) {
      if (!drawn[p]) {
        // A stub under half the side leaves it open.
        if (Uniform(0, 3) == 0) {
          const double a = bounds[p], b = bounds[p + 1];
          const double start = Real(a - 0.1 * (b - a), a + 0.5 * (b - a));
          put(start, start + Real(0.01, 0.45) * (b - a));
        }
        ++p;
        continue;
      }
      std::size_t end = p;
      while (end < drawn.size() && drawn[end]) ++end;
      switch (Uniform(0, 3)) {
        case 0:
          put(bounds[p], bounds[end]);
          break;
        case 1:
          for (std::size_t k = p; k < end; ++k) put(bounds[k], bounds[k + 1]);
          break;
        case 2:  // stopping just short of the lines met
          for (std::size_t k = p; k < end; ++k) put(bounds[k] + 0.05, bounds[k + 1] - 0.05);
          break;
        default:  // drawn twice, reversed, the second overlapping the first
          put(bounds[end], bounds[p]);
          put(bounds[p], 0.5 * (bounds[p] + bounds[end]));
          break;
      }
      p = end;
    }
  }

  void DrawLines(std::vector<TJwwEntLine>& lines) {
    const std::vector<double> ys_up(ys_.rbegin(), ys_.rend());
    for (int i = 0; i <= rows_; ++i) {
      std::vector<bool> drawn;
      for (int c = 0; c < columns_; ++c) drawn.push_back(AcrossDrawn(i, c));
      const double y = ys_[static_cast<std::size_t>(i)];
      DrawRuns(xs_, drawn, [&lines, y](double a, double b) { lines.push_back(HLine(y, a, b)); });
    }
    for (int j = 0; j <= columns_; ++j) {
      std::vector<bool> drawn;  // bottom row first, as ys_up runs
      for (int r = rows_ - 1; r >= 0; --r) drawn.push_back(BesideDrawn(j, r));
      const double x = xs_[static_cast<std::size_t>(j)];
      DrawRuns(ys_up, drawn, [&lines, x](double a, double b) { lines.push_back(VLine(x, a, b)); });
    }
    std::shuffle(lines.begin(), lines.end(), rng_);
  }

  void PlaceTexts(std::vector<TJwwEntText>& texts) {
    text_of_.assign(blocks_.size(), u"");
    text_row_.clear();
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
      if (Uniform(0, 4) < 2) continue;
      const Block& k = blocks_[b];
      const auto r = static_cast<std::size_t>(Uniform(k.top, k.top + k.rows - 1));
      const auto c = static_cast<std::size_t>(Uniform(k.left, k.left + k.columns - 1));
      text_row_.push_back(static_cast<int>(r));
      text_of_[b] = u"t" + std::u16string(1, char16_t(u'A' + b % 26)) + char16_t(u'0' + b / 26);
      texts.push_back(Text(Real(xs_[c] + 0.3, xs_[c + 1] - 0.3),
                           Real(ys_[r + 1] + 0.3, ys_[r] - 0.3), text_of_[b], Real(0.1, 1.5)));
    }
    if (Uniform(0, 2) == 0) texts.push_back(Text(xs_.back() + 5, ys_.front(), u"outside"));
    if (Uniform(0, 2) == 0) texts.push_back(Text(xs_.front() + 0.2, ys_.back() + 0.2, u"　"));
    std::shuffle(texts.begin(), texts.end(), rng_);
  }

  void Expect(std::vector<std::string>& cells, std::size_t& rows, std::size_t& columns) const {
    std::vector<int> kept_before(static_cast<std::size_t>(rows_) + 1, 0);
    for (int r = 0; r < rows_; ++r) {
      kept_before[static_cast<std::size_t>(r) + 1] =
          kept_before[static_cast<std::size_t>(r)] + (RowHoldsText(r) ? 1 : 0);
    }
    cells.clear();
    rows = static_cast<std::size_t>(kept_before.back());
    columns = rows == 0 ? 0 : static_cast<std::size_t>(columns_);
    for (int r = 0; r < rows_; ++r) {
      if (!RowHoldsText(r)) continue;
      for (int c = 0; c < columns_; ++c) {
        const Block& k = blocks_[static_cast<std::size_t>(BlockAt(r, c))];
        if (c != k.left || kept_before[static_cast<std::size_t>(k.top)] !=
                               kept_before[static_cast<std::size_t>(r)]) {
          continue;
        }
        TableCell cell;
        cell.row = static_cast<std::size_t>(kept_before[static_cast<std::size_t>(r)]);
        cell.column = static_cast<std::size_t>(c);
        cell.row_span =
            static_cast<std::size_t>(kept_before[static_cast<std::size_t>(k.top + k.rows)] -
                                     kept_before[static_cast<std::size_t>(k.top)]);
        cell.column_span = static_cast<std::size_t>(k.columns);
        const std::u16string& t = text_of_[static_cast<std::size_t>(BlockAt(r, c))];
        if (!t.empty()) cell.lines = {t};
        cells.push_back(Describe(cell));
      }
    }
  }
  bool RowHoldsText(int r) const {
    return std::find(text_row_.begin(), text_row_.end(), r) != text_row_.end();
  }

  std::mt19937 rng_;
  int rows_ = 0, columns_ = 0;
  std::vector<double> xs_, ys_;  // xs_ ascending, ys_ descending
  std::vector<Block> blocks_;
  std::vector<int> block_of_;
  std::vector<std::u16string> text_of_;
  std::vector<int> text_row_;  // the grid row of each text placed in a cell
};

// The HTML clipboard block built from `m`, read back by the tests' strict reader and described
// as Describe describes a model: what a spreadsheet pasting it would get.
std::vector<std::string> HtmlReadBack(const TableModel& m, bool quote) {
  const std::string html = app::BuildHtmlClipboard(m, quote);
  testsupport::CfHtmlOffsets offsets;
  const std::string header = testsupport::CheckCfHtml(html, offsets);
  if (!header.empty()) return {"header: " + header};
  testsupport::HtmlTableRead read = testsupport::ReadHtmlTable(std::string_view(html).substr(
      offsets.start_fragment, offsets.end_fragment - offsets.start_fragment));
  if (!read.error.empty()) return {"table: " + read.error};
  const std::string placed = testsupport::PlaceCells(read, m.columns);
  if (!placed.empty()) return {"cells: " + placed};
  TableModel back;
  back.rows = read.rows.size();
  back.columns = m.columns;
  for (const auto& row : read.rows) {
    for (const testsupport::HtmlCell& h : row) {
      TableCell c;
      c.row = h.row;
      c.column = h.column;
      c.row_span = h.row_span;
      c.column_span = h.column_span;
      std::u16string line;
      for (char16_t ch : h.text) {
        if (ch == u'\n') {
          c.lines.push_back(line);
          line.clear();
        } else {
          line += ch;
        }
      }
      if (!h.text.empty()) c.lines.push_back(line);
      back.cells.push_back(c);
    }
  }
  return Describe(back);
}

TEST(TableShapeRandom, CellsAndSpansAsDrawnAndTheTextUnchanged) {
  RandomDrawnTables tables(20261215);
  std::vector<TJwwEntLine> lines;
  std::vector<TJwwEntText> texts;
  std::vector<std::string> expected;
  std::size_t rows = 0, columns = 0;
  int merged = 0, left_out_inside_merge = 0;
  for (int round = 0; round < 3000; ++round) {
    tables.Make(lines, texts, expected, rows, columns);
    const TableModel m = app::AnalyseTableShape(lines, texts, UnitScales());
    ASSERT_EQ(m.rows, rows) << "round " << round;
    ASSERT_EQ(m.columns, columns) << "round " << round;
    ASSERT_EQ(Describe(m), expected) << "round " << round;
    for (const TableCell& c : m.cells) {
      // Every block's sides are drawn, the frame included.
      ASSERT_EQ(Borders(c), "TBLR") << "round " << round << " cell " << Describe(c);
      if (c.row_span * c.column_span > 1) ++merged;
    }
    const bool quote = round % 2 == 0;
    const app::TableExport fast = app::ExportTable(lines, texts, quote);
    const app::TableExport plain = reference::ExportTablePlain(lines, texts, quote);
    ASSERT_EQ(fast.counts, plain.counts) << "round " << round;
    ASSERT_EQ(fast.clipboard, plain.clipboard) << "round " << round;
    if (tables.MergeSpansLeftOutRow()) ++left_out_inside_merge;
    // The HTML read back gives the cells, spans and lines the analysis made.
    if (m.rows > 0) {
      ASSERT_EQ(HtmlReadBack(m, quote), Describe(m)) << "round " << round;
    }
  }
  // The generator must really merge cells, and sometimes over a left-out row.
  EXPECT_GT(merged, 1000);
  EXPECT_GT(left_out_inside_merge, 100);
}

}  // namespace
