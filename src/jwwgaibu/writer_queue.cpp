// The output queue and saving it: SendMem, S_Comment, S_Area, SaveTempFile.
#include <string>

#include "jwwgaibu.h"
#include "myfunc/text_codec.h"
#include "platform/platform.h"

string TJGdata::TextValue(const string& s) {
  string out = s;
  for (char16_t& c : out) {
    if (c == u'\r' || c == u'\n' || c == u'\0') c = u' ';
  }
  return out;
}

void TJGdata::SendMem(const string& s) {
  ++t_MemN;
  GrowByRule(t_Mem, t_MemN);
  t_Mem[static_cast<std::size_t>(t_MemN) - 1] = s;
}

void TJGdata::S_Comment(const string& s) { SendMem(u"h#" + TextValue(s)); }

void TJGdata::S_Area() {
  SendMem(u"hn " + DblToTxt(AreaX1) + u" " + DblToTxt(AreaY1) + u" " + DblToTxt(AreaX2) + u" " +
          DblToTxt(AreaY2));
}

bool TJGdata::SaveTempFile(const string& fn) {
  string text;
  if (t_MemN <= 0) {
    text = u"hq\r\n";
  } else {
    for (Integer k = 0; k < t_MemN; ++k) {
      text += t_Mem[static_cast<std::size_t>(k)];
      text += u"\r\n";
    }
  }
  // The host reads the file back in the encoding it wrote it in.
  const std::string bytes = MojiCode ? "\xEF\xBB\xBF" + textcodec::EncodeUtf8(text)
                                     : platform::Current().EncodeAnsi(text);
  // Replaced atomically: a half-written command list must never be left for the host to run.
  return platform::ReplaceFileContents(fn, bytes);
}
