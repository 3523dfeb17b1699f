// The CP932 decoder reads character by character through a cache of iconv's answers; these
// tests hold it to what one iconv call over the whole text gives.
#include <gtest/gtest.h>

#include <string>

#include "platform/posix_internal.h"

namespace {

using platform::posix::DecodeCp932;
using platform::posix::DecodeCp932ByStream;

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

// Every byte pair, alone, between ASCII, after a lead byte and cut off by the end: each lead
// and trail combination, each bad byte and each incomplete character is met in every position
// the decoder treats apart.
TEST(Cp932Cache, EveryBytePairDecodesAsOneIconvCallDoes) {
  int differing = 0;
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      for (const std::string& s :
           {Bytes({a, b}), Bytes({'x', a, b, 'y'}), Bytes({0x82, a, b}), Bytes({a, b, 0x82})}) {
        if (DecodeCp932(s) != DecodeCp932ByStream(s) && ++differing <= 5) {
          ADD_FAILURE() << "bytes " << std::hex << a << " " << b << " in a text of " << s.size();
        }
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(Cp932Cache, LongMixedTextsDecodeAsOneIconvCallDoes) {
  // Runs of ASCII, kana, kanji, NEC and IBM extensions, user-defined characters and bad bytes,
  // each met again after it is cached.
  const std::string pieces[] = {"0 8000 1200 8000\r\n",
                                "\x95\x5C\x8D\xEC\x90\xAC",
                                "\xB1\xB2",
                                "\x87\x40",
                                "\xFA\x40",
                                "\xF0\x40",
                                "\x80",
                                "\xA0\xFF",
                                "\x81\x7F",
                                std::string("\0", 1)};
  std::string text;
  unsigned state = 12345;
  for (int i = 0; i < 5000; ++i) {
    state = state * 1103515245u + 12345u;
    text += pieces[(state >> 16) % std::size(pieces)];
  }
  EXPECT_EQ(DecodeCp932(text), DecodeCp932ByStream(text));
  EXPECT_EQ(DecodeCp932(text + "\x82"), DecodeCp932ByStream(text + "\x82"));
}

}  // namespace
