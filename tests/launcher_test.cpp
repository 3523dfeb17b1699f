// The shipped launchers packaging/tolvik.bat and tolvik-draw.bat: Jw_cad reads their REM
// directives, and cmd.exe on Japanese Windows reads them as CP932 with CR LF line ends, so both
// must hold byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

std::string LauncherBytes(const char* name = "tolvik.bat") {
  std::ifstream in(std::string(TOLVIK_SOURCE_DIR "/packaging/") + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const char* const kLaunchers[] = {"tolvik.bat", "tolvik-draw.bat"};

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
  for (const char* name : kLaunchers) {
    SCOPED_TRACE(name);
    std::string bytes = LauncherBytes(name);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "the last line needs its CR LF too";
    for (const std::string& line : CrLfLines(bytes)) {
      EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "lone CR or LF in: " << line;
    }
  }
}

TEST(Launcher, IsValidCp932) {
  for (const char* name : kLaunchers) {
    SCOPED_TRACE(name);
    std::string bytes = LauncherBytes(name);
    std::u16string text = platform::Real().DecodeAnsi(bytes);
    EXPECT_EQ(text.find(u'\uFFFD'), std::u16string::npos);
    EXPECT_EQ(platform::Real().EncodeAnsi(text), bytes) << "CP932 must round-trip unchanged";
  }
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

// The drawing tool: no range selection, one indicated point (the table's top-left corner).
TEST(Launcher, DrawLauncherAsksForTheTopLeftCorner) {
  const std::u16string_view expected[] = {
      u"REM ",                                  // title (checked below)
      u"REM #jww",                              // the free text size comes with the file
      u"REM #cd",                               // JWC_TEMP.TXT beside the batch file
      u"REM #h0",                               // no range selection
      u"REM #1表の左上の位置を指示して下さい",  // point 1: the table's top-left corner
      u"REM #e",                                // end of directives
      u"@\"%~dp0tolvik-draw.exe\"",             // run and wait; from the batch file's own folder
  };
  std::vector<std::string> lines = CrLfLines(LauncherBytes("tolvik-draw.bat"));
  ASSERT_EQ(lines.size(), std::size(expected));
  for (size_t i = 0; i < lines.size(); ++i) {
    std::u16string line = platform::Real().DecodeAnsi(lines[i]);
    SCOPED_TRACE(testing::Message() << "line " << i + 1 << ": " << lines[i]);
    if (i == 0) {
      EXPECT_TRUE(StartsWith(line, expected[0]));
      EXPECT_FALSE(StartsWith(line, u"REM #")) << "the first line is the title";
      EXPECT_NE(line.find(u"Tolvik"), std::u16string::npos);
    } else {
      EXPECT_EQ(line, expected[i]) << "a directive line holds nothing else";
    }
  }
}

}  // namespace
