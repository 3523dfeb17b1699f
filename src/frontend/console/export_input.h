// What the user tells the console window: key presses on a terminal, or one command per line
// when standard input is a file or pipe (scripts, tests, the demo).
#pragma once

#include <istream>
#include <memory>

namespace console {

enum class Command {
  Ok,           // Enter or "y" on a terminal; "ok" or "y" as a line
  Cancel,       // Escape, "n" or Ctrl+C on a terminal; "cancel" or "n" as a line
  Toggle,       // Space on a terminal; "toggle" as a line: the quote option
  ToggleShape,  // "s" on a terminal; "shape" as a line: the merged cells and line breaks option
  End,          // no more input: the window closes as if cancelled
};

class CommandSource {
 public:
  virtual ~CommandSource() = default;
  // The next command; input that means nothing to the window is skipped.
  virtual Command Next() = 0;
  // Waits until the user dismisses the completion message (or input ends).
  virtual void WaitForDismiss() = 0;
  // Words for the key hint under the buttons.
  virtual const char* Hint() const = 0;
};

// Key presses from the terminal on standard input, which stays in raw mode while it lives.
std::unique_ptr<CommandSource> KeyCommands();
// Lines from `in`: trimmed, any case; unknown lines are ignored.
std::unique_ptr<CommandSource> LineCommands(std::istream& in);

}  // namespace console
