// Loading the exchange file (OpenTempFile) next to the floor of that job: reading the same file,
// decoding it to UTF-16 and splitting it into lines, nothing else. Both report bytes of the
// file per second, so their ratio is what the parsing and the entity arrays cost on top.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange_file_gen.h"
#include "jwwgaibu/jwwgaibu.h"
#include "myfunc/text_codec.h"
#include "platform/platform.h"

namespace {

using benchgen::Encoding;

// Every benchmark here starts from the same allocator state. glibc serves a block above a
// threshold (initially 128 KiB) with fresh pages from the OS and raises the threshold the first
// time such a block is freed; until then each load would fault in its first 1000-element arrays
// anew (a TJwwEntDim chunk is 256 KiB), so whichever benchmark ran first would pay page faults
// the later ones do not. One large block freed before the first benchmark settles it.
const bool kAllocatorSettled = [] {
  auto block = std::make_unique<char[]>(std::size_t{8} << 20);
  benchmark::DoNotOptimize(block.get());
  return true;
}();

// One generated file per (size, encoding), written once and shared by both benchmarks.
struct Fixture {
  std::u16string path;
  std::size_t bytes = 0;
};

const Fixture& FileFor(int entities, Encoding enc) {
  static benchgen::ScratchDir dir;
  static std::map<std::pair<int, Encoding>, Fixture> files;
  auto found = files.find({entities, enc});
  if (found != files.end()) return found->second;
  const std::string bytes = benchgen::Encode(benchgen::MixedSelection(entities), enc);
  const std::string name = "mixed-" + std::to_string(entities) + "-" + benchgen::Name(enc);
  benchgen::WriteBytes(dir.path() / name, bytes);
  return files[{entities, enc}] = Fixture{dir.File(name), bytes.size()};
}

template <Encoding kEnc>
void BM_OpenTempFile(benchmark::State& state) {
  const Fixture& f = FileFor(static_cast<int>(state.range(0)), kEnc);
  Integer loaded = 0;
  for (auto _ : state) {
    auto jg = std::make_unique<TJGdata>();
    if (!jg->OpenTempFile(f.path)) state.SkipWithError("the file did not load");
    loaded = jg->EntN;
    benchmark::DoNotOptimize(jg.get());
  }
  if (loaded != state.range(0)) {
    std::fprintf(stderr, "generated %lld entities, loaded %d\n",
                 static_cast<long long>(state.range(0)), loaded);
    std::abort();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.bytes));
  state.counters["entities"] = static_cast<double>(loaded);
}

// The floor: the whole file read, decoded and cut at CR LF, CR and LF.
template <Encoding kEnc>
void BM_ReadDecodeSplit(benchmark::State& state) {
  const Fixture& f = FileFor(static_cast<int>(state.range(0)), kEnc);
  std::vector<std::u16string_view> lines;
  for (auto _ : state) {
    std::string bytes;
    if (!platform::Current().ReadWholeFile(f.path, bytes)) state.SkipWithError("unreadable");
    const textcodec::DecodedText decoded = textcodec::DecodeTextFile(bytes);
    const std::u16string& text = decoded.text;
    lines.clear();
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t stop = text.find_first_of(u"\r\n", start);
      if (stop == std::u16string::npos) stop = text.size();
      lines.emplace_back(text.data() + start, stop - start);
      start = stop + 1;
      if (stop < text.size() && text[stop] == u'\r' && start < text.size() && text[start] == u'\n')
        ++start;
    }
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.bytes));
  state.counters["lines"] = static_cast<double>(lines.size());
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_OpenTempFile<Encoding::Cp932>)->Name("OpenTempFile/cp932")->Apply(Sizes);
BENCHMARK(BM_ReadDecodeSplit<Encoding::Cp932>)->Name("ReadDecodeSplit/cp932")->Apply(Sizes);
BENCHMARK(BM_OpenTempFile<Encoding::Utf8>)->Name("OpenTempFile/utf8")->Apply(Sizes);
BENCHMARK(BM_ReadDecodeSplit<Encoding::Utf8>)->Name("ReadDecodeSplit/utf8")->Apply(Sizes);

}  // namespace
