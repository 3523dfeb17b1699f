// Loading an exchange file of arbitrary bytes: a byte-order mark picks UTF-8 or UTF-16 (either
// order), anything else is read in the ANSI code page. The load must not crash or run away,
// must keep its bookkeeping inside its arrays, and `jwc dump` of the result must be valid JSON.
// The tool's own use of what was loaded, the table export, runs over it too.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "app/export/table_export.h"
#include "fuzz_check.h"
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

  const app::TableExport table = app::ExportTable(
      std::span(jg.EntLine.data(), static_cast<std::size_t>(jg.EntLineN)),
      std::span(jg.EntText.data(), static_cast<std::size_t>(jg.EntTextN)), size % 2 == 1);
  if (table.clipboard) {
    // Every row ends with CR LF and holds a text; texts hold no line break of their own.
    FUZZ_CHECK(table.clipboard->ends_with(u"\r\n"), "a clipboard row without its CR LF");
    std::size_t rows = 0;
    for (std::size_t at = 0; (at = table.clipboard->find(u"\r\n", at)) != std::u16string::npos;
         at += 2)
      ++rows;
    FUZZ_CHECK(rows <= static_cast<std::size_t>(jg.EntTextN), "more rows than texts");
  }
  return 0;
}
