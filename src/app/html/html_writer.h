// The "HTML Format" (CF_HTML) clipboard block beside the tab-separated text, so spreadsheets
// paste merged cells, lines inside a cell and texts kept as texts. Pure and shared by both front
// ends, so every platform places the same bytes.
#pragma once

#include <string>

#include "app/table/table_model.h"
#include "platform/platform.h"

namespace app {

// The "HTML Format" clipboard bytes for `table` (UTF-8, the CF_HTML header with offsets, up to
// EndHTML; no trailing NUL — the platform adds one NUL after EndHTML when it places the block,
// not counted in the offsets). `quote`: the export's quote option. A copy of what
// BuildHtmlClipboardBlock writes, for tests and tools that want a string.
std::string BuildHtmlClipboard(const TableModel& table, bool quote);

// The same bytes written straight into the memory the clipboard takes (its size(); room for the
// NUL after them), so the document is never copied. Empty when that memory could not be had.
platform::ClipboardBlock BuildHtmlClipboardBlock(const TableModel& table, bool quote);

}  // namespace app
