// The document inside a Windows "HTML Format" (CF_HTML) clipboard block: a `Version:` header of
// `Key:value` lines (CR, LF or CR LF) whose byte offsets mark the HTML and the copied fragment.
#pragma once

#include <cstddef>
#include <string_view>

namespace app {

struct HtmlDocument {
  // StartHTML to EndHTML; the whole text after the header when they do not point inside the
  // text at character starts; the whole text when there is no header. A NUL inside is a
  // character the reader drops, as browsers do; the clipboard's trailing NUL lies after the
  // table.
  std::string_view html;
  // Where StartFragment points within `html`, when it points there at a character start.
  std::size_t fragment = std::string_view::npos;
};

HtmlDocument LocateHtmlDocument(std::string_view bytes);

}  // namespace app
