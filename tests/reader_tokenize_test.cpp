// The reader's tokenizer: field count, field texts, verbatim mode and the 400-field array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jwwgaibu/reader_fields.h"
#include "support/reader_lines.h"

namespace {

using testsupport::Numbers;
using testsupport::Show;

// The count is held apart from the field list so that a wrong n() is reported by itself, together
// with the description in what.
struct SplitCase {
  const char* what;
  std::u16string line;
  Integer n;
  std::vector<std::u16string> fields;  // f0 .. f(n-1)
};

// Collects the counted fields only; what lies behind n() is checked by other tests.
std::vector<std::u16string> FieldsOf(const jwwgaibu::TLineFields& ln) {
  std::vector<std::u16string> out;
  for (Integer k = 0; k < ln.n(); ++k) out.push_back(ln.f(k));
  return out;
}

TEST(LineFields, SplitsLikeTheHostWritesAndReads) {
  // A separator after a field opens the next one as soon as it is met, so "hk 0.5 " has three
  // fields, the last empty. Further blanks add nothing while that field is still empty, and blanks
  // before the first text are skipped.
  const std::vector<SplitCase> cases = {
      {"one blank", u"hk 0.5", 2, {u"hk", u"0.5"}},
      {"a run of blanks opens no empty field", u"hk   0.5", 2, {u"hk", u"0.5"}},
      {"a trailing blank opens an empty field", u"hk 0.5 ", 3, {u"hk", u"0.5", u""}},
      {"a leading blank opens nothing", u" 1 2 3 4", 4, {u"1", u"2", u"3", u"4"}},
      {"leading and trailing blank", u" 1 2 3 4 ", 5, {u"1", u"2", u"3", u"4", u""}},
      {"a tab separates like a blank", u"1\t2 \t 3", 3, {u"1", u"2", u"3"}},
      {"a quote after a blank starts a new verbatim field",
       u"ch 1 2 3 4 \"A B  C",
       6,
       {u"ch", u"1", u"2", u"3", u"4", u"A B  C"}},
      {"a quote right after a number joins that field",
       u"ch 1 2 3 4\"A B",
       5,
       {u"ch", u"1", u"2", u"3", u"4A B"}},
      {"later quotes, equals signs and blanks are text",
       u"ch 1 2 3 4 \"say \"hi\" = x ",
       6,
       {u"ch", u"1", u"2", u"3", u"4", u"say \"hi\" = x "}},
      {"an equals sign stays and makes the rest verbatim",
       u"file=C:\\My Drawings\\a.jww",
       1,
       {u"file=C:\\My Drawings\\a.jww"}},
      {"an equals sign in a later field", u"lc 5=6 \"7", 2, {u"lc", u"5=6 \"7"}},
      {"a quote opens verbatim only once: an equals sign after it is text",
       u"cn\"$MS Mincho = x",
       1,
       {u"cn$MS Mincho = x"}},
      {"tabs and controls inside the verbatim part stay",
       u"ch 1 2 3 4 \"a\tb\u0001c",
       6,
       {u"ch", u"1", u"2", u"3", u"4", u"a\tb\u0001c"}},
      {"a control character outside verbatim is text, not a separator",
       u"a\u0001b c",
       2,
       {u"a\u0001b", u"c"}},
      {"full-width letters and the ideographic space are one field",
       u"ＡＢ\u3000ＣＤ",
       1,
       {u"ＡＢ\u3000ＣＤ"}},
      {"a surrogate pair stays whole", u"\U0001F600 x", 2, {u"\U0001F600", u"x"}},
      {"lone surrogates are ordinary text",
       u"\xDC00 \xD800 \xD800",
       3,
       {u"\xDC00", u"\xD800", u"\xD800"}},
      {"a quote as the first character", u"\" a b", 1, {u" a b"}},
      {"only a quote", u"\"", 1, {u""}},
      {"only blanks", u"  \t ", 1, {u""}},
  };
  // One object serves all cases, so a field left over from a longer line would show up in a
  // shorter one.
  jwwgaibu::TLineFields ln;
  for (const auto& c : cases) {
    ln.Split(c.line);
    EXPECT_EQ(ln.n(), c.n) << c.what;
    EXPECT_EQ(FieldsOf(ln), c.fields) << c.what << ": " << Show(c.line);
  }
}

TEST(LineFields, BlankLinesAreRecognised) {
  struct Case {
    std::u16string line;
    bool blank;
  };
  // Blank() goes by the text and not by the field count: a lone quote has one empty field and is
  // blank, but a blank after the quote is content.
  const std::vector<Case> cases = {
      {u"", true},   {u"   ", true},  {u"\t", true},
      {u"\"", true}, {u"\" ", false},  // the blank after the quote is text
      {u"#", false}, {u" x", false},
  };
  jwwgaibu::TLineFields ln;
  for (const auto& c : cases) {
    ln.Split(c.line);
    EXPECT_EQ(ln.Blank(), c.blank) << Show(c.line);
  }
  ln.Split(u"");
  // An empty line has no field at all, whereas a line of blanks has one empty field. Code that
  // reads the count must expect both.
  EXPECT_EQ(ln.n(), 0);
}

TEST(LineFields, KeepsAtMost400FieldsAndCountsNoMore) {
  struct Case {
    const char* what;
    std::u16string line;
    Integer n;
    std::u16string last;  // f399 or the last field
  };
  // Numbers(n) supplies fields whose text is their own position, so the last kept one shows where
  // the splitting stopped. A trailing blank or a quote would open field 401; it must be dropped
  // and must not change field 400.
  const std::vector<Case> cases = {
      {"399 fields", Numbers(399), 399, u"399"},
      {"exactly 400 fields", Numbers(400), 400, u"400"},
      {"400 fields and a trailing blank", Numbers(400, u" "), 400, u"400"},
      {"401 fields", Numbers(401), 400, u"400"},
      {"100 000 fields", Numbers(100000), 400, u"400"},
      {"a quoted text after the 400th field", Numbers(400, u" \"a b"), 400, u"400"},
  };
  jwwgaibu::TLineFields ln;
  for (const auto& c : cases) {
    ln.Split(c.line);
    EXPECT_EQ(ln.n(), c.n) << c.what;
    EXPECT_EQ(ln.f(c.n - 1), c.last) << c.what;
    // Valid indices run from 0 to 399. Outside them f() has to give an empty text instead of
    // reaching past the array.
    EXPECT_TRUE(ln.f(400).empty()) << c.what;
    EXPECT_TRUE(ln.f(-1).empty()) << c.what;
  }
}

TEST(LineFields, ReusedBuffersHoldNothingFromThePreviousLine) {
  jwwgaibu::TLineFields ln;
  // Fifty numbers and one quoted text make 51 fields, the last with 100000 characters, so the
  // buffers are well filled before the short line arrives.
  ln.Split(Numbers(50) + u" \"" + std::u16string(100000, u'x'));
  ASSERT_EQ(ln.n(), 51);
  ln.Split(u"a b");
  EXPECT_EQ(ln.n(), 2);
  EXPECT_EQ(ln.f(0), u"a");
  EXPECT_EQ(ln.f(1), u"b");
  // Looks at every position up to the limit, not just up to n(), because f() can be asked for a
  // field the line does not have and must not return old text.
  for (Integer k = 2; k < jwwgaibu::TLineFields::kMax; ++k) EXPECT_TRUE(ln.f(k).empty()) << k;
}

TEST(LineFields, AVeryLongLineIsOneField) {
  // About ten million code units, so lengths are compared instead of texts; a failure would
  // otherwise print the whole string.
  const std::u16string text(10 * 1024 * 1024, u'7');
  jwwgaibu::TLineFields ln;
  ln.Split(u"ch 1 2 3 4 \"" + text);
  EXPECT_EQ(ln.n(), 6);
  EXPECT_EQ(ln.f(5).size(), text.size());
  // Without the keyword and the quote the same text is a single ordinary field, so the length must
  // hold outside verbatim mode too.
  ln.Split(text);
  EXPECT_EQ(ln.n(), 1);
  EXPECT_EQ(ln.f(0).size(), text.size());
}

}  // namespace
