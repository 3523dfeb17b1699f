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
  static_cast<TableCounts&>(out) = grid.Counts();
  if (out.status == TableStatus::kOk) out.table = grid.TakeModel();
  return out;
}

}  // namespace

ParsedHtmlTable ParseClipboardHtml(std::string_view bytes) {
  const HtmlDocument doc = LocateHtmlDocument(bytes);
  // Without offsets from a header, Excel's and browsers' `<!--StartFragment-->` marks it.
  std::size_t fragment = doc.fragment;
  HtmlTokenizer tokens(doc.html);
  CssClassRules classes;
  std::unique_ptr<HtmlTableParse> table;  // the top-level table being read
  std::optional<ParsedHtmlTable> first;   // the document's first table, if none is chosen
  // Tables are read one after another; a table is chosen when it ends after the fragment's
  // start: it holds the start, or it is the first to begin after it.
  const auto ended = [&](std::size_t end) -> std::optional<ParsedHtmlTable> {
    std::unique_ptr<HtmlTableParse> done = std::move(table);
    if (fragment != kNone && fragment < end) return ResultOf(done->grid());
    if (!first) first = ResultOf(done->grid());
    return std::nullopt;
  };
  while (true) {
    const HtmlToken& token = tokens.Next();
    if (token.kind == HtmlTokenKind::kEnd) break;
    if (token.kind == HtmlTokenKind::kStyleSheet) {
      classes.AddStyleSheet(token.text);
      continue;
    }
    if (token.kind == HtmlTokenKind::kComment) {
      if (fragment == kNone && IsStartFragmentMarker(token.text)) fragment = token.begin;
      continue;
    }
    if (table) {
      const HtmlTableParse::Step step = table->Feed(token);
      if (step == HtmlTableParse::Step::kGoOn) continue;
      if (auto chosen = ended(token.begin)) return std::move(*chosen);
      if (step == HtmlTableParse::Step::kEnded) continue;
    } else if (token.kind != HtmlTokenKind::kStartTag || token.tag != HtmlTag::kTable) {
      continue;
    }
    table = std::make_unique<HtmlTableParse>(classes);
  }
  if (table) {
    table->End();
    if (auto chosen = ended(doc.html.size())) return std::move(*chosen);
  }
  return first ? std::move(*first) : ParsedHtmlTable{};
}

}  // namespace app
