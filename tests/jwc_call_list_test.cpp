// `jwc call --list`: the call language as the interpreter knows it. The listing is read back and
// every form in it is run, so a form the list shows but the interpreter refuses fails here.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "jwc.h"
#include "jwwgaibu/jwwgaibu.h"

namespace {

std::vector<std::string> Listing() {
  std::FILE* f = std::tmpfile();
  if (f == nullptr) return {};
  jwc::ListCalls(f);
  std::rewind(f);
  std::vector<std::string> lines;
  std::string line;
  for (int c; (c = std::fgetc(f)) != EOF;) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += static_cast<char>(c);
    }
  }
  std::fclose(f);
  EXPECT_TRUE(line.empty()) << "the last line has no LF: " << line;
  return lines;
}

TEST(JwcCallList, ShowsEachFormWithItsArgumentKinds) {
  const std::vector<std::string> lines = Listing();
  const std::set<std::string> listed(lines.begin(), lines.end());
  EXPECT_EQ(listed.size(), lines.size()) << "a form listed twice";
  const char* const expected[] = {
      "SendMem \"text",
      "S_Init",
      "S_Col int int",
      "S_Attr int",
      "S_Attr int int int int int",
      "S_Attr bool bool bool bool bool",
      "S_Line real real real real",
      "S_Text int real real real real \"text",
      "S_EntAllp int int int int int int int int",
      "A_Text@ int int int int int int int int real real real real \"text",
      "A_SolidC real real real real real real real int",
      "EscAt int...",
      "GetColorDisp int",
      "dump",
  };
  for (const char* form : expected) EXPECT_EQ(listed.count(form), 1u) << form;
  // Private operations are not part of the language.
  for (const std::string& line : lines) {
    const std::string name = line.substr(0, line.find(' '));
    for (const char* hidden : {"ConvCol", "ConvLtp", "S_EntLine", "ReadTempLine", "TextValue"})
      EXPECT_NE(name, hidden);
  }
}

// One argument of each kind as a script spells it.
std::string Sample(const std::string& kind) {
  if (kind == "int") return "1";
  if (kind == "real") return "2.5";
  if (kind == "bool") return "true";
  if (kind == "int...") return "3 4";
  if (kind == "\"text") return "\"a b";
  return "<" + kind + ">";
}

TEST(JwcCallList, EveryListedFormRuns) {
  const std::vector<std::string> lines = Listing();
  ASSERT_GT(lines.size(), 80u);
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string call, kind;
    words >> call;
    while (words >> kind) call += " " + Sample(kind);
    TJGdata jg;
    std::FILE* sink = std::tmpfile();
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(jwc::RunScript(jg, call + "\n", sink, sink), 0) << call;
    std::fclose(sink);
  }
}

}  // namespace
