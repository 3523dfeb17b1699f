// The two tools as a pair, over several hundred random tables: a spreadsheet range is parsed,
// drawn, written as the host would receive it, loaded back and exported in quoted mode, and the
// same cells must come back. Independently of the layout code, every drawn text is measured
// again and must lie inside its cell (or the empty cells it runs on into) with the margin, and
// no column line may cross it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/draw/table_draw.h"
#include "app/export/table_export.h"
#include "app/tsv/tsv_reader.h"
#include "jwwgaibu/jwwgaibu.h"
#include "myfunc/text_codec.h"
#include "support/draw_host_file.h"
#include "support/drawn_geometry.h"
#include "support/pasted_rows.h"
#include "support/test_temp_dir.h"

namespace {

using namespace draw_host;

// Generated cells: each a list of lines.
using Cell = std::vector<std::u16string>;
using Table = std::vector<std::vector<Cell>>;

// `allow_astral`: the file is UTF-8; CP932 has no characters outside the basic plane.
Table RandomTable(std::mt19937& rng, bool allow_astral) {
  std::uniform_int_distribution<int> rows_d(1, 60), cols_d(1, 20), pct(0, 99);
  const int rows = rows_d(rng), cols = cols_d(rng);
  const int empty_pct = pct(rng);  // from dense to sparse tables
  Table t(static_cast<std::size_t>(rows));
  for (auto& row : t) {
    int n = cols;
    if (pct(rng) < 20) n = std::uniform_int_distribution<int>(1, cols)(rng);  // ragged
    for (int c = 0; c < n; ++c) {
      Cell cell;
      if (pct(rng) >= empty_pct) {
        cell.push_back(RandomLine(rng, allow_astral));
        while (pct(rng) < 10) cell.push_back(pct(rng) < 15 ? u"" : RandomLine(rng, allow_astral));
        if (pct(rng) < 5) cell[0] = u"見出し：" + cell[0] + u"の一覧表（長い表題）";  // spills
      } else {
        cell.push_back(u"");
      }
      row.push_back(cell);
    }
  }
  if (pct(rng) < 10) t.emplace_back(std::vector<Cell>{Cell{u""}});  // an empty last row
  return t;
}

// The generated table as the parser reads it: when every row ends with an empty cell after a
// TAB, the text has the form of Tolvik's own export and that last field is not a column.
Table AsRead(Table t) {
  const bool export_form = std::all_of(t.begin(), t.end(), [](const std::vector<Cell>& row) {
    return row.size() > 1 && row.back() == Cell{u""};
  });
  if (export_form) {
    for (auto& row : t) row.pop_back();
  }
  // An empty field is read without a line.
  for (auto& row : t) {
    for (Cell& cell : row) {
      if (cell == Cell{u""}) cell.clear();
    }
  }
  return t;
}

// The range as a spreadsheet copies it.
std::u16string ClipboardText(const Table& t, std::mt19937& rng) {
  std::uniform_int_distribution<int> pct(0, 99);
  const std::u16string eol = pct(rng) < 80 ? u"\r\n" : u"\n";
  std::u16string out;
  for (std::size_t r = 0; r < t.size(); ++r) {
    for (std::size_t c = 0; c < t[r].size(); ++c) {
      if (c) out += u'\t';
      const Cell& cell = t[r][c];
      std::u16string joined;
      for (std::size_t i = 0; i < cell.size(); ++i) joined += (i ? eol : u"") + cell[i];
      const bool quote = cell.size() > 1 || joined.find(u'\t') != std::u16string::npos ||
                         (!joined.empty() && joined[0] == u'"') ||
                         (joined.find(u'"') != std::u16string::npos && pct(rng) < 50);
      if (!quote) {
        out += joined;
        continue;
      }
      out += u'"';
      for (char16_t ch : joined)
        out += ch == u'"' ? std::u16string(u"\"\"") : std::u16string(1, ch);
      out += u'"';
    }
    // A range's last line end may be missing, unless the last row is empty.
    const bool last = r + 1 == t.size();
    const bool last_row_empty = t[r].size() == 1 && t[r][0].size() == 1 && t[r][0][0].empty();
    if (!last || last_row_empty || pct(rng) < 70) out += eol;
  }
  return out;
}

// What the export gives back in quoted mode: the rows holding a visible text, every column
// followed by TAB, a non-empty cell's visible lines joined and quoted with inner quotes doubled.
std::u16string ExpectedExport(const Table& t, std::size_t columns) {
  std::u16string out;
  for (const auto& row : t) {
    std::u16string line;
    bool any = false;
    for (std::size_t c = 0; c < columns; ++c) {
      std::u16string joined;
      if (c < row.size()) {
        for (const std::u16string& l : row[c]) {
          if (Visible(l)) joined += l;
        }
      }
      if (!joined.empty()) {
        any = true;
        line += u'"';
        for (char16_t ch : joined)
          line += ch == u'"' ? std::u16string(u"\"\"") : std::u16string(1, ch);
        line += u'"';
      }
      line += u'\t';
    }
    if (any) out += line + u"\r\n";
  }
  return out;
}

TEST(DrawRoundTrip, RandomTablesComeBackCellForCell) {
  const std::filesystem::path dir = testsupport::PrivateTempDir("draw_roundtrip");
  const std::filesystem::path file = dir / "JWC_TEMP.TXT";
  std::mt19937 rng(20261215);
  int tables = 0;
  for (int iteration = 0; tables < 300; ++iteration) {
    SCOPED_TRACE("iteration " + std::to_string(iteration));
    const Scenario s = RandomScenario(rng);
    const Table generated = RandomTable(rng, s.utf8);
    const std::u16string clip = ClipboardText(generated, rng);
    const Table table = AsRead(generated);
    const app::ParsedTable parsed = app::ParseClipboardTable(clip);
    if (parsed.status == app::TableStatus::kNoText) continue;  // nothing visible was generated
    ASSERT_EQ(parsed.status, app::TableStatus::kOk);
    ++tables;

    // The parser gives the generated cells back: the rows it keeps every field of as
    // generated, the others without the fields that draw nothing in any code page.
    ASSERT_EQ(parsed.table.rows, table.size());
    std::size_t columns = 0;
    for (const auto& row : table) columns = std::max(columns, row.size());
    ASSERT_EQ(parsed.table.columns, columns);
    const testsupport::FieldRows rows = testsupport::RowsOf(parsed.table);
    const testsupport::FieldRows grid = testsupport::GridOf(parsed.table);
    for (std::size_t r = 0; r < table.size(); ++r) {
      if (r < app::kPreviewRows) {
        ASSERT_EQ(rows[r], table[r]) << "row " << r;
        continue;
      }
      const std::vector<Cell>& kept = grid[r];
      for (std::size_t c = 0; c < columns; ++c) {
        const Cell generated = c < table[r].size() ? table[r][c] : Cell{};
        const bool draws_nothing =
            generated.size() <= 1 &&
            std::all_of(generated.begin(), generated.end(), [](const std::u16string& l) {
              return l.find_first_not_of(u' ') == std::u16string::npos;
            });
        ASSERT_EQ(kept[c], draws_nothing ? Cell{} : generated) << "row " << r << " column " << c;
      }
    }

    // Drawn into the host's file, saved, loaded back as the host would send it.
    WriteHostFile(file, s);
    TJGdata jg;
    ASSERT_TRUE(jg.OpenTempFile(U16(file)));
    jg.S_Init();
    app::DrawOptions options{s.chosen_type, s.factor, s.alignment};
    app::DrawTable(jg, parsed.table, options);
    ASSERT_TRUE(jg.SaveTempFile(U16(file)));
    TJGdata back;
    ASSERT_TRUE(back.OpenTempFile(U16(file)));
    const auto lines = Loaded(back.EntLine, back.EntLineN);
    const auto texts = Loaded(back.EntText, back.EntTextN);

    const app::TableExport exported = app::ExportTable(lines, texts, true);
    ASSERT_TRUE(exported.clipboard.has_value());
    ASSERT_EQ(*exported.clipboard, ExpectedExport(table, columns));

    // The extents, measured here. Grid from the loaded lines.
    const auto [xs, ys] = GridOfLines(lines);
    ASSERT_EQ(xs.size(), columns + 1);
    ASSERT_EQ(ys.size(), table.size() + 1);
    const DrawnSize size = SizeDrawn(s);
    const double eps = 1e-6 * (1 + std::fabs(xs.back()) + std::fabs(ys.front()));
    std::size_t k = 0;
    auto empty = [&](std::size_t r, std::size_t c) {
      if (c >= table[r].size()) return true;
      return std::none_of(table[r][c].begin(), table[r][c].end(), Visible);
    };
    for (std::size_t r = 0; r < table.size(); ++r) {
      for (std::size_t c = 0; c < table[r].size(); ++c) {
        std::size_t run_end = c + 1;  // the cell and the empty ones to its right
        while (run_end < columns && empty(r, run_end)) ++run_end;
        for (const std::u16string& l : table[r][c]) {
          if (!Visible(l)) continue;
          ASSERT_LT(k, texts.size());
          const TJwwEntText& t = texts[k++];
          const std::string where = "row " + std::to_string(r) + " col " + std::to_string(c);
          ASSERT_NO_FATAL_FAILURE(CheckDrawnText(t, l, size, {xs[c], xs[run_end], ys[r], ys[r + 1]},
                                                 lines, eps, where));
          EXPECT_LT(t.x1, xs[c + 1]) << where;  // it starts in its own cell
        }
      }
    }
    EXPECT_EQ(k, texts.size());
    if (HasFailure()) break;
  }
  EXPECT_EQ(tables, 300);
}

}  // namespace
