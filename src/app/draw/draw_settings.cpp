/*
 * Converts the drawing window's settings to text lines and back, and hands them to the shared
 * settings-file functions. Decoding starts from the defaults and overwrites a field once its line
 * has passed a check, so damage to one line leaves the others usable. Encoding and decoding agree
 * by line position alone: a new setting needs the same index in both and a higher line count.
 */
#include "app/draw/draw_settings.h"

#include <array>
#include <cmath>

#include "app/settings_file.h"

namespace app {
namespace {

constexpr std::size_t kDrawSettingsLines = 5;

struct AlignmentName {
  Alignment alignment;
  std::u16string_view word;
};
// The first word of each is the one written.
constexpr std::array<AlignmentName, 5> kAlignmentNames = {{
    {Alignment::kAuto, u"auto"},
    {Alignment::kLeft, u"left"},
    {Alignment::kCentre, u"centre"},
    {Alignment::kRight, u"right"},
    {Alignment::kCentre, u"center"},
}};

std::u16string AsciiLower(std::u16string s) {
  for (char16_t& c : s) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return s;
}

// Integers written by us are plain decimals; anything else is damage, not a value.
bool PlainInteger(const std::u16string& s) {
  std::size_t i = (!s.empty() && s[0] == u'-') ? 1 : 0;
  // Both an empty string and a lone "-" end here, since no digit follows the optional sign. Runs
  // longer than ten digits are refused before TxtToInt sees them.
  if (i == s.size() || s.size() - i > 10) return false;
  for (; i < s.size(); ++i) {
    if (s[i] < u'0' || s[i] > u'9') return false;
  }
  return true;
}

}  // namespace

bool RowFactorInRange(double factor) {
  return std::isfinite(factor) && factor >= kMinRowFactor && factor <= kMaxRowFactor;
}

std::u16string AlignmentWord(Alignment a) {
  for (const AlignmentName& n : kAlignmentNames) {
    if (n.alignment == a) return std::u16string(n.word);
  }
  return u"auto";
}

bool AlignmentFromWord(const std::u16string& word, Alignment& a) {
  const std::u16string lower = AsciiLower(word);
  for (const AlignmentName& n : kAlignmentNames) {
    if (n.word == lower) {
      a = n.alignment;
      return true;
    }
  }
  return false;
}

double ParseRowFactor(std::u16string text) {
  // A decimal comma, as typed where it is the local decimal sign.
  for (char16_t& c : text) {
    if (c == u',') c = u'.';
  }
  return TxtToDbl(text);
}

DrawSettings DecodeDrawSettings(const std::string& bytes) {
  DrawSettings s;
  const auto lines = DecodeSettingsLines(bytes, kDrawSettingsLines);
  auto line = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::u16string(); };
  // The position is taken whole or left alone: "120" followed by a damaged line keeps both left
  // and top at 50.
  if (PlainInteger(line(0)) && PlainInteger(line(1))) {
    s.left = TxtToInt(line(0));
    s.top = TxtToInt(line(1));
  }
  if (PlainInteger(line(2))) {
    const Integer type = TxtToInt(line(2));
    if (type >= 0 && type <= 10) s.options.text_type = type;
  }
  if (!line(3).empty()) {
    const double factor = TxtToDbl(line(3));
    // Text that is no number gives 0, which lies below kMinRowFactor, so the range check refuses
    // it as well.
    if (RowFactorInRange(factor)) s.options.row_factor = factor;
  }
  // An unknown or empty word leaves the alignment at its default, so the result needs no check.
  AlignmentFromWord(line(4), s.options.alignment);
  return s;
}

std::string EncodeDrawSettings(const DrawSettings& s) {
  return EncodeSettingsLines({IntToTxt(s.left), IntToTxt(s.top), IntToTxt(s.options.text_type),
                              DblToTxt(s.options.row_factor), AlignmentWord(s.options.alignment)});
}

DrawSettings LoadDrawSettings(const std::u16string& path) {
  return LoadSettingsFile(path, DecodeDrawSettings);
}

bool SaveDrawSettings(const std::u16string& path, const DrawSettings& s) {
  return SaveSettingsFile(path, EncodeDrawSettings(s));
}

}  // namespace app
