#include "myfunc/text_codec.h"

#include "unicode/utf8.h"

namespace textcodec {

std::u16string DecodeUtf8(std::string_view bytes) { return unicode::DecodeUtf8(bytes); }

std::string EncodeUtf8(std::u16string_view text) { return unicode::EncodeUtf8(text); }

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

namespace {

// Where a piece of held bytes can be cut so both parts decode as they would together: after
// the last byte that no encoding here ever reads as part of a longer character. For UTF-8 that
// is any ASCII byte; for the ANSI code pages (single-byte, the double-byte East Asian ones, UTF-8)
// a byte below 0x40, which is never a trail byte, so the character it ends or forms ends with
// it. UTF-16 is cut at a code unit boundary. 0 when there is no such place.
std::size_t SafeCut(std::string_view bytes, platform::TextEncoding e) {
  using platform::TextEncoding;
  if (e == TextEncoding::Utf16LE || e == TextEncoding::Utf16BE)
    return bytes.size() & ~std::size_t{1};
  const unsigned limit = e == TextEncoding::Utf8 ? 0x80 : 0x40;
  for (std::size_t i = bytes.size(); i > 0; --i) {
    if (static_cast<unsigned char>(bytes[i - 1]) < limit) return i;
  }
  return 0;
}

}  // namespace

void PieceDecoder::Decide() {
  using platform::TextEncoding;
  const std::string_view b(held_);
  std::size_t mark = 0;
  if (b.starts_with("\xEF\xBB\xBF")) {
    encoding_ = TextEncoding::Utf8;
    mark = 3;
  } else if (b.starts_with("\xFF\xFE")) {
    encoding_ = TextEncoding::Utf16LE;
    mark = 2;
  } else if (b.starts_with("\xFE\xFF")) {
    encoding_ = TextEncoding::Utf16BE;
    mark = 2;
  } else {
    encoding_ = TextEncoding::Ansi;
  }
  held_.erase(0, mark);
  decided_ = true;
}

void PieceDecoder::DecodeHeld(std::size_t cut, std::u16string& out) {
  using platform::TextEncoding;
  if (cut == 0) return;
  // Decoded straight onto `out`, and the held bytes keep their storage: both buffers are
  // reused for every piece.
  const std::string_view now(held_.data(), cut);
  switch (encoding_) {
    case TextEncoding::Utf8:
      unicode::AppendDecodedUtf8(now, out);
      break;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
      out += DecodeUtf16(now, encoding_ == TextEncoding::Utf16BE);
      break;
    case TextEncoding::Ansi:
      platform::Current().AppendDecodedAnsi(now, out);
      break;
  }
  held_.erase(0, cut);
}

void PieceDecoder::Feed(std::string_view piece, std::u16string& out) {
  held_.append(piece);
  if (!decided_) {
    if (held_.size() < 3) return;
    Decide();
  }
  DecodeHeld(SafeCut(held_, encoding_), out);
}

void PieceDecoder::Finish(std::u16string& out) {
  if (!decided_) Decide();
  DecodeHeld(held_.size(), out);
}

}  // namespace textcodec
