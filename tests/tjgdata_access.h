// Reaches the private operations of TJGdata from tests (TJGdata befriends this struct). Each
// member only forwards; add forwarders for the private operations a test needs.
#pragma once

#include "jwwgaibu/jwwgaibu.h"

struct TJGdataAccess {
  // Data object.
  static Integer ConvCol(TJGdata& jg, Integer a) { return jg.ConvCol(a); }
  static Integer ConvLtp(TJGdata& jg, Integer a) { return jg.ConvLtp(a); }

  // Reader: one line through the tokenizer and the record dispatch.
  static void ReadTempLine(TJGdata& jg, const std::u16string& s) { jg.ReadTempLine(s); }
  // Reader: OpenTempFile reading the file in pieces of `piece_bytes`.
  static bool LoadTempFile(TJGdata& jg, const std::u16string& fn, std::size_t piece_bytes) {
    return jg.LoadTempFile(fn, piece_bytes);
  }

  // Re-emitter: one line that may open, continue or close a polyline block, and the entity at
  // one sequence position as S_EntAll writes it.
  static void S_EntLineCrv(TJGdata& jg, Integer no, Integer p, Integer& c, Integer a1, Integer a2,
                           Integer a3, Integer a4, Integer a5) {
    jg.S_EntLineCrv(no, p, c, a1, a2, a3, a4, a5);
  }
  static void ReemitAt(TJGdata& jg, Integer pos, Integer a1, Integer a2, Integer a3, Integer a4,
                       Integer a5, Integer a6, Integer a7, Integer a8) {
    jg.ReemitAt(pos, a1, a2, a3, a4, a5, a6, a7, a8);
  }
};
