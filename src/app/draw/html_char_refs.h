// HTML character references (`&amp;`, `&#233;`, `&#xE9;`) read as a browser reads them in text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// When `text` (which starts at an `&`) begins with a character reference, appends its character
// as UTF-8 to `out` and returns how many bytes the reference takes; otherwise returns 0 and the
// `&` is literal. Named references need their `;`, except the legacy Latin-1 ones browsers also
// read without it. `&nbsp;` gives U+00A0: how a no-break space reads is the caller's choice.
std::size_t AppendCharRef(std::string_view text, std::string& out);

// An attribute value with its references decoded; `raw` itself when it holds no `&`, else a view
// of `buffer`.
std::string_view DecodeAttribute(std::string_view raw, std::string& buffer);

}  // namespace app
