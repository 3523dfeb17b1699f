#include "frontend/console/draw_input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "app/draw/draw_settings.h"
#include "myfunc/myfunc.h"
#include "myfunc/text_codec.h"
#include "platform/terminal.h"

namespace console {
namespace {

using platform::terminal::Key;

DrawCommand Simple(DrawCommand::Kind kind) {
  DrawCommand c;
  c.kind = kind;
  return c;
}

class KeySource : public DrawCommandSource {
 public:
  DrawCommand Next() override {
    for (;;) {
      const platform::terminal::KeyPress k = platform::terminal::ReadKey();
      switch (k.key) {
        case Key::Enter:
          return Simple(DrawCommand::kOk);
        case Key::Escape:
        case Key::Interrupt:
          return Simple(DrawCommand::kCancel);
        case Key::EndOfInput:
          return Simple(DrawCommand::kEnd);
        case Key::Character: {
          DrawCommand c;
          c.step = true;
          switch (k.ch) {
            case 'y':
            case 'Y':
              return Simple(DrawCommand::kOk);
            case 'n':
            case 'N':
              return Simple(DrawCommand::kCancel);
            case 't':
              c.kind = DrawCommand::kTextType;
              return c;
            case '+':
            case '-':
              c.kind = DrawCommand::kRowFactor;
              c.row_factor = k.ch == '+' ? 0.1 : -0.1;
              return c;
            case 'a':
              c.kind = DrawCommand::kAlignment;
              return c;
            default:
              break;
          }
          break;
        }
        default:
          break;
      }
    }
  }
  const char* Hint() const override {
    return "Enter/y: OK   Esc/n: Cancel   t: text type   +/-: row height   a: alignment";
  }

 private:
  platform::terminal::RawInput raw_;
};

std::string Normalized(std::string line) {
  if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  line.erase(line.begin(), std::find_if_not(line.begin(), line.end(), blank));
  line.erase(std::find_if_not(line.rbegin(), line.rend(), blank).base(), line.end());
  for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return line;
}

// The value after `word` and blanks, when the line is that word with a value.
bool ValueOf(const std::string& line, const std::string& word, std::u16string& value) {
  if (line.size() <= word.size() || line.compare(0, word.size(), word) != 0 ||
      !std::isspace(static_cast<unsigned char>(line[word.size()]))) {
    return false;
  }
  value = textcodec::DecodeUtf8(Normalized(line.substr(word.size())));
  return true;
}

bool AllDigits(const std::u16string& s) {
  return !s.empty() && s.size() <= 2 &&
         std::all_of(s.begin(), s.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

class LineSource : public DrawCommandSource {
 public:
  explicit LineSource(std::istream& in) : in_(in) {}

  DrawCommand Next() override {
    std::string raw;
    while (std::getline(in_, raw)) {
      const std::string line = Normalized(raw);
      if (line == "ok" || line == "y") return Simple(DrawCommand::kOk);
      if (line == "cancel" || line == "n") return Simple(DrawCommand::kCancel);
      std::u16string value;
      DrawCommand c;
      if (ValueOf(line, "type", value) && AllDigits(value) && TxtToInt(value) <= 10) {
        c.kind = DrawCommand::kTextType;
        c.text_type = TxtToInt(value);
        return c;
      }
      if (ValueOf(line, "height", value)) {
        c.kind = DrawCommand::kRowFactor;
        c.row_factor = app::ParseRowFactor(value);
        if (c.row_factor != 0 && !std::isnan(c.row_factor))
          return c;  // the window holds it in range
      }
      if (ValueOf(line, "align", value) && app::AlignmentFromWord(value, c.alignment)) {
        c.kind = DrawCommand::kAlignment;
        return c;
      }
    }
    return Simple(DrawCommand::kEnd);
  }
  const char* Hint() const override {
    return "lines: ok | cancel | type N | height F | align auto|left|centre|center|right";
  }

 private:
  std::istream& in_;
};

}  // namespace

std::unique_ptr<DrawCommandSource> DrawKeyCommands() { return std::make_unique<KeySource>(); }

std::unique_ptr<DrawCommandSource> DrawLineCommands(std::istream& in) {
  return std::make_unique<LineSource>(in);
}

}  // namespace console
