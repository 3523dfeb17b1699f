// What the user chooses in the drawing window: the text type, the row-height factor and the
// alignment. Small on purpose: the view (draw_view.h) needs it without the data object.
#pragma once

namespace app {

enum class Alignment { kAuto, kLeft, kCentre, kRight };

// The text type the user chose: 0 = the one the host is using (free size included), 1-10 one
// of the host's ten text types.
inline constexpr int kTextTypeCurrent = 0;

struct DrawOptions {
  int text_type = kTextTypeCurrent;
  double row_factor = 2.0;
  Alignment alignment = Alignment::kAuto;
  friend bool operator==(const DrawOptions&, const DrawOptions&) = default;
};

}  // namespace app
