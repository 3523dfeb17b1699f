// Pieces of the POSIX platform that are big enough for a file of their own.
#pragma once

#include <string>
#include <string_view>

namespace platform::posix {

// Windows-31J (CP932) bytes to text; each undecodable byte at the start of a bad sequence
// becomes U+FFFD and decoding goes on with the next byte.
std::u16string DecodeCp932(const std::string& bytes);
// The same, appended to `out`.
void AppendCp932(std::string_view bytes, std::u16string& out);
// The same through one iconv call over the whole text: what DecodeCp932 must equal.
std::u16string DecodeCp932ByStream(const std::string& bytes);
// Text to Windows-31J; a character without an exact round-trip mapping becomes "?".
std::string EncodeCp932(const std::u16string& text);
// Upper-cases the scripts a user is likely to type (Latin, Greek, Cyrillic, full-width Latin);
// other code units are kept. One unit in, one unit out.
std::u16string UpperCase(const std::u16string& text);
// Whether a display is named at all (WAYLAND_DISPLAY or DISPLAY), so a copy can be tried.
bool DesktopClipboardNamed();
// Hands `utf8` to wl-copy or xclip when a display is reachable; true when the program exited 0.
bool CopyToDesktopClipboard(const std::string& utf8);
// The desktop clipboard's text from wl-paste or xclip when a display is reachable, as the
// program printed it; false when none could be run or it failed.
bool ReadDesktopClipboard(std::string& utf8);
// The desktop clipboard's text/html target, the same way; false also when it is empty.
bool ReadDesktopClipboardHtml(std::string& bytes);

}  // namespace platform::posix
