/*
 * Builds the rows and cells of one HTML table from a stream of tokens. Feed sends text to the open
 * cell and tags to StartTag or EndTag, which open and close rows and cells; CloseCell then hands
 * the finished cell to the grid. Closing tags may be absent, since opening a cell or row first
 * closes the one before. A table inside a cell adds no grid cells: depth_ counts the nesting, and
 * its text joins the outer cell. Feed reports when the table is over, after End has stored the
 * last cell.
 */
#include "app/draw/html_table_parse.h"

#include <algorithm>
#include <optional>

#include "app/draw/html_char_refs.h"

namespace app {
namespace {

// colspan and rowspan as browsers read them (blanks, a `+`, then digits; anything else, and 0,
// is 1), clamped to `limit`.
std::size_t SpanValue(std::string_view v, std::size_t limit) {
  std::size_t i = 0;
  while (i < v.size() && (v[i] == ' ' || v[i] == '\t' || v[i] == '\n' || v[i] == '\r')) ++i;
  if (i < v.size() && v[i] == '+') ++i;
  std::size_t n = 0;
  const std::size_t first = i;
  for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
    // Clamping at every digit keeps a long number from overflowing: with a limit of 1000, "99999"
    // runs 9, 99, 999, 1000, 1000.
    n = std::min(limit, n * 10 + static_cast<std::size_t>(v[i] - '0'));
  }
  return i == first || n == 0 ? 1 : n;
}

std::optional<CellAlign> AlignAttribute(std::string_view v) {
  if (EqualsNoCase(v, "left") || EqualsNoCase(v, "justify")) return CellAlign::kLeft;
  if (EqualsNoCase(v, "center") || EqualsNoCase(v, "middle")) return CellAlign::kCentre;
  if (EqualsNoCase(v, "right")) return CellAlign::kRight;
  return std::nullopt;
}

}  // namespace

// Gathers the CSS that applies to one tag. Class rules go in during the loop but the inline style
// waits until after it, so the order of the attributes in the tag does not matter. Both decode
// through decoded_, so each decoded view must be used up before the next decode. Rows pass null
// for `align_attribute`, which skips that attribute.
CssStyle HtmlTableParse::StyleOf(const HtmlToken& token, std::string_view* align_attribute) {
  CssStyle style;
  bool seen_class = false, seen_style = false, seen_align = false;
  std::string_view inline_style;
  // The first of repeated attributes counts, as in browsers.
  for (const HtmlAttribute& a : token.attributes) {
    if (!seen_class && EqualsNoCase(a.name, "class")) {
      seen_class = true;
      classes_.Apply(DecodeAttribute(a.value, decoded_), style);
    } else if (!seen_style && EqualsNoCase(a.name, "style")) {
      seen_style = true;
      inline_style = a.value;
    } else if (align_attribute && !seen_align && EqualsNoCase(a.name, "align")) {
      seen_align = true;
      *align_attribute = a.value;
    }
  }
  // The inline style overrides the class rules.
  if (seen_style) ApplyDeclarations(DecodeAttribute(inline_style, decoded_), style);
  return style;
}

void HtmlTableParse::OpenRow(const HtmlToken* tr) {
  const bool hidden = tr && StyleOf(*tr, nullptr).hidden;
  grid_.StartRow(hidden);
  in_row_ = true;
}

void HtmlTableParse::CloseRow() {
  // The cell must reach the grid while its row is still the current one.
  CloseCell();
  in_row_ = false;
}

void HtmlTableParse::OpenCell(const HtmlToken& td) {
  CloseCell();
  // A cell without a <tr> gets a visible row of its own. This must precede the RowHidden query
  // below, which would otherwise answer for an earlier row.
  if (!in_row_) OpenRow(nullptr);
  in_cell_ = true;
  cell_ = GridCell{};
  std::string_view align_attribute;
  const CssStyle style = StyleOf(td, &align_attribute);
  cell_hidden_ = style.hidden || grid_.RowHidden();
  cell_.ignore_colspan = style.ignore_colspan;
  // A side or the centre set in CSS wins over the align attribute, as in browsers.
  cell_.align =
      style.align ? *style.align : AlignAttribute(align_attribute).value_or(CellAlign::kGeneral);
  bool seen_colspan = false, seen_rowspan = false;
  for (const HtmlAttribute& a : td.attributes) {
    if (!seen_colspan && EqualsNoCase(a.name, "colspan")) {
      seen_colspan = true;
      cell_.column_span = SpanValue(a.value, kMaxTableColumns);
    } else if (!seen_rowspan && EqualsNoCase(a.name, "rowspan")) {
      seen_rowspan = true;
      cell_.row_span = SpanValue(a.value, kMaxTableRows);
    }
  }
  text_.Clear();
  // A span left open in the previous cell must not mark this cell's text as a space run.
  spans_.clear();
  spacerun_spans_ = 0;
}

void HtmlTableParse::CloseCell() {
  if (!in_cell_) return;
  in_cell_ = false;
  depth_ = 1;
  // A hidden cell is dropped before AddCell, so neither its text nor its spans reach the grid.
  if (cell_hidden_) return;
  cell_.visible_lines = text_.Finish(cell_.lines, grid_.Storing());
  // cell_ is spent after the move; OpenCell assigns a fresh GridCell before it is used again.
  grid_.AddCell(std::move(cell_));
}

void HtmlTableParse::OpenSpan(const HtmlToken& span) {
  bool spacerun = false;
  for (const HtmlAttribute& a : span.attributes) {
    if (EqualsNoCase(a.name, "style")) {
      CssStyle style;
      ApplyDeclarations(DecodeAttribute(a.value, decoded_), style);
      spacerun = style.spacerun;
      break;
    }
  }
  // Plain spans are pushed too, so that each </span> undoes its own opening. With a plain span
  // inside a space run the stack is true, false and the count 1; the first </span> leaves it at 1,
  // the second makes it 0.
  spans_.push_back(spacerun);
  spacerun_spans_ += spacerun ? 1 : 0;
}

void HtmlTableParse::StartTag(const HtmlToken& token) {
  if (in_cell_) {
    switch (token.tag) {
      case HtmlTag::kBr:
        text_.LineBreak();
        return;
      case HtmlTag::kSpan:
        OpenSpan(token);
        return;
      case HtmlTag::kBlock:
      case HtmlTag::kCaption:
        text_.BlockBoundary();
        return;
      case HtmlTag::kTable:
        ++depth_;
        text_.BlockBoundary();
        return;
      default:
        // At depth 1 a row, cell or section tag falls through to the switch below, which closes
        // the open cell: <td>a<td>b gives two cells.
        break;
    }
    // Inside a nested table its rows and cells only separate lines.
    if (depth_ > 1) {
      if (token.tag == HtmlTag::kTr || token.tag == HtmlTag::kTd || token.tag == HtmlTag::kTh) {
        text_.BlockBoundary();
      }
      return;
    }
  }
  switch (token.tag) {
    case HtmlTag::kTr:
      CloseRow();
      OpenRow(&token);
      return;
    case HtmlTag::kTd:
    case HtmlTag::kTh:
      OpenCell(token);
      return;
    case HtmlTag::kTbody:
    case HtmlTag::kThead:
    case HtmlTag::kTfoot:
      CloseRow();
      return;
    default:
      return;
  }
}

void HtmlTableParse::EndTag(const HtmlToken& token) {
  if (in_cell_) {
    switch (token.tag) {
      case HtmlTag::kBr:  // `</br>` is a <br> to browsers
        text_.LineBreak();
        return;
      case HtmlTag::kSpan:
        // A </span> with no open span in this cell is ignored, which keeps the count from going
        // below zero.
        if (!spans_.empty()) {
          spacerun_spans_ -= spans_.back() ? 1 : 0;
          spans_.pop_back();
        }
        return;
      case HtmlTag::kBlock:
      case HtmlTag::kCaption:
        text_.BlockBoundary();
        return;
      default:
        break;
    }
    if (depth_ > 1) {
      // Leaving an inner table takes the depth from 2 to 1, so the next </table> is the one that
      // ends the parse in Feed.
      if (token.tag == HtmlTag::kTable) --depth_;
      if (token.tag == HtmlTag::kTable || token.tag == HtmlTag::kTr || token.tag == HtmlTag::kTd ||
          token.tag == HtmlTag::kTh) {
        text_.BlockBoundary();
      }
      return;
    }
  }
  switch (token.tag) {
    case HtmlTag::kTd:
    case HtmlTag::kTh:
      CloseCell();
      return;
    case HtmlTag::kTr:
    case HtmlTag::kTbody:
    case HtmlTag::kThead:
    case HtmlTag::kTfoot:
      CloseRow();
      return;
    default:
      return;
  }
}

HtmlTableParse::Step HtmlTableParse::Feed(const HtmlToken& token) {
  switch (token.kind) {
    case HtmlTokenKind::kText:
      // Text between cells belongs to no cell and is dropped.
      if (in_cell_) text_.Text(token.text, spacerun_spans_ > 0);
      return Step::kGoOn;
    case HtmlTokenKind::kStartTag:
      // Inside a cell a <table> is nested and goes to StartTag. Outside one it ends this table,
      // and the new tag is left for the caller to act on.
      if (token.tag == HtmlTag::kTable && !in_cell_) {
        End();
        return Step::kEndedByNewTable;
      }
      StartTag(token);
      return Step::kGoOn;
    case HtmlTokenKind::kEndTag:
      // Checked before EndTag, so a </table> also ends the table when its last cell and row were
      // never closed.
      if (token.tag == HtmlTag::kTable && depth_ == 1) {
        End();
        return Step::kEnded;
      }
      EndTag(token);
      return Step::kGoOn;
    default:
      return Step::kGoOn;
  }
}

void HtmlTableParse::End() { CloseRow(); }

}  // namespace app
