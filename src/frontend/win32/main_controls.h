// tolvik's window as designed: its client area and its controls (control_table.h). The hidden
// MemoT of the design is not created: the clipboard text is assembled directly.
#pragma once

#include <iterator>

#include "app/export/export_texts.h"
#include "frame/control_table.h"

namespace tolvik_win::main_form {

// In table order.
enum Ctl : int {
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
  kCount
};

// The check boxes' command ids.
inline constexpr int kIdCheckBox = 100;
inline constexpr int kIdShapeBox = 101;

// Panels first, then each panel's children in Tab order.
inline constexpr ControlDef kControls[] = {
    {Panel1, Kind::Panel, Panel1, 0, 0, 493, 208, u""},
    {Panel2, Kind::Panel, Panel2, 0, 208, 493, 41, u""},
    {Memo1, Kind::Memo, Panel1, 294, 44, 193, 121, u""},
    {CheckBox1, Kind::CheckBox, Panel1, 4, 146, 273, 17, app::kQuoteCheckBox, kIdCheckBox},
    {CheckBox2, Kind::CheckBox, Panel1, 4, 166, 273, 17, app::kShapeCheckBox, kIdShapeBox},
    {LabelM, Kind::CenteredLabel, Panel1, 1, 191, 491, 16, u"LabelM"},
    {Label1, Kind::AutoSizeLabel, Panel1, 8, 4, 350, 16, app::kLabel1},
    {Label2, Kind::AutoSizeLabel, Panel1, 8, 24, 403, 16, app::kLabel2},
    {Label3, Kind::AutoSizeLabel, Panel1, 8, 44, 280, 16, app::kLabel3},
    {Label4, Kind::AutoSizeLabel, Panel1, 8, 64, 238, 13, app::kLabel4, 0, Face::Gothic},
    {LabelB1, Kind::AutoSizeLabel, Panel1, 32, 84, 98, 16, app::kLabelB1Initial},
    {LabelB2, Kind::AutoSizeLabel, Panel1, 32, 104, 98, 16, app::kLabelB2Initial},
    {LabelB3, Kind::AutoSizeLabel, Panel1, 32, 124, 83, 16, app::kLabelB3Initial},
    {Button1, Kind::DefaultButton, Panel2, 9, 5, 85, 35, app::kButtonOk, kIdOk},
    {Button2, Kind::Button, Panel2, 100, 4, 130, 35, app::kButtonCancel, kIdCancel},
};
static_assert(std::size(kControls) == kCount && WellFormed(kControls));

inline constexpr FormDesign kDesign = {L"TolvikForm", app::kAppTitle, 493, 249, kControls};

}  // namespace tolvik_win::main_form
