#include "app/export/shape_export.h"

#include <string>
#include <string_view>

#include "app/export/export_texts.h"
#include "app/export/table_recognition.h"
#include "app/export/table_tsv.h"
#include "myfunc/myfunc.h"

namespace app {
namespace {

std::u16string Counter(std::u16string_view prefix, std::size_t value) {
  return std::u16string(prefix) + IntToTxt(static_cast<Integer>(value));
}

}  // namespace

ShapeExport ExportTableShape(std::span<const TJwwEntLine> lines, std::span<const TJwwEntText> texts,
                             const std::array<double, 16>& layer_group_scales, bool quote) {
  ShapeExport out;
  auto report = [&out](Label label, std::u16string text) {
    out.text.progress.push_back({label, std::move(text)});
  };
  report(Label::LabelM, std::u16string(kStatusReadingLines));
  TableRecognition read = RecogniseTable(lines, texts, layer_group_scales);
  report(Label::LabelB1, Counter(kHorizontalCountPrefix, read.row_lines));
  report(Label::LabelB2, Counter(kVerticalCountPrefix, read.column_lines));
  report(Label::LabelM, std::u16string(kStatusSortingLines));
  report(Label::LabelM, std::u16string(kStatusReadingTexts));
  report(Label::LabelB3, Counter(kTextCountPrefix, texts.size()));
  report(Label::LabelB3, Counter(kTextCountPrefix, read.texts_placed));
  report(Label::LabelM, std::u16string(kStatusBuildingClipboard));
  // A table without any text still pastes as a form; no table, nothing to copy.
  if (read.model.rows > 0 && read.model.columns > 0)
    out.text.clipboard = WriteTableTsv(read.model, quote);
  out.model = std::move(read.model);
  return out;
}

}  // namespace app
