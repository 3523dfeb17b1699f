// OpenTempFile: reads the exchange file, remembers whether it was UTF-8, and feeds its lines to
// ReadTempLine in file order.
#include <algorithm>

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
  const std::size_t end = std::min(text.find(u'\0'), text.size());  // NUL ends the text
  string line;
  std::size_t start = 0;
  while (start < end) {
    std::size_t stop = text.find_first_of(u"\r\n", start);
    if (stop == string::npos || stop > end) stop = end;
    line.assign(text, start, stop - start);
    ReadTempLine(line);
    // A line ends at CR LF, a lone CR or a lone LF.
    start = stop + 1;
    if (stop < end && text[stop] == u'\r' && start < end && text[start] == u'\n') ++start;
  }
  return true;
}
