#include "app/html/html_table_parse.h"

#include <algorithm>
#include <optional>

#include "app/html/html_text.h"

namespace app {
namespace {

// colspan, rowspan and span as browsers read them (blanks, a `+`, then digits; anything else
// is 1, and 0 is `zero`), clamped to `limit`.
std::size_t SpanValue(std::string_view v, std::size_t limit, std::size_t zero = 1) {
  std::size_t i = 0;
  while (i < v.size() && (v[i] == ' ' || v[i] == '\t' || v[i] == '\n' || v[i] == '\r')) ++i;
  if (i < v.size() && v[i] == '+') ++i;
  std::size_t n = 0;
  const std::size_t first = i;
  for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
    n = std::min(limit, n * 10 + static_cast<std::size_t>(v[i] - '0'));
  }
  if (i == first) return 1;
  return n == 0 ? zero : n;
}

// The tags that make up the table itself: they end a cell, and so whatever was hidden in it.
bool IsTableStructure(HtmlTag tag) {
  switch (tag) {
    case HtmlTag::kTable:
    case HtmlTag::kTr:
    case HtmlTag::kTd:
    case HtmlTag::kTh:
    case HtmlTag::kTbody:
    case HtmlTag::kThead:
    case HtmlTag::kTfoot:
      return true;
    default:
      return false;
  }
}

// What separates lines in a table nested inside a cell.
bool IsRowOrCell(HtmlTag tag) {
  return tag == HtmlTag::kTr || tag == HtmlTag::kTd || tag == HtmlTag::kTh;
}

// Elements without content or end tag: hiding them hides nothing.
constexpr std::string_view kVoidElements[] = {"br",   "wbr",  "img",   "input",  "hr",
                                              "col",  "area", "embed", "source", "track",
                                              "meta", "link", "base"};

bool IsVoidElement(std::string_view name) {
  for (std::string_view v : kVoidElements) {
    if (EqualsNoCase(name, v)) return true;
  }
  return false;
}

std::optional<CellAlign> AlignAttribute(std::string_view v) {
  if (EqualsNoCase(v, "left") || EqualsNoCase(v, "justify")) return CellAlign::kLeft;
  if (EqualsNoCase(v, "center") || EqualsNoCase(v, "middle")) return CellAlign::kCentre;
  if (EqualsNoCase(v, "right")) return CellAlign::kRight;
  return std::nullopt;
}

}  // namespace

// The attributes a row or cell is read by; the first of repeated ones counts, as in browsers.
struct HtmlTableParse::Attributes {
  std::optional<std::string_view> class_names, style, align, colspan, rowspan;
};

HtmlTableParse::Attributes HtmlTableParse::Gather(const HtmlToken& token) {
  Attributes out;
  const auto take = [](std::optional<std::string_view>& slot, std::string_view value) {
    if (!slot) slot = value;
  };
  for (const HtmlAttribute& a : token.attributes) {
    // The first letter sorts out most attributes (width, height, x:num) without comparing.
    switch (a.name.empty() ? '\0' : a.name.front() | 0x20) {
      case 'c':
        if (EqualsNoCase(a.name, "class")) take(out.class_names, a.value);
        if (EqualsNoCase(a.name, "colspan")) take(out.colspan, a.value);
        break;
      case 's':
        if (EqualsNoCase(a.name, "style")) take(out.style, a.value);
        break;
      case 'a':
        if (EqualsNoCase(a.name, "align")) take(out.align, a.value);
        break;
      case 'r':
        if (EqualsNoCase(a.name, "rowspan")) take(out.rowspan, a.value);
        break;
      default:
        break;
    }
  }
  return out;
}

CssStyle HtmlTableParse::StyleOf(const Attributes& attributes) {
  CssStyle style;
  if (attributes.class_names) style = ClassStyle(*attributes.class_names);
  // The inline style overrides the class rules.
  if (attributes.style) LayOver(InlineStyle(*attributes.style), style);
  return style;
}

const CssStyle* HtmlTableParse::StyleCache::Find(std::string_view raw,
                                                 std::size_t generation) const {
  for (const CachedStyle& c : entries) {
    if (c.raw.data() && c.generation == generation && c.raw == raw) return &c.style;
  }
  return nullptr;
}

void HtmlTableParse::StyleCache::Put(std::string_view raw, const CssStyle& style,
                                     std::size_t generation) {
  entries[next] = {raw, style, generation};
  next = (next + 1) % std::size(entries);
}

CssStyle HtmlTableParse::InlineStyle(std::string_view raw) {
  if (const CssStyle* hit = inline_cache_.Find(raw, 0)) return *hit;
  CssStyle style;
  ApplyDeclarations(DecodeAttribute(raw, decoded_), style);
  inline_cache_.Put(raw, style, 0);
  return style;
}

CssStyle HtmlTableParse::ClassStyle(std::string_view raw) {
  const std::size_t generation = classes_.generation();
  if (const CssStyle* hit = class_cache_.Find(raw, generation)) return *hit;
  CssStyle style;
  classes_.Apply(DecodeAttribute(raw, decoded_), style);
  class_cache_.Put(raw, style, generation);
  return style;
}

namespace {

// The span of a <col> or <colgroup> (1 when none): read apart from the cells' attributes, which
// are gathered for every cell.
std::size_t ColumnSpan(const HtmlToken& token) {
  for (const HtmlAttribute& a : token.attributes) {
    if (EqualsNoCase(a.name, "span")) return SpanValue(a.value, kMaxTableColumns);
  }
  return 1;
}

}  // namespace

void HtmlTableParse::AddColumns(const HtmlToken& col) {
  if (columns_declared_) return;
  const Attributes attributes = Gather(col);
  const bool hidden = colgroup_hidden_ || StyleOf(attributes).hidden;
  const std::size_t span = ColumnSpan(col);
  // Past the limit the count alone matters: the grid refuses the range anyway.
  const std::size_t room = kMaxTableColumns + 1 - std::min(columns_.size(), kMaxTableColumns + 1);
  columns_.insert(columns_.end(), std::min(span, room), hidden);
  if (in_colgroup_) ++colgroup_cols_;
}

void HtmlTableParse::OpenColumnGroup(const HtmlToken& colgroup) {
  CloseColumnGroup();
  if (columns_declared_) return;
  const Attributes attributes = Gather(colgroup);
  in_colgroup_ = true;
  colgroup_hidden_ = StyleOf(attributes).hidden;
  colgroup_span_ = ColumnSpan(colgroup);
  colgroup_cols_ = 0;
}

void HtmlTableParse::CloseColumnGroup() {
  if (!in_colgroup_) return;
  in_colgroup_ = false;
  // A <colgroup> without <col>s stands for its span's columns.
  if (colgroup_cols_ == 0) {
    const std::size_t room = kMaxTableColumns + 1 - std::min(columns_.size(), kMaxTableColumns + 1);
    columns_.insert(columns_.end(), std::min(colgroup_span_, room), colgroup_hidden_);
  }
  colgroup_hidden_ = false;
}

void HtmlTableParse::DeclareColumns() {
  if (columns_declared_) return;
  CloseColumnGroup();
  columns_declared_ = true;
  grid_.DeclareColumns(std::move(columns_));
  columns_ = {};
}

void HtmlTableParse::OpenRow(const HtmlToken* tr) {
  DeclareColumns();
  const bool hidden = tr && StyleOf(Gather(*tr)).hidden;
  grid_.StartRow(hidden);
  in_row_ = true;
}

void HtmlTableParse::CloseRow() {
  CloseCell();
  in_row_ = false;
}

void HtmlTableParse::OpenCell(const HtmlToken& td) {
  CloseCell();
  if (!in_row_) OpenRow(nullptr);
  in_cell_ = true;
  cell_ = GridCell{};
  const Attributes attributes = Gather(td);
  const CssStyle style = StyleOf(attributes);
  cell_hidden_ = grid_.RowHidden();
  cell_.hidden = style.hidden;
  cell_.ignore_colspan = style.ignore_colspan;
  // A side or the centre set in CSS wins over the align attribute, as in browsers.
  cell_.align = style.align ? *style.align
                            : AlignAttribute(attributes.align.value_or(std::string_view()))
                                  .value_or(CellAlign::kGeneral);
  if (attributes.colspan) cell_.column_span = SpanValue(*attributes.colspan, kMaxTableColumns);
  // rowspan=0 reaches the end of the row group, where the grid cuts every span.
  if (attributes.rowspan) {
    cell_.row_span = SpanValue(*attributes.rowspan, kMaxTableRows, kMaxTableRows);
  }
  text_.Clear();
  spans_.clear();
  spacerun_spans_ = 0;
}

void HtmlTableParse::CloseCell() {
  if (!in_cell_) return;
  in_cell_ = false;
  depth_ = 1;
  hidden_depth_ = 0;
  if (cell_hidden_) return;
  if (!cell_.hidden) cell_.visible_lines = text_.Finish(cell_.lines, grid_.Storing());
  grid_.AddCell(std::move(cell_));
}

void HtmlTableParse::OpenSpan(const HtmlToken& span) {
  const Attributes attributes = Gather(span);
  const bool spacerun = attributes.style && InlineStyle(*attributes.style).spacerun;
  spans_.push_back(spacerun);
  spacerun_spans_ += spacerun ? 1 : 0;
}

bool HtmlTableParse::HidesContent(const HtmlToken& token) {
  if (IsTableStructure(token.tag) || token.tag == HtmlTag::kBr) return false;
  const bool hidden = classes_.HidesElement(token.name) ||
                      (!token.attributes.empty() && StyleOf(Gather(token)).hidden);
  // Checked last: nearly every tag in a cell shows.
  return hidden && !IsVoidElement(token.name);
}

void HtmlTableParse::StartTag(const HtmlToken& token) {
  if (in_cell_ && HidesContent(token)) {
    hidden_element_ = token.name;
    hidden_depth_ = 1;
    return;
  }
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
        break;
    }
    // Inside a nested table its rows and cells only separate lines.
    if (depth_ > 1) {
      if (IsRowOrCell(token.tag)) text_.BlockBoundary();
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
      grid_.EndRowGroup();
      return;
    case HtmlTag::kColgroup:
      OpenColumnGroup(token);
      return;
    case HtmlTag::kCol:
      AddColumns(token);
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
      if (token.tag == HtmlTag::kTable) --depth_;
      if (token.tag == HtmlTag::kTable || IsRowOrCell(token.tag)) text_.BlockBoundary();
      return;
    }
  }
  switch (token.tag) {
    case HtmlTag::kTd:
    case HtmlTag::kTh:
      CloseCell();
      return;
    case HtmlTag::kTr:
      CloseRow();
      return;
    case HtmlTag::kTbody:
    case HtmlTag::kThead:
    case HtmlTag::kTfoot:
      CloseRow();
      grid_.EndRowGroup();
      return;
    case HtmlTag::kColgroup:
      CloseColumnGroup();
      return;
    default:
      return;
  }
}

HtmlTableParse::Step HtmlTableParse::Feed(const HtmlToken& token) {
  if (hidden_depth_ > 0) {
    // Nothing in a hidden element shows, up to its own end tag or the end of the cell.
    const bool tag = token.kind == HtmlTokenKind::kStartTag || token.kind == HtmlTokenKind::kEndTag;
    if (!tag) return Step::kGoOn;
    if (EqualsNoCase(token.name, hidden_element_)) {
      if (token.kind == HtmlTokenKind::kStartTag) {
        ++hidden_depth_;
      } else {
        --hidden_depth_;
      }
      return Step::kGoOn;
    }
    if (!IsTableStructure(token.tag)) return Step::kGoOn;
    hidden_depth_ = 0;
  }
  switch (token.kind) {
    case HtmlTokenKind::kText:
      if (in_cell_) text_.Text(token.text, spacerun_spans_ > 0, keep_spaces_);
      return Step::kGoOn;
    case HtmlTokenKind::kStartTag:
      if (token.tag == HtmlTag::kTable && !in_cell_) {
        End();
        return Step::kEndedByNewTable;
      }
      StartTag(token);
      return Step::kGoOn;
    case HtmlTokenKind::kEndTag:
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

void HtmlTableParse::EmptyCells(std::size_t count) {
  // Without attributes such a cell has no style of its own: only a hidden row hides it.
  if (grid_.RowHidden()) return;
  for (std::size_t i = 0; i < count; ++i) grid_.AddCell(GridCell{});
}

void HtmlTableParse::End() {
  CloseRow();
  grid_.EndRowGroup();
}

}  // namespace app
