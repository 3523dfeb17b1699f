// A transform author's file: `using namespace std;` ahead of the library header, then the
// library's operations called with std::u16string values. Building this file at all is most of
// the test (the library must add no second `string` to what std brings in); the checks show the
// calls reach the object.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

using namespace std;

#include "jwwgaibu/jwwgaibu.h"

namespace {

// Under `using namespace std;` a plain `string` still means std::string.
static_assert(is_same_v<string, std::basic_string<char>>);

TEST(UserNamespaceStd, LibraryCallsTakeTheUsersStrings) {
  TJGdata jg;
  const u16string text = u"A1";
  jg.S_Comment(u"note");
  jg.S_Text(0, 1, 2, 3, 2, text);
  jg.A_Text(0, 1, 2, 3, 2, text);

  const vector<u16string> queued(jg.t_Mem.begin(), jg.t_Mem.begin() + jg.t_MemN);
  EXPECT_EQ(queued, (vector<u16string>{u"h#note", u"ch 1 2 3 2 \"A1"}));
  ASSERT_EQ(jg.EntTextN, 1);
  EXPECT_EQ(jg.EntText[0].st, text);
}

}  // namespace
