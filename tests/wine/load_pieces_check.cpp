// Loading in pieces on Windows: every file named on the command line is loaded the whole-file
// way and in pieces of 1 to 17 bytes and the production size, through the Windows file and
// code-page calls; each load that differs is printed. Exit 0 when all agree, 1 otherwise, 2 on
// a usage error. Run by tests/wine/load_pieces.sh under Wine.
#include <cstdio>
#include <string>
#include <vector>

#include "piece_check/piece_load_check.h"

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fputs("usage: load_pieces_check FILE...\n", stderr);
    return 2;
  }
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    const std::u16string path(reinterpret_cast<const char16_t*>(argv[i]));
    const std::vector<std::string> differences = piececheck::CompareLoads(path);
    for (const std::string& d : differences) std::printf("%ls: %s\n", argv[i], d.c_str());
    if (!differences.empty()) ++failed;
  }
  std::printf("%d of %d files load alike in every piece size\n", argc - 1 - failed, argc - 1);
  return failed == 0 ? 0 : 1;
}
