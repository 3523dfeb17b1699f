// The clipboard text a spreadsheet writes when a range is copied, read into the table model.
// Pure: the caller gets the text from the clipboard.
//
// Rows end at CR LF, a lone LF or a lone CR; cells end at TAB. A field is quoted only when it
// starts with `"`, its closing quote (the first `"` not part of a `""` pair) stands right before
// a TAB, a line end or the end of the text, and no TAB comes before that quote: then `""` inside
// is one quote and line breaks inside belong to the cell. A spreadsheet cell practically never
// holds a TAB, so a quoted reading that needs one is a misreading of literal quotes such as
// `1/2"`. Every other field is taken literally, quotes and all, up to the next TAB or line end.
// A line break at the very end opens no further row. A NUL ends the text, as it ends a Windows
// clipboard text.
//
// Tolvik's own export ends every cell with a TAB; when every row ends with a TAB (its last field
// is empty, unquoted and follows a TAB), that last field is not a column.
#pragma once

#include <string_view>

#include "app/table/table_model.h"
#include "app/table/table_status.h"

namespace app {

// The range as the table model: a 1 x 1 cell, alignment kGeneral, for every field that may draw
// something, its lines in order (blank lines keep their place). A field that draws nothing in
// any code page (empty, or one line of spaces and control characters) gets no cell, nor does a
// position a short row does not reach: the layout draws such a position as an empty cell all the
// same, and the largest range the limits allow (10000 x 1000, mostly empty) costs memory for its
// texts, not for ten million cells. A one-line field of ideographic spaces keeps its cell: a code
// page without that character draws it as `?`. The first kPreviewRows rows keep a cell for every
// field of theirs, empty ones too, so that the preview shows those rows as copied.
using ParsedTable = ReadRange<TableModel>;

// Reads `text` in time linear in its length. Once a limit is passed the cells read so far are
// dropped and the rest is only counted, so a refused range costs little memory.
ParsedTable ParseClipboardTable(std::u16string_view text);

}  // namespace app
