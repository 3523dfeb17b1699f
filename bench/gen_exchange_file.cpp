// Writes a generated host-like exchange file, for the whole-process benchmarks (bench/cold.sh):
//
//   gen_exchange_file table ROWS COLUMNS cp932|utf8 FILE   a table of ROWS x COLUMNS texts
//   gen_exchange_file compact ROWS COLUMNS cp932|utf8 FILE a table of short ASCII texts, no
//                                                          attribute lines between the entities
//   gen_exchange_file mixed ENTITIES cp932|utf8 FILE       a mixed selection of ENTITIES
//
// UTF-8 files carry the byte-order mark, as the host writes them.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "exchange_file_gen.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: gen_exchange_file table|compact ROWS COLUMNS cp932|utf8 FILE\n"
               "       gen_exchange_file mixed ENTITIES cp932|utf8 FILE\n");
  return 2;
}

bool ParseEncoding(const std::string& s, benchgen::Encoding& e) {
  if (s == "cp932")
    e = benchgen::Encoding::Cp932;
  else if (s == "utf8")
    e = benchgen::Encoding::Utf8;
  else
    return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc > 1 ? argv[1] : "";
  benchgen::Encoding enc;
  std::u16string text;
  const char* file = nullptr;
  if ((kind == "table" || kind == "compact") && argc == 6 && ParseEncoding(argv[4], enc)) {
    const int rows = std::atoi(argv[2]), columns = std::atoi(argv[3]);
    text = kind == "table" ? benchgen::TableSelection(rows, columns)
                           : benchgen::CompactTableSelection(rows, columns);
    file = argv[5];
  } else if (kind == "mixed" && argc == 5 && ParseEncoding(argv[3], enc)) {
    text = benchgen::MixedSelection(std::atoi(argv[2]));
    file = argv[4];
  } else {
    return Usage();
  }
  const std::string bytes = benchgen::Encode(text, enc);
  benchgen::WriteBytes(file, bytes);
  std::printf("%zu\n", bytes.size());
  return 0;
}
