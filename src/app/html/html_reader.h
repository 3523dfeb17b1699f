// The "HTML Format" a spreadsheet puts on the clipboard beside the text, read into the shared
// table model: merged cells (colspan, rowspan) and line breaks inside cells, which the text
// cannot carry. Pure: the caller gets the bytes from the clipboard.
//
// The table read is the one the copied fragment lies in (Excel writes <table> before the
// fragment starts), else the first one after it, else the first of the document. Cells are read
// as browsers show them; Excel's own markup (overflow runs marked mso-ignore:colspan, kept
// spaces in mso-spacerun spans, hidden rows and columns, class rules of its <style>) as Excel
// reads it back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/table/table_model.h"
#include "app/table/table_status.h"

namespace app {

// The range as the table model, sparse as the text reader's (tsv/tsv_reader.h): a cell for each
// <td> or <th> with a visible line and for each merge, empty or not (it is drawn as one cell);
// an empty cell of one position gets none, so a mostly empty range costs memory for its texts,
// not for each position. The first kPreviewRows rows keep a cell for every position, empty
// ones and the gaps short rows leave included, so that the preview shows them as copied.
using ParsedHtmlTable = ReadRange<TableModel>;

// `bytes`: a CF_HTML block (its Version: header and offsets) or a plain HTML document, UTF-8.
// kNoText when it holds no table, or no table with a visible character. Linear in the input's
// length; once a limit is passed the cells are dropped and the rest only counted.
ParsedHtmlTable ParseClipboardHtml(std::string_view bytes);

}  // namespace app
