// Text in HTML both ways: written as UTF-8 and escaped, so that a spreadsheet reading it gets
// exactly the drawn characters back; character references (`&amp;`, `&#233;`, `&#xE9;`) read as a
// browser reads them in text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/html/html_sink.h"

namespace app {

// Cell content: `&`, `<`, `>`, `"` escaped; control characters (TAB included) as numeric
// references; a lone surrogate as U+FFFD. Every space of a run of several, and a leading or
// trailing space, as `&nbsp;`, which HTML does not collapse; a single space between other
// characters stays a space.
void AppendHtmlText(std::u16string_view text, HtmlSink& out);
// At least the bytes AppendHtmlText adds for `text` (a space or a character written as a
// reference counted at its longest), to reserve the room before writing.
std::size_t HtmlTextSizeBound(std::u16string_view text);

// A double-quoted attribute value: escaped as cell content, but every space kept as it is.
void AppendHtmlAttribute(std::u16string_view text, std::string& out);

// A single-quoted CSS string (a font name in a style attribute): `\` and `'` escaped,
// control characters as CSS hex escapes; then written as an attribute value.
void AppendCssStringAttribute(std::u16string_view text, std::string& out);

// Reading: character references.
// When `text` (which starts at an `&`) begins with a character reference, appends its character
// as UTF-8 to `out` and returns how many bytes the reference takes; otherwise returns 0 and the
// `&` is literal. Named references need their `;`, except the legacy Latin-1 ones browsers also
// read without it. `&nbsp;` gives U+00A0: how a no-break space reads is the caller's choice.
std::size_t AppendCharRef(std::string_view text, std::string& out);

// An attribute value with its references decoded; `raw` itself when it holds no `&`, else a view
// of `buffer`.
std::string_view DecodeAttribute(std::string_view raw, std::string& buffer);

}  // namespace app
