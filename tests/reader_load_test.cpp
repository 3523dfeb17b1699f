// OpenTempFile: encodings, line ends, the end of the text, missing and unreadable files, and
// input that is damaged or hostile.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"
#include "support/fake_platform.h"

namespace {

using namespace std::string_literals;

const std::u16string kPath = u"/t/JWC_TEMP.TXT";

// Each test gets a new fake platform and one jg_ that its Load calls share. Tests that load more
// than once call DataInit in between, so that counts such as EntTextN describe the latest load
// alone.
class OpenTempFileTest : public ::testing::Test {
 protected:
  // Loads `bytes` as the exchange file; returns OpenTempFile's result.
  bool Load(const std::string& bytes) {
    fake_.files[kPath] = bytes;
    return jg_.OpenTempFile(kPath);
  }

  // Must stay declared ahead of use_, which is bound to it: members are built in this order and
  // destroyed in reverse, so the fake outlives the object that refers to it.
  platform::FakePlatform fake_;
  platform::ScopedPlatform use_{fake_};
  TJGdata jg_;
};

// UTF-16 bytes of an ASCII/BMP text, little- or big-endian, each code unit as given.
std::string Utf16Bytes(const std::u16string& s, bool big_endian) {
  std::string out;
  // Works unit by unit without pairing surrogates, so lone ones pass through unchanged. No
  // byte-order mark is added; callers put it in front.
  for (char16_t c : s) {
    const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    out += big_endian ? hi : lo;
    out += big_endian ? lo : hi;
  }
  return out;
}

struct EncodingCase {
  const char* what;
  std::string bytes;
  // True for the UTF-8 mark alone; both UTF-16 orders leave MojiCode false, just like CP932.
  bool moji_code;
  std::u16string text;  // the text of the "ch" line
};

TEST_F(OpenTempFileTest, TheByteOrderMarkDecidesTheEncoding) {
  const std::u16string line = u"hk 2\r\nch 0 0 1 0 \"表A\r\n";
  // The byte literals break before "A" because a hex escape takes in every hex digit that follows,
  // so \xA8A would be read as one number. The last case is plain ASCII and reads the same either
  // way, so it tests only the flag; the load after the loop uses bytes that differ.
  const std::vector<EncodingCase> cases = {
      {"UTF-8 with mark",
       "\xEF\xBB\xBFhk 2\r\nch 0 0 1 0 \"\xE8\xA1\xA8"
       "A\r\n",
       true, u"表A"},
      // 表 is 95 5C in CP932: its second byte is an ASCII backslash.
      {"CP932",
       "hk 2\r\nch 0 0 1 0 \"\x95\x5C"
       "A\r\n",
       false, u"表A"},
      {"UTF-16 LE", "\xFF\xFE" + Utf16Bytes(line, false), false, u"表A"},
      {"UTF-16 BE", "\xFE\xFF" + Utf16Bytes(line, true), false, u"表A"},
      {"UTF-8 without mark reads as CP932", "hk 2\r\nch 0 0 1 0 \"A\r\n", false, u"A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    jg_.DataInit();
    EXPECT_TRUE(Load(c.bytes));
    EXPECT_EQ(jg_.MojiCode, c.moji_code);
    EXPECT_EQ(jg_.Jikukaku, 2.0) << "the mark is not part of the first line";
    ASSERT_EQ(jg_.EntTextN, 1);
    EXPECT_EQ(jg_.EntText[0].st, c.text);
  }
  // The same UTF-8 bytes without the mark are not read as UTF-8.
  jg_.DataInit();
  // In CP932, E8 is a lead byte that takes A1 as its second byte, and A8 is a half-width katakana
  // by itself, so three bytes give two characters, neither of them 表.
  Load("ch 0 0 1 0 \"\xE8\xA1\xA8\r\n");
  EXPECT_FALSE(jg_.MojiCode);
  ASSERT_EQ(jg_.EntTextN, 1);
  EXPECT_NE(jg_.EntText[0].st, u"表");
}

TEST_F(OpenTempFileTest, LinesEndAtCrLfCrOrLfAndTheLastNeedsNoEnd) {
  // After "1 1 2 2" the first CR ends the line and the CR LF behind it is an empty line. Empty
  // lines add no entity, hence the single line counted below.
  Load("hk 1\r\nhzs 2 3\rhn 1 2 3 4\n\r\n\n1 1 2 2\r\r\nbz");
  EXPECT_EQ(jg_.Jikukaku, 1.0);
  EXPECT_EQ(jg_.ZumenXsize, 2.0);
  EXPECT_EQ(jg_.AreaY2, 4.0);
  EXPECT_EQ(jg_.EntLineN, 1);
  EXPECT_TRUE(jg_.Zusun);
}

TEST_F(OpenTempFileTest, NulEndsTheText) {
  // The s suffix keeps the whole literal; as a plain C string it would stop at the NUL and the
  // test would prove nothing.
  Load("hk 5\0 junk\nbz\n"s);
  EXPECT_EQ(jg_.Jikukaku, 5.0);
  EXPECT_FALSE(jg_.Zusun);
}

TEST_F(OpenTempFileTest, MissingOrUnreadableFilesLoadNothing) {
  Load("\xEF\xBB\xBFhk 1\n");
  ASSERT_TRUE(jg_.MojiCode);

  TJGdata missing;
  // Set beforehand so that the false below shows a failed load clears the flag.
  missing.MojiCode = true;
  EXPECT_FALSE(missing.OpenTempFile(u"/t/absent.txt"));
  EXPECT_FALSE(missing.MojiCode);
  EXPECT_FALSE(missing.OpenTempFile(u""));

  // kPath still has its entry from the Load above, so here the read fails, not the lookup.
  fake_.fail_read = true;
  TJGdata unreadable;
  unreadable.MojiCode = true;
  EXPECT_FALSE(unreadable.OpenTempFile(kPath));
  EXPECT_FALSE(unreadable.MojiCode);
  EXPECT_EQ(unreadable.Jikukaku, 0.0);
}

// One undecodable byte costs one character, not the file.
TEST_F(OpenTempFileTest, UndecodableBytesBecomeReplacementCharacters) {
  Load(
      "\xEF\xBB\xBF"
      "ch 0 0 1 0 \"a\xFF"
      "b\r\nhk 3\r\n");
  ASSERT_EQ(jg_.EntTextN, 1);
  EXPECT_EQ(jg_.EntText[0].st, u"a\uFFFDb");
  EXPECT_EQ(jg_.Jikukaku, 3.0);
  jg_.DataInit();
  // The literal is split before "3" because \03 would be a single octal escape. The final "A" is
  // half a code unit and must not disturb the line before it.
  Load(
      "\xFF\xFEh\0k\0 \0"
      "3\0\n\0A"s);  // UTF-16 with an odd byte count
  EXPECT_EQ(jg_.Jikukaku, 3.0);
}

TEST_F(OpenTempFileTest, LoneSurrogatesReachTheText) {
  // Neither surrogate has its partner beside it, and both must arrive unchanged, not as U+FFFD.
  const std::u16string line = u"ch 0 0 1 0 \"\xD800x\xDC00\n";
  Load("\xFF\xFE" + Utf16Bytes(line, false));
  ASSERT_EQ(jg_.EntTextN, 1);
  EXPECT_EQ(jg_.EntText[0].st, u"\xD800x\xDC00");
}

// Hostile input: none of it may crash or read or write out of bounds (run under ASan+UBSan).
TEST_F(OpenTempFileTest, SurvivesRandomBytesInEveryEncoding) {
  // A fixed seed repeats the same bytes on each run, so a failure can be reproduced.
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  const std::vector<std::string> marks = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
  for (const auto& mark : marks) {
    std::string bytes = mark;
    for (int k = 0; k < 200000; ++k) bytes += static_cast<char>(byte(rng));
    jg_.DataInit();
    EXPECT_TRUE(Load(bytes));
    EXPECT_EQ(jg_.MojiCode, mark == "\xEF\xBB\xBF");
    // The arrays may be longer than the count. A negative EntN would also fail, since the cast
    // turns it into a huge value.
    EXPECT_LE(static_cast<std::size_t>(jg_.EntN), jg_.EntNo.size());
  }
}

TEST_F(OpenTempFileTest, SurvivesRandomRecordLines) {
  // Keywords with random numbers and junk, so that the record rules themselves get exercised.
  const std::vector<std::string> words = {
      "hk",     "hs",   "hzs",       "hcw",         "hch",        "hcd", "hcc",   "bz",
      "hn",     "hrgb", "lgn",       "lyn",         "lg",         "ly",  "lc",    "lt",
      "lw",     "cn$",  "cn",        "cc",          "z1",         "z5",  "pn",    "pl",
      "msg",    "#",    "hp",        "hhp",         "ci",         "ch",  "cs",    "pt",
      "BL",     "sl",   "sc",        "se",          "so",         "sg",  "file=", "1e308",
      "-1e308", "nan",  "$FFFFFFFF", "-2147483648", "2147483647", "\"",  "=",     "\xE3\x81\x82",
      "lgF",    "ly-",  "hp99ch",    "hhp9ln",      "lc10",       "cn0", "cc8",   "\t",
      "1e-13"};
  std::mt19937 rng(7);
  std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
  std::uniform_int_distribution<int> len(1, 12);
  std::string bytes = "\xEF\xBB\xBF";
  for (int line = 0; line < 20000; ++line) {
    const int n = len(rng);
    for (int k = 0; k < n; ++k) {
      bytes += words[pick(rng)];
      // About one word in three is glued to the next, giving fields such as "hk1e308" that no list
      // of whole keywords would contain.
      if (rng() % 3 != 0) bytes += ' ';
    }
    bytes += "\r\n";
  }
  EXPECT_TRUE(Load(bytes));
  // Guards against a run in which every line was ignored.
  EXPECT_GT(jg_.EntN, 0);
  EXPECT_LE(static_cast<std::size_t>(jg_.EntN), jg_.EntNo.size());
}

TEST_F(OpenTempFileTest, ATenMegabyteLineIsOneText) {
  const std::size_t size = 10 * 1024 * 1024;
  std::string bytes = "ch 0 0 1 0 \"";
  bytes.append(size, 'x');
  bytes += "\r\nhk 4\r\n";
  Load(bytes);
  ASSERT_EQ(jg_.EntTextN, 1);
  EXPECT_EQ(jg_.EntText[0].st.size(), size);
  EXPECT_EQ(jg_.Jikukaku, 4.0);

  jg_.DataInit();
  // Ten million sevens form one field, which fits no entity rule, and the line of spaces is blank;
  // "bz" shows that reading goes on after both.
  Load(std::string(size, '7') + "\n" + std::string(size, ' ') + "\nbz\n");
  EXPECT_EQ(jg_.EntN, 0);
  EXPECT_TRUE(jg_.Zusun);
}

TEST_F(OpenTempFileTest, ALineOf100000FieldsKeeps400) {
  std::string bytes = "hrgb";
  for (int k = 1; k <= 100000; ++k) bytes += " " + std::to_string(k);
  bytes += "\n";
  // The same flood without a keyword: the surplus fields must be dropped without the line passing
  // for a four-number straight line.
  for (int k = 1; k <= 100000; ++k) bytes += std::to_string(k) + " ";
  bytes += "\nhk 6\n";
  Load(bytes);
  EXPECT_EQ(jg_.RGB[1], 1);
  // RGB[k] comes from field k, as "hrgb" itself is field 0, so index 356 lies within the 400
  // fields kept.
  EXPECT_EQ(jg_.RGB[356], 356);
  EXPECT_EQ(jg_.EntN, 0);
  EXPECT_EQ(jg_.Jikukaku, 6.0);
}

}  // namespace
