// Table recognition and clipboard export: from the loaded lines and texts to the tab-separated
// text a spreadsheet pastes, with the counts the window's counters show. Pure: no window, no
// clipboard, no file.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/export/table_grid.h"
#include "jwwgaibu/jwwgaibu.h"

namespace app {

// What the counters show: the horizontal and vertical lines kept, the texts loaded and those
// placed in the table.
struct ExportCounts {
  std::size_t horizontal_lines = 0, vertical_lines = 0, texts_loaded = 0, texts_placed = 0;
  friend bool operator==(const ExportCounts&, const ExportCounts&) = default;
};

struct TableExport {
  ExportCounts counts;
  // Every kept row followed by CR LF; nullopt when no row holds a text (nothing to copy).
  std::optional<std::u16string> clipboard;
};

// Horizontal lines give the row bounds, vertical lines the column bounds; every text whose
// reference point (x1, y1) lies in a cell joins that cell, in load order. `quote` wraps each
// non-empty cell in double quotes and doubles every double quote inside it, as spreadsheets
// read a quoted field; without it the texts are copied exactly as drawn.
//
// Runs in O(n log n) for n = lines + texts, plus the size of the result, and gives exactly the
// result of scanning every kept coordinate for each line and every cell for each text.
TableExport ExportTable(std::span<const TJwwEntLine> lines, std::span<const TJwwEntText> texts,
                        bool quote);

}  // namespace app
