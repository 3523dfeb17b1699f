// The Windows "HTML Format" (CF_HTML) clipboard block, written and read: a `Version:` header of
// `Key:value` lines (CR, LF or CR LF) whose byte offsets mark the HTML and the copied fragment,
// which `<!--StartFragment-->` and `<!--EndFragment-->` comments also mark.
#pragma once

#include <cstddef>
#include <string>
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

// Writing: the block for the document `head` + fragment + `tail`, the fragment between its
// comment markers, every offset in the header as ten digits. The document is built around
// `fragment` where it stands: a second block of megabytes would cost a page fault per page in
// a fresh process, shifting within the first one does not (reserve room in it).
std::string CfHtmlBlock(std::string_view head, std::string fragment, std::string_view tail);

// Reading: where the HTML and the fragment lie in `bytes`, a CF_HTML block or a plain document.
HtmlDocument LocateHtmlDocument(std::string_view bytes);
// Whether an HTML comment's text (without `<!--` and `-->`) is the fragment's start marker,
// which Excel and browsers write also where no header gives offsets.
bool IsStartFragmentMarker(std::string_view comment);

}  // namespace app
