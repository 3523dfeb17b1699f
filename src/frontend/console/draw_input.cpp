/*
 * Translates the draw tool's own keys and lines into commands for DrawConsoleView::Apply. Keys
 * step on from the current choice, while lines name a value outright. Input that fits no command
 * gives nullopt. Lines must come in already normalized, because the words are compared in lower
 * case.
 */
#include "frontend/console/draw_input.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/draw/draw_settings.h"
#include "myfunc/myfunc.h"
#include "myfunc/text_codec.h"

namespace console {
namespace {

DrawCommand Command(DrawCommand::Kind kind) {
  DrawCommand c;
  c.kind = kind;
  return c;
}

std::optional<DrawCommand> FromKey(char key) {
  DrawCommand c;
  // Set for every key, so row_factor below is a difference and not a new factor.
  c.step = true;
  switch (key) {
    case 't':
      c.kind = DrawCommand::kTextType;
      return c;
    case '+':
    case '-':
      c.kind = DrawCommand::kRowFactor;
      c.row_factor = key == '+' ? 0.1 : -0.1;
      return c;
    case 'a':
      c.kind = DrawCommand::kAlignment;
      return c;
    default:
      return std::nullopt;
  }
}

// The value after `word` and blanks, when the line is that word with a value.
bool ValueOf(const std::string& line, const std::string& word, std::u16string& value) {
  // The blank after the word is required: "type 5" yields "5", while "type", "type5" and "types 5"
  // are refused.
  if (line.size() <= word.size() || line.compare(0, word.size(), word) != 0 ||
      !std::isspace(static_cast<unsigned char>(line[word.size()]))) {
    return false;
  }
  value = textcodec::DecodeUtf8(NormalizedLine(line.substr(word.size())));
  return true;
}

bool AllDigits(const std::u16string& s) {
  // At most two digits, so the number stays small when converted; "07" passes, "100" does not.
  return !s.empty() && s.size() <= 2 &&
         std::all_of(s.begin(), s.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

std::optional<DrawCommand> FromLine(const std::string& line) {
  std::u16string value;
  // "type 11" fails here, matches no later word either and ends as nullopt.
  if (ValueOf(line, "type", value) && AllDigits(value) && TxtToInt(value) <= 10) {
    DrawCommand c = Command(DrawCommand::kTextType);
    c.text_type = TxtToInt(value);
    return c;
  }
  if (ValueOf(line, "height", value)) {
    DrawCommand c = Command(DrawCommand::kRowFactor);
    c.row_factor = app::ParseRowFactor(value);
    if (c.row_factor != 0 && !std::isnan(c.row_factor)) return c;  // the window holds it in range
  }
  DrawCommand c = Command(DrawCommand::kAlignment);
  if (ValueOf(line, "align", value) && app::AlignmentFromWord(value, c.alignment)) return c;
  return std::nullopt;
}

}  // namespace

std::optional<DrawCommand> DrawCommandOf(const Event& e) {
  if (e.kind == Event::kKey) return FromKey(e.key);
  if (e.kind == Event::kLine) return FromLine(e.line);
  return std::nullopt;
}

}  // namespace console
