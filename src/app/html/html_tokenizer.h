// HTML split into text, tags and comments as a browser's tokenizer splits it, without building a
// tree: the table reader keeps only the little structure it needs. Linear in the input: every
// byte is looked at a bounded number of times, whatever the nesting or the attribute sizes.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace app {

// The elements the table reader tells apart; every other one is kOther.
enum class HtmlTag : unsigned char {
  kOther,
  kTable,
  kTr,
  kTd,
  kTh,
  kTbody,
  kThead,
  kTfoot,
  kCaption,
  kCol,
  kColgroup,
  kBr,
  kSpan,
  kStyle,
  kBlock,    // p, div, li, h1…: a line boundary in a cell
  kRawText,  // script, title, textarea…: their content is never a cell's text
};

enum class HtmlTokenKind { kText, kStartTag, kEndTag, kComment, kStyleSheet, kEnd };

struct HtmlAttribute {
  std::string_view name;   // as written: compare without case
  std::string_view value;  // character references not decoded
};

struct HtmlToken {
  HtmlTokenKind kind = HtmlTokenKind::kEnd;
  std::size_t begin = 0;  // where the token starts in the document
  // kText: the text as written (references not decoded); kComment: what lies inside `<!--`
  // `-->`; kStyleSheet: a <style> element's content.
  std::string_view text;
  HtmlTag tag = HtmlTag::kOther;          // tags
  std::string_view name;                  // tags: the element's name as written
  std::vector<HtmlAttribute> attributes;  // start tags
};

class HtmlTokenizer {
 public:
  explicit HtmlTokenizer(std::string_view html) : html_(html) {}

  // The next token; kEnd at the end (also when the text ends inside a tag, which browsers drop).
  // The reference stays valid until the next call.
  const HtmlToken& Next();
  // Steps over what follows as long as it is blanks and `<td></td>`, and returns how many of
  // those it passed: the tokens a blank text and each pair would be, for a reader to which they
  // mean only that many empty cells. Excel writes every empty cell of a range so, and a mostly
  // empty range holds millions of them. Blanks after the last pair are left, as is everything
  // inside a raw text element.
  std::size_t SkipEmptyCells();

 private:
  void ReadTag(std::size_t open, bool end_tag);
  void ReadRawText();
  std::size_t SkipTo(char c, std::size_t from) const;

  std::string_view html_;
  std::size_t pos_ = 0;
  HtmlToken token_;
  // After <style>, <script> and the like: the name whose end tag ends the raw text.
  std::string_view raw_end_;
  bool raw_is_style_ = false;
};

// Whether `name` is `lower` (ASCII lower case) without regard to case.
bool EqualsNoCase(std::string_view name, std::string_view lower);

// HTML's white space: space, TAB, LF, CR, form feed.
inline bool IsHtmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
inline char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace app
