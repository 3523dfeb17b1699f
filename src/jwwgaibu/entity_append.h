// The protocol for adding one entity, shared by the reader and the append operations.
#pragma once

#include <cstddef>
#include <vector>

#include "jwwgaibu.h"

// Sequence entry, count, array growth, attribute stamp from the running state, in this order.
// Returns the new element; the caller fills the kind's own fields.
template <typename T>
T& AddEntity(TJGdata& jg, Integer kind, Integer& count, std::vector<T>& arr) {
  jg.SetEntNo(kind, count);
  ++count;
  GrowByRule(arr, count);
  // Counts are public; if a caller set one by hand past the array, make the new slot exist
  // rather than write outside the array.
  if (arr.size() < static_cast<std::size_t>(count))
    arr.resize(static_cast<std::size_t>(count) + 999 - (count - 1) % 1000);
  T& e = arr[static_cast<std::size_t>(count) - 1];
  jg.SetEntAttr(e.att);
  return e;
}
