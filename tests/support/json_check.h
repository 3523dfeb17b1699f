// A strict check of JSON syntax (RFC 8259) for tests and fuzz targets that judge `jwc dump`.
#pragma once

#include <string_view>

namespace testsupport {

// True when `text` is exactly one well-formed JSON document, blanks around it allowed, with
// every string in valid UTF-8 (shortest forms, no surrogates) and nested at most 64 deep.
bool IsJsonDocument(std::string_view text);

}  // namespace testsupport
