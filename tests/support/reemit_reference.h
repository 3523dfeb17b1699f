// S_EntAllp written the plain way, as the behaviour is described: pass 2 scans the whole
// sequence once per group number and scans forward for each segment's successor. Slow, and
// obviously right; tests compare the indexed production version against it.
#pragma once

#include "jwwgaibu/jwwgaibu.h"

void ReferenceEntAllp(TJGdata& jg, Integer a1, Integer a2, Integer a3, Integer a4, Integer a5,
                      Integer a6, Integer a7, Integer a8);
