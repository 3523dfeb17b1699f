// The fifteen entity kinds in one table: kind code, the names of the kind's count and array in
// TJGdata, the keyword its command line starts with, and the count and array themselves. The
// code that treats every kind alike (emptying the arrays, the dump, the fuzzers' checks) and the
// command writer's keywords come from here, so a new kind is one row.
#pragma once

#include <stdexcept>
#include <string_view>
#include <tuple>
#include <vector>

#include "jwwgaibu.h"

namespace jwwgaibu {

template <typename T>
struct EntityKind {
  using Record = T;
  Integer code;                 // the `yn` of TJwwEntNo
  const char* count_name;       // "EntLineN"
  const char* array_name;       // "EntLine"
  std::u16string_view keyword;  // first field of the kind's command line; a line has none
  Integer TJGdata::*count;
  std::vector<T> TJGdata::*array;
};

// In kind-code order. The keyword of a text is that of text kind 0 (TextKeyword has all ten); a
// dimension is the line "msg" followed by a line and a text; a block is only ever read.
inline constexpr auto kEntityKinds =
    std::make_tuple(EntityKind<TJwwEntLine>{kKindLine, "EntLineN", "EntLine", u"",
                                            &TJGdata::EntLineN, &TJGdata::EntLine},
                    EntityKind<TJwwEntCircle>{kKindCircle, "EntCircN", "EntCirc", u"ci",
                                              &TJGdata::EntCircN, &TJGdata::EntCirc},
                    EntityKind<TJwwEntArc>{kKindArc, "EntArcN", "EntArc", u"ci", &TJGdata::EntArcN,
                                           &TJGdata::EntArc},
                    EntityKind<TJwwEntText>{kKindText, "EntTextN", "EntText", u"ch",
                                            &TJGdata::EntTextN, &TJGdata::EntText},
                    EntityKind<TJwwEntPnt>{kKindPoint, "EntPntN", "EntPnt", u"pt",
                                           &TJGdata::EntPntN, &TJGdata::EntPnt},
                    EntityKind<TJwwEntMark>{kKindMark, "EntMarkN", "EntMark", u"pt",
                                            &TJGdata::EntMarkN, &TJGdata::EntMark},
                    EntityKind<TJwwEntDim>{kKindDim, "EntDimN", "EntDim", u"msg", &TJGdata::EntDimN,
                                           &TJGdata::EntDim},
                    EntityKind<TJwwEntBlk>{kKindBlock, "EntBlkN", "EntBlk", u"BL",
                                           &TJGdata::EntBlkN, &TJGdata::EntBlk},
                    EntityKind<TJwwEntSld2>{kKindSolid2, "EntSld2N", "EntSld2", u"sl",
                                            &TJGdata::EntSld2N, &TJGdata::EntSld2},
                    EntityKind<TJwwEntSld3>{kKindSolid3, "EntSld3N", "EntSld3", u"sl",
                                            &TJGdata::EntSld3N, &TJGdata::EntSld3},
                    EntityKind<TJwwEntSld4>{kKindSolid4, "EntSld4N", "EntSld4", u"sl",
                                            &TJGdata::EntSld4N, &TJGdata::EntSld4},
                    EntityKind<TJwwEntSldC>{kKindSolidC, "EntSldCN", "EntSldC", u"sc",
                                            &TJGdata::EntSldCN, &TJGdata::EntSldC},
                    EntityKind<TJwwEntSldC>{kKindSolidE, "EntSldEN", "EntSldE", u"se",
                                            &TJGdata::EntSldEN, &TJGdata::EntSldE},
                    EntityKind<TJwwEntSldD>{kKindSolidO, "EntSldON", "EntSldO", u"so",
                                            &TJGdata::EntSldON, &TJGdata::EntSldO},
                    EntityKind<TJwwEntSldD>{kKindSolidG, "EntSldGN", "EntSldG", u"sg",
                                            &TJGdata::EntSldGN, &TJGdata::EntSldG});

// Calls f(kind) for every row, in kind-code order.
template <typename F>
constexpr void ForEachKindRow(F&& f) {
  std::apply([&](const auto&... kind) { (f(kind), ...); }, kEntityKinds);
}

// Calls f(kind, count, array) for every row, in kind-code order; `jg` may be const.
template <typename Object, typename F>
void ForEachEntityKind(Object& jg, F&& f) {
  ForEachKindRow([&](const auto& kind) { f(kind, jg.*(kind.count), jg.*(kind.array)); });
}

// The command keyword of kind `code`. Used in constant expressions, so a code without a row
// fails the build.
constexpr std::u16string_view KeywordOf(Integer code) {
  std::u16string_view found;
  bool seen = false;
  ForEachKindRow([&](const auto& kind) {
    if (kind.code == code) {
      found = kind.keyword;
      seen = true;
    }
  });
  if (!seen) throw std::logic_error("no entity kind with this code");
  return found;
}

}  // namespace jwwgaibu
