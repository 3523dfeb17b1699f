// The drawing and the export's table-shape analysis as a pair, over several hundred random
// ranges with merged cells and multi-line cells: a range, carried as the export's HTML and read
// by the drawing tool's reader (the random ranges; the fixed cases start from a model), is drawn,
// written as the host would receive it, loaded back and analysed, and the same cells, spans and
// lines must come back as the export defines them: a row or column boundary wholly inside merged
// cells has no line and collapses, rows without text drop out (spans shrink with them), blank lines
// are lost, and a text running on into empty cells reads as a merged cell over them. Independently
// of the layout code, every text is measured again and must lie inside its area with the
// margin, and no line may cross a merged cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/draw/number_text.h"
#include "app/draw/table_draw.h"
#include "app/export/table_recognition.h"
#include "app/export/table_shape.h"
#include "app/html/html_cell_value.h"
#include "app/html/html_reader.h"
#include "app/html/html_writer.h"
#include "jwwgaibu/jwwgaibu.h"
#include "myfunc/text_codec.h"
#include "support/draw_host_file.h"
#include "support/drawn_geometry.h"
#include "support/table_model_check.h"
#include "support/table_shape_fixtures.h"
#include "support/test_temp_dir.h"

namespace {

using namespace draw_host;
using app::CellAlign;
using app::TableCell;
using app::TableModel;

// A rectangle of the range that is one cell (1 x 1 for most).
struct Area {
  std::size_t top, left, rows, columns;
  std::vector<std::u16string> lines;
  bool Merged() const { return rows > 1 || columns > 1; }
};

struct Range {
  std::size_t rows = 0, columns = 0;
  std::vector<Area> areas;        // by top-left position, row by row
  std::vector<std::size_t> area;  // per position: index into areas
  std::size_t At(std::size_t r, std::size_t c) const { return area[r * columns + c]; }
};

std::vector<std::u16string> RandomLines(std::mt19937& rng, bool allow_astral, int empty_pct,
                                        bool merged) {
  std::uniform_int_distribution<int> pct(0, 99);
  std::vector<std::u16string> lines;
  if (pct(rng) < empty_pct) {
    if (pct(rng) < 50) lines.emplace_back();
    return lines;
  }
  lines.push_back(RandomLine(rng, allow_astral));
  while (pct(rng) < (merged ? 30 : 12)) {
    lines.push_back(pct(rng) < 15 ? u"" : RandomLine(rng, allow_astral));
  }
  if (pct(rng) < 8) lines[0] = u"見出し：" + lines[0] + u"の一覧表（長い表題）";  // runs on
  return lines;
}

Range RandomRange(std::mt19937& rng, bool allow_astral) {
  auto uniform = [&rng](std::size_t lo, std::size_t hi) {
    return std::uniform_int_distribution<std::size_t>(lo, hi)(rng);
  };
  Range g;
  g.rows = uniform(1, 12);
  g.columns = uniform(1, 8);
  const int empty_pct = static_cast<int>(uniform(0, 80));
  constexpr std::size_t kFree = SIZE_MAX;
  std::vector<std::size_t> block(g.rows * g.columns, kFree);
  std::vector<Area> blocks;
  for (std::size_t k = uniform(0, 6); k > 0; --k) {
    const std::size_t h = uniform(1, std::min<std::size_t>(4, g.rows));
    const std::size_t w = uniform(1, std::min<std::size_t>(4, g.columns));
    const std::size_t top = uniform(0, g.rows - h), left = uniform(0, g.columns - w);
    bool free = h * w > 1;
    for (std::size_t r = top; r < top + h; ++r)
      for (std::size_t c = left; c < left + w; ++c)
        free = free && block[r * g.columns + c] == kFree;
    if (!free) continue;
    for (std::size_t r = top; r < top + h; ++r)
      for (std::size_t c = left; c < left + w; ++c) block[r * g.columns + c] = blocks.size();
    blocks.push_back({top, left, h, w, RandomLines(rng, allow_astral, empty_pct, true)});
  }
  g.area.assign(g.rows * g.columns, 0);
  std::vector<std::size_t> placed(blocks.size(), kFree);
  for (std::size_t r = 0; r < g.rows; ++r) {
    for (std::size_t c = 0; c < g.columns; ++c) {
      const std::size_t b = block[r * g.columns + c];
      if (b == kFree) {
        g.area[r * g.columns + c] = g.areas.size();
        g.areas.push_back({r, c, 1, 1, RandomLines(rng, allow_astral, empty_pct, false)});
        continue;
      }
      if (placed[b] == kFree) {
        placed[b] = g.areas.size();
        g.areas.push_back(blocks[b]);
      }
      g.area[r * g.columns + c] = placed[b];
    }
  }
  return g;
}

TableModel ModelOf(const Range& g, std::mt19937& rng) {
  std::uniform_int_distribution<int> pct(0, 99);
  TableModel m{g.rows, g.columns, {}};
  for (const Area& a : g.areas) {
    TableCell& cell = m.cells.emplace_back();
    cell.row = a.top;
    cell.column = a.left;
    cell.row_span = a.rows;
    cell.column_span = a.columns;
    cell.lines = a.lines;
    const int p = pct(rng);
    cell.align = p < 70 ? CellAlign::kGeneral : static_cast<CellAlign>(p % 3);
  }
  return m;
}

bool Empty(const Area& a) { return std::none_of(a.lines.begin(), a.lines.end(), Visible); }

// Boundary j of `count` (0 and count always) is drawn somewhere when some pair of neighbours
// across it lie in different areas.
std::vector<bool> ColumnBoundaries(const Range& g) {
  std::vector<bool> kept(g.columns + 1, false);
  kept.front() = kept.back() = true;
  for (std::size_t j = 1; j < g.columns; ++j)
    for (std::size_t r = 0; r < g.rows; ++r) kept[j] = kept[j] || g.At(r, j - 1) != g.At(r, j);
  return kept;
}
std::vector<bool> RowBoundaries(const Range& g) {
  std::vector<bool> kept(g.rows + 1, false);
  kept.front() = kept.back() = true;
  for (std::size_t i = 1; i < g.rows; ++i)
    for (std::size_t c = 0; c < g.columns; ++c) kept[i] = kept[i] || g.At(i - 1, c) != g.At(i, c);
  return kept;
}

// The drawn coordinate of every kept boundary (NAN for the others), from the loaded lines'
// distinct coordinates in order.
std::vector<double> Coordinates(const std::vector<bool>& kept, const std::vector<double>& drawn) {
  std::vector<double> at(kept.size(), NAN);
  for (std::size_t j = 0, k = 0; j < kept.size(); ++j)
    if (kept[j]) at[j] = drawn[k++];
  return at;
}

// Collapsed index of each range row or column: the kept boundaries before it.
std::vector<std::size_t> Collapsed(const std::vector<bool>& kept) {
  std::vector<std::size_t> index(kept.size() - 1, 0);
  for (std::size_t i = 1; i < index.size(); ++i) index[i] = index[i - 1] + (kept[i] ? 1 : 0);
  return index;
}

// What a drawing showed of the cases the normalisation is about, and the alignments read back.
struct Counts {
  int merged_tables = 0, spills = 0, collapsed = 0, dropped = 0;
  int one_row_of_lines = 0;  // drawn as one row holding several text lines
  int aligned[4] = {};       // by CellAlign
};

// How the drawing aligns a cell: the chosen alignment, else the model's own, else numbers right
// and the rest left.
CellAlign DrawnAlignment(app::Alignment chosen, const TableCell& cell) {
  switch (chosen) {
    case app::Alignment::kLeft:
      return CellAlign::kLeft;
    case app::Alignment::kCentre:
      return CellAlign::kCentre;
    case app::Alignment::kRight:
      return CellAlign::kRight;
    case app::Alignment::kAuto:
      break;
  }
  if (cell.align != CellAlign::kGeneral) return cell.align;
  return cell.lines.size() == 1 && app::LooksLikeNumber(cell.lines[0]) ? CellAlign::kRight
                                                                       : CellAlign::kLeft;
}

// What a spreadsheet shows a cell read back without alignment as: numbers right, texts left.
CellAlign DefaultShown(const TableCell& cell) {
  return app::ClassifyCell(cell.lines, false).kind == app::PastedKind::kNumber ? CellAlign::kRight
                                                                               : CellAlign::kLeft;
}

const TableCell* CellAt(const TableModel& m, std::size_t row, std::size_t column) {
  for (const TableCell& c : m.cells)
    if (c.row == row && c.column == column) return &c;
  return nullptr;
}

// How the export reads the drawing back: the plain reading drops the rows without text; the
// reading as drawn (the shape box ticked, what users run) keeps every row and empty cell.
enum class Reading { kPlain, kAsDrawn };

// Draws `model` (the range `g`) for the host of scenario `s` through `file`, reads it back and
// checks the extents and the cells the export finds; `read` is what it found.
void CheckRoundTrip(const Range& g, const TableModel& model, const Scenario& s,
                    const std::filesystem::path& file, Counts& counts, TableModel& read,
                    Reading reading = Reading::kPlain) {
  const bool as_drawn = reading == Reading::kAsDrawn;
  WriteHostFile(file, s);
  TJGdata jg;
  ASSERT_TRUE(jg.OpenTempFile(U16(file)));
  jg.S_Init();
  app::DrawTable(jg, model, app::DrawOptions{s.chosen_type, s.factor, s.alignment});
  ASSERT_TRUE(jg.SaveTempFile(U16(file)));
  TJGdata back;
  ASSERT_TRUE(back.OpenTempFile(U16(file)));
  const auto lines = Loaded(back.EntLine, back.EntLineN);
  const auto texts = Loaded(back.EntText, back.EntTextN);

  // The grid as drawn: one coordinate per boundary that has a line somewhere.
  const DrawnGrid drawn = GridOfLines(lines);
  const std::vector<bool> column_kept = ColumnBoundaries(g), row_kept = RowBoundaries(g);
  const std::size_t kept_columns = std::count(column_kept.begin(), column_kept.end(), true);
  const std::size_t kept_rows = std::count(row_kept.begin(), row_kept.end(), true);
  ASSERT_EQ(drawn.xs.size(), kept_columns);
  ASSERT_EQ(drawn.ys.size(), kept_rows);
  counts.collapsed += kept_columns < g.columns + 1 || kept_rows < g.rows + 1 ? 1 : 0;
  const std::vector<double> xs = Coordinates(column_kept, drawn.xs);
  const std::vector<double> ys = Coordinates(row_kept, drawn.ys);

  const DrawnSize size = SizeDrawn(s);
  const double eps = 1e-6 * (1 + std::fabs(xs.back()) + std::fabs(ys.front()));

  // Every text inside its area (a 1 x 1 cell with the empty 1 x 1 cells to its right), in
  // reading order; where a 1 x 1 cell's text reaches, its cell runs on.
  std::vector<std::size_t> right_end(g.areas.size());  // the column after the area or its run
  std::vector<bool> absorbed(g.areas.size(), false);   // an empty cell a text runs over
  std::vector<bool> row_has_text(g.rows + 1, false);   // by collapsed row
  const std::vector<std::size_t> crow = Collapsed(row_kept), ccol = Collapsed(column_kept);
  const std::vector<double>& ys_drawn = drawn.ys;
  std::size_t k = 0;
  for (std::size_t i = 0; i < g.areas.size(); ++i) {
    const Area& a = g.areas[i];
    std::size_t run_end = a.left + a.columns;
    if (!a.Merged()) {
      while (run_end < g.columns && !g.areas[g.At(a.top, run_end)].Merged() &&
             Empty(g.areas[g.At(a.top, run_end)]))
        ++run_end;
    }
    const double left = xs[a.left], top = ys[a.top], bottom = ys[a.top + a.rows];
    double reach = left;
    const TableCell* drawn = CellAt(model, a.top, a.left);
    const bool left_aligned = drawn && DrawnAlignment(s.alignment, *drawn) == CellAlign::kLeft;
    for (const std::u16string& l : a.lines) {
      if (!Visible(l)) continue;
      ASSERT_LT(k, texts.size());
      const TJwwEntText& t = texts[k++];
      ASSERT_NO_FATAL_FAILURE(CheckDrawnText(t, l, size, {left, xs[run_end], top, bottom}, lines,
                                             eps, "area " + std::to_string(i)));
      // A left text running on keeps a character's room after it, so that it still reads as
      // left; any other keeps its margin.
      reach = std::max(reach, t.x1 + t.x2 + (left_aligned ? 2 : 1) * size.margin);
      // The collapsed row its reference point lies in holds a text.
      std::size_t row = 0;
      while (row + 2 < ys_drawn.size() && t.y1 < ys_drawn[row + 1]) ++row;
      row_has_text[row] = true;
    }
    right_end[i] = a.left + a.columns;
    while (right_end[i] < run_end && xs[right_end[i]] < reach - eps) {
      absorbed[g.At(a.top, right_end[i])] = true;
      ++right_end[i];
    }
    counts.spills += right_end[i] > a.left + a.columns ? 1 : 0;
  }
  EXPECT_EQ(k, texts.size());

  // No line runs through the inside of a merged cell.
  counts.merged_tables +=
      std::any_of(g.areas.begin(), g.areas.end(), [](const Area& a) { return a.Merged(); });
  for (const Area& a : g.areas) {
    if (!a.Merged()) continue;
    const double x0 = xs[a.left] + eps, x1 = xs[a.left + a.columns] - eps;
    const double y0 = ys[a.top + a.rows] + eps, y1 = ys[a.top] - eps;
    for (const TJwwEntLine& l : lines) {
      const double lx = std::min(l.x1, l.x2), hx = std::max(l.x1, l.x2);
      const double ly = std::min(l.y1, l.y2), hy = std::max(l.y1, l.y2);
      if (l.y1 == l.y2 && l.y1 > y0 && l.y1 < y1 && lx < x1 && hx > x0)
        ADD_FAILURE() << "a row line crosses the merged cell at " << a.top << "," << a.left;
      if (l.x1 == l.x2 && l.x1 > x0 && l.x1 < x1 && ly < y1 && hy > y0)
        ADD_FAILURE() << "a column line crosses the merged cell at " << a.top << "," << a.left;
    }
  }

  // The range as the export defines it.
  std::vector<std::size_t> kept_before(kept_rows, 0);  // by collapsed row
  for (std::size_t r = 1; r < kept_before.size(); ++r)
    kept_before[r] = kept_before[r - 1] + (row_has_text[r - 1] ? 1 : 0);
  std::vector<std::pair<std::pair<std::size_t, std::size_t>, std::string>> expected;
  std::vector<std::pair<std::pair<std::size_t, std::size_t>, CellAlign>> want_align;
  for (std::size_t i = 0; i < g.areas.size(); ++i) {
    const Area& a = g.areas[i];
    if (absorbed[i]) continue;
    const std::size_t first = crow[a.top], last = crow[a.top + a.rows - 1];
    std::size_t span = 0;
    for (std::size_t r = first; r <= last; ++r) span += row_has_text[r] || as_drawn ? 1 : 0;
    counts.dropped += span < last - first + 1 ? 1 : 0;
    if (span == 0) continue;
    TableCell cell;
    // The rows above `first` that the reading keeps.
    cell.row = as_drawn ? first : kept_before[first];
    cell.column = ccol[a.left];
    cell.row_span = span;
    cell.column_span = ccol[right_end[i] - 1] - ccol[a.left] + 1;
    for (const std::u16string& l : a.lines)
      if (Visible(l)) cell.lines.push_back(l);
    expected.push_back({{cell.row, cell.column}, shape_fixtures::Describe(cell)});
    if (const TableCell* drawn = CellAt(model, a.top, a.left); drawn && !cell.lines.empty())
      want_align.push_back({{cell.row, cell.column}, DrawnAlignment(s.alignment, *drawn)});
  }
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> want;
  for (const auto& e : expected) want.push_back(e.second);

  // One drawn row and no row rule inside it: read as drawn, a table without rules in a direction
  // is split along its text lines (a framed list), so a cell's lines become rows by design.
  if (as_drawn && kept_rows == 2 && std::any_of(g.areas.begin(), g.areas.end(), [](const Area& a) {
        return a.lines.size() > 1;
      })) {
    ++counts.one_row_of_lines;
    return;
  }
  read = as_drawn ? app::RecogniseTable(lines, texts, back.LGrpScale).model
                  : app::AnalyseTableShape(lines, texts, back.LGrpScale);
  EXPECT_EQ(read.columns, kept_columns - 1);
  EXPECT_EQ(read.rows, as_drawn ? kept_rows - 1
                                : static_cast<std::size_t>(
                                      std::count(row_has_text.begin(), row_has_text.end(), true)));
  EXPECT_EQ(shape_fixtures::Describe(read), want);
  for (const TableCell& c : read.cells)
    EXPECT_EQ(shape_fixtures::Borders(c), "TBLR") << shape_fixtures::Describe(c);
  // Each text comes back aligned as drawn, or without alignment where the spreadsheet's
  // default shows it the same way.
  for (const auto& [at, want] : want_align) {
    const TableCell* c = CellAt(read, at.first, at.second);
    if (!c) continue;  // the cell list itself was checked above
    counts.aligned[static_cast<int>(c->align)]++;
    if (c->align == CellAlign::kGeneral) {
      EXPECT_EQ(DefaultShown(*c), want) << shape_fixtures::Describe(*c);
    } else {
      EXPECT_EQ(c->align, want) << shape_fixtures::Describe(*c);
    }
  }
}

// The range a model describes (its cells must cover the grid once).
Range RangeOf(const TableModel& m) {
  Range g;
  g.rows = m.rows;
  g.columns = m.columns;
  g.area.assign(g.rows * g.columns, 0);
  for (const TableCell& c : m.cells) {
    for (std::size_t r = c.row; r < c.row + c.row_span; ++r)
      for (std::size_t col = c.column; col < c.column + c.column_span; ++col)
        g.area[r * g.columns + col] = g.areas.size();
    g.areas.push_back({c.row, c.column, c.row_span, c.column_span, c.lines.ToVector()});
  }
  return g;
}

using testsupport::Cell;

struct FixedCase {
  const char* name;
  TableModel model;
  app::Alignment alignment;
  std::vector<std::string> cells;  // as shape_fixtures::Describe writes them
};

void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.name; }

class DrawMergeRoundTripCase : public testing::TestWithParam<FixedCase> {};

// At 1:100 with text type 2; Japanese characters read '?' in the cells written out.
TEST_P(DrawMergeRoundTripCase, ComesBackAsTheExportDefinesIt) {
  const FixedCase& c = GetParam();
  const std::filesystem::path dir = testsupport::PrivateTempDir("draw_merge_roundtrip_case");
  const Scenario s{100, 2, 0, 0, 0, 0, 2.0, c.alignment, 0, 0, true};
  Counts counts;
  TableModel read;
  CheckRoundTrip(RangeOf(c.model), c.model, s, dir / "JWC_TEMP.TXT", counts, read);
  EXPECT_EQ(shape_fixtures::Describe(read), c.cells);
}

const std::u16string kTitle = u"見出し：とても長い表題の付いた表";  // 16 characters

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawMergeRoundTripCase,
    testing::Values(
        // Column line 2 lies inside the merged cell in row 0; were the title below to run
        // across it, the line would vanish and two columns would read as one.
        FixedCase{
            "spill_stops_at_a_line_inside_a_merge",
            TableModel{2,
                       3,
                       {Cell(0, 0, 1, 1, {u"1"}), Cell(0, 1, 1, 2, {u"xy"}),
                        Cell(1, 0, 1, 1, {kTitle}), Cell(1, 1, 1, 1, {}), Cell(1, 2, 1, 1, {})}},
            app::Alignment::kAuto,
            {"0,0 1x1:1", "0,1 1x2:xy", "1,0 1x2:" + std::string(16, '?'), "1,2 1x1:"}},
        // Centred, the title cannot run on: it widens its own column.
        FixedCase{
            "centred_title_does_not_run_on",
            TableModel{2,
                       3,
                       {Cell(0, 0, 1, 1, {u"1"}), Cell(0, 1, 1, 2, {u"xy"}),
                        Cell(1, 0, 1, 1, {kTitle}), Cell(1, 1, 1, 1, {}), Cell(1, 2, 1, 1, {})}},
            app::Alignment::kCentre,
            {"0,0 1x1:1", "0,1 1x2:xy", "1,0 1x1:" + std::string(16, '?'), "1,1 1x1:", "1,2 1x1:"}},
        FixedCase{
            "finish_schedule",
            TableModel{
                4,
                4,
                {Cell(0, 0, 1, 4, {u"仕上表"}), Cell(1, 0, 2, 1, {u"室名"}),
                 Cell(1, 1, 1, 3, {u"仕上"}), Cell(2, 1, 1, 1, {u"床"}), Cell(2, 2, 1, 1, {u"壁"}),
                 Cell(2, 3, 1, 1, {u"天井"}), Cell(3, 0, 1, 1, {u"事務室"}),
                 Cell(3, 1, 1, 1, {u"タイル"}), Cell(3, 2, 1, 1, {u"PB t12.5", u"EP塗"}),
                 Cell(3, 3, 1, 1, {u"岩綿吸音板"})}},
            app::Alignment::kAuto,
            {"0,0 1x4:???", "1,0 2x1:??", "1,1 1x3:??", "2,1 1x1:?", "2,2 1x1:?", "2,3 1x1:??",
             "3,0 1x1:???", "3,1 1x1:???", "3,2 1x1:PB t12.5|EP?", "3,3 1x1:?????"}},
        // One column merged over all three rows: every row line inside collapses, and the
        // blank line is lost.
        FixedCase{"one_cell_over_every_row",
                  TableModel{3, 1, {Cell(0, 0, 3, 1, {u"a", u"", u"b", u"c"})}},
                  app::Alignment::kRight,
                  {"0,0 1x1:a|b|c"}},
        // Two merges side by side hide row line 1 everywhere: one row comes back for two.
        FixedCase{"side_by_side_merges_hide_a_row_line",
                  TableModel{3,
                             2,
                             {Cell(0, 0, 2, 1, {u"A"}), Cell(0, 1, 2, 1, {u"B", u"b"}),
                              Cell(2, 0, 1, 1, {u"1"}), Cell(2, 1, 1, 1, {u"2"})}},
                  app::Alignment::kLeft,
                  {"0,0 1x1:A", "0,1 1x1:B|b", "1,0 1x1:1", "1,1 1x1:2"}},
        // "A" sits centred across its two rows, so its text lies in the second: the first row
        // holds none and drops out, and "A" spans one row.
        FixedCase{
            "merged_text_below_its_first_row",
            TableModel{
                2, 2, {Cell(0, 0, 2, 1, {u"A"}), Cell(0, 1, 1, 1, {}), Cell(1, 1, 1, 1, {u"b"})}},
            app::Alignment::kAuto,
            {"0,0 1x1:A", "0,1 1x1:b"}}),
    [](const testing::TestParamInfo<FixedCase>& info) { return std::string(info.param.name); });

// The cells the HTML reader keeps of a model: past the rows the preview shows, none for an
// empty single position.
TableModel AsPasted(TableModel m) {
  std::erase_if(m.cells, [](const TableCell& c) {
    return c.row >= app::kPreviewRows && app::DrawsNothing(c);
  });
  return m;
}

TEST(DrawMergeRoundTrip, RandomMergedRangesComeBackCellForCell) {
  const std::filesystem::path dir = testsupport::PrivateTempDir("draw_merge_roundtrip");
  const std::filesystem::path file = dir / "JWC_TEMP.TXT";
  std::mt19937 rng(20261216);
  int tables = 0;
  Counts counts;
  for (int iteration = 0; tables < 400; ++iteration) {
    SCOPED_TRACE("iteration " + std::to_string(iteration));
    const Scenario s = RandomScenario(rng);
    const Range g = RandomRange(rng, s.utf8);
    if (std::all_of(g.areas.begin(), g.areas.end(), Empty)) continue;  // nothing to draw
    ++tables;
    // The range travels as the clipboard carries it: the export's HTML, read by the drawing
    // tool; the drawing's table goes back through the export's HTML as well.
    const bool quote = rng() % 2 == 0;
    const app::ParsedHtmlTable pasted =
        app::ParseClipboardHtml(app::BuildHtmlClipboard(ModelOf(g, rng), quote));
    ASSERT_EQ(pasted.status, app::TableStatus::kOk);
    for (const Reading reading : {Reading::kPlain, Reading::kAsDrawn}) {
      SCOPED_TRACE(reading == Reading::kPlain ? "plain reading" : "read as drawn");
      TableModel read;
      CheckRoundTrip(g, pasted.table, s, file, counts, read, reading);
      if (read.rows == 0) continue;  // left uncompared (one row of lines), or failed above
      const app::ParsedHtmlTable exported =
          app::ParseClipboardHtml(app::BuildHtmlClipboard(read, quote));
      ASSERT_EQ(exported.status, app::TableStatus::kOk);
      EXPECT_EQ(shape_fixtures::Describe(exported.table), shape_fixtures::Describe(AsPasted(read)));
    }
    if (HasFailure()) break;
  }
  EXPECT_EQ(tables, 400);
  // The cases the normalisation is about did come up.
  EXPECT_GT(counts.merged_tables, 100);
  EXPECT_GT(counts.spills, 20);
  EXPECT_GT(counts.collapsed, 10);
  EXPECT_GT(counts.dropped, 10);
  // Most ranges were also compared as read as drawn.
  EXPECT_LT(counts.one_row_of_lines, 40) << counts.one_row_of_lines;
  EXPECT_GT(counts.aligned[static_cast<int>(CellAlign::kLeft)], 100);
  EXPECT_GT(counts.aligned[static_cast<int>(CellAlign::kCentre)], 100);
  EXPECT_GT(counts.aligned[static_cast<int>(CellAlign::kRight)], 100);
}

}  // namespace
