// The width the layout gives a line of text: half- and full-width characters, surrogate pairs
// and the spacing between characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/draw/table_layout.h"

namespace {

TEST(TextWidth, HalfFullSurrogatesAndSpacing) {
  struct Case {
    std::u16string text;
    app::TextSize size;
    double width;
  };
  const std::vector<Case> cases = {
      {u"", {4, 3, 1}, 0},
      {u"a", {4, 3, 1}, 2},
      {u"ab", {4, 3, 1}, 5},  // 2 + 2 + one gap
      {u"品名", {4, 3, 0}, 8},
      {u"品a", {4, 3, 0.5}, 6.5},
      {u"ｱｲ", {4, 3, 0}, 4},  // half-width katakana
      {u"𠮷", {4, 3, 1}, 4},  // a surrogate pair is one full-width character
      {u"𠮷𠮷", {4, 3, 1}, 9},
      {u"\xD800", {4, 3, 1}, 4},  // a lone surrogate counts as one character
      {u"○①※×℃", {4, 3, 0}, 20},
      {u"\t", {4, 3, 0}, 4},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(app::TextWidth(c.text, c.size), c.width) << c.text.size();
  }
}

}  // namespace
