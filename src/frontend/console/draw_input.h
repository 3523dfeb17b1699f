// tolvik-draw's own commands beside OK and Cancel (console_input.h): the text type, the
// row-height factor and the alignment.
#pragma once

#include <optional>
#include <string>

#include "app/draw/table_layout.h"
#include "frontend/console/console_input.h"

namespace console {

struct DrawCommand {
  enum Kind {
    kTextType,   // "t" steps to the next type; "type N" as a line
    kRowFactor,  // "+"/"-" by 0.1; "height F" as a line
    kAlignment,  // "a" steps to the next; "align auto|left|centre|center|right" as a line
  } kind = kTextType;
  int text_type = 0;      // kTextType: the type, or -1 for "the next one"
  double row_factor = 0;  // kRowFactor: the factor, or the step when `step` is set
  bool step = false;
  app::Alignment alignment = app::Alignment::kAuto;  // kAlignment, unless `step`
};

// The command a key or line stands for; none for other keys, unknown lines and malformed
// values.
std::optional<DrawCommand> DrawCommandOf(const Event& e);

// The key hint of tolvik-draw's window.
inline std::string DrawHint(const Input& input) {
  return input.Hint("t: text type   +/-: row height   a: alignment",
                    "type N | height F | align auto|left|centre|center|right");
}

}  // namespace console
