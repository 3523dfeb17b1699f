#include "app/export/table_export.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/tsv/tsv_writer.h"
#include "myfunc/myfunc.h"

namespace app {
namespace {

// Visits the rows that hold at least one text, in order: `put` gets each piece of the text. A
// placed text always holds a visible character, so these are exactly the rows whose line is
// not blank; rows without texts are skipped without visiting their cells.
template <typename Put>
void VisitRows(const std::vector<PlacedText>& placed, std::span<const TJwwEntText> texts,
               std::size_t column_count, bool quote, Put put) {
  std::size_t i = 0;
  while (i < placed.size()) {
    const std::int32_t row = placed[i].row;
    for (std::size_t c = 0; c < column_count; ++c) {
      const std::size_t cell_begin = i;
      while (i < placed.size() && placed[i].row == row &&
             placed[i].column == static_cast<std::int32_t>(c)) {
        ++i;
      }
      if (i != cell_begin) {
        if (quote) put(u"\"");
        for (std::size_t k = cell_begin; k < i; ++k) {
          const std::u16string& st = texts[static_cast<std::size_t>(placed[k].load_index)].st;
          if (quote) {
            PutQuotedFieldText(st, put);
          } else {
            put(st);
          }
        }
        if (quote) put(u"\"");
      }
      put(u"\t");
    }
    put(u"\r\n");
  }
}

// The rows as one text, built in storage of its final size: measured first, then written.
std::u16string JoinRows(const std::vector<PlacedText>& placed, std::span<const TJwwEntText> texts,
                        std::size_t column_count, bool quote) {
  std::size_t length = 0;
  VisitRows(placed, texts, column_count, quote,
            [&length](std::u16string_view piece) { length += piece.size(); });
  std::u16string out;
  out.reserve(length);
  VisitRows(placed, texts, column_count, quote,
            [&out](std::u16string_view piece) { out += piece; });
  return out;
}

}  // namespace

TableExport ExportTable(std::span<const TJwwEntLine> lines, std::span<const TJwwEntText> texts,
                        bool quote) {
  TableExport result;
  const GridLines grid = FindGridLines(lines);
  std::vector<PlacedText> placed = PlaceTexts(grid, texts);
  result.counts = {grid.ys.size(), grid.xs.size(), texts.size(), placed.size()};
  SortByCell(placed);
  std::u16string clipboard = JoinRows(placed, texts, grid.ColumnCount(), quote);
  if (!clipboard.empty()) result.clipboard = std::move(clipboard);
  return result;
}

}  // namespace app
