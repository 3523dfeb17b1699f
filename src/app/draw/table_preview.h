// What the drawing window shows of a table before it is drawn: its size and its first rows,
// and the table made drawable in the ANSI code page on the way.
#pragma once

#include <string>
#include <vector>

#include "app/draw/drawable_text.h"
#include "app/table/table_model.h"

namespace app {

// "◆表の大きさ：R行×C列" (the grid) and the first kPreviewRows rows: a row's cells separated
// by " | ", a cell's lines by "／" (the Japanese fonts have it), each row cut to kPreviewWidth
// characters. A merged cell shows once, in the row it starts in, followed by its span
// ("仕上表 [1×4]"). A row shows the cells it has: the text reader gives every field of these
// rows a cell, so they show as copied, empty fields included ("a |  | b").
std::u16string TableSizeLine(const TableModel& table);
std::vector<std::u16string> TablePreview(const TableModel& table);
// Makes `table` what a drawing in the ANSI code page can hold (drawable_text.h), counting what
// it cannot in `missing`; returns the preview rows with those characters marked.
std::vector<std::u16string> PrepareForCodePage(TableModel& table, MissingCharacters& missing);

}  // namespace app
