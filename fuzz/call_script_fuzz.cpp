// The `jwc call` interpreter on an arbitrary script, optionally after loading an exchange file:
// the input is the file's bytes, a line "==script==", then the script (without that line the
// whole input is the script and no file is loaded). Any call order and any arguments the
// grammar admits must leave the object inside its arrays, dumpable as valid JSON, savable, and
// the saved file must load again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "jwc.h"
#include "jwwgaibu/jwwgaibu.h"
#include "memory_file.h"
#include "model_checks.h"

namespace {

std::FILE* g_sink = nullptr;  // what `dump` and `GetColorDisp` print goes nowhere

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_sink = std::fopen("/dev/null", "w");
  return g_sink ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kMarker = "==script==\n";
  const std::size_t marker = input.find(kMarker);

  fuzz::MemoryFiles files;
  TJGdata jg;
  std::string_view script = input;
  if (marker != std::string_view::npos) {
    files.Put(fuzz::kExchangePath, std::string(input.substr(0, marker)));
    jg.OpenTempFile(fuzz::kExchangePath);
    script = input.substr(marker + kMarker.size());
  }
  jg.S_Init();
  jwc::RunScript(jg, script, g_sink, g_sink);
  FUZZ_CHECK(&platform::Current() == &files.fake(), "EscAt's platform was not put back");

  fuzz::CheckCountsWithinArrays(jg);
  fuzz::CheckJsonDocument(jwc::DumpJson(jg));
  FUZZ_CHECK(jg.SaveTempFile(fuzz::kSavedPath), "saving into memory failed");

  TJGdata again;
  again.OpenTempFile(fuzz::kSavedPath);
  fuzz::CheckCountsWithinArrays(again);
  fuzz::CheckLoadedSequence(again);
  return 0;
}
