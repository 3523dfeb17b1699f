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

// DecodeTextFile for a file that arrives in pieces: the text of all pieces together is exactly
// DecodeTextFile's text of the whole file, however the file was cut. Bytes whose meaning depends
// on what follows (the start of the file before the mark is known, the end of a piece that may
// be cut inside a character) are held back until the next piece or Finish, so what is held is
// the tail of one piece at most (longer only when a piece holds no safe place to cut).
class PieceDecoder {
 public:
  // Appends the text of `piece`, the file's next bytes, to `out`.
  void Feed(std::string_view piece, std::u16string& out);
  // Appends the text of the bytes still held back; call once, after the last piece.
  void Finish(std::u16string& out);
  // What the file is decoded from; decided once three bytes have come (or at Finish).
  bool decided() const { return decided_; }
  platform::TextEncoding encoding() const { return encoding_; }

 private:
  void Decide();
  // Decodes held_[0, cut) into `out` and keeps the rest held.
  void DecodeHeld(std::size_t cut, std::u16string& out);

  std::string held_;
  bool decided_ = false;
  platform::TextEncoding encoding_ = platform::TextEncoding::Ansi;
};

}  // namespace textcodec
