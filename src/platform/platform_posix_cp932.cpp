// Windows-31J (CP932), the ANSI code page of Japanese Windows, through glibc's iconv.
#include <iconv.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/posix_internal.h"

namespace platform::posix {

namespace {

constexpr char16_t kReplacement = 0xFFFD;
// Windows maps the single byte 0x80 to U+0080 and back; glibc's table lacks the pair. Adding it
// makes both platforms read and write the same bytes alike.
constexpr char kWindowsOnlyByte = '\x80';
constexpr char16_t kWindowsOnlyUnit = 0x0080;
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// One conversion direction, released on every way out.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {
    if (cd_ == kNoConverter) cd_ = OpenAlias(to, from);
  }
  ~Converter() {
    if (cd_ != kNoConverter) ::iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != kNoConverter; }
  iconv_t get() const { return cd_; }
  void Reset() { ::iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

 private:
  // Some iconv builds know the code page only by its registered name.
  static iconv_t OpenAlias(const char* to, const char* from) {
    auto alias = [](const char* name) {
      return std::string(name) == "CP932" ? "WINDOWS-31J" : name;
    };
    return ::iconv_open(alias(to), alias(from));
  }
  iconv_t cd_;
};

void AppendLE(std::string& out, char16_t unit) {
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>(unit >> 8));
}

// Converts `bytes` as far as possible; each byte where conversion stops becomes U+FFFD and is
// skipped, so a bad lead byte costs only itself and its would-be trail byte is read afresh.
// iconv writes UTF-16LE straight into the result's storage, so the text is not copied again.
std::u16string DecodeWith(Converter& cd, const std::string& bytes) {
  // Every input byte yields at most one UTF-16 unit.
  std::u16string text(bytes.size(), u'\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  char* const begin = reinterpret_cast<char*>(text.data());
  char* dst = begin;
  std::size_t out_left = text.size() * 2;
  while (in_left > 0) {
    if (::iconv(cd.get(), &in, &in_left, &dst, &out_left) != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) break;  // cannot happen with the room given; keep what we have
    const char16_t unit = *in == kWindowsOnlyByte ? kWindowsOnlyUnit : kReplacement;
    *dst++ = static_cast<char>(unit & 0xFF);
    *dst++ = static_cast<char>(unit >> 8);
    out_left -= 2;
    ++in;
    --in_left;
    cd.Reset();
  }
  text.resize(static_cast<std::size_t>(dst - begin) / 2);
  if constexpr (std::endian::native != std::endian::little) {
    for (char16_t& unit : text) unit = static_cast<char16_t>(unit << 8 | unit >> 8);
  }
  return text;
}

// Encodes one character (one unit, or a surrogate pair); empty when it has no exact mapping.
std::string EncodeOne(Converter& to_ansi, Converter& from_ansi, std::u16string_view ch) {
  std::string le;
  for (char16_t unit : ch) AppendLE(le, unit);
  char* in = le.data();
  std::size_t in_left = le.size();
  char out[8];
  char* dst = out;
  std::size_t out_left = sizeof out;
  to_ansi.Reset();
  if (::iconv(to_ansi.get(), &in, &in_left, &dst, &out_left) == static_cast<std::size_t>(-1)) {
    return {};
  }
  std::string encoded(out, dst);
  // glibc also maps some look-alikes one way (U+00A5 to "\", U+301C to the full-width tilde);
  // only a character that decodes back to itself is written, as with Windows' "no best fit".
  from_ansi.Reset();
  if (DecodeWith(from_ansi, encoded) != ch) return {};
  return encoded;
}

// What a byte that stops the conversion becomes.
char16_t BadByteUnit(unsigned char byte) {
  return byte == static_cast<unsigned char>(kWindowsOnlyByte) ? kWindowsOnlyUnit : kReplacement;
}

// Cache entries: 0 not asked yet; kValid | unit a character; kLead a byte that needs a trail;
// kBad where the conversion stops; kOdd anything else iconv might answer (then the whole text
// goes through iconv as a stream, so the result never depends on the cache).
constexpr std::uint32_t kValid = 0x10000;
constexpr std::uint32_t kLead = 0x20000;
constexpr std::uint32_t kBad = 0x40000;
constexpr std::uint32_t kOdd = 0x80000;

// What iconv makes of each character, asked the first time the character is met. A file
// repeats few distinct characters, while a call through glibc's two-step conversion (to UCS-4,
// then to UTF-16) per piece of the file costs more than reading the piece; and since CP932 keeps
// no state between characters, decoding character by character gives what one call over the
// whole text gives (tests compare the two on every byte pair).
class CharacterCache {
 public:
  CharacterCache() : cd_("UTF-16LE", "CP932") {
    if (!cd_.ok()) return;
    std::string ascii(0x80, '\0');
    for (std::size_t b = 0; b < ascii.size(); ++b) ascii[b] = static_cast<char>(b);
    const std::u16string got = DecodeWith(cd_, ascii);
    ascii_as_is_ = got.size() == ascii.size();
    for (std::size_t b = 0; ascii_as_is_ && b < got.size(); ++b) ascii_as_is_ = got[b] == b;
  }
  bool ok() const { return cd_.ok(); }
  bool ascii_as_is() const { return ascii_as_is_; }

  std::uint32_t Single(unsigned char byte) {
    std::uint32_t& e = single_[byte];
    if (e == 0) e = Ask(std::string(1, static_cast<char>(byte)));
    return e;
  }
  std::uint32_t Pair(unsigned char lead, unsigned char trail) {
    // Zeroed by the system on first touch, not by a pass over all of it: a file meets few pairs.
    if (!pairs_)
      pairs_.reset(static_cast<std::uint32_t*>(std::calloc(0x10000, sizeof(std::uint32_t))));
    if (!pairs_) return kOdd;
    std::uint32_t& e = pairs_[static_cast<std::size_t>(lead) << 8 | trail];
    if (e == 0) {
      e = Ask(std::string{static_cast<char>(lead), static_cast<char>(trail)});
      // A pair either is one character or stops at its lead byte.
      if (e == kLead) e = kOdd;
    }
    return e;
  }

 private:
  // One character's answer: all of `bytes` to one UTF-16 unit; a lone lead byte (incomplete
  // input); a stop at the first byte.
  std::uint32_t Ask(std::string bytes) {
    cd_.Reset();
    char* in = bytes.data();
    std::size_t in_left = bytes.size();
    char out[8];
    char* dst = out;
    std::size_t out_left = sizeof out;
    const std::size_t r = ::iconv(cd_.get(), &in, &in_left, &dst, &out_left);
    const int error = r == static_cast<std::size_t>(-1) ? errno : 0;
    const std::size_t consumed = bytes.size() - in_left;
    const std::size_t produced = static_cast<std::size_t>(dst - out);
    if (error == 0 && consumed == bytes.size() && produced == 2) {
      const auto lo = static_cast<unsigned char>(out[0]), hi = static_cast<unsigned char>(out[1]);
      return kValid | static_cast<std::uint32_t>(lo | hi << 8);
    }
    if (error == EINVAL && consumed == 0 && produced == 0 && bytes.size() == 1) return kLead;
    if (error == EILSEQ && consumed == 0 && produced == 0) return kBad;
    return kOdd;
  }

  Converter cd_;
  bool ascii_as_is_ = false;
  std::array<std::uint32_t, 256> single_{};
  struct Free {
    void operator()(std::uint32_t* p) const { std::free(p); }
  };
  std::unique_ptr<std::uint32_t[], Free> pairs_;
};

}  // namespace

std::u16string DecodeCp932ByStream(const std::string& bytes) {
  // Opened once per thread: opening a converter costs more than a piece of a file. CP932 keeps
  // no state between characters.
  thread_local Converter cd("UTF-16LE", "CP932");
  if (!cd.ok()) return std::u16string(bytes.size(), kReplacement);
  cd.Reset();
  return DecodeWith(cd, bytes);
}

void AppendCp932(std::string_view bytes, std::u16string& out) {
  thread_local CharacterCache cache;
  const std::size_t start = out.size();
  if (!cache.ok()) {
    out.append(bytes.size(), kReplacement);
    return;
  }
  // Every byte yields at most one unit: sized once, cut to length at the end.
  out.resize(start + bytes.size());
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  char16_t* const begin = out.data() + start;
  char16_t* dst = begin;
  std::size_t i = 0;
  while (i < n) {
    if (in[i] < 0x80 && cache.ascii_as_is()) {
      // A whole run at once: coordinates and keywords are ASCII.
      std::size_t end = i + 1;
      while (end < n && in[end] < 0x80) ++end;
      for (; i < end; ++i) *dst++ = in[i];
      continue;
    }
    std::uint32_t entry = cache.Single(in[i]);
    std::size_t used = 1;
    if (entry == kLead) {
      entry = i + 1 < n ? cache.Pair(in[i], in[i + 1]) : kBad;
      used = entry == kBad ? 1 : 2;
    }
    if (entry == kOdd) {
      out.resize(start);
      out += DecodeCp932ByStream(std::string(bytes));
      return;
    }
    *dst++ = entry == kBad ? BadByteUnit(in[i]) : static_cast<char16_t>(entry & 0xFFFF);
    i += used;
  }
  out.resize(start + static_cast<std::size_t>(dst - begin));
}

std::u16string DecodeCp932(const std::string& bytes) {
  std::u16string text;
  AppendCp932(bytes, text);
  return text;
}

std::string EncodeCp932(const std::u16string& text) {
  Converter to_ansi("CP932", "UTF-16LE");
  Converter from_ansi("UTF-16LE", "CP932");
  std::string out;
  out.reserve(text.size() * 2);
  std::unordered_map<char16_t, std::string> known;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit < 0x80) {  // ASCII is the same in CP932, "\" and "~" included
      // A whole run at once: command lines are mostly ASCII.
      std::size_t end = i + 1;
      while (end < text.size() && text[end] < 0x80) ++end;
      const std::size_t at = out.size();
      out.resize(at + (end - i));
      const char16_t* const from = text.data() + i;
      char* const to = out.data() + at;
      for (std::size_t k = 0; k < end - i; ++k) to[k] = static_cast<char>(from[k]);
      i = end - 1;
      continue;
    }
    if (unit >= 0xD800 && unit <= 0xDFFF) {
      // CP932 has nothing outside the BMP; a pair is one character and gets one "?".
      if (unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        ++i;
      }
      out.push_back('?');
      continue;
    }
    auto found = known.find(unit);
    if (found == known.end()) {
      std::string encoded;
      if (unit == kWindowsOnlyUnit) {
        encoded = std::string(1, kWindowsOnlyByte);
      } else if (to_ansi.ok() && from_ansi.ok()) {
        encoded = EncodeOne(to_ansi, from_ansi, std::u16string_view(&text[i], 1));
      }
      found = known.emplace(unit, encoded.empty() ? std::string("?") : encoded).first;
    }
    out += found->second;
  }
  return out;
}

}  // namespace platform::posix
