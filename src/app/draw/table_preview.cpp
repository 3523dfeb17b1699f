/*
 * Turns a table into the few short strings a window can show, and makes its text fit the ANSI code
 * page on the way. PrepareForCodePage copies and marks the leading rows before it converts the
 * table itself, so the preview is built from the original characters. TablePreview then gathers
 * one string per row, and Cut limits its length.
 */
#include "app/draw/table_preview.h"

#include "app/draw/draw_texts.h"
#include "app/table/table_status.h"
#include "myfunc/myfunc.h"
#include "platform/platform.h"
#include "unicode/utf8.h"

namespace app {
namespace {

// `text` cut to `width` code units with "…" when longer; a surrogate pair is never split.
std::u16string Cut(std::u16string text, std::size_t width) {
  if (text.size() <= width) return text;
  // One unit is kept back for the ellipsis, so width must be at least 1.
  std::size_t n = width - 1;
  if (n > 0 && unicode::IsHighSurrogate(text[n - 1])) --n;
  text.resize(n);
  return text + u"…";
}

// Whether the ANSI code page holds `ch` ("?" is what it writes for what it lacks).
bool HeldByCodePage(std::u16string_view ch) {
  // A real question mark encodes to itself, so it is accepted before the test that takes this
  // result for a failure.
  return ch == u"?" || platform::Current().EncodeAnsi(std::u16string(ch)) != "?";
}

std::u16string SizeLine(std::size_t rows, std::size_t columns) {
  return std::u16string(kDrawSizePrefix) + IntToTxt(static_cast<Integer>(rows)) + u"行×" +
         IntToTxt(static_cast<Integer>(columns)) + u"列";
}

void AppendLines(std::u16string& out, const CellLines& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? u"／" : u"") + lines[i];
}

}  // namespace

std::vector<std::u16string> PrepareForCodePage(TableModel& table, MissingCharacters& missing) {
  DrawableText drawable(HeldByCodePage);
  TableModel marked;
  marked.rows = std::min(table.rows, kPreviewRows);
  marked.columns = table.columns;
  for (const TableCell& cell : table.cells) {
    if (cell.row >= kPreviewRows) break;  // the cells come row by row
    TableCell& copy = marked.cells.emplace_back(cell);
    for (std::u16string& line : copy.lines) line = drawable.Line(line, kDrawMissingMark);
  }
  drawable.ConvertTable(table, missing);
  return TablePreview(marked);
}

std::u16string TableSizeLine(const TableModel& table) {
  return SizeLine(table.rows, table.columns);
}

std::vector<std::u16string> TablePreview(const TableModel& table) {
  std::vector<std::u16string> lines;
  const std::size_t rows = std::min(table.rows, kPreviewRows);
  std::vector<std::u16string> line(rows);
  // Tells a row whose first cell is empty from one not begun: the cells "" and "b" must give " |
  // b", which a test for an empty string would miss.
  std::vector<bool> started(rows, false);
  for (const TableCell& cell : table.cells) {
    if (cell.row >= rows) continue;
    std::u16string& out = line[cell.row];
    // Only a row already past the limit is skipped, so Cut still finds it too long and adds the
    // ellipsis.
    if (out.size() > kPreviewWidth) continue;
    if (started[cell.row]) out += u" | ";
    started[cell.row] = true;
    AppendLines(out, cell.lines);
    if (cell.row_span > 1 || cell.column_span > 1) {
      out += u" [" + IntToTxt(static_cast<Integer>(cell.row_span)) + u"×" +
             IntToTxt(static_cast<Integer>(cell.column_span)) + u"]";
    }
  }
  for (std::u16string& l : line) lines.push_back(Cut(std::move(l), kPreviewWidth));
  return lines;
}

}  // namespace app
