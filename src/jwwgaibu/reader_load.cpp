// OpenTempFile: reads the exchange file, remembers whether it was UTF-8, and feeds its lines to
// ReadTempLine in file order.
#include "jwwgaibu.h"
#include "myfunc/text_codec.h"
#include "platform/platform.h"

bool TJGdata::OpenTempFile(const string& fn) {
  MojiCode = false;
  if (!ExistFile(fn)) return false;
  std::string bytes;
  if (!platform::Current().ReadWholeFile(fn, bytes)) return false;
  // Undecodable bytes become U+FFFD: one bad byte never costs the whole selection.
  const textcodec::DecodedText decoded = textcodec::DecodeTextFile(bytes);
  std::string().swap(bytes);
  MojiCode = decoded.encoding == platform::TextEncoding::Utf8;

  const string& text = decoded.text;
  const char16_t* const d = text.data();
  std::size_t end = 0;  // a NUL ends the text
  while (end < text.size() && d[end] != u'\0') ++end;
  string line;
  std::size_t start = 0;
  while (start < end) {
    std::size_t stop = start;
    while (stop < end && d[stop] != u'\r' && d[stop] != u'\n') ++stop;
    line.assign(d + start, stop - start);
    ReadTempLine(line);
    // A line ends at CR LF, a lone CR or a lone LF.
    start = stop + 1;
    if (stop < end && d[stop] == u'\r' && start < end && d[start] == u'\n') ++start;
  }
  return true;
}
