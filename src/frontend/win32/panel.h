// A plain container window with the form's colour and a raised one-pixel border, standing in
// for the design's panels. Its children's notifications go on to the window that owns it.
#pragma once

#include <windows.h>

namespace tolvik_win {

inline constexpr wchar_t kPanelClass[] = L"TolvikPanel";

// Registers the panel window class; false when Windows refused.
bool RegisterPanelClass(HINSTANCE instance, HBRUSH background);

}  // namespace tolvik_win
