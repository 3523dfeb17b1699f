#include "app/export/form.h"

#include <optional>
#include <span>

#include "app/export/export_texts.h"
#include "app/export/shape_export.h"
#include "app/export/table_export.h"
#include "app/html/html_writer.h"
#include "app/settings_file.h"
#include "app/tool_paths.h"
#include "myfunc/myfunc.h"
#include "platform/platform.h"

namespace app {
namespace {

// The loaded elements of an entity array (its storage grows ahead of the count).
template <typename T>
std::span<const T> Loaded(const std::vector<T>& arr, Integer count) {
  const std::size_t n = count < 0 ? 0 : static_cast<std::size_t>(count);
  return {arr.data(), n < arr.size() ? n : arr.size()};
}

}  // namespace

void TForm1::FormShow() {
  const ToolFiles files = RunningToolFiles();
  ToolDir = files.dir;
  DatFile = files.dat;
  ExchangeFile = files.exchange;
  OpenDatFile();
  CheckBox2Click();
  view_.MoveTo({Fmx, Fmy});
  view_.SetLabelText(Label::LabelM, u"");
  OKflag = false;
  JG = std::make_unique<TJGdata>();
  JG->OpenTempFile(ExchangeFile);
  JG->S_Init();
}

void TForm1::Button1Click() {
  OKflag = true;
  view_.Close();
}

void TForm1::Button2Click() {
  OKflag = false;
  view_.Close();
}

void TForm1::CheckBox2Click() { view_.SetMemo(MemoLinesFor(view_.IsShapeChecked())); }

void TForm1::FormClose() {
  // Without JG there is nothing loaded to export: the window was never shown, or it has
  // closed already.
  if (OKflag && JG) {
    RunGaibuProc();
    const WindowPos pos = view_.GetPosition();
    Fmx = pos.left;
    Fmy = pos.top;
    SaveDatFile();
  }
  JG.reset();
}

void TForm1::RunGaibuProc() {
  if (!JG) return;  // nothing was loaded: the window was never shown
  const bool quote = view_.IsQuoteChecked();
  const auto lines = Loaded(JG->EntLine, JG->EntLineN);
  const auto texts = Loaded(JG->EntText, JG->EntTextN);
  // Ticked, one recognition gives both formats; unticked, the plain text export alone.
  TableExport table;
  std::optional<TableModel> model;
  if (view_.IsShapeChecked()) {
    ShapeExport shape = ExportTableShape(lines, texts, JG->LGrpScale, quote);
    table = std::move(shape.text);
    model = std::move(shape.model);
  } else {
    table = ExportTable(lines, texts, quote);
  }
  ShowProgress(table.counts);
  const bool copied =
      !table.clipboard || CopyTable(*table.clipboard, model ? &*model : nullptr, quote);
  ShowLabel(Label::LabelM, u"");

  // Nothing may tell the user or the host to paste a table that is not on the clipboard. The
  // host must only get its answer after the user has seen the message.
  const std::u16string message(copied ? kCompletionMessage : kCopyFailedComment);
  if (copied) view_.ShowMessage(message);
  JG->S_Comment(message);
  JG->SaveTempFile(ExchangeFile);
}

bool TForm1::CopyTable(const std::u16string& text, const TableModel* model, bool quote) {
  // The table stays built while the user decides, so a retry needs no new selection. The HTML
  // is written straight into the memory the clipboard takes; a try that loses it (the clipboard
  // took it, then could not take the text) or could not have it writes it again.
  platform::ClipboardBlock html;
  for (;;) {
    if (model && html.empty()) html = BuildHtmlClipboardBlock(*model, quote);
    if ((!model || !html.empty()) && view_.CopyToClipboard(text, html)) return true;
    if (!view_.AskRetry(std::u16string(kClipboardBusyMessage))) return false;
  }
}

void TForm1::OpenDatFile() {
  const WindowSettings s = LoadSettings(DatFile);
  Fmx = s.left;
  Fmy = s.top;
  view_.SetQuoteChecked(s.quote);
  view_.SetShapeChecked(s.shape);
}

void TForm1::SaveDatFile() {
  SaveSettings(DatFile, {Fmx, Fmy, view_.IsQuoteChecked(), view_.IsShapeChecked()});
}

void TForm1::ShowProgress(const ExportCounts& counts) {
  // The steps the window reports while the table is read, each with its counter, up to
  // building the clipboard text; the status line is cleared once the copy is done.
  auto counter = [](std::u16string_view prefix, std::size_t value) {
    return std::u16string(prefix) + IntToTxt(static_cast<Integer>(value));
  };
  ShowLabel(Label::LabelM, std::u16string(kStatusReadingLines));
  ShowLabel(Label::LabelB1, counter(kHorizontalCountPrefix, counts.horizontal_lines));
  ShowLabel(Label::LabelB2, counter(kVerticalCountPrefix, counts.vertical_lines));
  ShowLabel(Label::LabelM, std::u16string(kStatusSortingLines));
  ShowLabel(Label::LabelM, std::u16string(kStatusReadingTexts));
  ShowLabel(Label::LabelB3, counter(kTextCountPrefix, counts.texts_loaded));
  ShowLabel(Label::LabelB3, counter(kTextCountPrefix, counts.texts_placed));
  ShowLabel(Label::LabelM, std::u16string(kStatusBuildingClipboard));
}

void TForm1::ShowLabel(Label label, const std::u16string& text) {
  view_.SetLabelText(label, text);
  view_.RepaintLabel(label);
}

}  // namespace app
