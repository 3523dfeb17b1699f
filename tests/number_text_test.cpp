// What a spreadsheet shows right-aligned as a number, date or time, and what it keeps as text.
#include "app/draw/number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "myfunc/text_codec.h"

namespace {

// A group of texts that share one verdict; its name appears in the failure message.
struct NumberCase {
  const char* name;
  bool right;  // shown right-aligned by a spreadsheet
  std::vector<std::u16string> texts;
};

TEST(LooksLikeNumber, WhatSpreadsheetsAlignRight) {
  // Commas must split off groups of exactly three digits, and a leading zero makes text unless a
  // point follows: 0.25 is a number, 01.5 is not. Only one negative mark is allowed, so (5) passes
  // and (-5) fails. A date with hyphens needs a four-digit year, while 1/5 may omit it. Hours may
  // exceed a day, as in 36:00, but have at most two digits; minutes and seconds need two digits
  // below 60. Full-width digits and outer blanks are accepted, and so is full-width ＋５, although
  // +1 stays text.
  const std::vector<NumberCase> cases = {
      {"plain", true, {u"0", u"3", u"0.25", u".5", u"12.", u"1,234", u"1,234.5", u"1,234,567.89"}},
      {"negative", true, {u"-12", u"-0.5", u"-.5", u"▲5", u"△1,200", u"(5)", u"(1,200)"}},
      {"currency",
       true,
       {u"$1,000", u"¥500", u"￥500", u"€3.50", u"$-5", u"-$5", u"▲¥500", u"($5)", u"1,000円",
        u"-1,000円"}},
      {"percent", true, {u"25%", u"-3.5%", u"0%", u"(5%)", u"▲3.5%"}},
      {"date",
       true,
       {u"2024/1/5", u"2024/12/31", u"1/5", u"12/31", u"2024-01-05", u"2024/1/5 12:30"}},
      {"time", true, {u"12:30", u"0:00", u"9:05", u"36:00", u"12:30:15", u"23:59:59"}},
      {"leading_zeros", false, {u"007", u"00", u"0,123", u"01.5", u"-007", u"$01"}},
      {"exponent", false, {u"1e3", u"1.5E+03", u"2e-4"}},
      {"sign",
       false,
       {u"+1", u"--1", u"-", u"▲", u"()", u"(-5)", u"-(5)", u"▲-5", u"-$-5", u"$", u"¥-", u"(5",
        u"5)"}},
      {"malformed",
       false,
       {u"", u".", u"1,23", u"1,2345", u"12,", u"1,000,00", u"1.2.3", u"1 000", u"12%%", u"$5%",
        u"¥1,000円", u"5$", u"%5", u" ", u"\u3000"}},
      {"typed_the_japanese_way",
       true,
       {u"１２", u"１２．５０", u"－１，２００", u"＋５", u"3 ", u" 3", u"\u3000８.00", u"１/５"}},
      {"full_width_codes", false, {u"００７", u"＋＋５", u"＋", u"１e３"}},
      {"not_numbers", false, {u"TRUE", u"A1", u"1/2\""}},
      {"date_out_of_range",
       false,
       {u"1/2/3/4", u"13/45", u"0/5", u"1/32", u"2024/13/1", u"2024/1/0", u"24-1-5", u"1-5",
        u"2024/1-5", u"2024/1/5/", u"2024/1/5  12:30", u"-1/5"}},
      {"time_out_of_range",
       false,
       {u"12:60", u"12:5", u"123:00", u"12:30:60", u"12:", u":30", u"12:30:15:00", u"-12:30"}},
  };
  for (const NumberCase& c : cases) {
    for (const std::u16string& text : c.texts) {
      EXPECT_EQ(app::LooksLikeNumber(text), c.right)
          << c.name << ": " << textcodec::EncodeUtf8(text);
    }
  }
}

}  // namespace
