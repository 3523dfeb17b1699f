#include "reader_presize.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "low_char_set.h"
#include "platform/platform.h"

namespace jwwgaibu::reader {

namespace {

// Enough of a line for its keyword and the field count of any entity record.
constexpr std::size_t kHeadBytes = 256;

bool IsTextKeyword(std::string_view f0) {
  static constexpr std::string_view kKeys[] = {"ch", "cv", "cs", "cr", "co",
                                               "cp", "ct", "ck", "cz", "c2"};
  for (std::string_view k : kKeys)
    if (f0 == k) return true;
  return false;
}

bool StartsLikeNumber(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.'; }

constexpr LowCharSet kBlank = MakeLowCharSet({' ', '\t'});
constexpr LowCharSet kVerbatim = MakeLowCharSet({'"', '='});

}  // namespace

bool KindCounter::Feed(std::string_view piece) {
  if (gave_up_) return false;
  if (seen_ < 2) {
    // The mark of a UTF-16 file is its first two bytes.
    for (std::size_t i = 0; i < piece.size() && seen_ + i < 2; ++i) mark_[seen_ + i] = piece[i];
    if (seen_ + piece.size() >= 2 && ((mark_[0] == '\xFF' && mark_[1] == '\xFE') ||
                                      (mark_[0] == '\xFE' && mark_[1] == '\xFF'))) {
      gave_up_ = true;
      return false;
    }
  }
  seen_ += piece.size();
  while (!piece.empty()) {
    const void* lf = std::memchr(piece.data(), '\n', piece.size());
    const std::size_t end =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - piece.data()) : piece.size();
    if (lf && head_.empty()) {
      // The whole line is in this piece: read its head where it lies.
      Classify(piece.substr(0, std::min(end, kHeadBytes)));
    } else {
      if (head_.size() < kHeadBytes)
        head_.append(piece.data(), std::min(end, kHeadBytes - head_.size()));
      if (!lf) break;
      Classify(head_);
      head_.clear();
    }
    piece.remove_prefix(end + 1);
  }
  return true;
}

void KindCounter::Finish() {
  if (!gave_up_ && !head_.empty()) Classify(head_);
  head_.clear();
}

// Counts the fields of the line's head the way the tokenizer does (blanks and tabs separate,
// a double quote or an equals sign makes the rest one field) and guesses the record from the
// keyword and the count. ASCII separators cannot be part of a multi-byte character in CP932 or
// UTF-8, so the raw bytes serve.
void KindCounter::Classify(std::string_view s) {
  if (first_line_ && s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
  first_line_ = false;
  s = s.substr(0, s.find('\r'));
  auto blank = [](char c) { return InLowCharSet(kBlank, c); };
  auto verbatim = [](char c) { return InLowCharSet(kVerbatim, c); };
  std::size_t i = 0;
  while (i < s.size() && blank(s[i])) ++i;
  const std::size_t start = i;
  while (i < s.size() && !blank(s[i]) && !verbatim(s[i])) ++i;
  // A keyword that runs into a verbatim part is no entity keyword.
  if (i == start || (i < s.size() && verbatim(s[i]))) return;
  const std::string_view f0 = s.substr(start, i - start);
  if (StartsLikeNumber(f0.front())) {
    // No keyword starts like a number, and the host writes no other record that does: a
    // straight line, counted without counting its fields. A line too short for four numbers is
    // none, which keeps the storage reserved for a file of stray numbers no larger than for a
    // file of real lines.
    if (s.size() - start >= 7) ++counts_[static_cast<std::size_t>(kKindLine)];
    return;
  }
  // Every run of blanks after the keyword opens a field (one at the end an empty one).
  std::size_t n = 1;
  bool in_blanks = false;
  for (; i < s.size(); ++i) {
    const LowCharSet bit = LowCharBit(s[i]);
    if (bit & kVerbatim) break;
    const bool is_blank = (bit & kBlank) != 0;
    n += is_blank && !in_blanks;
    in_blanks = is_blank;
  }
  Integer kind = 0;
  if (f0 == "ci") {
    kind = n == 4 ? kKindCircle : n >= 8 ? kKindArc : 0;
  } else if (IsTextKeyword(f0)) {
    kind = n >= 6 ? kKindText : 0;
  } else if (f0 == "msg") {
    kind = kKindDim;
  } else if (f0 == "pt") {
    kind = n == 3 ? kKindPoint : n >= 6 ? kKindMark : 0;
  } else if (f0 == "BL") {
    kind = n >= 4 ? kKindBlock : 0;
  } else if (f0 == "sl") {
    kind = n == 5 ? kKindSolid2 : n == 7 ? kKindSolid3 : n >= 9 ? kKindSolid4 : 0;
  } else if (n >= 9 && (f0 == "sc" || f0 == "se" || f0 == "so" || f0 == "sg")) {
    kind = f0 == "sc"   ? kKindSolidC
           : f0 == "se" ? kKindSolidE
           : f0 == "so" ? kKindSolidO
                        : kKindSolidG;
  }
  if (kind != 0) ++counts_[static_cast<std::size_t>(kind)];
}

namespace {

template <typename T>
void Reserve(std::vector<T>& arr, Integer count, std::size_t more) {
  if (more == 0) return;
  const std::size_t now = std::max(arr.size(), static_cast<std::size_t>(std::max(count, 0)));
  if (more > arr.max_size() - now - 1000) return;
  const std::size_t length = (now + more + 999) / 1000 * 1000;
  if (length <= arr.capacity()) return;
  arr.reserve(length);
  platform::AdviseLargeBlock(arr.data(), length * sizeof(T));
}

}  // namespace

void ReserveForCounts(TJGdata& jg, const std::array<std::size_t, 16>& c) {
  std::size_t all = 0;
  for (std::size_t n : c) all += n;
  Reserve(jg.EntNo, jg.EntN, all);
  Reserve(jg.EntLine, jg.EntLineN, c[kKindLine]);
  Reserve(jg.EntCirc, jg.EntCircN, c[kKindCircle]);
  Reserve(jg.EntArc, jg.EntArcN, c[kKindArc]);
  Reserve(jg.EntText, jg.EntTextN, c[kKindText]);
  Reserve(jg.EntPnt, jg.EntPntN, c[kKindPoint]);
  Reserve(jg.EntMark, jg.EntMarkN, c[kKindMark]);
  Reserve(jg.EntDim, jg.EntDimN, c[kKindDim]);
  Reserve(jg.EntBlk, jg.EntBlkN, c[kKindBlock]);
  Reserve(jg.EntSld2, jg.EntSld2N, c[kKindSolid2]);
  Reserve(jg.EntSld3, jg.EntSld3N, c[kKindSolid3]);
  Reserve(jg.EntSld4, jg.EntSld4N, c[kKindSolid4]);
  Reserve(jg.EntSldC, jg.EntSldCN, c[kKindSolidC]);
  Reserve(jg.EntSldE, jg.EntSldEN, c[kKindSolidE]);
  Reserve(jg.EntSldO, jg.EntSldON, c[kKindSolidO]);
  Reserve(jg.EntSldG, jg.EntSldGN, c[kKindSolidG]);
}

}  // namespace jwwgaibu::reader
