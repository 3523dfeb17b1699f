// A pasted range as the table model, so tab-separated text and a spreadsheet's own format are
// drawn by the same code: the text has no merged cells and no alignment.
#pragma once

#include "app/draw/clipboard_table.h"
#include "app/table_model.h"

namespace app {

// Every position a cell of its own (1 x 1), those a short row does not reach empty; lines as
// read, blank ones included (they keep their place in a cell); alignment kGeneral.
TableModel ModelFromClipboardTable(const ClipboardTable& table);

}  // namespace app
