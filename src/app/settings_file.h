// The settings file beside the executable: the window's left and top, the quote option and the
// shape option (merged cells and lines inside a cell kept: the HTML clipboard format), one per
// line; an older Tolvik reads the first three and ignores the fourth. Written as UTF-8 with a
// byte-order mark and CR LF after every line; read leniently (any byte-order mark or the ANSI code
// page, missing lines keep their defaults).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "myfunc/myfunc.h"

namespace app {

struct WindowSettings {
  Integer left = 50;
  Integer top = 50;
  bool quote = false;
  bool shape = true;
  friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

// The first `count` lines of a settings file's bytes (any byte-order mark or the ANSI code page;
// lines end at CR LF, CR or LF; a NUL ends the text); fewer when the file has fewer.
std::vector<std::u16string> DecodeSettingsLines(const std::string& bytes, std::size_t count);
// A settings file's bytes: UTF-8 with a byte-order mark, CR LF after every line.
std::string EncodeSettingsLines(const std::vector<std::u16string>& lines);
// The bytes of the file at `path`; false when there is no readable file.
bool ReadSettingsBytes(const std::u16string& path, std::string& bytes);
// Both tools' settings files: what `decode` reads from the file at `path`, or the defaults when
// there is no readable file; the file replaced by `bytes` atomically (on failure no temporary
// file is left and the old file is deleted when possible, so a half-written file is never read
// back; true on success).
template <typename Settings>
Settings LoadSettingsFile(const std::u16string& path, Settings (*decode)(const std::string&)) {
  std::string bytes;
  if (!ReadSettingsBytes(path, bytes)) return Settings{};
  return decode(bytes);
}
bool SaveSettingsFile(const std::u16string& path, const std::string& bytes);

// Reads the file's bytes: line 1 the left, line 2 the top (`TxtToInt`), line 3 the quote option,
// line 4 the shape option (`TxtToFlg`); missing lines keep the defaults (a file of three lines,
// written before the shape option existed, reads as shape on), later lines are ignored.
WindowSettings DecodeSettings(const std::string& bytes);
// The file's bytes for `s`.
std::string EncodeSettings(const WindowSettings& s);

// The settings stored at `path`, or the defaults when there is no readable file.
WindowSettings LoadSettings(const std::u16string& path);
// Replaces the file at `path` atomically (SaveSettingsFile); true on success.
bool SaveSettings(const std::u16string& path, const WindowSettings& s);

}  // namespace app
