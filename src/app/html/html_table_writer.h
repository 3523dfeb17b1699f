// A TableModel as an HTML <table> that LibreOffice Calc and Excel paste cell for cell: spans,
// values (html_cell_value.h), alignment, drawn borders and fonts.
#pragma once

#include <string>

#include "app/table/table_model.h"

namespace app {

// The host's font when a text names none.
inline constexpr char16_t kDefaultCellFont[] = u"ＭＳ ゴシック";

struct HtmlTable {
  std::string style_rules;  // the classes the cells name, one rule a line (for <style>)
  std::string markup;       // from <table> to </table>
};

// `quote`: the export's quote option (every non-empty cell is text).
HtmlTable WriteHtmlTable(const TableModel& table, bool quote);

}  // namespace app
