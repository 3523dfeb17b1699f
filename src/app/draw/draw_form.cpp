/*
 * Runs the drawing window from opening to closing. FormShow loads the settings and the exchange
 * file, picks one table source and either shows a preview or reports a problem with OK disabled.
 * OkClick and CancelClick only record the choice in ok_ and close the view; FormClose then draws,
 * writes the exchange file and, if that worked, saves the settings. FormShow must run first, since
 * it creates jg_ and sets the file paths that FormClose uses.
 */
#include "app/draw/draw_form.h"

#include <algorithm>
#include <cmath>

#include "app/draw/draw_texts.h"
#include "app/draw/drawable_text.h"
#include "app/draw/table_draw.h"
#include "app/html/html_reader.h"
#include "app/tool_paths.h"
#include "app/tsv/tsv_reader.h"
#include "myfunc/text_codec.h"
#include "platform/platform.h"

namespace app {
namespace {

std::u16string SizeText(double w, double h, double d) {
  std::u16string text(u"幅");
  text.append(DblToTxt(w)).append(u" 高さ").append(DblToTxt(h));
  text.append(u" 間隔").append(DblToTxt(d));
  return text;
}

// A table file's text: by its byte-order mark, else UTF-8 when it is valid UTF-8, else the
// ANSI code page.
std::u16string DecodeTableFile(const std::string& bytes) {
  const textcodec::DecodedText decoded = textcodec::DecodeTextFile(bytes);
  if (decoded.encoding != platform::TextEncoding::Ansi) return decoded.text;
  std::u16string utf8 = textcodec::DecodeUtf8(bytes);
  // A replacement character counts as damage only if the file does not itself contain one, encoded
  // as EF BF BD. Without the second test, valid UTF-8 text holding that character would be read in
  // the ANSI code page.
  const bool damaged = utf8.find(u'\uFFFD') != std::u16string::npos &&
                       bytes.find("\xEF\xBF\xBD") == std::string::npos;
  return damaged ? decoded.text : utf8;
}

// Nothing but byte-order marks, blanks, line ends and NULs: what the host never writes.
bool BlankFile(std::string_view bytes) {
  // An empty file counts as blank too, as the loop then finds nothing to reject.
  for (const char b : bytes) {
    // Where char is signed, 0xEF would be negative and miss its case without the cast.
    switch (static_cast<unsigned char>(b)) {
      case 0x00:
      case 0x09:
      case 0x0A:
      case 0x0D:
      case 0x20:
      case 0xEF:
      case 0xBB:
      case 0xBF:
      case 0xFE:
      case 0xFF:
        continue;
      default:
        return false;
    }
  }
  return true;
}

std::u16string MissingNotice(const MissingCharacters& missing) {
  return std::u16string(kDrawMissingPrefix) + IntToTxt(static_cast<Integer>(missing.count)) +
         u"個" + std::u16string(kDrawMissingSuffix) + missing.Examples();
}

}  // namespace

std::vector<std::u16string> TextTypeLabels(const TJGdata& jg) {
  std::vector<std::u16string> labels;
  std::u16string current = u"作図中の文字種（";
  if (jg.CurMjs >= 1 && jg.CurMjs <= 10) {
    current += u"文字種" + IntToTxt(jg.CurMjs) + u"）";
  } else {
    current += u"任意サイズ " + SizeText(jg.CurMjsW, jg.CurMjsH, jg.CurMjsD) + u"）";
  }
  labels.push_back(current);
  // Slot 0 already holds the current type, so a label's index equals its text type number.
  for (Integer k = 1; k <= 10; ++k) {
    const TJwwMojisyu& m = jg.Mojisyu[static_cast<std::size_t>(k)];
    labels.push_back(u"文字種" + IntToTxt(k) + u"（" + SizeText(m.mw, m.mh, m.md) + u"）");
  }
  return labels;
}

DrawOptions Sanitized(DrawOptions o) {
  // Nothing usable typed (not a number, zero or negative): the default, not the smallest. A
  // huge or infinite factor is held to the largest.
  if (std::isnan(o.row_factor) || o.row_factor <= 0) o.row_factor = kDefaultRowFactor;
  // NaN has to be gone by here: it compares false with both bounds, so clamp would pass it
  // through. A factor of 0.5 becomes 1.2, and infinity becomes 5.0.
  o.row_factor = std::clamp(o.row_factor, kMinRowFactor, kMaxRowFactor);
  if (o.text_type < 0 || o.text_type > 10) o.text_type = kTextTypeCurrent;
  return o;
}

void TDrawForm::FormShow(const std::optional<std::u16string>& table_file,
                         const std::optional<std::u16string>& html_file) {
  const ToolFiles files = RunningToolFiles();
  dat_file_ = files.dat;
  exchange_file_ = files.exchange;
  settings_ = LoadDrawSettings(dat_file_);
  view_.MoveTo({settings_.left, settings_.top});
  ok_ = false;
  failed_ = false;
  drawable_ = false;
  model_ = {};
  missing_ = {};
  jg_ = std::make_unique<TJGdata>();
  const bool exchange_usable = ExchangeFileUsable();
  if (exchange_usable) jg_->OpenTempFile(exchange_file_);
  // Runs without a usable exchange file too, because the labels below are built from jg_.
  jg_->S_Init();
  view_.SetTextTypeChoices(TextTypeLabels(*jg_));
  view_.SetOptions(settings_.options);

  // The spreadsheet's HTML first, when it holds a table: it knows merged cells and alignment.
  // Either reader gives the table model; only one of them is kept.
  std::u16string problem;
  ReadRange<TableModel> range;
  std::string html_bytes;
  const TableSource html_source = ReadTableHtml(table_file, html_file, html_bytes);
  if (html_source == TableSource::kFileUnreadable) {
    // Only a given html_file can be reported unreadable, so it has a value here.
    problem = std::u16string(kDrawTableFileUnreadable) + *html_file;
  } else if (html_source == TableSource::kRead) {
    range = ParseClipboardHtml(html_bytes);
  }
  html_bytes = {};
  // Only an HTML source without a table falls back to the text. One over a limit keeps its status,
  // so the user sees that message, and an unreadable file is reported rather than replaced by the
  // clipboard.
  if (range.status == TableStatus::kNoText && problem.empty()) {
    std::u16string text;
    const TableSource source = ReadTableText(table_file, text);
    if (source == TableSource::kFileUnreadable) {
      problem = std::u16string(kDrawTableFileUnreadable) + *table_file;
    }
    range = source == TableSource::kRead ? ParseClipboardTable(text) : ParsedTable{};
  }
  // An unusable exchange file outranks every table problem, since even a good table could not be
  // drawn.
  if (!exchange_usable) {
    problem = kDrawNoExchangeFile;
  } else if (problem.empty() && range.status != TableStatus::kOk) {
    problem = TableStatusMessage(range);
  }
  if (!problem.empty()) {
    // drawable_ is still false on this path, so OkClick does nothing and FormClose writes nothing.
    view_.ShowProblem(problem);
    view_.SetOkEnabled(false);
    return;
  }
  drawable_ = true;
  // Only the table is moved out; range.cells is still read below.
  model_ = std::move(range.table);
  const std::vector<std::u16string> preview =
      jg_->MojiCode ? TablePreview(model_) : PrepareForCodePage(model_, missing_);
  std::vector<std::u16string> notices;
  // Only the HTML reader accepts a range without text: a blank form, drawn with its lines.
  if (range.cells == 0) notices.emplace_back(kDrawNoTextNotice);
  if (missing_.count > 0) notices.push_back(MissingNotice(missing_));
  if (!HasIndicatedCorner(*jg_)) notices.emplace_back(kDrawAtOrigin);
  view_.ShowTable(TableSizeLine(model_), preview);
  if (!notices.empty()) view_.ShowNotices(notices);
  view_.SetOkEnabled(true);
}

void TDrawForm::OkClick() {
  if (!drawable_) return;
  // Set before Close, as FormClose draws only when it finds ok_ true.
  ok_ = true;
  view_.Close();
}

void TDrawForm::CancelClick() {
  ok_ = false;
  view_.Close();
}

void TDrawForm::FormClose() {
  // jg_ is null once the window has closed, which keeps a repeated call from drawing twice.
  if (ok_ && jg_ && drawable_) {
    // Brought into range before use, so the factor and text type drawn are also the ones saved.
    const DrawOptions options = Sanitized(view_.GetOptions());
    DrawTable(*jg_, model_, options);
    if (jg_->SaveTempFile(exchange_file_)) {
      const WindowPos pos = view_.GetPosition();
      settings_ = {pos.left, pos.top, options};
      SaveDrawSettings(dat_file_, settings_);
    } else {
      // The user must not believe the table is in the drawing; the settings stay as they were.
      failed_ = true;
      const std::u16string reason = platform::Current().LastWriteError();
      view_.ShowError(std::u16string(kDrawSaveFailed) +
                      (reason.empty() ? u"" : u"（" + reason + u"）"));
    }
  }
  ok_ = false;
  jg_.reset();
}

TDrawForm::TableSource TDrawForm::ReadTableText(const std::optional<std::u16string>& table_file,
                                                std::u16string& text) {
  platform::Platform& p = platform::Current();
  // A clipboard without text is kNone, not kFileUnreadable, because that status makes FormShow
  // name a file.
  if (!table_file) return p.ReadClipboardText(text) ? TableSource::kRead : TableSource::kNone;
  std::string bytes;
  if (!p.FileExists(*table_file) || !p.ReadWholeFile(*table_file, bytes)) {
    return TableSource::kFileUnreadable;
  }
  text = DecodeTableFile(bytes);
  return TableSource::kRead;
}

TDrawForm::TableSource TDrawForm::ReadTableHtml(const std::optional<std::u16string>& table_file,
                                                const std::optional<std::u16string>& html_file,
                                                std::string& bytes) {
  platform::Platform& p = platform::Current();
  if (html_file) {
    if (!p.FileExists(*html_file) || !p.ReadWholeFile(*html_file, bytes)) {
      return TableSource::kFileUnreadable;
    }
    return TableSource::kRead;
  }
  // A table file named alone is the only source; otherwise the clipboard's HTML comes first.
  if (table_file) return TableSource::kNone;
  return p.ReadClipboardHtml(bytes) ? TableSource::kRead : TableSource::kNone;
}

bool TDrawForm::ExchangeFileUsable() const {
  platform::Platform& p = platform::Current();
  std::string bytes;
  // Read in full only to judge it; OpenTempFile loads it separately by name.
  if (!p.FileExists(exchange_file_) || !p.ReadWholeFile(exchange_file_, bytes)) {
    return false;
  }
  return !BlankFile(bytes);
}

}  // namespace app
