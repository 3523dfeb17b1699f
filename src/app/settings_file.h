// The three-line settings file beside the executable: the window's left and top and the quote
// option. Written as UTF-8 with a byte-order mark and CR LF after every line; read leniently
// (any byte-order mark or the ANSI code page, missing lines keep their defaults).
#pragma once

#include <string>

#include "myfunc/myfunc.h"

namespace app {

struct WindowSettings {
  Integer left = 50;
  Integer top = 50;
  bool quote = false;
  friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

// Reads the file's bytes: line 1 the left, line 2 the top (`TxtToInt`), line 3 the option
// (`TxtToFlg`); missing lines keep the defaults, later lines are ignored.
WindowSettings DecodeSettings(const std::string& bytes);
// The file's bytes for `s`.
std::string EncodeSettings(const WindowSettings& s);

// The settings stored at `path`, or the defaults when there is no readable file.
WindowSettings LoadSettings(const std::u16string& path);
// Replaces the file at `path` atomically. On failure no temporary file is left and the old
// file is deleted when possible, so a half-written file is never read back. True on success.
bool SaveSettings(const std::u16string& path, const WindowSettings& s);

}  // namespace app
