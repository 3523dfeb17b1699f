// Text written into HTML as UTF-8, so that a spreadsheet reading it gets exactly the drawn
// characters back.
#pragma once

#include <string>
#include <string_view>

namespace app {

// Cell content: `&`, `<`, `>`, `"` escaped; control characters (TAB included) as numeric
// references; a lone surrogate as U+FFFD. Every space of a run of several, and a leading or
// trailing space, as `&nbsp;`, which HTML does not collapse; a single space between other
// characters stays a space.
void AppendHtmlText(std::u16string_view text, std::string& out);

// A double-quoted attribute value: escaped as cell content, but every space kept as it is.
void AppendHtmlAttribute(std::u16string_view text, std::string& out);

// A single-quoted CSS string (a font name in a style attribute): `\` and `'` escaped,
// control characters as CSS hex escapes; then written as an attribute value.
void AppendCssStringAttribute(std::u16string_view text, std::string& out);

}  // namespace app
