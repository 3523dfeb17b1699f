#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

#include "platform/terminal.h"

namespace platform::terminal {
namespace {

// The mode to restore, shared with the signal handler (set before the handler is installed).
struct termios saved_mode;
volatile sig_atomic_t raw_active = 0;

void RestoreAndDie(int sig) {
  if (raw_active) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

// One byte from standard input; false at end of input or on an error.
bool ReadByte(unsigned char& c) {
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n == 1) return true;
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

// True when another byte arrives within `ms` milliseconds.
bool MoreWithin(int ms) {
  struct pollfd p = {STDIN_FILENO, POLLIN, 0};
  return ::poll(&p, 1, ms) == 1 && (p.revents & POLLIN) != 0;
}

}  // namespace

bool StdinIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

bool StderrIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

bool StdoutIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

void IgnoreBrokenPipe() { ::signal(SIGPIPE, SIG_IGN); }

RawInput::RawInput() {
  if (!StdinIsTerminal() || ::tcgetattr(STDIN_FILENO, &saved_mode) != 0) return;
  struct termios raw = saved_mode;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  raw_active = 1;
  for (int sig : {SIGTERM, SIGHUP, SIGQUIT}) ::signal(sig, RestoreAndDie);
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) {
    raw_active = 0;
    return;
  }
  active_ = true;
}

RawInput::~RawInput() {
  if (!active_) return;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
  raw_active = 0;
}

KeyPress ReadKey() {
  unsigned char c = 0;
  if (!ReadByte(c)) return {Key::EndOfInput};
  switch (c) {
    case '\r':
    case '\n':
      return {Key::Enter};
    case ' ':
      return {Key::Space};
    case 0x03:
      return {Key::Interrupt};
    case 0x04:
      return {Key::EndOfInput};
    case 0x1B:
      // A lone Escape; the keys that send sequences (arrows, F1 ...) deliver the rest at once.
      if (!MoreWithin(30)) return {Key::Escape};
      while (MoreWithin(5) && ReadByte(c)) {
      }
      return {Key::Other};
    default:
      if (c > 0x20 && c < 0x7F) return {Key::Character, static_cast<char>(c)};
      return {Key::Other};
  }
}

}  // namespace platform::terminal
