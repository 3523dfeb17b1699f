/*
 * Offers a full syntax check and a lighter scan that share no state. The check is a recursive
 * descent over one cursor: Value picks a rule by the first character, and arrays and objects call
 * back into Value for their contents. Each rule consumes what it matches and leaves the following
 * character to its caller. A failure is passed straight up, so the cursor is not restored. The
 * scan tracks just strings and bracket depth, and does not notice malformed JSON.
 */
#include "support/json_check.h"

#include <cstddef>
#include <cstdint>

namespace testsupport {

namespace {

class JsonCheck {
 public:
  explicit JsonCheck(std::string_view s) : s_(s) {}

  bool Document() {
    Blank();
    if (!Value(0)) return false;
    Blank();
    // Leftover text fails here, which is also how "truex" or "012" is refused: the rule stops
    // early and the rest remains.
    return p_ == s_.size();
  }

 private:
  bool Value(int depth) {
    // Containers pass depth + 1, so this limit bounds the recursion on deeply nested input.
    if (depth > 64 || p_ >= s_.size()) return false;
    switch (s_[p_]) {
      case '{':
        return Members(depth);
      case '[':
        return Elements(depth);
      case '"':
        return String();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        return Number();
    }
  }

  bool Members(int depth) {
    ++p_;
    Blank();
    if (Eat('}')) return true;
    // After a comma another member is required, so {"a":1,} fails when String meets the closing
    // brace.
    do {
      Blank();
      if (!String()) return false;
      Blank();
      if (!Eat(':')) return false;
      Blank();
      if (!Value(depth + 1)) return false;
      Blank();
    } while (Eat(','));
    return Eat('}');
  }

  bool Elements(int depth) {
    ++p_;
    Blank();
    if (Eat(']')) return true;
    do {
      Blank();
      if (!Value(depth + 1)) return false;
      Blank();
    } while (Eat(','));
    return Eat(']');
  }

  bool String() {
    if (!Eat('"')) return false;
    while (p_ < s_.size()) {
      const auto c = static_cast<unsigned char>(s_[p_]);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (++p_ >= s_.size()) return false;
        // Steps past the escaped character at once, so an escaped quote cannot end the string.
        const char e = s_[p_++];
        if (e == 'u') {
          for (int k = 0; k < 4; ++k)
            if (p_ >= s_.size() || !IsHex(s_[p_++])) return false;
        } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
          return false;
        }
      } else if (c >= 0x80) {
        if (!Utf8Sequence()) return false;
      } else {
        ++p_;
      }
    }
    return false;
  }

  // One UTF-8 sequence: shortest form, no surrogates, at most U+10FFFF.
  bool Utf8Sequence() {
    const auto b0 = static_cast<unsigned char>(s_[p_]);
    int extra;
    std::uint32_t cp;
    // Lead bytes C0 and C1 could only begin overlong forms, and those above F4 only values beyond
    // U+10FFFF.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      extra = 1, cp = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      extra = 2, cp = b0 & 0x0Fu;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      extra = 3, cp = b0 & 0x07u;
    } else {
      return false;
    }
    // The lead byte counts too, so more than `extra` bytes must remain before the loop reads
    // ahead.
    if (s_.size() - p_ <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(s_[p_ + static_cast<std::size_t>(k)]);
      if ((b & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
      cp = cp << 6 | (b & 0x3Fu);
    }
    // Two-byte forms need no minimum test, because the lowest lead, C2, already gives 0x80.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    p_ += static_cast<std::size_t>(extra) + 1;
    return true;
  }

  bool Number() {
    Eat('-');
    // A leading zero ends the integer part, so only a fraction or an exponent may follow it.
    if (Eat('0')) {
    } else if (!Digits()) {
      return false;
    }
    if (Eat('.') && !Digits()) return false;
    if (Eat('e') || Eat('E')) {
      if (!Eat('+')) Eat('-');
      if (!Digits()) return false;
    }
    return true;
  }

  bool Digits() {
    const std::size_t from = p_;
    while (p_ < s_.size() && s_[p_] >= '0' && s_[p_] <= '9') ++p_;
    return p_ > from;
  }

  bool Word(std::string_view w) {
    if (s_.substr(p_, w.size()) != w) return false;
    p_ += w.size();
    return true;
  }

  // The cursor moves only on a match, so callers can try one character after another.
  bool Eat(char c) {
    if (p_ < s_.size() && s_[p_] == c) {
      ++p_;
      return true;
    }
    return false;
  }

  void Blank() {
    while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\n' || s_[p_] == '\r' || s_[p_] == '\t'))
      ++p_;
  }

  static bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  }

  std::string_view s_;
  std::size_t p_ = 0;
};

}  // namespace

bool IsJsonDocument(std::string_view text) { return JsonCheck(text).Document(); }

std::size_t FindJsonDelimiter(std::string_view text, std::size_t from, std::size_t to,
                              bool (*stop)(char c, int depth)) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = from; i < to; ++i) {
    const char c = text[i];
    if (in_string) {
      // Together with the loop's own step this skips the escaped character. The scan must start
      // outside a string for the quotes to pair up.
      if (c == '\\')
        ++i;
      else if (c == '"')
        in_string = false;
      continue;
    }
    if (c == '"') {
      in_string = true;
      continue;
    }
    const bool opens = c == '{' || c == '[';
    const bool closes = c == '}' || c == ']';
    if (!opens && !closes && c != ',') continue;
    // Asked before the depth changes, so both brackets of a pair see the same depth: scanning
    // [1,2],3 gives 0 at '[', 1 at the inner comma, 1 at ']' and 0 at the outer comma.
    if (stop(c, depth)) return i;
    if (opens) ++depth;
    if (closes) --depth;
  }
  return std::string_view::npos;
}

}  // namespace testsupport
