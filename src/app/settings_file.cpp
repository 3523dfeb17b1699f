#include "app/settings_file.h"

#include <array>
#include <cstddef>

#include "myfunc/text_codec.h"
#include "platform/platform.h"

namespace app {
namespace {

constexpr std::size_t kSettingsLines = 3;

// The first lines of `text`, split at CR LF, lone CR or lone LF; a NUL ends the text. A line
// end at the very end opens no further line.
std::array<std::u16string, kSettingsLines> FirstLines(std::u16string_view text,
                                                      std::size_t& count) {
  std::array<std::u16string, kSettingsLines> lines;
  count = 0;
  if (auto nul = text.find(u'\0'); nul != std::u16string_view::npos) text = text.substr(0, nul);
  std::size_t pos = 0;
  while (pos < text.size() && count < kSettingsLines) {
    std::size_t end = text.find_first_of(u"\r\n", pos);
    if (end == std::u16string_view::npos) end = text.size();
    lines[count++] = std::u16string(text.substr(pos, end - pos));
    pos = end;
    if (pos < text.size() && text[pos] == u'\r') {
      ++pos;
      if (pos < text.size() && text[pos] == u'\n') ++pos;
    } else if (pos < text.size()) {
      ++pos;  // a lone LF
    }
  }
  return lines;
}

}  // namespace

WindowSettings DecodeSettings(const std::string& bytes) {
  WindowSettings s;
  std::size_t count = 0;
  const auto lines = FirstLines(textcodec::DecodeTextFile(bytes).text, count);
  if (count > 0) s.left = TxtToInt(lines[0]);
  if (count > 1) s.top = TxtToInt(lines[1]);
  if (count > 2) s.quote = TxtToFlg(lines[2]);
  return s;
}

std::string EncodeSettings(const WindowSettings& s) {
  const std::u16string text =
      IntToTxt(s.left) + u"\r\n" + IntToTxt(s.top) + u"\r\n" + FlgToTxt(s.quote) + u"\r\n";
  return "\xEF\xBB\xBF" + textcodec::EncodeUtf8(text);
}

WindowSettings LoadSettings(const std::u16string& path) {
  platform::Platform& p = platform::Current();
  std::string bytes;
  if (!p.FileExists(path) || !p.ReadWholeFile(path, bytes)) return {};
  return DecodeSettings(bytes);
}

bool SaveSettings(const std::u16string& path, const WindowSettings& s) {
  return platform::ReplaceFileContents(path, EncodeSettings(s));
}

}  // namespace app
