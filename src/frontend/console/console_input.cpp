/*
 * Turns key presses or text lines into one small set of events, so a window's loop need not know
 * which source it reads. KeySource keeps reading until a key has a meaning, while LineSource takes
 * one line per event and normalizes it before comparing it with the command words. Both take y as
 * OK and n as Cancel before anything else, so a tool cannot use these for commands of its own.
 */
#include "frontend/console/console_input.h"

#include <algorithm>
#include <cctype>

#include "platform/terminal.h"

namespace console {
namespace {

using platform::terminal::Key;

Event Simple(Event::Kind kind) {
  Event e;
  e.kind = kind;
  return e;
}

class KeySource : public Input {
 public:
  Event Next() override {
    for (;;) {
      const platform::terminal::KeyPress k = platform::terminal::ReadKey();
      switch (k.key) {
        case Key::Enter:
          return Simple(Event::kOk);
        case Key::Escape:
        case Key::Interrupt:
          return Simple(Event::kCancel);
        case Key::EndOfInput:
          return Simple(Event::kEnd);
        case Key::Space:
        case Key::Character: {
          const char ch = k.key == Key::Space ? ' ' : k.ch;
          if (ch == 'y' || ch == 'Y') return Simple(Event::kOk);
          if (ch == 'n' || ch == 'N') return Simple(Event::kCancel);
          Event e = Simple(Event::kKey);
          e.key = ch;
          return e;
        }
        case Key::Other:
          // Leaves only the switch; the loop then reads the next key.
          break;
      }
    }
  }

  // Like a message box's only button: Enter, Space or Escape.
  void WaitForDismiss() override {
    for (;;) {
      switch (platform::terminal::ReadKey().key) {
        case Key::Enter:
        case Key::Space:
        case Key::Escape:
        case Key::Interrupt:
        case Key::EndOfInput:
          return;
        default:
          break;
      }
    }
  }

  std::string Hint(const char* own_keys, const char*) const override {
    return std::string("Enter/y: OK   Esc/n: Cancel   ") + own_keys;
  }

 private:
  platform::terminal::RawInput raw_;
};

class LineSource : public Input {
 public:
  explicit LineSource(std::istream& in) : in_(in) {}

  Event Next() override {
    std::string raw;
    // A last line without a line end still counts as a line; the end is reported by the read after
    // it.
    if (!std::getline(in_, raw)) return Simple(Event::kEnd);
    Event e = Simple(Event::kLine);
    e.line = NormalizedLine(raw);
    if (e.line == "ok" || e.line == "y") return Simple(Event::kOk);
    if (e.line == "cancel" || e.line == "n") return Simple(Event::kCancel);
    return e;
  }

  // Uses up one whole line whatever it holds, so a script must supply a line for each message box.
  void WaitForDismiss() override {
    std::string line;
    std::getline(in_, line);
  }

  std::string Hint(const char*, const char* own_lines) const override {
    return std::string("lines: ok | cancel | ") + own_lines;
  }

 private:
  std::istream& in_;
};

}  // namespace

std::unique_ptr<Input> KeyInput() { return std::make_unique<KeySource>(); }

std::unique_ptr<Input> LineInput(std::istream& in) { return std::make_unique<LineSource>(in); }

std::string NormalizedLine(std::string line) {
  // The mark goes first, since blanks behind it would otherwise not be leading ones.
  if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  line.erase(line.begin(), std::find_if_not(line.begin(), line.end(), blank));
  // base() points just past the last non-blank, so exactly the tail goes: "ok \r" becomes "ok",
  // which lets files with CR LF line ends work.
  line.erase(std::find_if_not(line.rbegin(), line.rend(), blank).base(), line.end());
  for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return line;
}

}  // namespace console
