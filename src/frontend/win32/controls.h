// The window's controls as designed: parent, position and size in 96-dpi pixels (within the
// parent's client area), and designed text. The window creates them from this table in order,
// which is also the Tab order within each panel.
#pragma once

#include <array>
#include <string_view>

#include "app/export/export_texts.h"

namespace tolvik_win {

// The form's client area (its colours: window_frame.h).
inline constexpr int kClientWidth = 493;
inline constexpr int kClientHeight = 249;

enum class Ctl {
  Panel1,
  Panel2,
  Memo1,
  CheckBox1,
  CheckBox2,
  LabelM,
  Label1,
  Label2,
  Label3,
  Label4,
  LabelB1,
  LabelB2,
  LabelB3,
  Button1,
  Button2,
};
inline constexpr int kControlCount = 15;

enum class Kind { Panel, Label, CenteredLabel, Memo, CheckBox, ShapeBox, DefaultButton, Button };

struct ControlLayout {
  Ctl ctl;
  Kind kind;
  Ctl parent;  // Panel1 or Panel2; the panels themselves sit on the form
  int x, y, width, height;
  std::u16string_view text;
};

// The check boxes' command ids (OK and Cancel: window_frame.h).
inline constexpr int kIdCheckBox = 100;
inline constexpr int kIdShapeBox = 101;

// Parent order first (panels), then each panel's children in Tab order. The hidden MemoT of the
// design is not created: the clipboard text is assembled directly.
inline constexpr std::array<ControlLayout, kControlCount> kControls = {{
    {Ctl::Panel1, Kind::Panel, Ctl::Panel1, 0, 0, 493, 208, u""},
    {Ctl::Panel2, Kind::Panel, Ctl::Panel2, 0, 208, 493, 41, u""},
    {Ctl::Memo1, Kind::Memo, Ctl::Panel1, 294, 44, 193, 121, u""},
    {Ctl::CheckBox1, Kind::CheckBox, Ctl::Panel1, 4, 146, 273, 17, app::kQuoteCheckBox},
    {Ctl::CheckBox2, Kind::ShapeBox, Ctl::Panel1, 4, 166, 273, 17, app::kShapeCheckBox},
    {Ctl::LabelM, Kind::CenteredLabel, Ctl::Panel1, 1, 191, 491, 16, u"LabelM"},
    {Ctl::Label1, Kind::Label, Ctl::Panel1, 8, 4, 350, 16, app::kLabel1},
    {Ctl::Label2, Kind::Label, Ctl::Panel1, 8, 24, 403, 16, app::kLabel2},
    {Ctl::Label3, Kind::Label, Ctl::Panel1, 8, 44, 280, 16, app::kLabel3},
    {Ctl::Label4, Kind::Label, Ctl::Panel1, 8, 64, 238, 13, app::kLabel4},
    {Ctl::LabelB1, Kind::Label, Ctl::Panel1, 32, 84, 98, 16, app::kLabelB1Initial},
    {Ctl::LabelB2, Kind::Label, Ctl::Panel1, 32, 104, 98, 16, app::kLabelB2Initial},
    {Ctl::LabelB3, Kind::Label, Ctl::Panel1, 32, 124, 83, 16, app::kLabelB3Initial},
    {Ctl::Button1, Kind::DefaultButton, Ctl::Panel2, 9, 5, 85, 35, app::kButtonOk},
    {Ctl::Button2, Kind::Button, Ctl::Panel2, 100, 4, 130, 35, app::kButtonCancel},
}};

}  // namespace tolvik_win
