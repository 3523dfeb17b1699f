#include "app/html/html_reader.h"

#include <memory>
#include <optional>

#include "app/html/cf_html.h"
#include "app/html/html_css.h"
#include "app/html/html_table_parse.h"
#include "app/html/html_tokenizer.h"

namespace app {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

ParsedHtmlTable ResultOf(HtmlTableGrid& grid) {
  ParsedHtmlTable out;
  out.status = grid.Status();
  if (out.status == TableStatus::kOk) out.table = grid.TakeModel();
  // Every column hidden: nothing is left to draw.
  if (out.status == TableStatus::kOk && (out.table.rows == 0 || out.table.columns == 0)) {
    out.status = TableStatus::kNoText;
    out.table = {};
  }
  // Counted after the model is taken: hidden columns and spans past the range are gone then.
  static_cast<TableCounts&>(out) = grid.Counts();
  // The range's declared width (its <col>s) is known only now and may pass the column limit.
  if (out.status == TableStatus::kOk && PassesLimits(out)) {
    out.status = StatusOfCounts(out);
    out.table = {};
  }
  return out;
}

// `<meta name="generator" content="LibreOffice …">`: Calc (or its forebear) wrote the document,
// and it writes a cell's runs of spaces as they are.
bool NamesCalc(const HtmlToken& meta) {
  if (!EqualsNoCase(meta.name, "meta")) return false;
  bool generator = false;
  std::string_view content;
  for (const HtmlAttribute& a : meta.attributes) {
    if (EqualsNoCase(a.name, "name")) generator = EqualsNoCase(a.value, "generator");
    if (EqualsNoCase(a.name, "content")) content = a.value;
  }
  const auto starts = [&](std::string_view lower) {
    return content.size() >= lower.size() && EqualsNoCase(content.substr(0, lower.size()), lower);
  };
  return generator && (starts("libreoffice") || starts("openoffice"));
}

// One reading of the document. With `known` the style sheets are all laid down first, so a
// sheet after the table applies too; without, they apply from where they stand, and `late`
// tells whether one stood after a table's start.
struct Reading {
  ParsedHtmlTable result;
  std::vector<std::string_view> sheets;
  bool late = false;
};

Reading Read(const HtmlDocument& doc, const std::vector<std::string_view>* known) {
  Reading out;
  // Without offsets from a header, Excel's and browsers' `<!--StartFragment-->` marks it.
  std::size_t fragment = doc.fragment;
  HtmlTokenizer tokens(doc.html);
  CssClassRules classes;
  if (known) {
    for (std::string_view sheet : *known) classes.AddStyleSheet(sheet);
  }
  bool keep_spaces = false, table_seen = false;
  std::unique_ptr<HtmlTableParse> table;  // the top-level table being read
  std::optional<ParsedHtmlTable> first;   // the document's first table, if none is chosen
  std::optional<ParsedHtmlTable> chosen;
  // Tables are read one after another; a table is chosen when it ends after the fragment's
  // start: it holds the start, or it is the first to begin after it.
  const auto ended = [&](std::size_t end) {
    std::unique_ptr<HtmlTableParse> done = std::move(table);
    if (fragment != kNone && fragment < end) {
      chosen = ResultOf(done->grid());
    } else if (!first) {
      first = ResultOf(done->grid());
    }
  };
  while (true) {
    const HtmlToken& token = tokens.Next();
    if (token.kind == HtmlTokenKind::kEnd) break;
    if (token.kind == HtmlTokenKind::kStyleSheet) {
      if (known) continue;
      classes.AddStyleSheet(token.text);
      out.sheets.push_back(token.text);
      out.late = out.late || table_seen;
      if (chosen) break;  // one late sheet is enough to read again
      continue;
    }
    if (chosen) continue;  // only looking for a late style sheet
    if (token.kind == HtmlTokenKind::kComment) {
      if (fragment == kNone && IsStartFragmentMarker(token.text)) fragment = token.begin;
      continue;
    }
    if (table) {
      const HtmlTableParse::Step step = table->Feed(token);
      if (step == HtmlTableParse::Step::kGoOn) {
        // A run of Excel's empty cells is read at once rather than token by token: a mostly
        // empty range is millions of them.
        if (table->BetweenCells()) table->EmptyCells(tokens.SkipEmptyCells());
        continue;
      }
      ended(token.begin);
      if (step == HtmlTableParse::Step::kEnded) continue;
      if (chosen) continue;
    } else if (token.kind != HtmlTokenKind::kStartTag || token.tag != HtmlTag::kTable) {
      if (token.kind == HtmlTokenKind::kStartTag && !table_seen && NamesCalc(token))
        keep_spaces = true;
      continue;
    }
    table_seen = true;
    table = std::make_unique<HtmlTableParse>(classes, keep_spaces);
  }
  if (table) {
    table->End();
    ended(doc.html.size());
  }
  if (chosen) {
    out.result = std::move(*chosen);
  } else if (first) {
    out.result = std::move(*first);
  }
  return out;
}

}  // namespace

ParsedHtmlTable ParseClipboardHtml(std::string_view bytes) {
  const HtmlDocument doc = LocateHtmlDocument(bytes);
  Reading reading = Read(doc, nullptr);
  // A style sheet after a table's start (some writers put it last): read again with every sheet
  // known from the start, which costs a second pass only then.
  if (reading.late) {
    if (reading.result.status != TableStatus::kOk && reading.result.status != TableStatus::kNoText)
      return std::move(reading.result);  // refused for its size: the sheets change nothing
    const std::vector<std::string_view> sheets = std::move(reading.sheets);
    return Read(doc, &sheets).result;
  }
  return std::move(reading.result);
}

}  // namespace app
