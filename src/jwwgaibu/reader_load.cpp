// OpenTempFile: reads the exchange file, remembers whether it was UTF-8, and feeds its lines to
// ReadTempLine in file order.
#include "jwwgaibu.h"
#include "myfunc/text_codec.h"
#include "platform/platform.h"

bool TJGdata::OpenTempFile(const std::u16string& fn) {
  MojiCode = false;
  if (!ExistFile(fn)) return false;
  std::string bytes;
  if (!platform::Current().ReadWholeFile(fn, bytes)) return false;
  // Undecodable bytes become U+FFFD: one bad byte never costs the whole selection.
  const textcodec::DecodedText decoded = textcodec::DecodeTextFile(bytes);
  std::string().swap(bytes);
  MojiCode = decoded.encoding == platform::TextEncoding::Utf8;

  // One pass: a line ends at CR LF, a lone CR or a lone LF, and a NUL ends the text.
  const std::size_t size = decoded.text.size();
  const char16_t* const d = decoded.text.data();
  std::size_t start = 0;
  while (start < size && d[start] != u'\0') {
    const std::size_t stop =
        start + ReadFirstTempLine(std::u16string_view(d + start, size - start));
    if (stop == size || d[stop] == u'\0') break;
    start = stop + 1;
    if (d[stop] == u'\r' && start < size && d[start] == u'\n') ++start;
  }
  return true;
}
