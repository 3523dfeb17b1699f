#include "myfunc/text_codec.h"

#include "platform/utf8.h"

namespace textcodec {

std::u16string DecodeUtf8(std::string_view bytes) { return platform::DecodeUtf8(bytes); }

std::string EncodeUtf8(std::u16string_view text) { return platform::EncodeUtf8(text); }

// Lone surrogates are kept as they are: they are code units, and a text of code units is what
// the rest of the program works with.
std::u16string DecodeUtf16(std::string_view bytes, bool big_endian) {
  std::u16string text;
  text.reserve(bytes.size() / 2 + 1);
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    text.push_back(
        static_cast<char16_t>(big_endian ? (first << 8 | second) : (second << 8 | first)));
  }
  if (i < bytes.size()) text.push_back(u'\uFFFD');
  return text;
}

DecodedText DecodeTextFile(std::string_view bytes) {
  using platform::TextEncoding;
  if (bytes.starts_with("\xEF\xBB\xBF")) return {DecodeUtf8(bytes.substr(3)), TextEncoding::Utf8};
  if (bytes.starts_with("\xFF\xFE")) {
    return {DecodeUtf16(bytes.substr(2), false), TextEncoding::Utf16LE};
  }
  if (bytes.starts_with("\xFE\xFF")) {
    return {DecodeUtf16(bytes.substr(2), true), TextEncoding::Utf16BE};
  }
  return {platform::Current().DecodeAnsi(std::string(bytes)), TextEncoding::Ansi};
}

}  // namespace textcodec
