#include "frontend/console/console_input.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/terminal.h"

namespace console {
namespace {

using platform::terminal::Key;

class KeySource : public CommandSource {
 public:
  Command Next() override {
    for (;;) {
      const platform::terminal::KeyPress k = platform::terminal::ReadKey();
      switch (k.key) {
        case Key::Enter:
          return Command::Ok;
        case Key::Escape:
        case Key::Interrupt:
          return Command::Cancel;
        case Key::Space:
          return Command::Toggle;
        case Key::EndOfInput:
          return Command::End;
        case Key::Character:
          if (k.ch == 'y' || k.ch == 'Y') return Command::Ok;
          if (k.ch == 'n' || k.ch == 'N') return Command::Cancel;
          if (k.ch == 's' || k.ch == 'S') return Command::ToggleShape;
          break;
        case Key::Other:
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

  const char* Hint() const override {
    return "Enter/y: OK   Esc/n: Cancel   Space: quote   s: shape";
  }

 private:
  platform::terminal::RawInput raw_;
};

std::string Normalized(std::string line) {
  if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // an editor's byte-order mark
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  line.erase(line.begin(), std::find_if_not(line.begin(), line.end(), blank));
  line.erase(std::find_if_not(line.rbegin(), line.rend(), blank).base(), line.end());
  for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return line;
}

class LineSource : public CommandSource {
 public:
  explicit LineSource(std::istream& in) : in_(in) {}

  Command Next() override {
    std::string line;
    while (std::getline(in_, line)) {
      const std::string word = Normalized(line);
      if (word == "ok" || word == "y") return Command::Ok;
      if (word == "cancel" || word == "n") return Command::Cancel;
      if (word == "toggle") return Command::Toggle;
      if (word == "shape") return Command::ToggleShape;
    }
    return Command::End;
  }

  void WaitForDismiss() override {
    std::string line;
    std::getline(in_, line);
  }

  const char* Hint() const override { return "lines: ok | cancel | toggle | shape"; }

 private:
  std::istream& in_;
};

}  // namespace

std::unique_ptr<CommandSource> KeyCommands() { return std::make_unique<KeySource>(); }

std::unique_ptr<CommandSource> LineCommands(std::istream& in) {
  return std::make_unique<LineSource>(in);
}

}  // namespace console
