// tolvik's own commands beside OK and Cancel (console_input.h): the two check boxes.
#pragma once

#include "frontend/console/console_input.h"

namespace console {

enum class ExportCommand {
  None,
  ToggleQuote,  // Space on a terminal; "toggle" as a line
  ToggleShape,  // "s" or "S" on a terminal; "shape" as a line: merged cells and line breaks
};

ExportCommand ExportCommandOf(const Event& e);

// The key hint of tolvik's window.
inline std::string ExportHint(const Input& input) {
  return input.Hint("Space: quote   s: shape", "toggle | shape");
}

}  // namespace console
