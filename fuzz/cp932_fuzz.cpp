// The CP932 decoder reads character by character through a cache of iconv's answers. Any bytes:
// the text is exactly what one iconv call over all of them gives, with the cache filled by
// whatever inputs came before.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "platform/posix_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK(platform::posix::DecodeCp932(bytes) == platform::posix::DecodeCp932ByStream(bytes),
             "cached decoding differs from one iconv call");
  // Appended after text already there, as the loader appends piece after piece.
  std::u16string appended = u"x";
  platform::posix::AppendCp932(bytes, appended);
  FUZZ_CHECK(appended == u"x" + platform::posix::DecodeCp932ByStream(bytes),
             "appending changes the text before it or the decoding");
  return 0;
}
