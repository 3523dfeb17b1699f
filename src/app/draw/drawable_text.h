// What a pasted text becomes in a drawing saved in a code page (a CP932 file): the characters
// the code page lacks but holds a look-alike of are replaced by it, a kana followed by a
// combining voiced mark (as text from macOS holds it) becomes the precomposed kana, and what is
// still missing becomes `?` — so the layout measures what the host will draw. A UTF-8 drawing
// needs none of this.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/table/table_model.h"

namespace app {

// Whether the drawing's code page holds one character (one code unit or a surrogate pair).
using HoldsCharacter = std::function<bool(std::u16string_view ch)>;

// The characters that could not be kept.
inline constexpr std::size_t kMissingExamples = 5;
struct MissingCharacters {
  std::size_t count = 0;                 // every occurrence
  std::vector<std::u16string> distinct;  // the first kMissingExamples different ones, in order
  void Add(std::u16string_view ch);
  // The distinct ones run together, for a message.
  std::u16string Examples() const;
};

// `line` as it will be drawn: look-alikes, composed kana, and `replacement` for every character
// the code page still lacks (counted in `missing` when given). Asks `holds` once per distinct
// character.
class DrawableText {
 public:
  explicit DrawableText(HoldsCharacter holds) : holds_(std::move(holds)) {}
  std::u16string Line(std::u16string_view line, char16_t replacement,
                      MissingCharacters* missing = nullptr);
  // Every line of every cell, with `?` for what is missing.
  void ConvertTable(TableModel& table, MissingCharacters& missing);

 private:
  bool Holds(std::u16string_view ch);
  HoldsCharacter holds_;
  std::unordered_map<char32_t, bool> held_;  // the answers so far, by code point
};

// The code page's look-alike for a character it may lack (the differences between the JIS and
// the Windows mappings), or 0 when there is none. U+00A5 maps to U+005C, which the host's
// Japanese fonts show as a yen sign.
char16_t CodePageLookAlike(char16_t c);
// The precomposed kana for `base` followed by U+3099 (voiced) or U+309A (semi-voiced), or 0.
char16_t ComposedKana(char16_t base, char16_t mark);

}  // namespace app
