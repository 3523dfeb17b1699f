// Sizing the entity arrays' storage before a load: a quick look at the start of every line of
// the raw file counts how many entities of each kind it is likely to add, and each array then
// gets room for its final length in one allocation instead of growing (and copying) step by
// step. Only the storage is affected: lengths still follow the growth rule, so a wrong guess
// costs time or unused address space, never a different result.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "jwwgaibu.h"

namespace jwwgaibu::reader {

class KindCounter {
 public:
  // Takes the file's next raw bytes. False once counting cannot help (a UTF-16 file, whose
  // lines are not looked at): the caller may stop feeding.
  bool Feed(std::string_view piece);
  // Counts the last line; call once after the last piece.
  void Finish();
  // Likely entities of each kind code (1..15; 0 unused).
  const std::array<std::size_t, 16>& counts() const { return counts_; }

 private:
  void Classify(std::string_view line);

  std::array<std::size_t, 16> counts_{};
  std::string head_;      // the start of the line being collected
  std::size_t seen_ = 0;  // bytes fed so far
  char mark_[2] = {};     // the first two bytes
  bool gave_up_ = false;
  bool first_line_ = true;
};

// Gives every entity array and the entity sequence room for its current count plus the counted
// entities, rounded up to the growth rule's length.
void ReserveForCounts(TJGdata& jg, const std::array<std::size_t, 16>& counts);

}  // namespace jwwgaibu::reader
