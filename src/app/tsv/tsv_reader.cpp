#include "app/tsv/tsv_reader.h"

#include <algorithm>

#include "myfunc/myfunc.h"

namespace app {
namespace {

constexpr std::size_t kNone = std::u16string_view::npos;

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
// otherwise kNone. Pairs `""` are inner quotes; the first single quote decides: it closes the
// field only when a TAB, a line end or the end of the text follows it. The search ends at the
// first TAB, which a quoted field may not hold; that also keeps the whole parse linear.
std::size_t ClosingQuote(std::u16string_view text, std::size_t open) {
  std::size_t pos = open + 1;
  while (true) {
    pos = text.find_first_of(u"\"\t", pos);
    if (pos == kNone || text[pos] == u'\t') return kNone;
    if (pos + 1 < text.size() && text[pos + 1] == u'"') {
      pos += 2;
      continue;
    }
    return EndsField(text, pos + 1) ? pos : kNone;
  }
}

// One field as it stands in the text.
struct Field {
  std::u16string_view content;  // inside the quotes when quoted
  bool quoted = false;
  std::size_t end = 0;  // at the TAB, the line end or the end of the text after the field
};

Field FieldAt(std::u16string_view text, std::size_t pos) {
  if (pos < text.size() && text[pos] == u'"') {
    if (const std::size_t close = ClosingQuote(text, pos); close != kNone) {
      return {text.substr(pos + 1, close - pos - 1), true, close + 1};
    }
  }
  std::size_t end = text.find_first_of(u"\t\r\n", pos);
  if (end == kNone) end = text.size();
  return {text.substr(pos, end - pos), false, end};
}

// How many of the field's lines are visible, without building them: what the limits count.
std::size_t VisibleLines(const Field& field) {
  if (!field.quoted) return HasVisibleText(field.content) ? 1 : 0;
  const std::u16string_view inside = field.content;
  std::size_t count = 0;
  bool visible = false;
  std::size_t pos = 0;
  while (pos < inside.size()) {
    const char16_t c = inside[pos];
    if (IsLineEnd(c)) {
      count += visible ? 1 : 0;
      visible = false;
      pos = SkipLineEnd(inside, pos);
    } else {
      visible = visible || !IsStrippedBlank(c);
      pos += c == u'"' ? 2 : 1;  // the closing search only passes quotes in pairs
    }
  }
  return count + (visible ? 1 : 0);
}

// The lines of a quoted field's inside: `""` is one quote, every line end a break.
CellLines QuotedLines(std::u16string_view inside) {
  CellLines lines(1);
  std::size_t pos = 0;
  while (pos < inside.size()) {
    const char16_t c = inside[pos];
    if (c == u'"') {
      lines.back().push_back(u'"');
      pos += 2;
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

// An empty field has no line at all: a range of mostly empty cells then costs no string for each.
CellLines Lines(const Field& field) {
  if (field.content.empty()) return {};
  return field.quoted ? QuotedLines(field.content) : CellLines{std::u16string(field.content)};
}

}  // namespace

ParsedTable ParseClipboardTable(std::u16string_view text) {
  if (const std::size_t nul = text.find(u'\0'); nul != kNone) text = text.substr(0, nul);
  ParsedTable result;
  ClipboardTable& table = result.table;
  // Every count only grows, so once a limit is passed the range stays refused: from then on
  // nothing is stored and the scan only counts.
  bool storing = true;
  std::size_t widest = 0;          // the most fields in a row
  bool every_row_ends_tab = true;  // so far, every row's last field is the export's trailing one
  // A row may hold one field more than the column limit: the export's trailing one.
  const auto passed = [&](std::size_t fields) {
    return PassesLimits({result.rows, fields - 1, result.cells, result.texts});
  };
  std::size_t pos = 0;
  while (pos < text.size()) {
    ++result.rows;
    std::size_t fields = 0;
    bool ends_tab = false;
    while (true) {
      const Field field = FieldAt(text, pos);
      ++fields;
      const std::size_t lines = VisibleLines(field);
      result.texts += lines;
      result.cells += lines > 0 ? 1 : 0;
      ends_tab = fields > 1 && !field.quoted && field.content.empty();
      if (storing && passed(fields)) {
        storing = false;
        table = {};
      }
      if (storing) {
        if (fields == 1) table.rows.emplace_back();
        table.rows.back().push_back(Lines(field));
      }
      pos = field.end;
      if (pos < text.size() && text[pos] == u'\t') {
        ++pos;
        continue;
      }
      break;
    }
    widest = std::max(widest, fields);
    every_row_ends_tab = every_row_ends_tab && ends_tab;
    result.columns = every_row_ends_tab ? widest - 1 : widest;
    if (storing && result.columns > kMaxTableColumns) {
      storing = false;
      table = {};
    }
    if (pos < text.size()) pos = SkipLineEnd(text, pos);
  }
  result.status = StatusOfCounts(result);
  if (result.status != TableStatus::kOk) {
    table = {};
    return result;
  }
  if (every_row_ends_tab) {
    for (std::vector<CellLines>& row : table.rows) row.pop_back();
  }
  table.columns = result.columns;
  return result;
}

}  // namespace app
