/*
 * Maps a key press or an entered line to one of tolvik's commands; lines must match exactly, and
 * everything else gives None.
 */
#include "frontend/console/export_input.h"

namespace console {

ExportCommand ExportCommandOf(const Event& e) {
  if (e.kind == Event::kKey) {
    if (e.key == ' ') return ExportCommand::ToggleQuote;
    if (e.key == 's' || e.key == 'S') return ExportCommand::ToggleShape;
  }
  if (e.kind == Event::kLine) {
    if (e.line == "toggle") return ExportCommand::ToggleQuote;
    if (e.line == "shape") return ExportCommand::ToggleShape;
  }
  return ExportCommand::None;
}

}  // namespace console
