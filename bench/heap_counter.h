// Peak heap of a piece of work, counted by this program's own operator new (heap_counter.cpp,
// linked into the benchmarks that report `peak_heap`).
#pragma once

#include <cstddef>

namespace heap_counter {

// Bytes allocated with new and not yet deleted.
std::size_t Live();
// Starts a new peak from what is live now; Peak() is then the most allocated on top of it.
void ResetPeak();
std::size_t Peak();

}  // namespace heap_counter
