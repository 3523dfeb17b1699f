// tolvik-draw's window as designed: its client area and its controls (control_table.h).
#pragma once

#include <iterator>

#include "app/draw/draw_texts.h"
#include "app/window_common.h"
#include "frame/control_table.h"

namespace tolvik_win::draw_form {

// In table order.
enum Ctl : int {
  // These values index both kControls and the frame's array of window handles, so a new control
  // must take the same place here and in the table.
  kPanel1,
  kPanel2,
  kLabel1,
  kLabel2,
  kSize,
  kPreviewCaption,
  kPreview,
  kNotice1,
  kNotice2,
  kTypeCaption,
  kType,
  kFactorCaption,
  kFactor,
  kAlignCaption,
  kAlign,
  kOk,
  kCancel,
  // Follows the last control, so it equals the number of controls, 17.
  kCount
};

// The choices' command ids.
inline constexpr int kIdType = 101;
// The ids differ from kIdOk (1) and kIdCancel (2), by which the frame finds the OK and Cancel
// buttons.
inline constexpr int kIdFactor = 102;
inline constexpr int kIdAlign = 103;

// Panels first, then each panel's children in Tab order.
inline constexpr ControlDef kControls[] = {
    {kPanel1, Kind::Panel, kPanel1, 0, 0, 493, 295, u""},
    {kPanel2, Kind::Panel, kPanel2, 0, 295, 493, 41, u""},
    {kLabel1, Kind::Label, kPanel1, 8, 4, 470, 16, app::kDrawLabel1},
    {kLabel2, Kind::Label, kPanel1, 8, 22, 470, 16, app::kDrawLabel2},
    {kSize, Kind::Label, kPanel1, 8, 44, 477, 16, u""},
    {kPreviewCaption, Kind::Label, kPanel1, 8, 62, 300, 16, app::kDrawPreviewCaption},
    {kPreview, Kind::Preview, kPanel1, 8, 80, 477, 92, u"", 0, Face::Gothic},
    {kNotice1, Kind::Label, kPanel1, 8, 176, 477, 16, u""},
    {kNotice2, Kind::Label, kPanel1, 8, 194, 477, 16, u""},
    {kTypeCaption, Kind::Label, kPanel1, 8, 218, 110, 16, app::kDrawTextTypeCaption},
    {kType, Kind::Combo, kPanel1, 120, 214, 365, 260, u"", kIdType},
    {kFactorCaption, Kind::Label, kPanel1, 8, 244, 280, 16, app::kDrawRowFactorCaption},
    {kFactor, Kind::Edit, kPanel1, 300, 240, 60, 22, u"", kIdFactor},
    {kAlignCaption, Kind::Label, kPanel1, 8, 270, 110, 16, app::kDrawAlignmentCaption},
    {kAlign, Kind::Combo, kPanel1, 120, 266, 240, 120, u"", kIdAlign},
    {kOk, Kind::DefaultButton, kPanel2, 9, 5, 85, 35, app::kButtonOk, kIdOk},
    {kCancel, Kind::Button, kPanel2, 100, 4, 130, 35, app::kButtonCancel, kIdCancel},
};
// A row out of step with the enum, or placed before its panel, stops the build here instead of
// giving a text or handle to the wrong control.
static_assert(std::size(kControls) == kCount && WellFormed(kControls));

// The height of 336 is the two panels stacked, 295 + 41, and both are 493 wide, so they fill the
// client area exactly.
inline constexpr FormDesign kDesign = {L"TolvikDrawForm", app::kDrawAppTitle, 493, 336, kControls};

}  // namespace tolvik_win::draw_form
