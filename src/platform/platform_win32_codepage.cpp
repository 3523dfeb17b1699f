// The system ANSI code page on Windows, decoded and encoded so that the results are the same as
// the POSIX platform's CP932: an undecodable byte costs one U+FFFD, an unwritable character one
// "?".
#include "platform/win32_internal.h"
#include "unicode/utf8.h"

namespace platform::win32 {

namespace {

// Converts one piece with no replacement allowed; false when any byte of it is invalid.
bool DecodeStrict(UINT code_page, const char* bytes, int size, std::u16string& out) {
  if (size == 0) return true;
  const int needed = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes, size, nullptr, 0);
  if (needed <= 0) return false;
  const std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(needed));
  MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes, size,
                      reinterpret_cast<wchar_t*>(&out[at]), needed);
  return true;
}

// Decodes a piece that holds an invalid sequence, character by character: a lead byte whose
// pair does not decode costs one U+FFFD and the next byte is read afresh, so the result is the
// same as on POSIX.
void DecodeByCharacter(UINT code_page, const char* bytes, int size, std::u16string& out) {
  int i = 0;
  while (i < size) {
    const bool lead = IsDBCSLeadByteEx(code_page, static_cast<BYTE>(bytes[i])) != 0;
    if (lead && i + 1 < size && DecodeStrict(code_page, bytes + i, 2, out)) {
      i += 2;
    } else if (!lead && DecodeStrict(code_page, bytes + i, 1, out)) {
      i += 1;
    } else {
      out.push_back(u'\uFFFD');
      i += 1;
    }
  }
}

// Windows-31J. Its table maps the bytes 0xA0 and 0xFD to 0xFF to private-use characters
// U+F8F0 to U+F8F3, which Wine's copy rejects as invalid and glibc lacks: they read as U+FFFD
// and are not written, the same on every system. (No double-byte character decodes to them.)
constexpr UINT kJapanese = 932;
bool IsJapaneseOnlyPrivateUse(char16_t u) { return u >= 0xF8F0 && u <= 0xF8F3; }

// What a code page other than UTF-8 writes for text it cannot hold: one "?" per character,
// whether a surrogate pair (no ANSI code page has those) or a lone surrogate.
std::u16string WithoutSurrogates(const std::u16string& text, UINT code_page) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (u >= 0xD800 && u <= 0xDFFF) {
      if (u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        ++i;
      }
      out.push_back(u'?');
    } else if (code_page == kJapanese && IsJapaneseOnlyPrivateUse(u)) {
      out.push_back(u'?');
    } else {
      out.push_back(u);
    }
  }
  return out;
}

}  // namespace

void AppendDecodedAnsi(std::string_view bytes, std::u16string& out) {
  const UINT code_page = GetACP();
  if (code_page == CP_UTF8) {
    unicode::AppendDecodedUtf8(bytes, out);
    return;
  }
  // Lines are decoded one by one so a bad byte makes only its own line go the slow way. A line
  // feed is never the trail byte of a double-byte character, so cutting there is safe.
  const std::size_t first = out.size();
  out.reserve(first + bytes.size());
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    const int size = static_cast<int>(end - start);
    if (!DecodeStrict(code_page, bytes.data() + start, size, out)) {
      DecodeByCharacter(code_page, bytes.data() + start, size, out);
    }
    start = end;
  }
  if (code_page == kJapanese) {
    for (std::size_t k = first; k < out.size(); ++k) {
      if (IsJapaneseOnlyPrivateUse(out[k])) out[k] = u'\uFFFD';
    }
  }
}

std::string EncodeAnsi(const std::u16string& text) {
  if (text.empty()) return {};
  const UINT code_page = GetACP();
  if (code_page == CP_UTF8) return unicode::EncodeUtf8(text);
  // No best fit: a character the code page lacks becomes "?", never a look-alike.
  const std::u16string plain = WithoutSurrogates(text, code_page);
  const int size = static_cast<int>(plain.size());
  const int needed = WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, Wide(plain), size,
                                         nullptr, 0, "?", nullptr);
  if (needed <= 0) return std::string(plain.size(), '?');
  std::string out(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, Wide(plain), size, out.data(), needed, "?",
                      nullptr);
  return out;
}

}  // namespace platform::win32
