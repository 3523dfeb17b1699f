// Tolvik's own export read back by the drawing tool's parser: a table is placed as lines and
// texts, exported in both modes, and the clipboard text must parse to the same cells and column
// count (the export ends every cell with a TAB; that trailing field is not a column).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/export/table_export.h"
#include "app/tsv/tsv_reader.h"
#include "support/pasted_rows.h"

namespace {

using Cells = std::vector<std::vector<std::u16string>>;  // one text (or none) per cell

// Column c spans x 10c..10c+10, row r spans y -10r..-10r-10; each text sits inside its cell.
void Place(const Cells& cells, std::size_t columns, std::vector<TJwwEntLine>& lines,
           std::vector<TJwwEntText>& texts) {
  const double right = 10.0 * static_cast<double>(columns);
  const double bottom = -10.0 * static_cast<double>(cells.size());
  for (std::size_t r = 0; r <= cells.size(); ++r) {
    TJwwEntLine l;
    l.x2 = right;
    l.y1 = l.y2 = -10.0 * static_cast<double>(r);
    lines.push_back(l);
  }
  for (std::size_t c = 0; c <= columns; ++c) {
    TJwwEntLine l;
    l.x1 = l.x2 = 10.0 * static_cast<double>(c);
    l.y2 = bottom;
    lines.push_back(l);
  }
  for (std::size_t r = 0; r < cells.size(); ++r) {
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      if (cells[r][c].empty()) continue;
      TJwwEntText t;
      t.x1 = 10.0 * static_cast<double>(c) + 1;
      t.y1 = -10.0 * static_cast<double>(r + 1) + 1;
      t.st = cells[r][c];
      texts.push_back(t);
    }
  }
}

struct ExportCase {
  const char* name;
  Cells cells;  // every row as wide as the table, every row with a text (the export keeps those)
  bool quote;
};

void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }

// Texts a spreadsheet user writes that look like quoting: a leading quote, an inch mark, a
// quoted word inside, and an empty last column.
Cells Small() {
  return {{u"品名", u"仕様", u"備考", u""},
          {u"\"特注品", u"1/2\"", u"", u""},
          {u"配管", u"say \"hi\"", u"\"", u""},
          {u"", u"x", u"\"A\"B", u""}};
}

// The widest range the tool accepts: its export has 1001 fields a row.
Cells Wide() {
  Cells cells(2, std::vector<std::u16string>(app::kMaxTableColumns));
  for (std::size_t c = 0; c < app::kMaxTableColumns; ++c) cells[c % 2][c] = u"w";
  return cells;
}

class ExportReadBack : public testing::TestWithParam<ExportCase> {};

TEST_P(ExportReadBack, SameCellsAndColumns) {
  const ExportCase& c = GetParam();
  const std::size_t columns = c.cells.front().size();
  std::vector<TJwwEntLine> lines;
  std::vector<TJwwEntText> texts;
  Place(c.cells, columns, lines, texts);
  const app::TableExport exported = app::ExportTable(lines, texts, c.quote);
  ASSERT_TRUE(exported.clipboard.has_value());

  const app::ParsedTable p = app::ParseClipboardTable(*exported.clipboard);
  ASSERT_EQ(p.status, app::TableStatus::kOk);
  EXPECT_EQ(p.table.columns, columns);
  EXPECT_EQ(p.columns, columns);
  EXPECT_EQ(p.rows, c.cells.size());
  ASSERT_EQ(p.table.rows, c.cells.size());
  const testsupport::FieldRows read = testsupport::GridOf(p.table);
  for (std::size_t r = 0; r < c.cells.size(); ++r) {
    std::vector<testsupport::Lines> expected;
    for (const std::u16string& text : c.cells[r]) {
      expected.push_back(text.empty() ? testsupport::Lines{} : testsupport::Lines{text});
    }
    EXPECT_EQ(read[r], expected) << "row " << r;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportReadBack,
                         testing::Values(ExportCase{"small_quoted", Small(), true},
                                         ExportCase{"small_plain", Small(), false},
                                         ExportCase{"wide_quoted", Wide(), true},
                                         ExportCase{"wide_plain", Wide(), false}),
                         [](const testing::TestParamInfo<ExportCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
