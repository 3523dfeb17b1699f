#include "app/clipboard_table.h"

#include "myfunc/myfunc.h"

namespace app {
namespace {

bool IsLineEnd(char16_t c) { return c == u'\r' || c == u'\n'; }
bool EndsField(std::u16string_view text, std::size_t pos) {
  return pos >= text.size() || text[pos] == u'\t' || IsLineEnd(text[pos]);
}

// Steps over the line end at `pos` (CR LF counts as one).
std::size_t SkipLineEnd(std::u16string_view text, std::size_t pos) {
  if (text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n') return pos + 2;
  return pos + 1;
}

// When the field opening at `open` (a `"`) is quoted, the position of its closing quote;
// otherwise npos. Pairs `""` are inner quotes; the first single quote decides: it closes the
// field only when a TAB, a line end or the end of the text follows it.
std::size_t ClosingQuote(std::u16string_view text, std::size_t open) {
  std::size_t pos = open + 1;
  while (true) {
    pos = text.find(u'"', pos);
    if (pos == std::u16string_view::npos) return pos;
    if (pos + 1 < text.size() && text[pos + 1] == u'"') {
      pos += 2;
      continue;
    }
    return EndsField(text, pos + 1) ? pos : std::u16string_view::npos;
  }
}

// The lines of a quoted field's inside: `""` is one quote, every line end a break.
CellLines QuotedLines(std::u16string_view inside) {
  CellLines lines(1);
  std::size_t pos = 0;
  while (pos < inside.size()) {
    const char16_t c = inside[pos];
    if (c == u'"') {
      lines.back().push_back(u'"');
      pos += 2;  // the closing search only passes quotes in pairs
    } else if (IsLineEnd(c)) {
      lines.emplace_back();
      pos = SkipLineEnd(inside, pos);
    } else {
      lines.back().push_back(c);
      ++pos;
    }
  }
  return lines;
}

}  // namespace

bool HasVisibleText(std::u16string_view text) {
  return !TxtStripBlanks(std::u16string(text)).empty();
}

ParsedTable ParseClipboardTable(std::u16string_view text) {
  if (const std::size_t nul = text.find(u'\0'); nul != std::u16string_view::npos) {
    text = text.substr(0, nul);
  }
  ParsedTable result;
  ClipboardTable& table = result.table;
  bool visible = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (table.rows.size() == kMaxTableRows) {
      result.status = TableStatus::kTooManyRows;
      result.table = {};
      return result;
    }
    std::vector<CellLines>& row = table.rows.emplace_back();
    // One row: fields until a line end outside quotes or the end of the text.
    while (true) {
      if (row.size() == kMaxTableColumns) {
        result.status = TableStatus::kTooManyColumns;
        result.table = {};
        return result;
      }
      std::size_t close = std::u16string_view::npos;
      if (pos < text.size() && text[pos] == u'"') close = ClosingQuote(text, pos);
      if (close != std::u16string_view::npos) {
        row.push_back(QuotedLines(text.substr(pos + 1, close - pos - 1)));
        pos = close + 1;
      } else {
        std::size_t end = text.find_first_of(u"\t\r\n", pos);
        if (end == std::u16string_view::npos) end = text.size();
        row.push_back(CellLines{std::u16string(text.substr(pos, end - pos))});
        pos = end;
      }
      for (const std::u16string& line : row.back()) visible = visible || HasVisibleText(line);
      if (pos < text.size() && text[pos] == u'\t') {
        ++pos;
        continue;
      }
      break;
    }
    if (row.size() > table.columns) table.columns = row.size();
    if (pos < text.size()) pos = SkipLineEnd(text, pos);
  }
  if (!visible) {
    result.table = {};
    return result;
  }
  result.status = TableStatus::kOk;
  return result;
}

std::u16string TableStatusMessage(TableStatus status) {
  switch (status) {
    case TableStatus::kOk:
      return u"";
    case TableStatus::kNoText:
      return u"クリップボードに表のデータがありません。表計算ソフトで範囲をコピーしてから実行して下"
             u"さい";
    case TableStatus::kTooManyColumns:
      return u"列が多すぎます（" + IntToTxt(static_cast<Integer>(kMaxTableColumns)) +
             u"列まで）。範囲を分けてコピーして下さい";
    case TableStatus::kTooManyRows:
      return u"行が多すぎます（" + IntToTxt(static_cast<Integer>(kMaxTableRows)) +
             u"行まで）。範囲を分けてコピーして下さい";
  }
  return u"";
}

}  // namespace app
