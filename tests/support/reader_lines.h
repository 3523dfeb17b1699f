// Lines for the tests of the reader's tokenizer: long runs of fields written in one call, and a
// line shown readably in a failure message.
#pragma once

#include <string>

#include "unicode/utf8.h"

namespace testsupport {

inline std::string Show(const std::u16string& s) { return unicode::EncodeUtf8(s); }

// "1 2 3 ... count" with single blanks, plus `tail`.
inline std::u16string Numbers(int count, const std::u16string& tail = u"") {
  std::u16string s;
  for (int k = 1; k <= count; ++k) {
    if (k > 1) s += u' ';
    for (char c : std::to_string(k)) s += static_cast<char16_t>(c);
  }
  return s + tail;
}

}  // namespace testsupport
