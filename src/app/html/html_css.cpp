#include "app/html/html_css.h"

#include <algorithm>

#include "app/html/html_tokenizer.h"

namespace app {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsHtmlSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsHtmlSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Bytes the scan below must look at; every other byte is passed with one lookup.
struct Specials {
  bool table[256] = {};
  constexpr Specials() {
    for (char c : {';', '{', '}', '"', '\'', '\\'}) table[static_cast<unsigned char>(c)] = true;
  }
};
constexpr Specials kSpecials;

// The first `stop` (or, with `brace`, also `{` or `}`) at or after `from` outside quoted
// strings (CSS strings may hold `;` and `}`, as Excel's number formats do), or kNone. Every
// style attribute of a large range passes here.
std::size_t FindOutsideStrings(std::string_view s, std::size_t from, char stop, bool brace) {
  for (std::size_t i = from; i < s.size(); ++i) {
    const char c = s[i];
    if (!kSpecials.table[static_cast<unsigned char>(c)]) continue;
    if (c == stop || (brace && (c == '{' || c == '}'))) return i;
    if (c == '"' || c == '\'') {
      for (++i; i < s.size() && s[i] != c; ++i) {
        if (s[i] == '\\') ++i;
      }
      if (i >= s.size()) return kNone;
    } else if (c == '\\') {
      ++i;
    }
  }
  return kNone;
}

// Whether the value holds `word` as one of its blank-separated words, without case.
bool HasWord(std::string_view value, std::string_view word) {
  std::size_t i = 0;
  while (i < value.size()) {
    while (i < value.size() && (IsHtmlSpace(value[i]) || value[i] == ',')) ++i;
    const std::size_t start = i;
    while (i < value.size() && !IsHtmlSpace(value[i]) && value[i] != ',') ++i;
    if (i > start && EqualsNoCase(value.substr(start, i - start), word)) return true;
  }
  return false;
}

std::optional<CellAlign> AlignOf(std::string_view v) {
  if (EqualsNoCase(v, "left") || EqualsNoCase(v, "start") || EqualsNoCase(v, "justify")) {
    return CellAlign::kLeft;
  }
  if (EqualsNoCase(v, "center") || EqualsNoCase(v, "centre") || EqualsNoCase(v, "center-across") ||
      EqualsNoCase(v, "-webkit-center")) {
    return CellAlign::kCentre;
  }
  if (EqualsNoCase(v, "right") || EqualsNoCase(v, "end")) return CellAlign::kRight;
  return std::nullopt;
}

void ApplyDeclaration(std::string_view property, std::string_view value, CssStyle& style) {
  // Only properties starting t, d or m matter; most (border, font, width) are passed at once.
  const char first = property.empty() ? '\0' : AsciiLower(property.front());
  if (first != 't' && first != 'd' && first != 'm') return;
  if (const std::size_t bang = value.find('!'); bang != kNone) value = Trim(value.substr(0, bang));
  if (EqualsNoCase(property, "text-align")) {
    style.align = AlignOf(value);
    style.align_set = true;
  } else if (EqualsNoCase(property, "display")) {
    style.hidden = EqualsNoCase(value, "none");
    style.hidden_set = true;
  } else if (EqualsNoCase(property, "mso-ignore")) {
    style.ignore_colspan = HasWord(value, "colspan");
    style.ignore_colspan_set = true;
  } else if (EqualsNoCase(property, "mso-spacerun")) {
    style.spacerun = EqualsNoCase(value, "yes");
    style.spacerun_set = true;
  }
}

// Letters, digits, `-` and `_` (and, for a class, any non-ASCII byte); not empty.
bool IsName(std::string_view name, bool non_ascii) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_' || (non_ascii && static_cast<unsigned char>(c) >= 0x80);
    if (!ok) return false;
  }
  return true;
}

// `.name`, `td.name` or `th.name`: the class name, else empty.
std::string_view SimpleClass(std::string_view selector) {
  selector = Trim(selector);
  const std::size_t dot = selector.find('.');
  if (dot == kNone) return {};
  const std::string_view element = selector.substr(0, dot);
  if (!element.empty() && !EqualsNoCase(element, "td") && !EqualsNoCase(element, "th")) return {};
  const std::string_view name = selector.substr(dot + 1);
  return IsName(name, true) ? name : std::string_view();
}

// A selector naming an element and nothing else (`comment`, `td`), else empty.
std::string_view SimpleElement(std::string_view selector) {
  selector = Trim(selector);
  return IsName(selector, false) ? selector : std::string_view();
}

std::string LowerCopy(std::string_view s) {
  std::string lower(s);
  for (char& c : lower) c = AsciiLower(c);
  return lower;
}

bool LessNoCase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char x = AsciiLower(a[i]), y = AsciiLower(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

// The end of the block that opens at `open` (a `{`), nested blocks included, or kNone.
std::size_t BlockEnd(std::string_view css, std::size_t open) {
  std::size_t depth = 0;
  std::size_t i = open;
  while (true) {
    i = FindOutsideStrings(css, i, '{', true);
    if (i == kNone) return kNone;
    depth += css[i] == '{' ? 1 : 0;
    if (css[i] == '}' && --depth == 0) return i;
    ++i;
  }
}

}  // namespace

void LayOver(const CssStyle& over, CssStyle& under) {
  if (over.align_set) {
    under.align = over.align;
    under.align_set = true;
  }
  if (over.hidden_set) {
    under.hidden = over.hidden;
    under.hidden_set = true;
  }
  if (over.ignore_colspan_set) {
    under.ignore_colspan = over.ignore_colspan;
    under.ignore_colspan_set = true;
  }
  if (over.spacerun_set) {
    under.spacerun = over.spacerun;
    under.spacerun_set = true;
  }
}

void ApplyDeclarations(std::string_view declarations, CssStyle& style) {
  std::size_t pos = 0;
  while (pos < declarations.size()) {
    std::size_t end = FindOutsideStrings(declarations, pos, ';', false);
    if (end == kNone) end = declarations.size();
    const std::string_view declaration = declarations.substr(pos, end - pos);
    if (const std::size_t colon = declaration.find(':'); colon != kNone) {
      ApplyDeclaration(Trim(declaration.substr(0, colon)), Trim(declaration.substr(colon + 1)),
                       style);
    }
    pos = end + 1;
  }
}

void CssClassRules::AddStyleSheet(std::string_view css) {
  ++generation_;
  std::size_t pos = 0;
  while (pos < css.size()) {
    // Between rules: blanks, comments and the `<!--` `-->` pages wrap style sheets in.
    if (IsHtmlSpace(css[pos])) {
      ++pos;
      continue;
    }
    if (css.substr(pos, 2) == "/*") {
      const std::size_t close = css.find("*/", pos + 2);
      pos = close == kNone ? css.size() : close + 2;
      continue;
    }
    if (css.substr(pos, 4) == "<!--") {
      pos += 4;
      continue;
    }
    if (css.substr(pos, 3) == "-->") {
      pos += 3;
      continue;
    }
    const std::size_t brace = FindOutsideStrings(css, pos, css[pos] == '@' ? ';' : '{', true);
    if (brace == kNone) break;
    if (css[brace] == '}') {  // a stray closing brace
      pos = brace + 1;
      continue;
    }
    if (css[brace] == ';') {  // an at-rule without a block: @import, @charset
      pos = brace + 1;
      continue;
    }
    const std::size_t close = BlockEnd(css, brace);
    const std::size_t end = close == kNone ? css.size() : close;
    if (css[pos] != '@')
      AddRule(css.substr(pos, brace - pos), css.substr(brace + 1, end - brace - 1));
    pos = end + 1;
  }
}

void CssClassRules::AddRule(std::string_view selectors, std::string_view body) {
  std::size_t pos = 0;
  while (pos <= selectors.size()) {
    std::size_t comma = selectors.find(',', pos);
    if (comma == kNone) comma = selectors.size();
    const std::string_view selector = selectors.substr(pos, comma - pos);
    pos = comma + 1;
    if (const std::string_view name = SimpleClass(selector); !name.empty()) {
      added_.push_back({LowerCopy(name), body});
      continue;
    }
    const std::string_view element = SimpleElement(selector);
    if (element.empty()) continue;
    CssStyle style;
    ApplyDeclarations(body, style);
    if (!style.hidden_set) continue;
    std::string lower = LowerCopy(element);
    const auto same = [&](const std::pair<std::string, bool>& e) { return e.first == lower; };
    const auto it = std::find_if(element_display_.begin(), element_display_.end(), same);
    if (it != element_display_.end()) {
      it->second = style.hidden;
    } else {
      element_display_.emplace_back(std::move(lower), style.hidden);
    }
  }
}

// Sorting once, rather than inserting each rule in place, keeps a sheet of many classes linear
// after the sort.
void CssClassRules::Settle() {
  if (added_.empty()) return;
  std::stable_sort(added_.begin(), added_.end(),
                   [](const Rule& a, const Rule& b) { return a.name < b.name; });
  std::vector<std::pair<std::string, CssStyle>> merged;
  std::size_t old = 0;
  for (std::size_t i = 0; i < added_.size();) {
    // Styles settled before keep their place ahead of the new rules of the same class.
    while (old < styles_.size() && styles_[old].first < added_[i].name) {
      merged.push_back(std::move(styles_[old++]));
    }
    CssStyle style;
    if (old < styles_.size() && styles_[old].first == added_[i].name) style = styles_[old++].second;
    const std::string& name = added_[i].name;
    std::size_t j = i;
    for (; j < added_.size() && added_[j].name == name; ++j)
      ApplyDeclarations(added_[j].body, style);
    merged.emplace_back(name, style);
    i = j;
  }
  while (old < styles_.size()) merged.push_back(std::move(styles_[old++]));
  styles_ = std::move(merged);
  added_.clear();
}

bool CssClassRules::HidesElement(std::string_view element) const {
  for (const auto& [name, hidden] : element_display_) {
    if (EqualsNoCase(element, name)) return hidden;
  }
  return false;
}

void CssClassRules::Apply(std::string_view class_attribute, CssStyle& style) {
  Settle();
  if (styles_.empty()) return;
  std::size_t i = 0;
  while (i < class_attribute.size()) {
    while (i < class_attribute.size() && IsHtmlSpace(class_attribute[i])) ++i;
    const std::size_t start = i;
    while (i < class_attribute.size() && !IsHtmlSpace(class_attribute[i])) ++i;
    if (i == start) break;
    const std::string_view name = class_attribute.substr(start, i - start);
    const auto it = std::lower_bound(styles_.begin(), styles_.end(), name,
                                     [](const std::pair<std::string, CssStyle>& r,
                                        std::string_view n) { return LessNoCase(r.first, n); });
    if (it == styles_.end() || !EqualsNoCase(name, it->first)) continue;
    // Several classes: a later one named wins where both declare.
    LayOver(it->second, style);
  }
}

}  // namespace app
