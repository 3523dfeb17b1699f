// A cell's lines kept partly inside the cell: however a list is built or changed, it must read,
// compare and edit as the plain vector of lines it stands for.
#include "app/table/cell_line_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using app::CellLines;
using Lines = std::vector<std::u16string>;

// One way of building a list, paired with the plain vector it must then match. The builder is a
// function rather than a stored list, so a test that calls it gets a list made from scratch and
// can build the same case twice.
struct Built {
  const char* name;
  std::function<CellLines()> build;
  Lines want;
};

// The table is made once, on the first call, and shared by reference afterwards. Several cases
// reach the same content by different routes: three end as x, y and two end with no lines. The
// pairwise comparison therefore meets equal lists with different histories as well as unequal
// ones.
const std::vector<Built>& Builds() {
  static const std::vector<Built> builds = {
      {"nothing", [] { return CellLines(); }, {}},
      {"one_line_pushed",
       [] {
         CellLines l;
         l.push_back(u"基礎工事");
         return l;
       },
       {u"基礎工事"}},
      {"a_blank_line_is_a_line",
       [] {
         CellLines l;
         l.emplace_back();
         return l;
       },
       {u""}},
      {"three_lines_emplaced",
       [] {
         CellLines l;
         l.emplace_back(u"a");
         l.emplace_back(u"a line longer than the inline room");
         l.emplace_back(u"");
         return l;
       },
       {u"a", u"a line longer than the inline room", u""}},
      {"from_a_vector",
       [] {
         return CellLines(Lines{u"x", u"y"});
       },
       {u"x", u"y"}},
      {"from_a_list",
       [] {
         return CellLines{u"x", u"y"};
       },
       {u"x", u"y"}},
      {"cleared_then_filled_again",
       [] {
         // Three lines go in before the clear and two after it, so a line left over from the first
         // filling would show in the size or the content.
         CellLines l{u"old", u"lines", u"gone"};
         l.clear();
         l.push_back(u"x");
         l.push_back(u"y");
         return l;
       },
       {u"x", u"y"}},
      {"cleared",
       [] {
         CellLines l{u"old", u"lines"};
         l.clear();
         return l;
       },
       {}},
  };
  return builds;
}

TEST(CellLines, ReadsAndComparesAsItsVector) {
  for (const Built& a : Builds()) {
    SCOPED_TRACE(a.name);
    const CellLines l = a.build();
    EXPECT_EQ(l.size(), a.want.size());
    EXPECT_EQ(l.empty(), a.want.empty());
    EXPECT_EQ(l.ToVector(), a.want);
    EXPECT_TRUE(l == a.want);
    // The four-iterator form compares lengths as well, so a range that is too short or too long
    // fails instead of reading past the vector.
    EXPECT_TRUE(std::equal(l.begin(), l.end(), a.want.begin(), a.want.end()));
    for (std::size_t i = 0; i < a.want.size(); ++i) EXPECT_EQ(l[i], a.want[i]);
    // The first and last line are asked for only when there is one; the two cases without lines
    // skip this.
    if (!a.want.empty()) {
      EXPECT_EQ(l.front(), a.want.front());
      EXPECT_EQ(l.back(), a.want.back());
    }
    // Equal exactly when the vectors are: the cells' own comparison rests on it.
    for (const Built& b : Builds()) EXPECT_EQ(l == b.build(), a.want == b.want) << b.name;
    const CellLines copy = l;
    EXPECT_EQ(copy, l);
  }
}

TEST(CellLines, EditsEveryLineInPlace) {
  CellLines l{u"a", u"b", u"c"};
  // The loop variable is a reference, so the text is appended to the stored lines themselves and
  // not to copies.
  for (std::u16string& line : l) line += u'!';
  EXPECT_EQ(l, (Lines{u"a!", u"b!", u"c!"}));
  // Only the two ends are replaced, so the middle line must still read b! from the loop above.
  l.back() = u"end";
  l.front() = u"start";
  EXPECT_EQ(l, (Lines{u"start", u"b!", u"end"}));
}

}  // namespace
