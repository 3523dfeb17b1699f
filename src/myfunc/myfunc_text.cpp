// Zero-based substring access, blank stripping, character classes and the flag words. Every
// position and length counts UTF-16 code units.
#include <algorithm>
#include <array>

#include "myfunc/myfunc.h"
#include "platform/platform.h"
#include "unicode/utf8.h"

Integer TxtLen(const std::u16string& s) { return static_cast<Integer>(s.size()); }

// Outside the text there is no character: an empty text rather than undefined behaviour.
std::u16string TxtCharAt(const std::u16string& s, Integer index) {
  if (index < 0 || static_cast<std::size_t>(index) >= s.size()) return {};
  return std::u16string(1, s[static_cast<std::size_t>(index)]);
}

// An empty needle counts as not found, although find itself would report position 0 for it; so -1
// covers both "absent" and "nothing to look for".
Integer TxtPos(const std::u16string& needle, const std::u16string& s) {
  if (needle.empty() || s.empty()) return -1;
  const std::size_t at = s.find(needle);
  return at == std::u16string::npos ? -1 : static_cast<Integer>(at);
}

std::u16string TxtFrom(const std::u16string& s, Integer start) {
  if (start <= 0) return s;
  if (static_cast<std::size_t>(start) >= s.size()) return {};
  return s.substr(static_cast<std::size_t>(start));
}

// A negative start moves to 0 without shortening count: start -2 with count 3 on "abcd" gives
// "abc". A count that runs past the end is cut there by substr.
std::u16string TxtMid(const std::u16string& s, Integer start, Integer count) {
  if (count <= 0) return {};
  // Clamp before the cast: a negative start would otherwise turn into a huge unsigned position.
  const std::size_t from = static_cast<std::size_t>(std::max<Integer>(start, 0));
  if (from >= s.size()) return {};
  return s.substr(from, static_cast<std::size_t>(count));
}

std::u16string TxtStripBlanks(const std::u16string& s) {
  std::u16string out;
  out.reserve(s.size());
  for (char16_t c : s) {
    if (!IsStrippedBlank(c)) out.push_back(c);
  }
  return out;
}

// An empty text has nothing visible: all_of is true for an empty range.
bool TxtHasVisible(const std::u16string& s) {
  return !std::all_of(s.begin(), s.end(), IsStrippedBlank);
}

bool IsHankaku(const std::u16string& ch) { return !ch.empty() && IsHankaku(ch[0]); }

// Looks at the first code unit alone: 1 for a high surrogate, 2 for a low one, 0 for anything
// else.
Integer SurrogateKind(const std::u16string& s) {
  if (s.empty()) return 0;
  if (unicode::IsHighSurrogate(s[0])) return 1;
  if (unicode::IsLowSurrogate(s[0])) return 2;
  return 0;
}

bool TxtToFlg(const std::u16string& s) {
  static const std::array<std::u16string_view, 10> kTrueWords = {
      u"T", u"TR", u"TRU", u"TRUE", u"1", u"\uFF11", u"\u25CB", u"ON", u"\u771F", u"\u6B63"};
  if (s.empty()) return false;
  // Upper-casing first lets "true" or "on" match the table. The whole text must equal an entry, so
  // "TRUE " with a trailing space is false.
  const std::u16string upper = platform::Current().ToUpperLocale(s);
  return std::find(kTrueWords.begin(), kTrueWords.end(), upper) != kTrueWords.end();
}

std::u16string FlgToTxt(bool b) { return b ? u"1" : u"0"; }
