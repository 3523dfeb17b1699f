// The check the readers' limit tests share: a reader's status and counts against a case's.
#pragma once

#include <gtest/gtest.h>

#include "app/table/table_status.h"

namespace testsupport {

// `c` gives status, rows, columns and cells as the reader must answer them.
template <typename Table, typename Case>
void ExpectStatusAndCounts(const app::ReadRange<Table>& read, const Case& c) {
  EXPECT_EQ(read.status, c.status);
  EXPECT_EQ(read.rows, c.rows);
  EXPECT_EQ(read.columns, c.columns);
  EXPECT_EQ(read.cells, c.cells);
}

}  // namespace testsupport
