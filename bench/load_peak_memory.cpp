// A small driver for measuring the peak memory of loading a large exchange file from outside
// (bench/run.sh runs it under /usr/bin/time, so the generator's memory never counts):
//
//   load_peak_memory write FILE ENTITIES cp932|utf8   writes a generated selection
//   load_peak_memory load FILE                        loads it once into a TJGdata
//   load_peak_memory load -                           the same process without a file (base)
//
// `load` prints the entity count and what the loaded model itself holds (array storage and the
// texts' own buffers), so the peak can be told apart into file, decoded text and model.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "exchange_file_gen.h"
#include "jwwgaibu/jwwgaibu.h"

namespace {

template <typename T>
double ArrayBytes(const std::vector<T>& v) {
  return static_cast<double>(v.capacity() * sizeof(T));
}

// Heap bytes of a string beyond the in-object buffer (libstdc++ keeps 7 units inside).
double HeapBytes(const std::u16string& s) {
  return s.capacity() > 7 ? static_cast<double>((s.capacity() + 1) * sizeof(char16_t)) : 0.0;
}

double ModelBytes(const TJGdata& jg) {
  double b = ArrayBytes(jg.EntNo) + ArrayBytes(jg.EntLine) + ArrayBytes(jg.EntCirc) +
             ArrayBytes(jg.EntArc) + ArrayBytes(jg.EntText) + ArrayBytes(jg.EntPnt) +
             ArrayBytes(jg.EntMark) + ArrayBytes(jg.EntDim) + ArrayBytes(jg.EntBlk) +
             ArrayBytes(jg.EntSld2) + ArrayBytes(jg.EntSld3) + ArrayBytes(jg.EntSld4) +
             ArrayBytes(jg.EntSldC) + ArrayBytes(jg.EntSldE) + ArrayBytes(jg.EntSldO) +
             ArrayBytes(jg.EntSldG);
  for (const TJwwEntText& t : jg.EntText) b += HeapBytes(t.st) + HeapBytes(t.fo);
  for (const TJwwEntDim& d : jg.EntDim) b += HeapBytes(d.txt.st) + HeapBytes(d.txt.fo);
  return b;
}

int Usage() {
  std::fprintf(stderr,
               "usage: load_peak_memory write FILE ENTITIES cp932|utf8\n"
               "       load_peak_memory load FILE|-\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "write") {
    const std::string enc = argv[4];
    if (enc != "cp932" && enc != "utf8") return Usage();
    const std::string bytes =
        benchgen::Encode(benchgen::MixedSelection(std::atoi(argv[3])),
                         enc == "utf8" ? benchgen::Encoding::Utf8 : benchgen::Encoding::Cp932);
    benchgen::WriteBytes(argv[2], bytes);
    std::printf("file_bytes %zu\n", bytes.size());
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "load") {
    TJGdata jg;
    if (std::string(argv[2]) != "-") {
      const std::string path = argv[2];
      if (!jg.OpenTempFile(std::u16string(path.begin(), path.end()))) {
        std::fprintf(stderr, "cannot load %s\n", argv[2]);
        return 1;
      }
    }
    std::printf("entities %d\nmodel_bytes %.0f\n", jg.EntN, ModelBytes(jg));
    return 0;
  }
  return Usage();
}
