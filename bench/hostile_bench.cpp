// Hostile exchange files at growing sizes: each must load in linear time and bounded memory.
// The complexity report ("BigO" and "RMS" rows, from Google Benchmark's least-squares fit to
// O(N)) shows the time; the counters show the memory:
//   peak_MB          the most heap the load held at once, above what was live before it
//                    (heap_counter's operator new counts every allocation)
//   peak_per_byte    that peak per byte of the file: flat across sizes = linear memory
//   input_MB         the size of the file
// The files come from memory through a platform double, so no disk speed is measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "heap_counter.h"
#include "jwwgaibu/jwwgaibu.h"
#include "platform/platform.h"

namespace {

// --- the file in memory -------------------------------------------------------------------

// The real platform, except that the one exchange file is read from memory.
class MemoryFile : public platform::Platform {
 public:
  explicit MemoryFile(const std::string& bytes) : bytes_(bytes) {}
  bool FileExists(const std::u16string&) override { return true; }
  bool IsDirectory(const std::u16string&) override { return false; }
  bool RemoveFile(const std::u16string&) override { return false; }
  bool ReadWholeFile(const std::u16string&, std::string& bytes) override {
    bytes = bytes_;
    return true;
  }
  bool WriteNewFile(const std::u16string&, const std::string&) override { return false; }
  bool ReplaceFile(const std::u16string&, const std::u16string&) override { return false; }
  std::u16string DecodeAnsi(const std::string& b) override { return real_.DecodeAnsi(b); }
  void AppendDecodedAnsi(std::string_view b, std::u16string& out) override {
    real_.AppendDecodedAnsi(b, out);
  }
  std::string EncodeAnsi(const std::u16string& t) override { return real_.EncodeAnsi(t); }
  bool EscapeHeld() override { return false; }
  std::u16string ToUpperLocale(const std::u16string& t) override { return real_.ToUpperLocale(t); }
  std::u16string ExecutablePath() override { return real_.ExecutablePath(); }
  bool CopyToClipboard(const std::u16string&) override { return false; }
  bool ReadClipboardText(std::u16string&) override { return false; }

 private:
  const std::string& bytes_;
  platform::Platform& real_ = platform::Real();
};

// --- the hostile files, by size n ------------------------------------------------------------

std::string Repeat(const std::string& line, std::int64_t n) {
  std::string s;
  s.reserve(line.size() * static_cast<std::size_t>(n));
  for (std::int64_t k = 0; k < n; ++k) s += line;
  return s;
}

// n "pl" lines: n polyline groups opened, none filled.
std::string PlLines(std::int64_t n) { return Repeat("pl\r\n", n); }

// n polyline groups of one segment each: every group number is a poll point when re-emitted.
std::string PlGroups(std::int64_t n) { return Repeat("pl\r\n0 0 1 1\r\n#\r\n", n); }

// One line of n characters, all one field.
std::string LongLine(std::int64_t n) { return std::string(static_cast<std::size_t>(n), 'x'); }

// One text line whose text is n characters: the text is kept whole.
std::string LongText(std::int64_t n) {
  return "ch 0 0 1 0 \"" + std::string(static_cast<std::size_t>(n), 'x') + "\r\n";
}

// One line of n fields; only the first 400 can be kept.
std::string ManyFields(std::int64_t n) { return Repeat("1 ", n) + "\r\n"; }

// "hrgb" with n numbers; only 356 have a table entry.
std::string LongRgb(std::int64_t n) { return "hrgb" + Repeat(" 16777215", n) + "\r\n"; }

// n lines of numbers out of every range, as entities and as attribute values.
std::string HostileNumbers(std::int64_t n) {
  return Repeat(
      "1e400 -1e400 nan 0x7FFFFFFFF\r\n"
      "ci 1e-400 NAN 1e99999999999999999999\r\n"
      "pt 0.000000000000000000000000000000000001e-300 INF -0 $FFFFFFFFF 1e400\r\n"
      "lc0x7FFFFFFFF 99999999999999999999\r\nlt-2147483649\r\nhk 1e400\r\n",
      (n + 5) / 6);
}

// n attribute-bit and indicated-point lines in runs, few entities between them.
std::string AttributeRuns(std::int64_t n) {
  return Repeat("z1\r\nz2\r\nz3\r\nz4\r\nz5\r\nhhp99999999ln\r\nhhp7ci\r\nhhp\r\nhp42ch 1 2\r\n",
                (n + 9) / 10) +
         "0 0 1 1\r\n";
}

// n lines of nothing but separators: blanks and tabs, a lone quote, an equals sign.
std::string OnlySeparators(std::int64_t n) {
  return Repeat(" \t  \t \r\n\"\r\n=\r\n\t\r\n", (n + 3) / 4);
}

// --- the benchmark ----------------------------------------------------------------------------

template <std::string (*kMake)(std::int64_t)>
void BM_Load(benchmark::State& state) {
  const std::string bytes = kMake(state.range(0));
  MemoryFile memory(bytes);
  platform::Platform* const previous = platform::Install(&memory);
  std::size_t peak = 0;
  for (auto _ : state) {
    heap_counter::ResetPeak();
    {
      auto jg = std::make_unique<TJGdata>();
      jg->OpenTempFile(u"JWC_TEMP.TXT");
      benchmark::DoNotOptimize(jg->EntN);
    }
    peak = std::max(peak, heap_counter::Peak());
  }
  platform::Install(previous);
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  state.counters["input_MB"] = static_cast<double>(bytes.size()) / 1e6;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["peak_per_byte"] = static_cast<double>(peak) / static_cast<double>(bytes.size());
}

// Sizes up to `top`, each ten times the one before.
void UpTo(benchmark::internal::Benchmark* b, std::int64_t top) {
  b->RangeMultiplier(10)->Range(top / 100, top)->Complexity(benchmark::oN);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Load<PlLines>)->Name("Load/pl_lines")->Apply([](auto* b) { UpTo(b, 1000000); });
BENCHMARK(BM_Load<PlGroups>)->Name("Load/pl_groups")->Apply([](auto* b) { UpTo(b, 1000000); });
BENCHMARK(BM_Load<LongLine>)->Name("Load/long_line")->Apply([](auto* b) { UpTo(b, 10000000); });
BENCHMARK(BM_Load<LongText>)->Name("Load/long_text")->Apply([](auto* b) { UpTo(b, 10000000); });
BENCHMARK(BM_Load<ManyFields>)->Name("Load/many_fields")->Apply([](auto* b) { UpTo(b, 1000000); });
BENCHMARK(BM_Load<LongRgb>)->Name("Load/hrgb_numbers")->Apply([](auto* b) { UpTo(b, 100000); });
BENCHMARK(BM_Load<HostileNumbers>)->Name("Load/hostile_numbers")->Apply([](auto* b) {
  UpTo(b, 1000000);
});
BENCHMARK(BM_Load<AttributeRuns>)->Name("Load/z_and_hhp_runs")->Apply([](auto* b) {
  UpTo(b, 1000000);
});
BENCHMARK(BM_Load<OnlySeparators>)->Name("Load/only_separators")->Apply([](auto* b) {
  UpTo(b, 1000000);
});

}  // namespace
