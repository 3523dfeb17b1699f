// A strict check of JSON syntax (RFC 8259) for tests and fuzz targets that judge `jwc dump`, and
// a loose scan for the tests that pick members and elements out of a dump without parsing it.
#pragma once

#include <cstddef>
#include <string_view>

namespace testsupport {

// True when `text` is exactly one well-formed JSON document, blanks around it allowed, with
// every string in valid UTF-8 (shortest forms, no surrogates) and nested at most 64 deep.
bool IsJsonDocument(std::string_view text);

// Steps through text[from, to), over strings and the escapes in them, and asks `stop(c, depth)`
// at every bracket and comma outside strings, `depth` being how many brackets opened since
// `from` are still open there (a closing bracket still counts the one it closes). Returns the
// index of the first character `stop` accepts, or npos.
std::size_t FindJsonDelimiter(std::string_view text, std::size_t from, std::size_t to,
                              bool (*stop)(char c, int depth));

}  // namespace testsupport
