// Loading an exchange file of arbitrary bytes: a byte-order mark picks UTF-8 or UTF-16 (either
// order), anything else is read in the ANSI code page. The load must not crash or run away,
// must keep its bookkeeping inside its arrays, and `jwc dump` of the result must be valid JSON.
#include <cstddef>
#include <cstdint>
#include <string>

#include "jwc.h"
#include "jwwgaibu/jwwgaibu.h"
#include "memory_file.h"
#include "model_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryFiles files;
  files.Put(fuzz::kExchangePath, std::string(reinterpret_cast<const char*>(data), size));
  TJGdata jg;
  jg.OpenTempFile(fuzz::kExchangePath);
  fuzz::CheckCountsWithinArrays(jg);
  fuzz::CheckLoadedSequence(jg);
  fuzz::CheckJsonDocument(jwc::DumpJson(jg));
  return 0;
}
