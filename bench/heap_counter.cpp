/*
 * Replaces the program's global new and delete so that requested bytes feed a live total and a
 * high-water mark, from which ResetPeak and Peak give the growth during one stretch of work.
 */
#include "heap_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};
std::atomic<std::size_t> g_base{0};
// Each block carries its size in front, keeping the alignment new must give.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t n) {
  void* base = std::malloc(n + kHeader);
  if (base == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(base) = n;
  const std::size_t live = g_live.fetch_add(n, std::memory_order_relaxed) + n;
  std::size_t peak = g_peak.load(std::memory_order_relaxed);
  // A failed exchange reloads `peak`, so the loop ends once another thread has stored a higher
  // one: with live 500 and peak 300, a rival's 600 stops it.
  while (live > peak && !g_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
  }
  return static_cast<char*>(base) + kHeader;
}

void Release(void* p) {
  if (p == nullptr) return;
  // free needs the address malloc gave, which lies kHeader bytes before the caller's.
  char* base = static_cast<char*>(p) - kHeader;
  g_live.fetch_sub(*reinterpret_cast<std::size_t*>(base), std::memory_order_relaxed);
  std::free(base);
}

}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace heap_counter {

std::size_t Live() { return g_live.load(); }

void ResetPeak() {
  g_base.store(g_live.load());
  g_peak.store(g_live.load());
}

// With 1000 bytes live at the reset and a high of 1500 since, this gives 500.
std::size_t Peak() { return g_peak.load() - g_base.load(); }

}  // namespace heap_counter
