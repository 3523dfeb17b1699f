// The clipboard text a spreadsheet writes when a range is copied, read back into rows and cells.
// Pure: the caller gets the text from the clipboard.
//
// Rows end at CR LF, a lone LF or a lone CR; cells end at TAB. A field is quoted only when it
// starts with `"` and its closing quote stands right before a TAB, a line end or the end of the
// text: then `""` inside is one quote, and TABs and line breaks inside belong to the cell.
// Every other field is taken literally, quotes and all. A line break at the very end opens no
// further row. A NUL ends the text, as it ends a Windows clipboard text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Larger ranges are refused: the host would take minutes to draw them.
inline constexpr std::size_t kMaxTableColumns = 1000;
inline constexpr std::size_t kMaxTableRows = 10000;

// One cell: its lines in order (a cell without line breaks has one line, maybe empty).
using CellLines = std::vector<std::u16string>;

struct ClipboardTable {
  // Rows as copied; a row may have fewer cells than `columns` (the rest are empty).
  std::vector<std::vector<CellLines>> rows;
  std::size_t columns = 0;  // the longest row's cell count
};

enum class TableStatus {
  kOk,
  kNoText,          // no clipboard text, or nothing but blanks and line breaks
  kTooManyColumns,  // a row with more than kMaxTableColumns cells
  kTooManyRows,     // more than kMaxTableRows rows
};

struct ParsedTable {
  TableStatus status = TableStatus::kNoText;
  ClipboardTable table;  // filled only when status is kOk
};

// Reads `text`. Runs in time linear in its length and stops as soon as a limit is passed.
ParsedTable ParseClipboardTable(std::u16string_view text);

// Whether a text has anything to draw: a character other than a space, an ideographic space or
// a control character.
bool HasVisibleText(std::u16string_view text);

// The message the window shows for a status other than kOk.
std::u16string TableStatusMessage(TableStatus status);

}  // namespace app
