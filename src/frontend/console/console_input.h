// What the user tells a console window: key presses on a terminal, or one command per line when
// standard input is a file or pipe (scripts, tests, the demo). OK, Cancel and the end of the
// input mean the same to every window; the other keys and lines are the tool's own
// (export_input.h, draw_input.h).
#pragma once

#include <istream>
#include <memory>
#include <string>

namespace console {

struct Event {
  enum Kind {
    kOk,      // Enter, "y" or "Y" on a terminal; "ok" or "y" as a line
    kCancel,  // Escape, "n", "N" or Ctrl+C on a terminal; "cancel" or "n" as a line
    kEnd,     // no more input: the window closes as if cancelled
    kKey,     // another key on a terminal
    kLine,    // another line
  } kind = kEnd;
  char key = 0;      // kKey: the printable ASCII character, ' ' for Space
  std::string line;  // kLine: the line as NormalizedLine gives it
};

class Input {
 public:
  virtual ~Input() = default;
  // The next event; keys that are no character are skipped.
  virtual Event Next() = 0;
  // Waits until the user dismisses a message box (or input ends).
  virtual void WaitForDismiss() = 0;
  // Words for the key hint under the buttons: OK and Cancel, then the tool's own keys or lines.
  virtual std::string Hint(const char* own_keys, const char* own_lines) const = 0;
};

// Key presses from the terminal on standard input, which stays in raw mode while it lives.
std::unique_ptr<Input> KeyInput();
// Lines from `in`.
std::unique_ptr<Input> LineInput(std::istream& in);

// A line without an editor's byte-order mark and the blanks around it, in lower case.
std::string NormalizedLine(std::string line);

}  // namespace console
