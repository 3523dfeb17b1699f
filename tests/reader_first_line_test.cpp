// The loader splits each line straight out of the decoded file (SplitFirstLine) instead of
// copying it out first: it must find the same line end and the same fields as Split on the line
// alone, whatever ends the line and whatever follows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jwwgaibu/reader_fields.h"
#include "support/reader_lines.h"

namespace {

using testsupport::Numbers;
using testsupport::Show;

std::vector<std::u16string> FieldsOf(const jwwgaibu::TLineFields& ln) {
  std::vector<std::u16string> out;
  for (Integer k = 0; k < ln.n(); ++k) out.push_back(ln.f(k));
  return out;
}

TEST(SplitFirstLine, EndsWhereTheLineEndsAndSplitsLikeSplit) {
  const std::vector<std::u16string> lines = {
      u"",
      u"   ",
      u"\"",
      u"\" ",
      u"12.5 -3 0 7.25",
      u"hk 0.5 ",
      u" 1 2 3 4",
      u"1\t2 \t 3",
      u"ch 1 2 3 4 \"A B  C",
      u"ch 1 2 3 4\"A B",
      u"ch 1 2 3 4 \"say \"hi\" = x ",
      u"file=C:\\My Drawings\\a.jww",
      u"lc 5=6 \"7",
      u"cn\"$ＭＳ ゴシック",
      u"ch 1 2 3 4 \"a\tb\u0001c",
      u"a\u0001b c",
      u"ＡＢ\u3000ＣＤ \U0001F600 \xDC00",
      Numbers(399),
      Numbers(400, u" "),
      Numbers(401),
      Numbers(1000, u" \"a b"),
  };
  // What may end a line in a file, and what may follow it.
  const std::vector<std::u16string> ends = {u"\r\n", u"\r", u"\n", std::u16string(1, u'\0'), u""};
  const std::vector<std::u16string> next = {u"hk 5", u"\"x y", u""};
  jwwgaibu::TLineFields alone;
  jwwgaibu::TLineFields first;
  for (const std::u16string& line : lines) {
    alone.Split(line);
    for (const std::u16string& end : ends) {
      for (const std::u16string& after : next) {
        const std::u16string text = line + end + (end.empty() ? u"" : after);
        EXPECT_EQ(first.SplitFirstLine(text), line.size()) << Show(line);
        EXPECT_EQ(first.n(), alone.n()) << Show(line);
        EXPECT_EQ(FieldsOf(first), FieldsOf(alone)) << Show(line);
        EXPECT_EQ(first.Blank(), alone.Blank()) << Show(line);
      }
    }
  }
}

}  // namespace
