// The drawing of a pasted table as commands to the host: the attributes the host is using, the
// lines, the texts and a comment, queued on the data object (the caller saves it).
#pragma once

#include "app/draw/draw_options.h"
#include "app/draw/table_layout.h"
#include "jwwgaibu/jwwgaibu.h"

namespace app {

// The text size of `text_type` as the loaded exchange file gives it (paper millimetres), or
// kFallbackTextSize when that size is unusable (none sent, zero, negative, not a number).
TextSize TextSizeOf(const TJGdata& jg, int text_type);
// Whether the host's size for `text_type` is used as it is (else the fallback is).
bool HostTextSizeUsable(const TJGdata& jg, int text_type);
inline constexpr TextSize kFallbackTextSize{2.5, 2.5, 0};
// Drawing units per paper millimetre in the host's current layer group; 1 when it sent none.
double CurrentScale(const TJGdata& jg);
// The table's top-left corner: the indicated point 1, or the origin.
void TopLeftCorner(const TJGdata& jg, double& x, double& y);

// Queues the table: layer group, layer, colour and line type as the host has them, the text
// type (when the host's size for it is unusable, the fallback size as a free size, so the host
// draws what was laid out), the row lines top to bottom, the column lines left to right, the
// texts row by row and the comment with the table's size.
void QueueTableDrawing(TJGdata& jg, const TableLayout& layout, int text_type);

// The layout options for the loaded exchange file and the user's choices.
LayoutOptions LayoutOptionsFor(const TJGdata& jg, const DrawOptions& options);
// The table's top-left corner was indicated (the launcher's first point).
bool HasIndicatedCorner(const TJGdata& jg);
// Lays out `table` and queues its drawing.
void DrawTable(TJGdata& jg, const TableModel& table, const DrawOptions& options);

// The comment sent to the host: 表を作図しました（R行×C列）.
std::u16string DrawnComment(std::size_t rows, std::size_t columns);

}  // namespace app
