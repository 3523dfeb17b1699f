// The tab-separated text a spreadsheet pastes, as both readings of a drawing write it: every cell
// followed by TAB and every row by CR LF; with the quote option each non-empty cell is wrapped in
// double quotes and a quote inside it doubled, as spreadsheets read a quoted field.
#pragma once

#include <string>
#include <string_view>

#include "app/table/table_model.h"

namespace app {

// Puts `text` as it stands inside a quoted field: a spreadsheet reads `""` as one `"`, where a
// lone one would end the field early and shift the rest of the row. `put` takes each piece.
template <typename Put>
void PutQuotedFieldText(std::u16string_view text, Put& put) {
  std::size_t quote;
  while ((quote = text.find(u'"')) != std::u16string_view::npos) {
    put(text.substr(0, quote + 1));
    put(u"\"");
    text.remove_prefix(quote + 1);
  }
  put(text);
}

// The text of a table model, for the shape box's mode, so the text beside the HTML has the same
// rows and columns: a merged area's text in its top-left cell and the rest empty, a cell's lines
// joined one after another as the plain export joins a cell's texts. Empty for a model without
// rows.
std::u16string WriteTableTsv(const TableModel& model, bool quote);

}  // namespace app
