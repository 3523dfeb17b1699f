// Properties of a TJGdata that hold whatever input it was given, shared by the fuzz targets.
#pragma once

#include <array>
#include <string_view>

#include "jwwgaibu/jwwgaibu.h"

namespace fuzz {

// Count and array size of one entity kind (1..15).
struct KindArray {
  Integer count;
  std::size_t size;
};
KindArray ArrayOfKind(const TJGdata& jg, Integer kind);

// Every count is within its array and every fixed table has its length: no later operation can
// be led outside an array by the object's own bookkeeping.
void CheckCountsWithinArrays(const TJGdata& jg);

// After a load alone: the sequence names every loaded entity exactly once, each kind's entries
// in array order (0, 1, 2, ...), and nothing else.
void CheckLoadedSequence(const TJGdata& jg);

// `json` is one well-formed JSON document in valid UTF-8 (what `jwc dump` promises consumers).
void CheckJsonDocument(std::string_view json);

}  // namespace fuzz
