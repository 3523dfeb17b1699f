// The output queue and saving it: SendMem, S_Comment, S_Area, SaveTempFile.
#include <string>

#include "jwwgaibu.h"
#include "myfunc/text_codec.h"
#include "platform/platform.h"

std::u16string TJGdata::TextValue(const std::u16string& s) {
  std::u16string out = s;
  for (char16_t& c : out) {
    if (c == u'\r' || c == u'\n' || c == u'\0') c = u' ';
  }
  return out;
}

void TJGdata::SendMem(const std::u16string& s) {
  if (std::u16string* slot = jwwgaibu::AppendSlot(t_MemN, t_Mem)) *slot = s;
}

void TJGdata::S_Comment(const std::u16string& s) { SendMem(u"h#" + TextValue(s)); }

void TJGdata::S_Area() {
  SendMem(u"hn " + DblToTxt(AreaX1) + u" " + DblToTxt(AreaY1) + u" " + DblToTxt(AreaX2) + u" " +
          DblToTxt(AreaY2));
}

bool TJGdata::SaveTempFile(const std::u16string& fn) {
  // The host reads the file back in the encoding it wrote it in. In UTF-8 the byte-order mark
  // is U+FEFF encoded with the rest, so the bytes are built in one piece and never copied again.
  const std::u16string_view mark = MojiCode ? u"\uFEFF" : u"";
  // A count set by hand past the queue's array still only reads the lines the array holds.
  const std::size_t lines = jwwgaibu::Readable(t_MemN, t_Mem);
  std::u16string text;
  if (lines == 0) {
    text = std::u16string(mark) + u"hq\r\n";
  } else {
    std::size_t size = mark.size();
    for (std::size_t k = 0; k < lines; ++k) size += t_Mem[k].size() + 2;
    text.reserve(size);
    text += mark;
    for (std::size_t k = 0; k < lines; ++k) {
      text += t_Mem[k];
      text += u"\r\n";
    }
  }
  const std::string bytes =
      MojiCode ? textcodec::EncodeUtf8(text) : platform::Current().EncodeAnsi(text);
  std::u16string().swap(text);
  // Replaced atomically: a half-written command list must never be left for the host to run.
  return platform::ReplaceFileContents(fn, bytes);
}
