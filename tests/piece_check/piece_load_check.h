// Loading in pieces against the whole-file reference: the same object whatever the piece size.
// Shared by the unit test and the Windows helper that runs under Wine.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"

namespace piececheck {

// What `jwc dump` prints of the object, plus the lengths of its arrays (the growth rule's
// lengths are part of the result too).
std::string Describe(const TJGdata& jg);

// Loads `path` the whole-file way and in pieces of every size from 1 to 17 bytes and through
// OpenTempFile (the production size); one line per load that differs from the reference, empty
// when all agree.
std::vector<std::string> CompareLoads(const std::u16string& path);

}  // namespace piececheck
