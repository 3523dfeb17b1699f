// The clipboard text a spreadsheet writes when a range is copied, read back into rows and cells.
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

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/table/table_status.h"

namespace app {

// One cell: its lines in order (a cell without line breaks has one line, maybe blank; an empty
// field, `""` too, has none).
using CellLines = std::vector<std::u16string>;

struct ClipboardTable {
  // Rows as copied; a row may have fewer cells than `columns` (the rest are empty).
  std::vector<std::vector<CellLines>> rows;
  std::size_t columns = 0;  // the longest row's cell count
};

using ParsedTable = ReadRange<ClipboardTable>;

// Reads `text` in time linear in its length. Once a limit is passed the cells read so far are
// dropped and the rest is only counted, so a refused range costs little memory.
ParsedTable ParseClipboardTable(std::u16string_view text);

}  // namespace app
