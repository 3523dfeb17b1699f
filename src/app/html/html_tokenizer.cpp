/*
 * Splits an HTML string into tokens, one per call: Next looks at the byte at pos_ and returns
 * text, a comment or the end itself, or lets ReadTag parse a tag. After a start tag whose content
 * is raw, such as style or script, ReadTag sets raw_end_; the following Next then goes to
 * ReadRawText, which takes all up to the matching end tag as one token and clears raw_end_.
 * SkipEmptyCells moves the same pos_ between calls of Next. Names, values and texts are views into
 * the caller's HTML, which must outlive them.
 */
#include "app/html/html_tokenizer.h"

#include <cstring>

namespace app {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Bytes that end a tag's name or an attribute's name (blanks, `/`, `>`, `=`), looked up rather
// than compared one by one: every tag of a large range passes here.
struct NameEnds {
  bool table[256] = {};
  constexpr NameEnds() {
    for (char c : {' ', '\t', '\n', '\r', '\f', '/', '>', '='})
      table[static_cast<unsigned char>(c)] = true;
  }
};
constexpr NameEnds kNameEnds;
// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be a negative
// index.
bool EndsName(char c) { return kNameEnds.table[static_cast<unsigned char>(c)]; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// `name` must be in lower case, since EqualsNoCase folds only the document's side, and must stand
// in the list of its own length, or TagOf never finds it.
struct TagName {
  std::string_view name;
  HtmlTag tag;
};

// The names the reader tells apart, by length, so a tag is compared with a few names only.
constexpr TagName kLength1[] = {{"p", HtmlTag::kBlock}};
constexpr TagName kLength2[] = {
    {"td", HtmlTag::kTd},    {"tr", HtmlTag::kTr},    {"br", HtmlTag::kBr},
    {"th", HtmlTag::kTh},    {"li", HtmlTag::kBlock}, {"ul", HtmlTag::kBlock},
    {"ol", HtmlTag::kBlock}, {"dl", HtmlTag::kBlock}, {"dt", HtmlTag::kBlock},
    {"dd", HtmlTag::kBlock}, {"h1", HtmlTag::kBlock}, {"h2", HtmlTag::kBlock},
    {"h3", HtmlTag::kBlock}, {"h4", HtmlTag::kBlock}, {"h5", HtmlTag::kBlock},
    {"h6", HtmlTag::kBlock}, {"hr", HtmlTag::kBlock}};
constexpr TagName kLength3[] = {{"col", HtmlTag::kCol},
                                {"div", HtmlTag::kBlock},
                                {"pre", HtmlTag::kBlock},
                                {"xmp", HtmlTag::kRawText}};
constexpr TagName kLength4[] = {
    {"span", HtmlTag::kSpan}, {"main", HtmlTag::kBlock}, {"form", HtmlTag::kBlock}};
constexpr TagName kLength5[] = {{"table", HtmlTag::kTable}, {"tbody", HtmlTag::kTbody},
                                {"thead", HtmlTag::kThead}, {"tfoot", HtmlTag::kTfoot},
                                {"style", HtmlTag::kStyle}, {"title", HtmlTag::kRawText}};
constexpr TagName kLength6[] = {{"center", HtmlTag::kBlock},   {"header", HtmlTag::kBlock},
                                {"footer", HtmlTag::kBlock},   {"figure", HtmlTag::kBlock},
                                {"iframe", HtmlTag::kRawText}, {"script", HtmlTag::kRawText}};
constexpr TagName kLength7[] = {{"caption", HtmlTag::kCaption},
                                {"address", HtmlTag::kBlock},
                                {"article", HtmlTag::kBlock},
                                {"section", HtmlTag::kBlock},
                                {"noembed", HtmlTag::kRawText}};
constexpr TagName kLength8[] = {{"colgroup", HtmlTag::kColgroup},
                                {"fieldset", HtmlTag::kBlock},
                                {"textarea", HtmlTag::kRawText},
                                {"noframes", HtmlTag::kRawText},
                                {"noscript", HtmlTag::kRawText}};
constexpr TagName kLength10[] = {{"blockquote", HtmlTag::kBlock}};

template <std::size_t N>
HtmlTag Find(std::string_view n, const TagName (&names)[N]) {
  for (const TagName& name : names) {
    if (EqualsNoCase(n, name.name)) return name.tag;
  }
  return HtmlTag::kOther;
}

// Chooses the list by length, so `TD` meets two-letter names only and a nine-letter name is kOther
// without a comparison. A name of a new length needs both a list and a case here.
HtmlTag TagOf(std::string_view n) {
  switch (n.size()) {
    case 1:
      return Find(n, kLength1);
    case 2:
      return Find(n, kLength2);
    case 3:
      return Find(n, kLength3);
    case 4:
      return Find(n, kLength4);
    case 5:
      return Find(n, kLength5);
    case 6:
      return Find(n, kLength6);
    case 7:
      return Find(n, kLength7);
    case 8:
      return Find(n, kLength8);
    case 10:
      return Find(n, kLength10);
    default:
      return HtmlTag::kOther;
  }
}

}  // namespace

bool EqualsNoCase(std::string_view name, std::string_view lower) {
  if (name.size() != lower.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (AsciiLower(name[i]) != lower[i]) return false;
  }
  return true;
}

// Returns a position in the whole document, not one relative to `from`. Callers pass `at + 2` or
// `q + 1` unchecked, so a `from` at or past the end has to give kNone.
std::size_t HtmlTokenizer::SkipTo(char c, std::size_t from) const {
  if (from >= html_.size()) return kNone;
  const void* hit = std::memchr(html_.data() + from, c, html_.size() - from);
  return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - html_.data()) : kNone;
}

const HtmlToken& HtmlTokenizer::Next() {
  // One token is reused, so what the last call left is wiped first; `kind` and `begin` are set on
  // each path that returns.
  token_.attributes.clear();
  token_.tag = HtmlTag::kOther;
  token_.name = {};
  token_.text = {};
  // Tested before the end of the input, so a style start tag that closes the document still gives
  // an empty style sheet token ahead of kEnd.
  if (!raw_end_.empty()) {
    ReadRawText();
    return token_;
  }
  while (pos_ < html_.size()) {
    const std::size_t at = pos_;
    token_.begin = at;
    if (html_[at] != '<') {
      const std::size_t lt = SkipTo('<', at);
      pos_ = lt == kNone ? html_.size() : lt;
      token_.kind = HtmlTokenKind::kText;
      token_.text = html_.substr(at, pos_ - at);
      return token_;
    }
    // At the last byte `next` is NUL, which passes none of the tests below, so a final `<` comes
    // out as text.
    const char next = at + 1 < html_.size() ? html_[at + 1] : '\0';
    if (IsLetter(next)) {
      ReadTag(at, false);
      return token_;
    }
    if (next == '/' && at + 2 < html_.size() && IsLetter(html_[at + 2])) {
      ReadTag(at, true);
      return token_;
    }
    if (next == '!' && html_.substr(at, 4) == "<!--") {
      // `<!-->` and `<!--->` are empty comments; otherwise up to the first `-->` (or `--!>`).
      std::size_t body = at + 4;
      std::size_t close = kNone;
      if (html_.substr(body, 1) == ">") {
        close = body;
        pos_ = body + 1;
      } else if (html_.substr(body, 2) == "->") {
        close = body;
        pos_ = body + 2;
      } else {
        // Jumps from one `>` to the next and looks back for the dashes. The bounds against `body`
        // keep the dashes of the opening `<!--` from counting. In `<!--a-->` the `>` is at body +
        // 3, so close is body + 1 and the text is `a`.
        std::size_t from = body;
        while (true) {
          const std::size_t gt = SkipTo('>', from);
          if (gt == kNone) break;
          if (gt >= body + 2 && html_[gt - 1] == '-' && html_[gt - 2] == '-') {
            close = gt - 2;
            break;
          }
          if (gt >= body + 3 && html_.substr(gt - 3, 3) == "--!") {
            close = gt - 3;
            break;
          }
          from = gt + 1;
        }
        // `close` stands at the dashes, so the first `>` from there is the one just found, for
        // either ending. An unclosed comment takes the rest of the document.
        pos_ = close == kNone ? html_.size() : SkipTo('>', close) + 1;
        if (close == kNone) close = html_.size();
      }
      token_.kind = HtmlTokenKind::kComment;
      token_.text = html_.substr(body, close - body);
      return token_;
    }
    if (next == '!' || next == '?' || next == '/') {
      // A doctype, `<![if …]>`, `<?xml …?>`, `</>` or `</3`: skipped up to the first `>`.
      const std::size_t gt = SkipTo('>', at + 2);
      pos_ = gt == kNone ? html_.size() : gt + 1;
      continue;
    }
    // A `<` that opens nothing is text.
    const std::size_t lt = SkipTo('<', at + 1);
    // The search began one byte on, since from `at` it would find this same `<` and pos_ would
    // never move. `a < b` therefore gives two text tokens in a row, `a ` and `< b`.
    pos_ = lt == kNone ? html_.size() : lt;
    token_.kind = HtmlTokenKind::kText;
    token_.text = html_.substr(at, pos_ - at);
    return token_;
  }
  token_.kind = HtmlTokenKind::kEnd;
  token_.begin = html_.size();
  return token_;
}

std::size_t HtmlTokenizer::SkipEmptyCells() {
  if (!raw_end_.empty()) return 0;
  constexpr std::string_view kEmptyCell = "<td></td>";
  const std::size_t size = html_.size();
  std::size_t count = 0;
  while (true) {
    std::size_t p = pos_;
    while (p < size && IsHtmlSpace(html_[p])) ++p;
    // The size test comes first to keep memcmp inside the text; p never exceeds size, so the
    // subtraction cannot wrap. The match is byte for byte: a cell in upper case or with an
    // attribute ends the run and is left to Next.
    if (size - p < kEmptyCell.size() ||
        std::memcmp(html_.data() + p, kEmptyCell.data(), kEmptyCell.size()) != 0) {
      return count;
    }
    pos_ = p + kEmptyCell.size();
    ++count;
  }
}

// `open` is the position of the `<`; Next has already checked that a letter starts the name.
// Either the whole tag is read and pos_ ends up after its `>`, or the input runs out and the token
// becomes kEnd.
void HtmlTokenizer::ReadTag(std::size_t open, bool end_tag) {
  const std::size_t size = html_.size();
  std::size_t p = open + (end_tag ? 2 : 1);
  // `=` ends an attribute's name but not an element's, so `a=b` straight after the `<` is one
  // name.
  const std::size_t name_at = p;
  while (p < size && (!EndsName(html_[p]) || html_[p] == '=')) ++p;
  const std::string_view name = html_.substr(name_at, p - name_at);
  while (true) {
    while (p < size && (IsHtmlSpace(html_[p]) || html_[p] == '/')) ++p;
    if (p >= size) break;
    if (html_[p] == '>') {
      pos_ = p + 1;
      token_.kind = end_tag ? HtmlTokenKind::kEndTag : HtmlTokenKind::kStartTag;
      token_.tag = TagOf(name);
      token_.name = name;
      if (!end_tag && (token_.tag == HtmlTag::kStyle || token_.tag == HtmlTag::kRawText)) {
        // Kept as written, not lowered, which is why ReadRawText folds both sides when it
        // compares.
        raw_end_ = name;
        raw_is_style_ = token_.tag == HtmlTag::kStyle;
      }
      return;
    }
    // An attribute's name may start with `=`; it ends at a blank, `/`, `>` or `=`.
    const std::size_t attr_at = p++;
    while (p < size && !EndsName(html_[p])) ++p;
    HtmlAttribute attribute{html_.substr(attr_at, p - attr_at), {}};
    // q looks ahead for a `=` while p stays at the end of the name. In `nowrap width=5` no `=`
    // follows `nowrap`, so it gets an empty value and the next turn starts at `width`.
    std::size_t q = p;
    while (q < size && IsHtmlSpace(html_[q])) ++q;
    if (q < size && html_[q] == '=') {
      ++q;
      while (q < size && IsHtmlSpace(html_[q])) ++q;
      if (q < size && (html_[q] == '"' || html_[q] == '\'')) {
        const std::size_t close = SkipTo(html_[q], q + 1);
        // Without its closing quote the value would run to the end of the input, so the tag is
        // dropped as unfinished.
        if (close == kNone) break;
        attribute.value = html_.substr(q + 1, close - q - 1);
        p = close + 1;
      } else {
        // Only a blank or `>` ends an unquoted value; a slash belongs to it, so `href=a/b` gives
        // `a/b`.
        const std::size_t value_at = q;
        while (q < size && !IsHtmlSpace(html_[q]) && html_[q] != '>') ++q;
        attribute.value = html_.substr(value_at, q - value_at);
        p = q;
      }
    }
    // An end tag's attributes are parsed all the same, so that a `>` inside a quoted value does
    // not end the tag early, but they are not kept.
    if (!end_tag) token_.attributes.push_back(attribute);
  }
  // The text ended inside the tag: browsers drop such a tag, and nothing follows it.
  pos_ = size;
  token_.kind = HtmlTokenKind::kEnd;
  token_.begin = size;
  token_.name = {};
  token_.attributes.clear();
}

// Without a matching end tag the raw text runs to the end of the document.
void HtmlTokenizer::ReadRawText() {
  const std::size_t at = pos_;
  std::size_t from = at;
  std::size_t end = html_.size();
  while (true) {
    const std::size_t lt = SkipTo('<', from);
    if (lt == kNone) break;
    const std::size_t name_at = lt + 2;
    if (lt + 1 < html_.size() && html_[lt + 1] == '/' &&
        name_at + raw_end_.size() <= html_.size()) {
      bool same = true;
      for (std::size_t i = 0; i < raw_end_.size() && same; ++i) {
        same = AsciiLower(html_[name_at + i]) == AsciiLower(raw_end_[i]);
      }
      // The name has to end here too: `</styles` does not close a style element.
      const std::size_t after = name_at + raw_end_.size();
      if (same && (after == html_.size() || IsHtmlSpace(html_[after]) || html_[after] == '/' ||
                   html_[after] == '>')) {
        end = lt;
        break;
      }
    }
    from = lt + 1;
  }
  // Script and the like are passed on as an empty comment: nothing in them is read.
  token_.kind = raw_is_style_ ? HtmlTokenKind::kStyleSheet : HtmlTokenKind::kComment;
  token_.begin = at;
  token_.text = raw_is_style_ ? html_.substr(at, end - at) : std::string_view();
  // pos_ stops at the `<` of the end tag, and with raw_end_ cleared the next call of Next returns
  // that tag as an ordinary token.
  pos_ = end;
  raw_end_ = {};
}

}  // namespace app
