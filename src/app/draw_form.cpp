/*
 * Runs the drawing dialog from opening to closing. FormShow must come first: it sets the paths,
 * loads the settings and the exchange file, and parses the table from a file or the clipboard. The
 * buttons only set ok_ and close the view; FormClose then draws and saves if ok_ is set and the
 * table parsed well. The loaded exchange data lives in jg_ between those two calls.
 */
#include "app/draw_form.h"

#include <algorithm>
#include <cmath>

#include "app/draw_texts.h"
#include "app/tool_paths.h"
#include "myfunc/text_codec.h"
#include "platform/platform.h"

namespace app {
namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// `text` cut to `width` code units with "…" when longer; a surrogate pair is never split.
std::u16string Cut(std::u16string text, std::size_t width) {
  if (text.size() <= width) return text;
  std::size_t n = width - 1;
  if (n > 0 && IsHighSurrogate(text[n - 1])) --n;
  text.resize(n);
  return text + u"…";
}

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
  // U+FFFD in the result means the bytes were not valid UTF-8, unless the file holds that
  // character itself as EF BF BD. The Shift-JIS bytes 82 A0, for example, form no valid UTF-8
  // sequence, so the ANSI text is returned.
  const bool damaged = utf8.find(u'\uFFFD') != std::u16string::npos &&
                       bytes.find("\xEF\xBF\xBD") == std::string::npos;
  return damaged ? decoded.text : utf8;
}

}  // namespace

std::u16string TableSizeLine(const ClipboardTable& table) {
  return std::u16string(kDrawSizePrefix) + IntToTxt(static_cast<Integer>(table.rows.size())) +
         u"行×" + IntToTxt(static_cast<Integer>(table.columns)) + u"列";
}

std::vector<std::u16string> TablePreview(const ClipboardTable& table) {
  std::vector<std::u16string> lines;
  for (std::size_t r = 0; r < table.rows.size() && r < kPreviewRows; ++r) {
    std::u16string line;
    for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
      if (c > 0) line += u" | ";
      const CellLines& cell = table.rows[r][c];
      for (std::size_t i = 0; i < cell.size(); ++i) line += (i ? u"／" : u"") + cell[i];
      // Stops once past the limit, not at it, so that Cut finds the line too long and adds the
      // ellipsis.
      if (line.size() > kPreviewWidth) break;
    }
    lines.push_back(Cut(std::move(line), kPreviewWidth));
  }
  return lines;
}

std::vector<std::u16string> TextTypeLabels(const TJGdata& jg) {
  std::vector<std::u16string> labels;
  std::u16string current = u"作図中の文字種（";
  if (jg.CurMjs >= 1 && jg.CurMjs <= 10) {
    current += u"文字種" + IntToTxt(jg.CurMjs) + u"）";
  } else {
    current += u"任意サイズ " + SizeText(jg.CurMjsW, jg.CurMjsH, jg.CurMjsD) + u"）";
  }
  labels.push_back(current);
  for (Integer k = 1; k <= 10; ++k) {
    // The label for type k lands at index k, because the current type has taken index 0.
    const TJwwMojisyu& m = jg.Mojisyu[static_cast<std::size_t>(k)];
    labels.push_back(u"文字種" + IntToTxt(k) + u"（" + SizeText(m.mw, m.mh, m.md) + u"）");
  }
  return labels;
}

DrawOptions Sanitized(DrawOptions o) {
  // Nothing usable typed (not a number, zero or negative): the default, not the smallest.
  if (!std::isfinite(o.row_factor) || o.row_factor <= 0) o.row_factor = kDefaultRowFactor;
  // clamp would hand NaN back unchanged and turn infinity into the maximum, so both are replaced
  // before it. A finite positive value outside the range goes to the nearer limit.
  o.row_factor = std::clamp(o.row_factor, kMinRowFactor, kMaxRowFactor);
  if (o.text_type < 0 || o.text_type > 10) o.text_type = kTextTypeCurrent;
  return o;
}

void TDrawForm::FormShow(const std::optional<std::u16string>& table_file) {
  const std::u16string exe = platform::Current().ExecutablePath();
  tool_dir_ = ToolDirOf(exe);
  dat_file_ = DatFileOf(exe);
  settings_ = LoadDrawSettings(dat_file_);
  view_.MoveTo({settings_.left, settings_.top});
  ok_ = false;
  jg_ = std::make_unique<TJGdata>();
  jg_->OpenTempFile(ExchangeFilePath());
  jg_->S_Init();
  view_.SetTextTypeChoices(TextTypeLabels(*jg_));
  view_.SetOptions(settings_.options);

  std::u16string text;
  // When reading fails the parser is not run, and a default ParsedTable supplies the status tested
  // below.
  table_ = ReadTableText(table_file, text) ? ParseClipboardTable(text) : ParsedTable{};
  if (table_.status == TableStatus::kOk) {
    view_.ShowTable(TableSizeLine(table_.table), TablePreview(table_.table));
    view_.SetOkEnabled(true);
  } else {
    view_.ShowProblem(TableStatusMessage(table_.status));
    view_.SetOkEnabled(false);
  }
}

void TDrawForm::OkClick() {
  if (table_.status != TableStatus::kOk) return;
  ok_ = true;
  view_.Close();
}

void TDrawForm::CancelClick() {
  ok_ = false;
  view_.Close();
}

// Options and position are read from the view only now, and the sanitized options are both drawn
// and stored. After a cancel neither the exchange file nor the settings are written, so a moved
// window is not remembered. Clearing ok_ and jg_ makes a second call do nothing until FormShow has
// run again.
void TDrawForm::FormClose() {
  if (ok_ && jg_ && table_.status == TableStatus::kOk) {
    const DrawOptions options = Sanitized(view_.GetOptions());
    DrawTable(*jg_, table_.table, options);
    jg_->SaveTempFile(ExchangeFilePath());
    const WindowPos pos = view_.GetPosition();
    settings_ = {pos.left, pos.top, options};
    SaveDrawSettings(dat_file_, settings_);
  }
  ok_ = false;
  jg_.reset();
}

std::u16string TDrawForm::ExchangeFilePath() const {
  return tool_dir_ + std::u16string(kExchangeFileName);
}

// No file name means the clipboard. A missing or unreadable file returns false before text is
// assigned.
bool TDrawForm::ReadTableText(const std::optional<std::u16string>& table_file,
                              std::u16string& text) {
  platform::Platform& p = platform::Current();
  if (!table_file) return p.ReadClipboardText(text);
  std::string bytes;
  if (!p.FileExists(*table_file) || !p.ReadWholeFile(*table_file, bytes)) return false;
  text = DecodeTableFile(bytes);
  return true;
}

}  // namespace app
