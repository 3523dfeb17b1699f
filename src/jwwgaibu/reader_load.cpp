// OpenTempFile: reads the exchange file, remembers whether it was UTF-8, and feeds its lines to
// the record dispatch in file order. The file is read twice in pieces, never whole: the first
// pass counts the likely entities so their arrays are sized once, the second decodes and reads
// the lines as they arrive. Only the unfinished last line and one piece are held at a time.
#include <string>
#include <string_view>

#include "jwwgaibu.h"
#include "myfunc/text_codec.h"
#include "platform/platform.h"
#include "reader_presize.h"

namespace {

// Small enough that a piece and its text stay out of the allocator's separately mapped blocks,
// large enough that reading costs few calls.
constexpr std::size_t kPieceBytes = 16 * 1024;

bool IsLineEnd(char16_t c) { return c == u'\r' || c == u'\n' || c == u'\0'; }

}  // namespace

bool TJGdata::OpenTempFile(const std::u16string& fn) { return LoadTempFile(fn, kPieceBytes); }

bool TJGdata::LoadTempFile(const std::u16string& fn, std::size_t piece_bytes) {
  MojiCode = false;
  if (!ExistFile(fn)) return false;

  jwwgaibu::reader::KindCounter counter;
  bool counting = true;
  bool sized = false;
  textcodec::PieceDecoder decoder;
  // Decoded text not read yet: it starts at a line start and ends with the text so far.
  std::u16string text;
  std::size_t unended = 0;  // units at the start of `text` known to hold no line end
  bool skip_lf = false;     // the text so far ended with a CR: a LF next belongs to it
  bool ended = false;       // a NUL ended the text

  // Reads every line of `text` whose end has come (all of them when `last`). A line ends at
  // CR LF, a lone CR or a lone LF; a NUL ends the text.
  auto read_lines = [&](bool last) {
    std::size_t start = 0;
    const std::size_t size = text.size();
    if (skip_lf && size > 0) {
      skip_lf = false;
      if (text[0] == u'\n') start = 1;
    }
    if (unended > 0 && !last) {
      // The line carried over: wait for its end rather than split it again and again.
      std::size_t k = unended;
      while (k < size && !IsLineEnd(text[k])) ++k;
      if (k == size) {
        unended = size;
        return;
      }
    }
    unended = 0;
    while (start < size) {
      if (text[start] == u'\0') {
        ended = true;
        break;
      }
      const std::u16string_view rest = std::u16string_view(text).substr(start);
      const std::size_t length = ReadFirstTempLine(rest, !last);
      if (length == std::u16string_view::npos) {
        unended = rest.size();
        break;
      }
      const std::size_t stop = start + length;
      if (stop == size) {
        start = size;
        break;
      }
      if (text[stop] == u'\0') {
        ended = true;
        break;
      }
      start = stop + 1;
      if (text[stop] == u'\r') {
        if (start == size)
          skip_lf = true;
        else if (text[start] == u'\n')
          ++start;
      }
    }
    text.erase(0, ended ? text.size() : start);
  };

  const bool read = platform::Current().ReadFileInPieces(
      fn, piece_bytes, 2, [&](int pass, std::string_view piece) {
        if (pass == 0) return counting = counter.Feed(piece);
        if (!sized) {
          if (counting) counter.Finish();
          jwwgaibu::reader::ReserveForCounts(*this, counter.counts());
          sized = true;
        }
        decoder.Feed(piece, text);
        read_lines(false);
        return !ended;
      });
  if (!read) return false;
  if (!ended) {
    decoder.Finish(text);
    read_lines(true);
  }
  // Undecodable bytes became U+FFFD: one bad byte never costs the whole selection.
  MojiCode = decoder.encoding() == platform::TextEncoding::Utf8;
  return true;
}
