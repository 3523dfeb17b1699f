// The table export done the plain way, step by step as the tool's behaviour describes it: every
// line compared with every kept coordinate, selection sorts, every cell scanning every placed
// text. Slow on purpose; the tests compare app::ExportTable against it.
#pragma once

#include <span>

#include "app/export/table_export.h"

namespace reference {

app::TableExport ExportTablePlain(std::span<const TJwwEntLine> lines,
                                  std::span<const TJwwEntText> texts, bool quote);

}  // namespace reference
