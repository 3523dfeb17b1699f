/*
 * Pins the conversions between bytes and UTF-16 text. Tables of byte strings paired with texts
 * drive the UTF-8 tests in both directions, and a generated text then goes through the encoder and
 * back through the decoder. DecodeTextFile sits on top: its cases check which encoding the leading
 * bytes select as well as the text. Only the last test installs a platform; the other conversions
 * run with whatever is current.
 */
#include "myfunc/text_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_platform.h"

namespace {

using platform::TextEncoding;

constexpr char16_t R = 0xFFFD;

std::string Hex(std::string_view bytes) {
  std::string out;
  // The unsigned type matters: where plain char is signed, 0xE3 would be negative and its shift
  // would index before the digit string. Here it gives "E3 ".
  for (unsigned char b : bytes) {
    out += "0123456789ABCDEF"[b >> 4];
    out += "0123456789ABCDEF"[b & 15];
    out += ' ';
  }
  return out;
}

struct Utf8Case {
  std::string bytes;
  std::u16string text;
};

// The "maximal subpart" practice: a sequence that starts well but breaks off is one U+FFFD; a
// byte that can never start or continue a sequence is one U+FFFD of its own.
TEST(DecodeUtf8, ReplacesEachMaximalInvalidSubpart) {
  // Some literals are split because a hex escape takes every hex digit that follows: "\x98A" would
  // be one escape, not 0x98 and 'A'. The NUL case passes its length, since construction from a
  // plain pointer stops at the first NUL.
  const std::vector<Utf8Case> cases = {
      {"abc", u"abc"},
      {"\xC3\xA9", u"\u00E9"},
      {"\xE3\x81\x82", u"\u3042"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {"\xEF\xBF\xBF", u"\uFFFF"},
      {"\x80", {R}},
      {"\xBF\x80", {R, R}},
      {"\xC0\xAF", {R, R}},  // overlong "/"
      {"\xC1\xBF", {R, R}},
      {"\xE0\x80\xAF", {R, R, R}},  // overlong: E0 allows only A0..BF next
      {"\xE0\xA0", {R}},            // truncated at the end
      {"\xED\xA0\x80", {R, R, R}},  // encoded surrogate
      {"\xED\x9F\xBF", u"\uD7FF"},
      {"\xF4\x90\x80\x80", {R, R, R, R}},  // above U+10FFFF
      {"\xF5\x80", {R, R}},
      {"\xFF", {R}},
      {"\xF0\x9F\x98", {R}},
      {"\xF0\x9F\x98"
       "A",
       {R, u'A'}},
      {"\xE3\x81"
       "A\xE3\x81\x82",
       {R, u'A', u'\u3042'}},
      {"\xC3"
       "\xC3\xA9",
       {R, u'\u00E9'}},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(textcodec::DecodeUtf8(c.bytes), c.text) << Hex(c.bytes);
  }
}

// The table is read the other way round here: text is the input and bytes the expected result.
// Lone surrogates come out as EF BF BD, so encoding them loses their value.
TEST(EncodeUtf8, WritesPairsAsOneCharacterAndLoneSurrogatesAsReplacement) {
  const std::vector<Utf8Case> cases = {
      {"abc", u"abc"},
      {"\xC3\xA9\xE3\x81\x82", u"\u00E9\u3042"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"\xEF\xBF\xBD", std::u16string(1, 0xD800)},
      {"\xEF\xBF\xBD"
       "a",
       std::u16string{0xDC00, u'a'}},
      {"\xEF\xBF\xBD\xEF\xBF\xBD", std::u16string{0xDC00, 0xD800}},  // reversed pair
      {"\xEF\xBF\xBD", std::u16string(1, 0xDBFF)},
      {std::string("\0", 1), std::u16string(1, u'\0')},
  };
  for (const auto& c : cases) EXPECT_EQ(textcodec::EncodeUtf8(c.text), c.bytes) << Hex(c.bytes);
}

TEST(EncodeUtf8, RoundTripsEveryWellFormedText) {
  std::u16string all;
  // Visits each code point below 0x10000, then every 97th. As 97 is odd and below 1024, the sample
  // still meets every high and every low surrogate.
  for (char32_t cp = 0; cp <= 0x10FFFF; cp += (cp < 0x10000 ? 1 : 97)) {
    // Lone surrogates are left out because the encoder replaces them, so they could not come back
    // equal.
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    if (cp < 0x10000) {
      all.push_back(static_cast<char16_t>(cp));
    } else {
      // For U+1F600 the offset is 0xF600: its upper part 0x3D gives D83D, its low ten bits 0x200
      // give DE00.
      all.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      all.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    }
  }
  EXPECT_EQ(textcodec::DecodeUtf8(textcodec::EncodeUtf8(all)), all);
}

TEST(DecodeUtf16, ReadsBothByteOrdersAndKeepsLoneSurrogates) {
  EXPECT_EQ(textcodec::DecodeUtf16(std::string("A\0B\0", 4), false), u"AB");
  EXPECT_EQ(textcodec::DecodeUtf16(std::string("\0A\0B", 4), true), u"AB");
  EXPECT_EQ(textcodec::DecodeUtf16("\x42\x30", false), u"\u3042");
  EXPECT_EQ(textcodec::DecodeUtf16("\x30\x42", true), u"\u3042");
  EXPECT_EQ(textcodec::DecodeUtf16(std::string("\x3D\xD8\x00\xDE", 4), false), u"\U0001F600");
  // Three bytes: the first two form D800, which is kept, and the odd last byte becomes one U+FFFD.
  EXPECT_EQ(textcodec::DecodeUtf16(std::string("\x00\xD8"
                                               "A",
                                               3),
                                   false),
            (std::u16string{0xD800, R}));
  EXPECT_EQ(textcodec::DecodeUtf16(std::string("\xDC\x00", 2), true), std::u16string(1, 0xDC00));
  EXPECT_EQ(textcodec::DecodeUtf16("", false), u"");
  EXPECT_EQ(textcodec::DecodeUtf16("A", true), std::u16string(1, R));
}

struct FileCase {
  std::string bytes;
  std::u16string text;
  TextEncoding encoding;
};

TEST(DecodeTextFile, TheByteOrderMarkDecides) {
  const std::vector<FileCase> cases = {
      {"\xEF\xBB\xBF"
       "h#\xE3\x81\x82\r\n",
       u"h#\u3042\r\n", TextEncoding::Utf8},
      {"\xEF\xBB\xBF", u"", TextEncoding::Utf8},
      {"\xEF\xBB\xBF\xEF\xBB\xBF", u"\uFEFF", TextEncoding::Utf8},  // only the first mark goes
      {std::string("\xFF\xFE"
                   "a\0\x42\x30",
                   6),
       u"a\u3042", TextEncoding::Utf16LE},
      {std::string("\xFE\xFF\0a\x30\x42", 6), u"a\u3042", TextEncoding::Utf16BE},
      {std::string("\xFE\xFF\0a\x30", 5), std::u16string{u'a', R}, TextEncoding::Utf16BE},
      {"h#\x82\xA0", u"h#\u3042", TextEncoding::Ansi},
      {"\xEF\xBB", u"\uFFFD\uFF7B", TextEncoding::Ansi},  // not a whole mark: CP932 bytes
      {"", u"", TextEncoding::Ansi},
  };
  for (const auto& c : cases) {
    const textcodec::DecodedText decoded = textcodec::DecodeTextFile(c.bytes);
    EXPECT_EQ(decoded.text, c.text) << Hex(c.bytes);
    EXPECT_EQ(decoded.encoding, c.encoding) << Hex(c.bytes);
  }
}

TEST(DecodeTextFile, AnsiGoesThroughTheCurrentPlatform) {
  // The installed platform decides; the fake passes CP932 through to the real one.
  platform::FakePlatform fake;
  // Declared after the fake, so it is destroyed first and the fake outlives its use.
  platform::ScopedPlatform use(fake);
  // The second byte, 0x5C, is a backslash in ASCII; here both bytes must be read as one character.
  EXPECT_EQ(textcodec::DecodeTextFile("\x95\x5C").text, u"\u8868");
}

}  // namespace
