// The field splitter: one line into its fields, with the verbatim rules of the exchange file.
#include <string_view>

#include "jwwgaibu.h"
#include "low_char_set.h"
#include "reader_fields.h"

namespace jwwgaibu {
namespace {

// A field buffer that grew beyond this (a pathological line) is given back instead of kept.
constexpr std::size_t kKeepCapacity = 4096;

// The characters that end a run of ordinary text outside the verbatim part, and a line.
constexpr LowCharSet kSpecial = MakeLowCharSet({u' ', u'\t', u'"', u'='});
constexpr LowCharSet kLineEnd = MakeLowCharSet({u'\r', u'\n', u'\0'});

bool IsLineEnd(char16_t c) { return InLowCharSet(kLineEnd, c); }

// The end of the line that starts at `from`: its first CR, LF or NUL, or the end of `s`.
std::size_t LineEnd(std::u16string_view s, std::size_t from) {
  while (from < s.size() && !IsLineEnd(s[from])) ++from;
  return from;
}

}  // namespace

void TLineFields::Split(std::u16string_view s) { SplitUpTo<false>(s); }

std::size_t TLineFields::SplitFirstLine(std::u16string_view text) { return SplitUpTo<true>(text); }

// With kStopAtLineEnd the line is the part of `s` before its first CR, LF or NUL; without, all
// of `s`, whatever it holds. Returns the line's length.
template <bool kStopAtLineEnd>
std::size_t TLineFields::SplitUpTo(std::u16string_view s) {
  for (Integer k = 0; k < n_; ++k) {
    std::u16string& fk = fld_[static_cast<std::size_t>(k)];
    if (fk.capacity() > kKeepCapacity)
      std::u16string().swap(fk);
    else
      fk.clear();
  }
  n_ = 0;
  constexpr LowCharSet kEndsRun = kStopAtLineEnd ? kSpecial | kLineEnd : kSpecial;
  auto ends_run = [](char16_t c) { return InLowCharSet(kEndsRun, c); };

  std::size_t i = 0;  // current field
  const std::size_t len = s.size();
  const char16_t* const d = s.data();
  std::size_t end = len;  // end of the line
  std::size_t p = 0;
  while (p < len) {
    // Everything up to the next blank, tab, quote or equals sign is text of field i: control
    // characters, full-width blanks and surrogates (paired or lone) alike, so a pair is never
    // split.
    std::size_t stop = p;
    while (stop < len && !ends_run(d[stop])) ++stop;
    fld_[i].append(d + p, stop - p);
    if (stop == len) break;
    const char16_t c = d[stop];
    if (kStopAtLineEnd && IsLineEnd(c)) {
      end = stop;
      break;
    }
    if (c == u'"' || c == u'=') {
      // Verbatim from here: the rest of the line, blanks and quotes included, joins field i.
      // The quote itself is dropped; the equals sign stays.
      const std::size_t from = c == u'"' ? stop + 1 : stop;
      if (kStopAtLineEnd) end = LineEnd(s, from);
      fld_[i].append(d + from, end - from);
      break;
    }
    // A blank or tab ends a non-empty field; a run of them opens no empty fields, but one at
    // the end of the line opens an empty last field.
    if (!fld_[i].empty()) {
      if (i + 1 == static_cast<std::size_t>(kMax)) {  // fields past the 400th: dropped
        if (kStopAtLineEnd) end = LineEnd(s, stop);
        break;
      }
      ++i;
    }
    p = stop + 1;
    while (p < len && (d[p] == u' ' || d[p] == u'\t')) ++p;
  }
  n_ = end == 0 ? 0 : static_cast<Integer>(i) + 1;
  return end;
}

}  // namespace jwwgaibu
