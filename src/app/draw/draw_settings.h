// The settings of the drawing tool beside its executable (tolvik-draw.dat): the window's left
// and top, the text type, the row-height factor and the alignment, one per line, in the same
// file format as the export tool's settings. A value that is missing, unreadable or out of
// range falls back to its default; the others are kept.
#pragma once

#include <string>

#include "app/draw/draw_options.h"
#include "myfunc/myfunc.h"

namespace app {

inline constexpr double kMinRowFactor = 1.2;
inline constexpr double kMaxRowFactor = 5.0;
inline constexpr double kDefaultRowFactor = 2.0;

struct DrawSettings {
  Integer left = 50;
  Integer top = 50;
  DrawOptions options;
  friend bool operator==(const DrawSettings&, const DrawSettings&) = default;
};

// True when `factor` is a row-height factor the tool accepts (1.2 to 5.0).
bool RowFactorInRange(double factor);
// The settings file's word for an alignment, and back, in any case, "center" too (false when
// unknown).
std::u16string AlignmentWord(Alignment a);
bool AlignmentFromWord(const std::u16string& word, Alignment& a);
// A row-height factor as typed: a decimal comma is a decimal point; 0 when it is no number.
double ParseRowFactor(std::u16string text);

DrawSettings DecodeDrawSettings(const std::string& bytes);
std::string EncodeDrawSettings(const DrawSettings& s);

// The settings stored at `path`, or the defaults when there is no readable file.
DrawSettings LoadDrawSettings(const std::u16string& path);
// Replaces the file atomically, as the export tool's settings are; true on success.
bool SaveDrawSettings(const std::u16string& path, const DrawSettings& s);

}  // namespace app
