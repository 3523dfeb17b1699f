// Windows-31J (CP932), the ANSI code page of Japanese Windows, through glibc's iconv.
#include <iconv.h>

#include <bit>
#include <cerrno>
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

}  // namespace

std::u16string DecodeCp932(const std::string& bytes) {
  // Opened once per thread: a file read in pieces decodes many of them, and opening a
  // converter costs more than a piece. CP932 keeps no state between characters.
  thread_local Converter cd("UTF-16LE", "CP932");
  if (!cd.ok()) return std::u16string(bytes.size(), kReplacement);
  cd.Reset();
  return DecodeWith(cd, bytes);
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
