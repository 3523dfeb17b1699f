// The checks both clipboard readers' fuzz targets make of a parse result: the status follows the
// counts (limits in their order), the counts agree with each other, and a message comes with
// every refusal and only then. `Parsed` is app::ParsedTable or app::ParsedHtmlTable.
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

template <class Parsed>
void CheckStatus(const Parsed& p) {
  FUZZ_CHECK(p.status == ExpectedStatus(p), "the status does not follow the counts");
  FUZZ_CHECK(p.texts >= p.cells, "fewer visible lines than cells holding one");
  FUZZ_CHECK(app::TableStatusMessage(p).empty() == (p.status == app::TableStatus::kOk),
             "a message for an accepted table, or none for a refused one");
}

}  // namespace fuzz_table
