// A pasted range as the table model, so tab-separated text and a spreadsheet's own format are
// drawn by the same code: the text has no merged cells and no alignment.
#pragma once

#include "app/table/table_model.h"
#include "app/tsv/tsv_reader.h"

namespace app {

// A 1 x 1 cell, alignment kGeneral, for every field with a visible line or with several lines
// (blank lines keep their place in the cell). An empty or blank one-line field, and a position
// a short row does not reach, gets no cell: the layout draws such a position as an empty cell
// all the same, and the largest range the limits allow (10000 x 1000, mostly empty) costs
// memory for its texts, not for ten million cells.
TableModel ModelFromClipboardTable(const ClipboardTable& table);

}  // namespace app
