#include "app/tsv/tsv_writer.h"

#include <vector>

namespace app {

std::u16string WriteTableTsv(const TableModel& model, bool quote) {
  // The cell anchored at each position, if any.
  std::vector<const TableCell*> at(model.rows * model.columns, nullptr);
  for (const TableCell& c : model.cells)
    if (c.row < model.rows && c.column < model.columns) at[c.row * model.columns + c.column] = &c;
  std::u16string out;
  auto put = [&out](std::u16string_view piece) { out += piece; };
  for (std::size_t r = 0; r < model.rows; ++r) {
    for (std::size_t c = 0; c < model.columns; ++c) {
      const TableCell* cell = at[r * model.columns + c];
      std::u16string text;
      if (cell != nullptr)
        for (const std::u16string& line : cell->lines) text += line;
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
