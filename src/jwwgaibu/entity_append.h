// The protocol for adding one entity and the text settings it takes, shared by the reader and
// the append operations.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "jwwgaibu.h"

namespace jwwgaibu {

// Sequence entry, count, array growth, attribute stamp from the running state, in this order.
// Returns the new element; the caller fills the kind's own fields. Counts are public, so any may
// have been set by hand (AppendSlot, jwwgaibu.h): when the kind's count or the sequence's stands
// at the largest Integer and cannot be raised, the entity is built in a scratch element and
// dropped, so the callers keep one code path and nothing is written outside an array.
template <typename T>
T& AddEntity(TJGdata& jg, Integer kind, Integer& count, std::vector<T>& arr) {
  constexpr Integer kFull = std::numeric_limits<Integer>::max();
  if (count == kFull || jg.EntN == kFull) {
    thread_local T dropped;
    dropped = T{};
    return dropped;
  }
  jg.SetEntNo(kind, count < 0 ? 0 : count);
  T& e = *AppendSlot(count, arr);
  jg.SetEntAttr(e.att);
  return e;
}

// Size, spacing, colour and "cc" of a new text (or a dimension's text) from the running text
// settings: a type number 1..10 takes the drawing's text type, anything else the free size. The
// colour comes from the text type, never from the line colour.
inline void ApplyTextSettings(const TJGdata& jg, TJwwEntText& t) {
  t.cc = jg.w_Mbs;
  t.cn = jg.w_Mjs;
  if (t.cn >= 1 && t.cn <= 10) {
    const TJwwMojisyu& type = jg.Mojisyu[static_cast<std::size_t>(t.cn)];
    t.mw = type.mw;
    t.mh = type.mh;
    t.md = type.md;
    t.att.Col = type.mc;
  } else {
    t.mw = jg.w_MjsW;
    t.mh = jg.w_MjsH;
    t.md = jg.w_MjsD;
    t.att.Col = jg.w_MjsC;
  }
}

}  // namespace jwwgaibu
