/*
 * Holds the number, text, colour, file and key helpers to exact results, largely through tables of
 * input and expected value run by one loop. The conversions answer bad input with 0 or false
 * instead of an error, so accepted and rejected forms are listed separately. The helpers that need
 * the system, for files and the Esc key, run against a FakePlatform that ScopedPlatform installs
 * until the test ends. The locale test changes process-wide state and has to put it back before it
 * returns.
 */
#include "myfunc/myfunc.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "unicode/utf8.h"
#include "support/fake_platform.h"

namespace {

// UTF-16 inputs become UTF-8 so that failure messages can show them as readable text.
std::string Utf8(const std::u16string& s) { return unicode::EncodeUtf8(s); }

// Serves both directions: TxtToInt reads text and must give expected, and IntToTxt writes expected
// and must give text.
struct IntCase {
  std::u16string text;
  Integer expected;
};

TEST(TxtToInt, AcceptsExactlyTheDocumentedForms) {
  // Only leading spaces are skipped. Hexadecimal is taken as a 32-bit pattern and the sign is
  // applied afterwards: $FFFFFFFF is -1, so -$FFFFFFFF is 1, while -$80000000 wraps back to the
  // smallest value.
  const std::vector<IntCase> cases = {
      {u"42", 42},
      {u" 42", 42},
      {u"   -42", -42},
      {u"+7", 7},
      {u"007", 7},
      {u"-0", 0},
      {u"2147483647", 2147483647},
      {u"-2147483648", std::numeric_limits<Integer>::min()},
      {u"00000000000000000000000012", 12},
      {u"$FF", 255},
      {u"0x10", 16},
      {u"0X1f", 31},
      {u"x1F", 31},
      {u"X1f", 31},
      {u"-$FF", -255},
      {u"+$10", 16},
      {u"$7FFFFFFF", 2147483647},
      {u"$FFFFFFFF", -1},
      {u"-$FFFFFFFF", 1},
      {u"$80000000", std::numeric_limits<Integer>::min()},
      {u"-$80000000", std::numeric_limits<Integer>::min()},
      {u"$00000000FF", 255},  // leading zeros are not significant
      {u" $1", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(TxtToInt(c.text), c.expected) << Utf8(c.text);
}

// A caller cannot tell these from a real 0. Decimal overflow gives 0 and does not wrap, and
// hexadecimal may have at most eight significant digits, so $100000000 fails where $00000000FF
// passes. Trailing blanks, tabs, ideographic spaces and full-width digits spoil the whole text.
TEST(TxtToInt, AnythingElseIsZero) {
  const std::vector<std::u16string> invalid = {
      u"",           u" ",           u"42 ",         u"1.0",
      u"12.",        u"2147483648",  u"-2147483649", u"99999999999999999999",
      u"+",          u"-",           u"+-1",         u"--1",
      u"\t42",       u"\u300042",    u"- 1",         u"1e3",
      u"$",          u"0x",          u"x",           u"$G",
      u"$100000000", u"0x123456789", u"$ 1",         u"１２",
      u"0x-1",       u"1,000",       u"42\n",
  };
  for (const auto& text : invalid) EXPECT_EQ(TxtToInt(text), 0) << Utf8(text);
}

TEST(IntToTxt, WritesPlainDecimal) {
  const std::vector<IntCase> cases = {{u"0", 0},
                                      {u"7", 7},
                                      {u"-3", -3},
                                      {u"2147483647", 2147483647},
                                      {u"-2147483648", std::numeric_limits<Integer>::min()}};
  for (const auto& c : cases) {
    EXPECT_EQ(IntToTxt(c.expected), c.text);
    // Reading back what was written must restore the number, including the smallest value, whose
    // magnitude does not fit in a positive Integer.
    EXPECT_EQ(TxtToInt(IntToTxt(c.expected)), c.expected);
  }
}

struct DblCase {
  std::u16string text;
  double expected;
};

// Results are compared with ==, so the parser has to round to the nearest double even for 30
// digits and at both ends of the range. A digit is needed on only one side of the point: "1." and
// ".5" both count.
TEST(TxtToDbl, AcceptsExactlyTheDocumentedForms) {
  const std::vector<DblCase> cases = {
      {u"1.5", 1.5},
      {u"1.", 1.0},
      {u".5", 0.5},
      {u"-2e3", -2000.0},
      {u"1E-5", 1e-5},
      {u"  +3.25", 3.25},
      {u"-.5E+1", -5.0},
      {u"0012.500", 12.5},
      {u"1e0", 1.0},
      {u"123456789012345678901234567890", 1.2345678901234568e29},
      {u"0.1", 0.1},
      {u"4.9e-324", 4.9e-324},
      {u"1.7976931348623157e308", std::numeric_limits<double>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(TxtToDbl(c.text), c.expected) << Utf8(c.text);
}

TEST(TxtToDbl, AnythingElseIsZero) {
  const std::vector<std::u16string> invalid = {
      u"",      u" ",    u"1,5",   u"1e",        u"1.5 ", u".",   u"-",   u"+.",
      u"1.2.3", u"e5",   u"1e+",   u"1e-",       u"1e5.", u"- 1", u"\t1", u"inf",
      u"NAN",   u"0x10", u"１.５", u"1.5\u3000", u"1_0",  u"1..",
  };
  for (const auto& text : invalid) {
    const double v = TxtToDbl(text);
    EXPECT_EQ(v, 0.0) << Utf8(text);
    // -0.0 == 0.0 holds, so the check above would let a negative zero through; "-" must give plain
    // zero.
    EXPECT_FALSE(std::signbit(v)) << Utf8(text);
  }
}

TEST(TxtToDbl, BeyondTheDoubleRangeRoundsToInfinityOrZero) {
  EXPECT_EQ(TxtToDbl(u"1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(TxtToDbl(u"-1e400"), -std::numeric_limits<double>::infinity());
  // The exponent here is too large for any built-in integer type, so it must saturate. The
  // mantissa's own scale, 0.00001 here and 1000 below, must not turn the result round.
  EXPECT_EQ(TxtToDbl(u"0.00001e99999999999999999999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(TxtToDbl(u"1e-400"), 0.0);
  EXPECT_EQ(TxtToDbl(u"1000e-99999999999999999999"), 0.0);
}

// A regional comma must change neither direction. The C++ global locale gets a comma in any
// case; the C locale only where a comma locale is installed.
struct CommaDecimal : std::numpunct<char> {
  // With this facet in the global locale, a newly made stream writes 1.5 as "1,5", which would
  // show in DblToTxt if it relied on that locale.
  char do_decimal_point() const override { return ','; }
};

TEST(TxtToDbl, IgnoresARegionalDecimalComma) {
  // The locale owns the facet: with its default reference count, the facet is deleted along with
  // the last locale that uses it.
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  const char* c_locale = std::setlocale(LC_NUMERIC, nullptr);
  // A later setlocale call may overwrite the string it returned earlier, so the name is copied
  // before the loop below.
  const std::string saved = c_locale ? c_locale : "C";
  // Stops at the first name that is installed. If none is, the C locale stays as it was and the
  // test still covers the C++ side.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
    if (std::setlocale(LC_NUMERIC, name)) break;
  }
  EXPECT_EQ(TxtToDbl(u"1.5"), 1.5);
  EXPECT_EQ(TxtToDbl(u"1,5"), 0.0);
  EXPECT_EQ(DblToTxt(1.5), u"1.5");
  EXPECT_EQ(DblToTxt(-2.25e-7), u"-2.25E-7");
  // The checks above are EXPECTs, which do not leave the function on failure, so both locales are
  // restored for the tests that follow.
  std::setlocale(LC_NUMERIC, saved.c_str());
  std::locale::global(previous);
}

struct TextOfDouble {
  double value;
  std::u16string text;
};

TEST(DblToTxt, WritesTheGeneralFormWithFifteenDigits) {
  // Fifteen significant digits, trailing zeros dropped. Plain notation runs from 0.0001 up to
  // fifteen integer digits; 0.00001 and 1e15 switch to an exponent written without plus sign or
  // padding. The form is chosen after rounding, so 0.000099999999999999995 becomes 0.0001.
  // Negative zero loses its sign.
  const std::vector<TextOfDouble> cases = {
      {0.1, u"0.1"},
      {1.0, u"1"},
      {0.0001, u"0.0001"},
      {0.00001, u"1E-5"},
      {1e15, u"1E15"},
      {1e14 + 1, u"100000000000001"},
      {1e14, u"100000000000000"},
      {-0.0, u"0"},
      {0.0, u"0"},
      {1.0 / 3.0, u"0.333333333333333"},
      {12.5, u"12.5"},
      {100.0, u"100"},
      {-3.0, u"-3"},
      {1.5e20, u"1.5E20"},
      {-2.25e-7, u"-2.25E-7"},
      {0.5, u"0.5"},
      {-10.0, u"-10"},
      {0.000123456, u"0.000123456"},
      {999999999999999.4, u"999999999999999"},
      {999999999999999.6, u"1E15"},  // rounding moves it to the next decade
      {0.000099999999999999995, u"0.0001"},
      {123456789.123456789, u"123456789.123457"},
      {0.1 + 0.2, u"0.3"},
      {std::numeric_limits<double>::max(), u"1.79769313486232E308"},
      {std::numeric_limits<double>::denorm_min(), u"4.94065645841247E-324"},
      {std::numeric_limits<double>::infinity(), u"INF"},
      {-std::numeric_limits<double>::infinity(), u"-INF"},
      {std::numeric_limits<double>::quiet_NaN(), u"NAN"},
  };
  for (const auto& c : cases) EXPECT_EQ(DblToTxt(c.value), c.text) << c.value;
}

TEST(DblToTxt, ReadsBackWithinFifteenDigits) {
  const std::vector<double> values = {
      0.1,   -0.1,   1.0 / 3.0,     2.0 / 3.0,       1e-5, 123.456,
      1e15,  1e-300, 6.02214076e23, -9.87654321e-12, 42.0, 0.30000000000000004,
      1e308, 5e-324, 1234567.0};
  for (const double v : values) {
    const double back = TxtToDbl(DblToTxt(v));
    // Cutting to 15 digits changes a value by at most 5 parts in 10^15, which is within this
    // bound; 0.30000000000000004, for example, comes back as 0.3. For 5e-324 the tolerance
    // underflows to zero, so that value must return exactly.
    EXPECT_NEAR(back, v, std::abs(v) * 1e-14) << Utf8(DblToTxt(v));
    // A value that already has at most 15 digits comes back exactly.
    EXPECT_EQ(TxtToDbl(DblToTxt(back)), back) << Utf8(DblToTxt(v));
  }
}

// The arguments are two points, x before y: (0,0) and (3,4) are 5 apart in either order.
TEST(PtDistance, IsTheEuclideanDistance) {
  EXPECT_EQ(PtDistance(0, 0, 3, 4), 5.0);
  EXPECT_EQ(PtDistance(3, 4, 0, 0), 5.0);
  EXPECT_EQ(PtDistance(-1, -1, -1, -1), 0.0);
}

TEST(SwapDbl, ExchangesTheValues) {
  double a = 1.5, b = -2.0;
  SwapDbl(a, b);
  EXPECT_EQ(a, -2.0);
  EXPECT_EQ(b, 1.5);
}

TEST(MakeRGB, PacksRedLowWrappingAt32Bits) {
  struct Case {
    Integer r, g, b, expected;
  };
  // The sum is r + 256g + 65536b, reduced to 32 bits and read as signed. No channel is limited to
  // 0..255, so 300 passes through, -1 stays -1, and a blue of 65536 contributes 2^32, which is 0.
  const std::vector<Case> cases = {
      {255, 0, 0, 255},
      {0, 0, 255, 16711680},
      {0, 255, 0, 65280},
      {1, 2, 3, 1 + 2 * 256 + 3 * 65536},
      {-1, 0, 0, -1},
      {0, 0, 32768, std::numeric_limits<Integer>::min()},  // 2^31 wraps to the smallest value
      {0, 0, 65536, 0},
      {300, 0, 0, 300},  // no masking
  };
  for (const auto& c : cases) EXPECT_EQ(MakeRGB(c.r, c.g, c.b), c.expected);
}

TEST(TxtPos, FindsTheFirstOccurrence) {
  struct Case {
    std::u16string needle, text;
    Integer expected;
  };
  // Positions count from 0 and case matters. An empty needle is not found, unlike
  // std::u16string::find, which would report position 0.
  const std::vector<Case> cases = {
      {u"ab", u"xxab", 2},   {u"", u"x", -1},           {u"x", u"", -1},
      {u"", u"", -1},        {u"a", u"aaa", 0},         {u"A", u"abc", -1},
      {u"abcd", u"abc", -1}, {u"file=", u"xfile=a", 1}, {u"表", u"作表", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(TxtPos(c.needle, c.text), c.expected) << Utf8(c.needle);
}

// The start is clamped to the text before the count is applied: start -3 with count 2 gives "ab",
// not an empty string. A start at or past the end, or a count of zero or less, gives nothing, and
// the largest Integer as count means the rest of the text.
TEST(TxtFromAndMid, ClampToTheText) {
  EXPECT_EQ(TxtFrom(u"abc", 5), u"");
  EXPECT_EQ(TxtFrom(u"abc", 3), u"");
  EXPECT_EQ(TxtFrom(u"abc", 1), u"bc");
  EXPECT_EQ(TxtFrom(u"abc", 0), u"abc");
  EXPECT_EQ(TxtFrom(u"abc", -4), u"abc");
  EXPECT_EQ(TxtMid(u"abcdef", 4, 10), u"ef");
  EXPECT_EQ(TxtMid(u"abcdef", 1, 2), u"bc");
  EXPECT_EQ(TxtMid(u"abcdef", -3, 2), u"ab");
  EXPECT_EQ(TxtMid(u"abcdef", 2, -1), u"");
  EXPECT_EQ(TxtMid(u"abcdef", 2, 0), u"");
  EXPECT_EQ(TxtMid(u"abcdef", 6, 1), u"");
  EXPECT_EQ(TxtMid(u"abcdef", 0, std::numeric_limits<Integer>::max()), u"abcdef");
}

TEST(TxtLenAndCharAt, CountCodeUnits) {
  const std::u16string pair = u"a\U0001F600b";  // one character, two code units
  EXPECT_EQ(TxtLen(u""), 0);
  EXPECT_EQ(TxtLen(pair), 4);
  EXPECT_EQ(TxtCharAt(pair, 0), u"a");
  // Indexing can cut a surrogate pair in half; SurrogateKind then tells the halves apart, 1 for
  // the high one and 2 for the low one.
  EXPECT_EQ(TxtCharAt(pair, 1), std::u16string(1, pair[1]));
  EXPECT_EQ(TxtCharAt(pair, 3), u"b");
  EXPECT_EQ(SurrogateKind(TxtCharAt(pair, 1)), 1);
  EXPECT_EQ(SurrogateKind(TxtCharAt(pair, 2)), 2);
  EXPECT_EQ(SurrogateKind(u"a"), 0);
  EXPECT_EQ(SurrogateKind(u"\uE000"), 0);
}

TEST(TxtStripBlanks, RemovesSpacesIdeographicSpacesAndControls) {
  EXPECT_EQ(TxtStripBlanks(u"\t \u3000\t\r\n \u3000"), u"");
  EXPECT_EQ(TxtStripBlanks(u"a b\u3000c"), u"abc");
  // The no-break space and DEL count as content, whereas 0x1F is stripped as a control.
  EXPECT_EQ(TxtStripBlanks(u"\u00A0x\u007Fy\u001F"), u"\u00A0x\u007Fy");
  const std::u16string lone = u"\xD800 \xDC00";
  EXPECT_EQ(TxtStripBlanks(lone), u"\xD800\xDC00");
}

TEST(TxtHasVisible, AnswersWhatTxtStripBlanksLeaves) {
  const struct {
    std::u16string s;
    bool visible;
  } cases[] = {{u"", false},           {u" \u3000\t\r\n\x1F", false},
               {u"\u00A0", true},      {u"\u007F", true},
               {u" a ", true},         {u"\xD800", true},
               {u"\u3000\u3001", true}};
  // The message gives the length, since these texts are blank or cannot be printed.
  for (const auto& c : cases) EXPECT_EQ(TxtHasVisible(c.s), c.visible) << TxtLen(c.s);
  // The export and the entity commands ask TxtHasVisible; what TxtStripBlanks strips must be
  // exactly what it skips, for every code unit alone and beside a blank.
  for (unsigned u = 0; u <= 0xFFFF; ++u) {
    const std::u16string alone(1, static_cast<char16_t>(u));
    // Blanks on both sides catch a test that looks at the first or last unit only.
    const std::u16string padded = u" " + alone + u"\u3000";
    // ASSERT stops at the first unit that differs, which avoids thousands of failure messages.
    ASSERT_EQ(TxtHasVisible(alone), !TxtStripBlanks(alone).empty()) << std::hex << u;
    ASSERT_EQ(TxtHasVisible(padded), !TxtStripBlanks(padded).empty()) << std::hex << u;
  }
}

TEST(IsHankaku, CoversAsciiPrintablesAndHalfWidthKatakana) {
  struct Case {
    char16_t c;
    bool expected;
  };
  // The rows sit on both sides of the range ends: 0x20 to 0x7E and 0xFF61 to 0xFF9F are
  // half-width, their neighbours are not.
  const std::vector<Case> cases = {
      {u' ', true},    {u'~', true},    {u'A', true},    {0x1F, false},  {0x7F, false},
      {0xFF60, false}, {0xFF61, true},  {0xFF71, true},  {0xFF9F, true}, {0xFFA0, false},
      {0x3000, false}, {0xFF21, false}, {0x3042, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsHankaku(std::u16string(1, c.c)), c.expected) << static_cast<int>(c.c);
  EXPECT_FALSE(IsHankaku(u""));
}

TEST(TxtToFlg, MatchesTheTrueWordsAfterUpperCasing) {
  // Any beginning of "true" is enough, in either case, as are "on", both widths of the digit 1,
  // and the Japanese marks.
  const std::vector<std::u16string> truthy = {u"true", u"Tr", u"on", u"\uFF11", u"\u25CB",
                                              u"真",   u"正", u"t",  u"tru",    u"TRUE",
                                              u"True", u"On", u"1",  u"oN"};
  // The whole text must match, so a blank before or after makes it false. The explicit length
  // keeps the NUL in "T\0", which must not be cut down to "T".
  const std::vector<std::u16string> falsy = {
      u" 1", u"yes", u"0",  u"", u"TRUE ", u"truee", std::u16string(u"T\0", 2),
      u"ｔ", u"偽",  u"off"};
  for (const auto& s : truthy) EXPECT_TRUE(TxtToFlg(s)) << Utf8(s);
  for (const auto& s : falsy) EXPECT_FALSE(TxtToFlg(s)) << Utf8(s);
  EXPECT_EQ(FlgToTxt(true), u"1");
  EXPECT_EQ(FlgToTxt(false), u"0");
}

TEST(FileHelpers, GoThroughThePlatform) {
  platform::FakePlatform fake;
  platform::ScopedPlatform use(fake);
  fake.files[u"/t/a.txt"] = "x";
  fake.folders.insert(u"/t");
  EXPECT_TRUE(ExistFile(u"/t/a.txt"));
  EXPECT_FALSE(ExistFile(u"/t"));
  EXPECT_FALSE(ExistFile(u""));
  EXPECT_FALSE(DelFile(u""));
  EXPECT_FALSE(DelFile(u"/t/missing"));
  // A refused removal must be reported as false and leave the file in place.
  fake.fail_remove = true;
  EXPECT_FALSE(DelFile(u"/t/a.txt"));
  EXPECT_TRUE(ExistFile(u"/t/a.txt"));
  fake.fail_remove = false;
  EXPECT_TRUE(DelFile(u"/t/a.txt"));
  EXPECT_FALSE(ExistFile(u"/t/a.txt"));
}

TEST(EscPressed, ReadsTheKeyAtEachPoll) {
  platform::FakePlatform fake;
  platform::ScopedPlatform use(fake);
  // Polls are numbered from 0, so the key is down at the second and fourth of five calls. Each
  // EscPressed must poll exactly once and keep no earlier answer.
  fake.escape_polls = {1, 3};
  std::vector<bool> seen;
  for (int i = 0; i < 5; ++i) seen.push_back(EscPressed());
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false}));
}

}  // namespace
