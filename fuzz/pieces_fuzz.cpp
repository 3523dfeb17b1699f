// Loading an exchange file that arrives in pieces cut anywhere must give the object the
// whole-file load gives. The input's first byte says how many of the following bytes are cut
// lengths (1 to 17 bytes each, used in turn); the rest is the file. So the cuts fall between the
// bytes of a CR LF pair, a CP932 lead and trail byte, a UTF-8 sequence, a UTF-16 code unit or a
// surrogate pair, and between the byte-order mark's bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "jwwgaibu/jwwgaibu.h"
#include "piece_check/piece_load_check.h"
#include "support/fake_platform.h"
#include "support/whole_file_load.h"
#include "tjgdata_access.h"

namespace {

// Hands the file over in pieces of the given lengths, in turn, whatever size is asked for.
class CutFiles : public platform::FakePlatform {
 public:
  std::vector<std::size_t> cuts;
  bool ReadFileInPieces(const std::u16string& path, std::size_t, int passes,
                        const platform::PieceSink& sink) override {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    for (int pass = 0; pass < passes; ++pass) {
      std::size_t at = 0;
      for (std::size_t k = 0; at < bytes.size(); ++k) {
        const std::size_t n = cuts[k % cuts.size()];
        if (!sink(pass, std::string_view(bytes).substr(at, n))) break;
        at += n;
      }
    }
    return true;
  }
};

const std::u16string kPath = u"/fuzz/JWC_TEMP.TXT";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t count = 1 + data[0] % 8;
  if (size < 1 + count) return 0;
  CutFiles files;
  for (std::size_t k = 0; k < count; ++k) files.cuts.push_back(1 + data[1 + k] % 17);
  files.files[kPath] =
      std::string(reinterpret_cast<const char*>(data) + 1 + count, size - 1 - count);
  platform::ScopedPlatform use(files);

  TJGdata whole;
  const bool whole_read = reference::LoadWholeFile(whole, kPath);
  TJGdata pieces;
  const bool pieces_read = TJGdataAccess::LoadTempFile(pieces, kPath, 1);
  FUZZ_CHECK(whole_read == pieces_read, "the load's result depends on the cuts");
  FUZZ_CHECK(piececheck::Describe(whole) == piececheck::Describe(pieces),
             "loading in pieces gives another object than loading the whole file");
  return 0;
}
