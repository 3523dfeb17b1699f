// The fields of one exchange-file line, as the reader's tokenizer splits it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "myfunc/myfunc.h"

namespace jwwgaibu {

class TLineFields {
 public:
  static constexpr Integer kMax = 400;

  // Splits `s` into fields. Outside the verbatim part blanks and tabs separate fields (runs of
  // them open no empty fields, a trailing one opens an empty last field). The first double quote
  // (dropped) or equals sign (kept) makes the rest of the line part of the current field. Fields
  // beyond the 400th are dropped and not counted.
  void Split(std::u16string_view s);
  // Splits the first line of `text`, the part before its first CR, LF or NUL (all of it when
  // there is none), as Split does, and returns that line's length: the loader reads a file in
  // one pass instead of finding each line first.
  std::size_t SplitFirstLine(std::u16string_view text);

  // The field count: 0 for an empty line, else the number of the last field reached plus one,
  // at most 400.
  Integer n() const { return n_; }
  // Field k; empty for k at or beyond n() and for k outside the array.
  const std::u16string& f(Integer k) const {
    return (k >= 0 && k < kMax) ? fld_[static_cast<std::size_t>(k)] : kEmpty;
  }
  // A line the dispatch ignores: empty, only blanks, or only a double quote.
  bool Blank() const { return n_ == 0 || (n_ == 1 && fld_[0].empty()); }

 private:
  template <bool kStopAtLineEnd>
  std::size_t SplitUpTo(std::u16string_view s);

  static inline const std::u16string kEmpty;
  std::array<std::u16string, kMax> fld_;
  Integer n_ = 0;
};

}  // namespace jwwgaibu
