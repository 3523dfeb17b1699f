/*
 * Rewrites text for a drawing whose code page lacks some characters. Line walks a text once: it
 * joins a kana with the voiced mark after it, asks whether the code page holds the result, tries a
 * look-alike if not, and falls back to the replacement. ConvertTable runs this over a whole table
 * and gathers what was lost in one MissingCharacters. The answers are kept in held_ for the
 * object's lifetime, so one object must serve one code page.
 */
#include "app/draw/drawable_text.h"

#include <algorithm>
#include <array>

#include "unicode/utf8.h"

namespace app {
namespace {

struct LookAlike {
  char16_t from, to;
};
// The characters the JIS mapping and the Windows code page 932 disagree on; the code page holds
// the second of each pair.
constexpr std::array<LookAlike, 8> kLookAlikes = {{
    {u'\u00A2', u'\uFFE0'},  // ¢ → ￠
    {u'\u00A3', u'\uFFE1'},  // £ → ￡
    {u'\u00A5', u'\u005C'},  // ¥ → the byte 0x5C, a yen sign in the host's fonts
    {u'\u00AC', u'\uFFE2'},  // ¬ → ￢
    {u'\u2014', u'\u2015'},  // — → ―
    {u'\u2016', u'\u2225'},  // ‖ → ∥
    {u'\u2212', u'\uFF0D'},  // − → －
    {u'\u301C', u'\uFF5E'},  // 〜 → ～
}};

constexpr char16_t kVoicedMark = u'\u3099';
constexpr char16_t kSemiVoicedMark = u'\u309A';

// Kana that take a voiced mark as the next code point; the ha row also a semi-voiced one.
constexpr std::array<char16_t, 20> kVoicedKatakana = {
    u'カ', u'キ', u'ク', u'ケ', u'コ', u'サ', u'シ', u'ス', u'セ', u'ソ',
    u'タ', u'チ', u'ツ', u'テ', u'ト', u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ'};
constexpr char16_t kHiraganaOffset = u'カ' - u'か';

struct Irregular {
  char16_t base, composed;
};
// Pairs outside the regular rows, looked up by the base as written. The step varies: ワ to ヷ is 8
// code points, ヽ to ヾ is 1.
constexpr std::array<Irregular, 8> kIrregularVoiced = {{
    {u'う', u'ゔ'},
    {u'ゝ', u'ゞ'},
    {u'ウ', u'ヴ'},
    {u'ワ', u'ヷ'},
    {u'ヰ', u'ヸ'},
    {u'ヱ', u'ヹ'},
    {u'ヲ', u'ヺ'},
    {u'ヽ', u'ヾ'},
}};

// The range also spans the composed バ and パ, so the caller must check for a plain kana first.
bool IsHaRow(char16_t katakana) { return katakana >= u'ハ' && katakana <= u'ホ'; }

}  // namespace

void MissingCharacters::Add(std::u16string_view ch) {
  ++count;
  // The count goes on rising once the list is full; only the examples stop.
  if (distinct.size() == kMissingExamples) return;
  for (const std::u16string& known : distinct) {
    if (known == ch) return;
  }
  distinct.emplace_back(ch);
}

std::u16string MissingCharacters::Examples() const {
  std::u16string out;
  for (const std::u16string& ch : distinct) out += ch;
  return out;
}

char16_t CodePageLookAlike(char16_t c) {
  for (const LookAlike& l : kLookAlikes) {
    if (l.from == c) return l.to;
  }
  return 0;
}

char16_t ComposedKana(char16_t base, char16_t mark) {
  if (mark != kVoicedMark && mark != kSemiVoicedMark) return 0;
  char16_t katakana = base;
  if (base >= u'ぁ' && base <= u'ゖ') katakana = static_cast<char16_t>(base + kHiraganaOffset);
  const bool regular =
      std::find(kVoicedKatakana.begin(), kVoicedKatakana.end(), katakana) != kVoicedKatakana.end();
  if (mark == kSemiVoicedMark) {
    // Unicode places the plain, voiced and semi-voiced kana side by side: は U+306F, ば U+3070, ぱ
    // U+3071. Adding to `base` rather than `katakana` keeps hiragana as hiragana.
    return regular && IsHaRow(katakana) ? static_cast<char16_t>(base + 2) : 0;
  }
  if (regular) return static_cast<char16_t>(base + 1);
  for (const Irregular& i : kIrregularVoiced) {
    if (i.base == base) return i.composed;
  }
  return 0;
}

bool DrawableText::Holds(std::u16string_view ch) {
  char32_t key = ch[0];
  if (ch.size() == 2) key = unicode::PairCodePoint(ch[0], ch[1]);
  const auto found = held_.find(key);
  if (found != held_.end()) return found->second;
  const bool held = holds_(ch);
  held_.emplace(key, held);
  return held;
}

std::u16string DrawableText::Line(std::u16string_view line, char16_t replacement,
                                  MissingCharacters* missing) {
  std::u16string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    char16_t c = line[i];
    std::size_t length = 1;
    if (unicode::PairAt(line, i)) length = 2;
    if (length == 1 && i + 1 < line.size()) {
      // Joining comes before the lookup, so a composed kana the code page lacks counts as one
      // missing character and gives one replacement, not two.
      if (const char16_t composed = ComposedKana(c, line[i + 1])) {
        c = composed;
        ++i;  // the mark is part of it now
      }
    }
    // A single unit is viewed through the local `c`, since a composed kana does not stand in
    // `line`. The view ends with this pass of the loop.
    std::u16string_view ch = length == 2 ? line.substr(i, 2) : std::u16string_view(&c, 1);
    if (length == 1 && !Holds(ch)) {
      const char16_t alike = CodePageLookAlike(c);
      if (alike != 0 && Holds(std::u16string_view(&alike, 1))) {
        out.push_back(alike);
        continue;
      }
    }
    if (Holds(ch)) {
      out.append(ch);
    } else {
      out.push_back(replacement);
      if (missing) missing->Add(ch);
    }
    // Steps over the second half of a surrogate pair; the `continue` above may skip this because
    // length is 1 there.
    i += length - 1;
  }
  return out;
}

void DrawableText::ConvertTable(TableModel& table, MissingCharacters& missing) {
  for (TableCell& cell : table.cells) {
    for (std::u16string& line : cell.lines) line = Line(line, u'?', &missing);
  }
}

}  // namespace app
