// The one format of a window's designed controls. A window lists its controls in a table of
// ControlDef; the frame (dialog_form.h) creates them from it in order, which is also the Tab
// order within each panel. Positions and sizes are 96-dpi pixels within the parent's client area.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace tolvik_win {

// Dialog command ids: Enter and Escape map onto these the way a dialog box's keys do.
inline constexpr int kIdOk = 1;      // IDOK
inline constexpr int kIdCancel = 2;  // IDCANCEL

enum class Kind {
  Panel,          // a raised container on the form; the other controls sit on one
  Label,          // one line, left-aligned, as wide as designed
  AutoSizeLabel,  // the same, sized to its text whenever the frame sets the text
  CenteredLabel,  // one line, centred in its width
  Memo,           // read-only lines on the memo colour, a vertical scroll bar, no Tab stop
  Preview,        // the same with a horizontal scroll bar too
  CheckBox,
  Combo,          // a drop-down list
  Edit,           // one line the user types into
  DefaultButton,  // the push button Enter presses: its id is kIdOk
  Button,
};

// Tahoma is the form's font; ＭＳ ゴシック sets hints and previews in even columns.
enum class Face { Tahoma, Gothic };

struct ControlDef {
  int ctl;  // the control's index in the window's own list (an enum of the window)
  Kind kind;
  int parent;  // the index of the panel it sits on; a panel sits on the form
  int x, y, width, height;
  std::u16string_view text;
  int id = 0;  // its command id; 0 for none
  Face face = Face::Tahoma;
};

// A window as designed: its class, its title (also the caption of its message boxes), its
// client area and its controls.
struct FormDesign {
  const wchar_t* class_name;
  std::u16string_view title;
  int client_width, client_height;
  std::span<const ControlDef> controls;
};

// True when every index of the table is its own position (the window's enum lists the controls
// in table order) and every control sits on a panel listed before it.
template <std::size_t N>
constexpr bool WellFormed(const ControlDef (&table)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    const ControlDef& def = table[i];
    if (def.ctl != static_cast<int>(i)) return false;
    if (def.kind == Kind::Panel) continue;
    if (def.parent < 0 || def.parent >= def.ctl) return false;
    if (table[def.parent].kind != Kind::Panel) return false;
  }
  return true;
}

}  // namespace tolvik_win
