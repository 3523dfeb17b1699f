#include "support/whole_file_load.h"

#include <string_view>

#include "myfunc/text_codec.h"
#include "platform/platform.h"
#include "tjgdata_access.h"

namespace reference {

bool LoadWholeFile(TJGdata& jg, const std::u16string& path) {
  jg.MojiCode = false;
  if (!ExistFile(path)) return false;
  std::string bytes;
  if (!platform::Current().ReadWholeFile(path, bytes)) return false;
  const textcodec::DecodedText decoded = textcodec::DecodeTextFile(bytes);
  jg.MojiCode = decoded.encoding == platform::TextEncoding::Utf8;
  // A line ends at CR LF, a lone CR or a lone LF; a NUL ends the text; a last line without an
  // end still counts.
  const std::u16string_view text = decoded.text;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t stop = start;
    while (stop < text.size() && text[stop] != u'\r' && text[stop] != u'\n' && text[stop] != u'\0')
      ++stop;
    TJGdataAccess::ReadTempLine(jg, std::u16string(text.substr(start, stop - start)));
    if (stop == text.size() || text[stop] == u'\0') break;
    start = stop + 1;
    if (text[stop] == u'\r' && start < text.size() && text[start] == u'\n') ++start;
  }
  return true;
}

}  // namespace reference
