// What both readers of a pasted range (tsv/tsv_reader.h, html/html_reader.h) decide about it:
// the limits a table may reach, its status, the counts a refusal names, and the one line the
// drawing window shows for it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// Larger ranges are refused: the host would take minutes to draw them.
inline constexpr std::size_t kMaxTableColumns = 1000;
inline constexpr std::size_t kMaxTableRows = 10000;
inline constexpr std::size_t kMaxTableCells = 100000;  // non-empty cells
inline constexpr std::size_t kMaxTableTexts = 200000;  // visible text lines in all

// The first rows of a range, which the drawing window shows before it is drawn.
inline constexpr std::size_t kPreviewRows = 8;

// When several limits are passed, the first of columns, rows, cells, texts is reported.
enum class TableStatus {
  kOk,
  kNoText,          // no clipboard text, or nothing but blanks and line breaks
  kTooManyColumns,  // a row with more than kMaxTableColumns cells
  kTooManyRows,     // more than kMaxTableRows rows
  kTooManyCells,    // more than kMaxTableCells cells with a visible line
  kTooManyLines,    // more than kMaxTableTexts visible lines in all (each is one drawn text)
};

// The range as a reader counted it: rows, columns, cells with a visible line, visible lines in
// all.
struct TableCounts {
  std::size_t rows = 0, columns = 0, cells = 0, texts = 0;
  friend bool operator==(const TableCounts&, const TableCounts&) = default;
};

// The first limit the counts pass, else kNoText without a visible cell, else kOk. Every count
// only grows as a reader goes on, so once this is a refusal it stays one.
TableStatus StatusOfCounts(const TableCounts& counts);
// A limit is passed: the reader stops storing cells and only counts.
bool PassesLimits(const TableCounts& counts);

// Whether a text has anything to draw: a character other than a space, an ideographic space or
// a control character.
bool HasVisibleText(std::u16string_view text);

// The message the window shows for a status other than kOk (empty for kOk), with the counts. It
// must fit a one-line label about 39 full-width characters wide, so the counts are given
// without separators.
std::u16string TableStatusMessage(TableStatus status, const TableCounts& counts);

// What a reader gives: the status, the range as counted (also when refused; columns after the
// export's trailing TAB rule) and, only when the status is kOk, the table.
template <typename Table>
struct ReadRange : TableCounts {
  TableStatus status = TableStatus::kNoText;
  Table table;
};

template <typename Table>
std::u16string TableStatusMessage(const ReadRange<Table>& read) {
  return TableStatusMessage(read.status, read);
}

}  // namespace app
