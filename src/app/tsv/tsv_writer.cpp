#include "app/tsv/tsv_writer.h"

#include <string_view>
#include <vector>

namespace app {

std::u16string WriteTableTsv(const TableModel& model, bool quote) {
  // The cell anchored at each position, if any; and room for every line, a tab a position and
  // the line ends (and two quotes a line when quoting), so the text is not copied again as it
  // grows. One pass: the cells are many and large.
  std::vector<const TableCell*> at(model.rows * model.columns, nullptr);
  std::size_t room = model.rows * (model.columns + 2);
  for (const TableCell& c : model.cells) {
    if (c.row < model.rows && c.column < model.columns) at[c.row * model.columns + c.column] = &c;
    for (const std::u16string& line : c.lines) room += line.size() + (quote ? 2 : 0);
  }
  std::u16string out;
  out.reserve(room);
  auto put = [&out](std::u16string_view piece) { out += piece; };
  std::u16string joined;
  for (std::size_t r = 0; r < model.rows; ++r) {
    for (std::size_t c = 0; c < model.columns; ++c) {
      const TableCell* cell = at[r * model.columns + c];
      // A cell of one line is its line; several are joined.
      std::u16string_view text;
      if (cell != nullptr && cell->lines.size() == 1) {
        text = cell->lines.front();
      } else if (cell != nullptr && cell->lines.size() > 1) {
        joined.clear();
        for (const std::u16string& line : cell->lines) joined += line;
        text = joined;
      }
      if (!text.empty() && quote) {
        out += u'"';
        PutQuotedFieldText(text, put);
        out += u'"';
      } else {
        out += text;
      }
      out += u'\t';
    }
    out += u"\r\n";
  }
  return out;
}

}  // namespace app
