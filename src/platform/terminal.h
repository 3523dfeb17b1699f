// The terminal under the console stand-in of the window: whether the standard streams are
// terminals, single key presses from a terminal in raw mode, and keeping a closed output pipe
// from ending the program. POSIX only (terminal_posix.cpp); the Windows tool has a real window.
#pragma once

namespace platform::terminal {

// True when standard input is a terminal; false when it is a file or pipe, or unknown.
bool StdinIsTerminal();
// True when standard error is a terminal (so the window may be redrawn in place).
bool StderrIsTerminal();
// True when standard output is a terminal.
bool StdoutIsTerminal();

// Makes writing to a closed pipe an error the caller sees instead of a deadly signal.
void IgnoreBrokenPipe();

// While alive, standard input delivers single key presses without echo, and Ctrl+C arrives as
// a key instead of ending the program; the previous mode comes back on destruction and when
// the program is terminated by a signal. Does nothing when standard input is no terminal.
class RawInput {
 public:
  RawInput();
  ~RawInput();
  RawInput(const RawInput&) = delete;
  RawInput& operator=(const RawInput&) = delete;

 private:
  bool active_ = false;
};

enum class Key {
  Enter,
  Escape,  // the Escape key alone; cursor and function keys read as Other
  Space,
  Interrupt,   // Ctrl+C
  EndOfInput,  // Ctrl+D, or the terminal went away
  Character,   // a printable ASCII character, in `ch`
  Other,
};

struct KeyPress {
  Key key = Key::Other;
  char ch = 0;
};

// Waits for the next key press on standard input (best in raw mode).
KeyPress ReadKey();

}  // namespace platform::terminal
