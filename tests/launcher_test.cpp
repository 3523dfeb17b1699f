// The shipped launcher packaging/tolvik.bat: Jw_cad reads its REM directives, and cmd.exe on
// Japanese Windows reads it as CP932 with CR LF line ends, so both must hold byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

std::string LauncherBytes() {
  std::ifstream in(TOLVIK_SOURCE_DIR "/packaging/tolvik.bat", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lines without their CR LF; a lone CR or LF stays inside its line so the test below sees it.
std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2) {
    lines.push_back(bytes.substr(start, at - start));
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

bool StartsWith(const std::u16string& s, std::u16string_view prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

TEST(Launcher, EveryLineEndsWithCrLf) {
  std::string bytes = LauncherBytes();
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "the last line needs its CR LF too";
  for (const std::string& line : CrLfLines(bytes)) {
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "lone CR or LF in: " << line;
  }
}

TEST(Launcher, IsValidCp932) {
  std::string bytes = LauncherBytes();
  std::u16string text = platform::Real().DecodeAnsi(bytes);
  EXPECT_EQ(text.find(u'\uFFFD'), std::u16string::npos);
  EXPECT_EQ(platform::Real().EncodeAnsi(text), bytes) << "CP932 must round-trip unchanged";
}

// The host takes the first line as the description and reads directives only when they start
// right after "REM "; the prompt must follow the range directive and say how to include texts.
TEST(Launcher, DirectivesInOrderThenTheProgram) {
  struct Expected {
    std::u16string_view prefix;
    std::u16string_view must_contain;
  };
  const Expected expected[] = {
      {u"REM ", u"Tolvik"},            // title
      {u"REM #jww", u""},              // Windows-format exchange (fonts, blocks, dimensions)
      {u"REM #cd", u""},               // JWC_TEMP.TXT beside the batch file and tolvik.exe
      {u"REM #h1", u""},               // range selection
      {u"REM #hc", u"右クリック"},     // the prompt: finish with a right click to get texts
      {u"REM #e", u""},                // end of directives
      {u"@\"%~dp0tolvik.exe\"", u""},  // run and wait; from the batch file's own folder
  };
  std::vector<std::string> lines = CrLfLines(LauncherBytes());
  ASSERT_EQ(lines.size(), std::size(expected));
  for (size_t i = 0; i < lines.size(); ++i) {
    std::u16string line = platform::Real().DecodeAnsi(lines[i]);
    SCOPED_TRACE(testing::Message() << "line " << i + 1 << ": " << lines[i]);
    EXPECT_TRUE(StartsWith(line, expected[i].prefix));
    EXPECT_NE(line.find(expected[i].must_contain), std::u16string::npos);
  }
  EXPECT_FALSE(StartsWith(platform::Real().DecodeAnsi(lines[0]), u"REM #"))
      << "the first line is the title, not a directive";
  EXPECT_EQ(lines[1], "REM #jww") << "a directive line holds nothing else";
  EXPECT_EQ(lines[5], "REM #e");
}

}  // namespace
