// The way OpenTempFile used to load: the whole file read at once, decoded at once, then cut into
// lines. Kept as the reference that loading in pieces is compared with.
#pragma once

#include <string>

#include "jwwgaibu/jwwgaibu.h"

namespace reference {

// Loads `path` into `jg` the whole-file way; the result as OpenTempFile reports it.
bool LoadWholeFile(TJGdata& jg, const std::u16string& path);

}  // namespace reference
