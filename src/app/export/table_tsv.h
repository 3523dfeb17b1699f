// The tab-separated text of a table model, for the shape box's mode, so the text beside the
// HTML has the same rows and columns: a merged area's text in its top-left cell and the rest
// empty, a cell's lines joined one after another as the text export joins a cell's texts, every
// cell followed by TAB and every row by CR LF.
#pragma once

#include <string>

#include "app/table/table_model.h"

namespace app {

// `quote` wraps each non-empty cell in double quotes and doubles the quotes inside it, as the
// text export does. Empty for a model without rows.
std::u16string WriteTableTsv(const TableModel& model, bool quote);

}  // namespace app
