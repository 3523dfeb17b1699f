// Conversions between bytes and UTF-16 text that do not depend on the OS: UTF-8, UTF-16 and
// byte-order-mark detection. The ANSI code page is the platform's (platform::DecodeAnsi).
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace textcodec {

// UTF-8 to UTF-16; each maximal invalid subpart becomes one U+FFFD.
std::u16string DecodeUtf8(std::string_view bytes);
// UTF-16 (either byte order) to text; an odd trailing byte becomes U+FFFD.
std::u16string DecodeUtf16(std::string_view bytes, bool big_endian);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

struct DecodedText {
  std::u16string text;
  platform::TextEncoding encoding = platform::TextEncoding::Ansi;
};
// Decides the encoding by the byte-order mark (UTF-8, UTF-16 LE, UTF-16 BE; the mark is not
// part of the text), else decodes in the ANSI code page through platform::Current().
DecodedText DecodeTextFile(std::string_view bytes);

}  // namespace textcodec
