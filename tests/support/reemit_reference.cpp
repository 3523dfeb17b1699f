// The plain S_EntAllp: see reemit_reference.h.
#include "support/reemit_reference.h"

#include <cstddef>

#include "tjgdata_access.h"

namespace {

// The group number of the line at position i, or 0 when the entry is no line.
Integer GroupAt(const TJGdata& jg, Integer i) {
  // The kind is tested first because e.no is used as an index into EntLine only for lines.
  const TJwwEntNo& e = jg.EntNo[static_cast<std::size_t>(i)];
  if (e.yn != kKindLine) return 0;
  return jg.EntLine[static_cast<std::size_t>(e.no)].CrvNo;
}

}  // namespace

// The first pass handles other entries and ungrouped lines in sequence order and merely notes the
// highest group number. The second takes the grouped lines, group by group from 1 up, so they
// follow everything else.
void ReferenceEntAllp(TJGdata& jg, Integer a1, Integer a2, Integer a3, Integer a4, Integer a5,
                      Integer a6, Integer a7, Integer a8) {
  if (jg.Zusun) jg.SendMem(u"bz");
  Integer c = 0;
  Integer max_group = 0;
  bool aborted = false;
  for (Integer i = 0; i < jg.EntN; ++i) {
    if (i % 100 == 0 && EscPressed()) {
      aborted = true;
      break;
    }
    const TJwwEntNo& e = jg.EntNo[static_cast<std::size_t>(i)];
    if (e.yn == kKindLine) {
      const Integer group = GroupAt(jg, i);
      if (group > 0) {
        if (group > max_group) max_group = group;
      } else {
        TJGdataAccess::S_EntLineCrv(jg, e.no, i, c, a1, a2, a3, a4, a5);
      }
    } else {
      TJGdataAccess::ReemitAt(jg, i, a1, a2, a3, a4, a5, a6, a7, a8);
    }
  }
  if (!aborted && max_group > 0) {
    for (Integer g = 1; g <= max_group; ++g) {
      if (EscPressed()) {
        aborted = true;
        break;
      }
      c = 0;
      for (Integer i = 0; i < jg.EntN; ++i) {
        if (GroupAt(jg, i) != g) continue;
        Integer k = i + 1;
        while (k < jg.EntN && GroupAt(jg, k) != g) ++k;
        // p is the position just before the group's next line, or EntN + 1 after its last. With
        // lines of group g at 2 and 5, the first gets 4 and the second EntN + 1.
        const Integer p = k < jg.EntN ? k - 1 : jg.EntN + 1;
        TJGdataAccess::S_EntLineCrv(jg, jg.EntNo[static_cast<std::size_t>(i)].no, p, c, a1, a2, a3,
                                    a4, a5);
      }
    }
  }
  // An abort in either pass ends up here, and the current layer group and layer are still set
  // afterwards.
  if (aborted) jg.StopJwwGaibu();
  jg.S_LGrp(jg.CurLGrp);
  jg.S_Lay(jg.CurLay);
}
