#include "app/export/shape_export.h"

#include "app/export/table_recognition.h"
#include "app/tsv/tsv_writer.h"

namespace app {
ShapeExport ExportTableShape(std::span<const TJwwEntLine> lines, std::span<const TJwwEntText> texts,
                             const std::array<double, 16>& layer_group_scales, bool quote) {
  ShapeExport out;
  TableRecognition read = RecogniseTable(lines, texts, layer_group_scales);
  out.text.counts = {read.row_lines, read.column_lines, texts.size(), read.texts_placed};
  // A table without any text still pastes as a form; no table, nothing to copy.
  if (read.model.rows > 0 && read.model.columns > 0)
    out.text.clipboard = WriteTableTsv(read.model, quote);
  out.model = std::move(read.model);
  return out;
}

}  // namespace app
