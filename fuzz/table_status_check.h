// The checks both clipboard readers' fuzz targets make of a parse result: the status follows the
// counts (limits in their order), the counts agree with each other, and a message comes with
// every refusal and only then. `Parsed` is either reader's result.
#pragma once

#include "app/table/table_status.h"
#include "fuzz_check.h"

namespace fuzz_table {

template <class Parsed>
app::TableStatus ExpectedStatus(const Parsed& p) {
  if (p.columns > app::kMaxTableColumns) return app::TableStatus::kTooManyColumns;
  if (p.rows > app::kMaxTableRows) return app::TableStatus::kTooManyRows;
  if (p.cells > app::kMaxTableCells) return app::TableStatus::kTooManyCells;
  if (p.texts > app::kMaxTableTexts) return app::TableStatus::kTooManyLines;
  return p.cells == 0 ? app::TableStatus::kNoText : app::TableStatus::kOk;
}

// Without a visible character the text reader has no table; the HTML reader has one when the
// range has a cell (a blank form), which the counts alone do not tell: `blank_form_is_table`.
template <class Parsed>
bool StatusFollowsCounts(const Parsed& p, bool blank_form_is_table) {
  const app::TableStatus expected = ExpectedStatus(p);
  if (blank_form_is_table && expected == app::TableStatus::kNoText &&
      p.status == app::TableStatus::kOk) {
    return p.rows > 0 && p.columns > 0 && p.table.rows == p.rows && p.table.columns == p.columns;
  }
  return p.status == expected;
}

template <class Parsed>
void CheckStatus(const Parsed& p, bool blank_form_is_table) {
  FUZZ_CHECK(StatusFollowsCounts(p, blank_form_is_table), "the status does not follow the counts");
  FUZZ_CHECK(p.texts >= p.cells, "fewer visible lines than cells holding one");
  FUZZ_CHECK(app::TableStatusMessage(p).empty() == (p.status == app::TableStatus::kOk),
             "a message for an accepted table, or none for a refused one");
}

}  // namespace fuzz_table
