// The settings-file decoder on arbitrary bytes: it never fails, reading the file back through
// the platform gives the same values, and what it decoded survives being saved and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/settings_file.h"
#include "fuzz_check.h"
#include "memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const app::WindowSettings decoded = app::DecodeSettings(bytes);

  fuzz::MemoryFiles files;
  const std::u16string path = u"/fuzz/tolvik.dat";
  files.Put(path, bytes);
  FUZZ_CHECK(app::LoadSettings(path) == decoded, "loading differs from decoding the bytes");

  FUZZ_CHECK(app::SaveSettings(path, decoded), "saving into memory failed");
  const std::string saved = files.Get(path);
  FUZZ_CHECK(saved == app::EncodeSettings(decoded), "the saved file is not the encoding");
  FUZZ_CHECK(app::DecodeSettings(saved) == decoded, "saved settings read back differently");
  FUZZ_CHECK(files.fake().files.size() == 1, "a stray file beside the settings file");
  return 0;
}
