// Where each line and text of a pasted table goes in the drawing. Pure: from the parsed cells,
// the text size, the scale and the user's options to lines and texts in drawing units.
//
// Text sizes are paper millimetres; coordinates are drawing units (paper mm times the scale).
// Column width = widest text of the column + one and a half full-width characters: half a
// character on the side the text is aligned to, the rest on the other side (shared evenly by a
// centred text), so that left, centre and right stay apart when read back;
// row height = lines in the row (at least one) x text height x the row-height factor. A
// single-line, left-aligned text wider than its column runs on into the empty cells to its right,
// as spreadsheets show it; the column lines it crosses are left open in that row. When those
// cells are too narrow still, the missing width is shared evenly among them. A column empty in
// every row takes no text: the text's own column widens instead.
//
// A merged cell is drawn as one: no line inside it, its text placed in the whole area by its
// alignment and centred between its top and bottom. Column widths come from the cells of one
// column; a merged text wider than its columns widens the last of them, one needing more lines
// than its rows hold grows the last of its rows. No text runs into or out of a merged cell, nor
// across a column line a merged cell holds inside.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/draw/draw_options.h"
#include "app/draw/number_text.h"
#include "app/table/table_model.h"

namespace app {

// A text type's size in paper millimetres.
struct TextSize {
  double width = 0;  // of a full-width character
  double height = 0;
  double spacing = 0;  // between two characters
  friend bool operator==(const TextSize&, const TextSize&) = default;
};

struct LayoutOptions {
  double scale = 1;          // drawing units per paper millimetre
  double left = 0, top = 0;  // the table's top-left corner, drawing units
  TextSize size;
  double row_factor = 2.0;  // row height per text line, in text heights
  // kAuto: each cell's own alignment; where it has none (kGeneral), numbers right, the rest left.
  Alignment alignment = Alignment::kAuto;
};

struct DrawnLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
};

struct DrawnText {
  double x = 0, y = 0;  // base point (lower left)
  double width = 0;     // drawing units; the direction vector is (width, 0)
  std::u16string text;
  friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

struct TableLayout {
  std::size_t rows = 0, columns = 0;
  // Top to bottom, a row line's segments left to right: each across the whole width unless a
  // merged cell leaves a part out.
  std::vector<DrawnLine> row_lines;
  std::vector<DrawnLine> column_lines;  // left to right; a column's segments top to bottom
  std::vector<DrawnText> texts;         // row by row, left to right, a cell's lines top down
};

// The width of one line of text in paper millimetres: a half-width character (IsHankaku) is
// half the type's width, any other (a surrogate pair counts once) the full width, plus the
// spacing between neighbouring characters.
double TextWidth(std::u16string_view text, const TextSize& size);

TableLayout LayOutTable(const TableModel& table, const LayoutOptions& options);

}  // namespace app
