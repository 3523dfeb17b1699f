#include "app/html_text.h"

#include <cstdio>

#include "unicode/utf8.h"

namespace app {
namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The code point at `i` (a pair counts as one, a lone surrogate is U+FFFD); advances `i`.
char32_t NextCodePoint(std::u16string_view s, std::size_t& i) {
  const char16_t c = s[i++];
  if (c >= 0xD800 && c <= 0xDBFF && i < s.size() && s[i] >= 0xDC00 && s[i] <= 0xDFFF) {
    return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (s[i++] - 0xDC00);
  }
  if (c >= 0xD800 && c <= 0xDFFF) return 0xFFFD;
  return c;
}

void AppendEscaped(char32_t c, std::string& out) {
  switch (c) {
    case U'&':
      out += "&amp;";
      return;
    case U'<':
      out += "&lt;";
      return;
    case U'>':
      out += "&gt;";
      return;
    case U'"':
      out += "&quot;";
      return;
    default:
      break;
  }
  if (IsControl(c)) {
    out += "&#";
    out += std::to_string(static_cast<unsigned>(c));
    out += ';';
    return;
  }
  unicode::AppendUtf8(c, out);
}

}  // namespace

void AppendHtmlText(std::u16string_view text, std::string& out) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != u' ') {
      AppendEscaped(NextCodePoint(text, i), out);
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] == u' ') ++end;
    // HTML folds a run of spaces into one and drops them at the ends of a cell.
    const bool folds = end - i > 1 || i == 0 || end == text.size();
    for (; i < end; ++i) out += folds ? "&nbsp;" : " ";
  }
}

void AppendHtmlAttribute(std::u16string_view text, std::string& out) {
  for (std::size_t i = 0; i < text.size();) AppendEscaped(NextCodePoint(text, i), out);
}

void AppendCssStringAttribute(std::u16string_view text, std::string& out) {
  std::u16string css = u"'";
  for (char16_t c : text) {
    if (c == u'\\' || c == u'\'') {
      css += u'\\';
      css += c;
    } else if (IsControl(c)) {
      // A CSS string may not hold a line break; a hex escape ends at the space after it.
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\%x ", static_cast<unsigned>(c));
      for (const char* p = hex; *p; ++p) css += static_cast<char16_t>(*p);
    } else {
      css += c;
    }
  }
  css += u'\'';
  AppendHtmlAttribute(css, out);
}

}  // namespace app
