// What the user tells the console window of tolvik-draw: key presses on a terminal, or one
// command per line when standard input is a file or pipe.
#pragma once

#include <istream>
#include <memory>

#include "app/draw/table_layout.h"

namespace console {

struct DrawCommand {
  enum Kind {
    kOk,         // Enter or "y"; "ok" or "y" as a line
    kCancel,     // Escape, "n" or Ctrl+C; "cancel" or "n" as a line
    kTextType,   // "t" steps to the next type; "type N" as a line
    kRowFactor,  // "+"/"-" by 0.1; "height F" as a line
    kAlignment,  // "a" steps to the next; "align auto|left|centre|center|right" as a line
    kEnd,        // no more input: the window closes as if cancelled
  } kind = kEnd;
  int text_type = 0;      // kTextType: the type, or -1 for "the next one"
  double row_factor = 0;  // kRowFactor: the factor, or the step when `step` is set
  bool step = false;
  app::Alignment alignment = app::Alignment::kAuto;  // kAlignment, unless `step`
};

class DrawCommandSource {
 public:
  virtual ~DrawCommandSource() = default;
  // The next command; input that means nothing to the window is skipped.
  virtual DrawCommand Next() = 0;
  virtual const char* Hint() const = 0;
};

std::unique_ptr<DrawCommandSource> DrawKeyCommands();
// Lines from `in`: trimmed, any case; unknown lines and malformed values are ignored.
std::unique_ptr<DrawCommandSource> DrawLineCommands(std::istream& in);

}  // namespace console
