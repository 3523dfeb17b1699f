// What the windows of both tools share: the position their settings files store and the
// captions of their OK and Cancel buttons.
#pragma once

#include <cstdint>
#include <string_view>

namespace app {

// Window position in screen pixels (left, top), as stored in a settings file. May lie outside
// every screen; it is applied unchanged.
struct WindowPos {
  std::int32_t left = 0;
  std::int32_t top = 0;
  friend bool operator==(const WindowPos&, const WindowPos&) = default;
};

// Buttons ('&' marks the mnemonic).
inline constexpr std::u16string_view kButtonOk = u"ＯＫ (&Y)";
inline constexpr std::u16string_view kButtonCancel = u"キャンセル (&N)";

}  // namespace app
