// What both console windows draw alike: lines of UTF-8 on standard error with the terminal's
// styles, the title, the button row and the key hint.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace console {

inline constexpr const char* kBold = "\x1b[1m";
inline constexpr const char* kRed = "\x1b[31m";
inline constexpr const char* kBlue = "\x1b[34m";

class Screen {
 public:
  // `color`: `out` is a terminal that shows the styles.
  Screen(std::ostream& out, bool color) : out_(out), color_(color) {}

  // One line, in `style` when the terminal shows styles.
  void Line(std::u16string_view text, const char* style = nullptr);
  // The window's first line with its caption.
  void TitleLine(std::u16string_view caption);
  // The line between the window's content and its buttons, then the buttons; a disabled OK
  // says so.
  void ButtonRows(bool ok_enabled);
  // The window's last line: the keys or lines the window takes.
  void HintLine(const std::string& hint);
  // Back up `lines` lines and clear from there down (a terminal only).
  void Rewind(int lines);
  void Flush() { out_.flush(); }

 private:
  std::ostream& out_;
  bool color_;
};

}  // namespace console
