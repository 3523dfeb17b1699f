// A TableModel as an HTML <table> that LibreOffice Calc and Excel paste cell for cell: spans,
// values (html_cell_value.h), alignment, drawn borders and fonts.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/html/html_cell_value.h"
#include "app/html/html_sink.h"
#include "app/table/table_model.h"

namespace app {

// The host's font when a text names none.
inline constexpr char16_t kDefaultCellFont[] = u"ＭＳ ゴシック";

// The table's markup and the style rules its cells name (one class per number format, for
// <style>). The rules are known before the markup is written, so a document can be written front
// to back around it.
class HtmlTableWriter {
 public:
  // `quote`: the export's quote option (every non-empty cell is text).
  HtmlTableWriter(const TableModel& table, bool quote);

  // One rule a line.
  const std::string& style_rules() const { return style_rules_; }
  // At least what AppendTable adds, to reserve.
  std::size_t size_bound() const { return size_bound_; }
  // Appends from <table> to </table>.
  void AppendTable(HtmlSink& out) const;

  // A cell pasted as a number: its value and the class of its number format.
  struct Number {
    DrawnNumber value;
    std::string format_class;
  };

 private:
  const TableModel& table_;
  std::vector<std::size_t> order_;  // the cells by row, then column
  std::vector<PastedKind> kinds_;   // in that order
  std::vector<Number> numbers_;     // of the number cells, in that order
  std::string style_rules_;
  std::size_t size_bound_ = 0;
};

}  // namespace app
