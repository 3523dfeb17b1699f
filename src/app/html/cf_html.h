// The Windows "HTML Format" (CF_HTML) clipboard block, written and read: a `Version:` header of
// `Key:value` lines (CR, LF or CR LF) whose byte offsets mark the HTML and the copied fragment,
// which `<!--StartFragment-->` and `<!--EndFragment-->` comments also mark.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/html/html_sink.h"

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

// Writing, front to back in one buffer (a second block of megabytes, or shifting the first one
// to put the header before it, costs more than writing it): the constructor writes the header
// with room for its offsets (every offset as ten digits), `head` and the fragment's start marker
// into `out`; the caller appends the fragment; `End` writes its end marker and `tail` and fills
// the offsets in.
class CfHtmlWriter {
 public:
  CfHtmlWriter(std::string_view head, HtmlSink& out);
  void End(std::string_view tail);
  // The bytes the block adds around a fragment with this head and tail.
  static std::size_t Overhead(std::string_view head, std::string_view tail);

 private:
  HtmlSink& out_;
  std::size_t start_fragment_;
};

// Reading: where the HTML and the fragment lie in `bytes`, a CF_HTML block or a plain document.
HtmlDocument LocateHtmlDocument(std::string_view bytes);
// Whether an HTML comment's text (without `<!--` and `-->`) is the fragment's start marker,
// which Excel and browsers write also where no header gives offsets.
bool IsStartFragmentMarker(std::string_view comment);

}  // namespace app
