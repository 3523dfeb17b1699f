// What tolvik_probe and fit_hook.dll agree on (see fit_hook.cpp).
#pragma once

#include <windows.h>

namespace fit_hook {

inline constexpr wchar_t kMeasureMessage[] = L"TolvikFitMeasure";
inline constexpr wchar_t kReportName[] = L"Local\\TolvikFitReport";
inline constexpr DWORD kReportBytes = 64 * 1024;
inline constexpr char kHookProc[] = "FitHookProc";

}  // namespace fit_hook
