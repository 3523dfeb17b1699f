/*
 * Turns window settings into a short text file and back. Loading reads the whole file, splits its
 * text into at most four lines and converts them by position; saving builds all the bytes first
 * and then hands them over to replace the file. The line helpers know nothing of what a line
 * means, so they can serve other settings too.
 */
#include "app/settings_file.h"

#include <cstddef>
#include <string_view>

#include "myfunc/text_codec.h"
#include "platform/platform.h"

namespace app {
namespace {

constexpr std::size_t kSettingsLines = 4;

}  // namespace

std::vector<std::u16string> DecodeSettingsLines(const std::string& bytes, std::size_t count) {
  const textcodec::DecodedText decoded = textcodec::DecodeTextFile(bytes);
  std::u16string_view text = decoded.text;
  std::vector<std::u16string> lines;
  // Cut before splitting, so nothing behind the NUL can count as a line.
  if (auto nul = text.find(u'\0'); nul != std::u16string_view::npos) text = text.substr(0, nul);
  std::size_t pos = 0;
  // A line end at the very end opens no further line, but an empty line between others is kept:
  // `50\r\n\r\n1` gives `50`, an empty line and `1`.
  while (pos < text.size() && lines.size() < count) {
    std::size_t end = text.find_first_of(u"\r\n", pos);
    if (end == std::u16string_view::npos) end = text.size();
    lines.emplace_back(text.substr(pos, end - pos));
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

std::string EncodeSettingsLines(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) text += line + u"\r\n";
  return "\xEF\xBB\xBF" + textcodec::EncodeUtf8(text);
}

bool ReadSettingsBytes(const std::u16string& path, std::string& bytes) {
  platform::Platform& p = platform::Current();
  return p.FileExists(path) && p.ReadWholeFile(path, bytes);
}

WindowSettings DecodeSettings(const std::string& bytes) {
  WindowSettings s;
  const auto lines = DecodeSettingsLines(bytes, kSettingsLines);
  // The tests go by the number of lines, so an empty line still counts and is converted.
  if (lines.size() > 0) s.left = TxtToInt(lines[0]);
  if (lines.size() > 1) s.top = TxtToInt(lines[1]);
  if (lines.size() > 2) s.quote = TxtToFlg(lines[2]);
  if (lines.size() > 3) s.shape = TxtToFlg(lines[3]);
  return s;
}

std::string EncodeSettings(const WindowSettings& s) {
  // This order must match the indexes in DecodeSettings.
  return EncodeSettingsLines(
      {IntToTxt(s.left), IntToTxt(s.top), FlgToTxt(s.quote), FlgToTxt(s.shape)});
}

bool SaveSettingsFile(const std::u16string& path, const std::string& bytes) {
  return platform::ReplaceFileContents(path, bytes);
}

WindowSettings LoadSettings(const std::u16string& path) {
  return LoadSettingsFile(path, DecodeSettings);
}
bool SaveSettings(const std::u16string& path, const WindowSettings& s) {
  return SaveSettingsFile(path, EncodeSettings(s));
}

}  // namespace app
