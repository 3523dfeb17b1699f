#include "app/tsv/tsv_reader.h"

#include <algorithm>
#include <utility>
#include <vector>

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

using Lines = std::vector<std::u16string>;

// The lines of a quoted field's inside: `""` is one quote, every line end a break.
Lines QuotedLines(std::u16string_view inside) {
  Lines lines(1);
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

// An empty field has no line at all.
Lines LinesOf(const Field& field) {
  if (field.content.empty()) return {};
  return field.quoted ? QuotedLines(field.content) : Lines{std::u16string(field.content)};
}

// Spaces and control characters: what every code page holds, so a line of them draws nothing
// in any drawing. (An ideographic space is blank too, but may become a drawn `?`.)
bool DrawsNothingAnywhere(const Lines& lines) {
  if (lines.size() > 1) return false;  // a blank line keeps its place in the cell
  if (lines.empty()) return true;
  return std::all_of(lines[0].begin(), lines[0].end(),
                     [](char16_t c) { return c == u' ' || c < 0x20; });
}

// Stores the fields of a range as the model's cells, row by row.
class CellStore {
 public:
  explicit CellStore(TableModel& model) : model_(model) {}

  void Add(std::size_t row, std::size_t column, const Field& field) {
    const bool shown = row < kPreviewRows;
    if (!shown && field.content.empty()) return;  // the common case in a sparse range: no copy
    Lines lines = LinesOf(field);
    if (!shown && DrawsNothingAnywhere(lines)) return;
    TableCell& cell = model_.cells.emplace_back();
    cell.row = row;
    cell.column = column;
    cell.align = CellAlign::kGeneral;
    cell.lines = std::move(lines);
  }
  // The row's last field, just added, is the export's trailing one should every row end so.
  void EndRow(std::size_t row, bool ends_tab) {
    if (row < kPreviewRows && ends_tab) trailing_.push_back(model_.cells.size() - 1);
  }
  // Every row ended with the export's trailing field: the shown rows lose its cell.
  void DropTrailing() {
    std::size_t next = 0, kept = 0;
    for (std::size_t i = 0; i < model_.cells.size(); ++i) {
      if (next < trailing_.size() && trailing_[next] == i) {
        ++next;
        continue;
      }
      if (kept != i) model_.cells[kept] = std::move(model_.cells[i]);
      ++kept;
    }
    model_.cells.resize(kept);
  }

 private:
  TableModel& model_;
  std::vector<std::size_t> trailing_;  // indexes of the cells of shown rows' trailing fields
};

}  // namespace

ParsedTable ParseClipboardTable(std::u16string_view text) {
  if (const std::size_t nul = text.find(u'\0'); nul != kNone) text = text.substr(0, nul);
  ParsedTable result;
  TableModel& table = result.table;
  CellStore store(table);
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
    const std::size_t row = result.rows++;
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
      if (storing) store.Add(row, fields - 1, field);
      pos = field.end;
      if (pos < text.size() && text[pos] == u'\t') {
        ++pos;
        continue;
      }
      break;
    }
    if (storing) store.EndRow(row, ends_tab);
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
  if (every_row_ends_tab) store.DropTrailing();
  table.rows = result.rows;
  table.columns = result.columns;
  return result;
}

}  // namespace app
