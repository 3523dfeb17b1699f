// The layout's cases worked out by hand, shared by its test files: scale 1, text 4 x 3 mm, no
// spacing unless a case says so, factor 2: a full-width character is 4 wide, a line band 6
// high, a one-line row's base line 4.5 below its top.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "app/draw/table_layout.h"
#include "app/table/table_model.h"
#include "support/case_name.h"
#include "support/table_model_check.h"

namespace testsupport {

inline app::LayoutOptions Options(app::Alignment a) {
  app::LayoutOptions o;
  o.scale = 1;
  o.left = 10;
  o.top = 100;
  o.size = {4, 3, 0};
  o.row_factor = 2;
  o.alignment = a;
  return o;
}

struct LayoutCase {
  const char* name;
  app::TableModel table;
  app::LayoutOptions options;
  std::vector<app::DrawnLine> row_lines;
  std::vector<app::DrawnLine> column_lines;
  std::vector<app::DrawnText> texts;
};

inline void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// Lays the case out and compares its size and lines exactly, its texts by string, base point
// and width; returns the layout for stricter checks.
inline app::TableLayout ExpectLayout(const LayoutCase& c) {
  const app::TableLayout l = app::LayOutTable(c.table, c.options);
  EXPECT_EQ(l.rows, c.table.rows);
  EXPECT_EQ(l.columns, c.table.columns);
  EXPECT_EQ(l.row_lines, c.row_lines);
  EXPECT_EQ(l.column_lines, c.column_lines);
  EXPECT_EQ(l.texts.size(), c.texts.size());
  for (std::size_t i = 0; i < c.texts.size() && i < l.texts.size(); ++i) {
    EXPECT_EQ(l.texts[i].text, c.texts[i].text) << i;
    EXPECT_DOUBLE_EQ(l.texts[i].x, c.texts[i].x) << i;
    EXPECT_DOUBLE_EQ(l.texts[i].y, c.texts[i].y) << i;
    EXPECT_DOUBLE_EQ(l.texts[i].width, c.texts[i].width) << i;
  }
  return l;
}

}  // namespace testsupport
