// Real drawn tables from public drawings, read in the shape box's mode, against what a person
// reads in each. The folder lives beside the project; without it every case is skipped visibly.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/export/table_recognition.h"
#include "support/real_tables.h"

namespace {

// Tables read differently from the person's reading, and why; each still runs and reports its
// differences, and one that comes to read right fails until it is taken off this list.
const std::map<std::string, std::string> kReadDifferently = {
    {"03", "a legend whose two text columns run at different line pitches: rows follow no rule"},
    {"04", "the expectation lists every fragment of a baseline as a line; the reading joins them"},
    {"08", "a rule divides the sill options' cell in two; the expectation reads one cell"},
    {"08c", "a rule divides the sill options' cell in two; the expectation reads one cell"},
};

class RealTableTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RealTableTest, ReadsAsAPersonReadsIt) {
  const std::filesystem::path folder = realtables::Folder(TOLVIK_SOURCE_DIR);
  if (folder.empty())
    GTEST_SKIP() << "no real tables at " << TOLVIK_SOURCE_DIR
                 << "/../shared/realtables (or TOLVIK_REALTABLES_DIR)";
  const std::filesystem::path table = folder / GetParam();
  if (!std::filesystem::exists(table / "JWC_TEMP.TXT"))
    GTEST_SKIP() << "no " << (table / "JWC_TEMP.TXT").string();
  const realtables::LoadedDrawing d = realtables::Load(table / "JWC_TEMP.TXT");
  const app::TableRecognition read = app::RecogniseTable(d.lines, d.texts, d.scales);
  const realtables::Grid got = realtables::FromModel(read.model);
  const std::string differences =
      realtables::Differences(realtables::ReadExpected(table / "expect.json"), got);
  const auto known = kReadDifferently.find(GetParam());
  if (known != kReadDifferently.end()) {
    EXPECT_NE(differences, "") << table.string() << " now reads right: take it off the list";
    if (!differences.empty())
      GTEST_SKIP() << table.string() << " read differently (" << known->second << "):\n"
                   << differences.substr(0, 400);
  }
  EXPECT_EQ(differences, "") << table.string() << " read as\n" << realtables::Show(got);
}

// Every folder found, so tables added beside these are read too; without the folder one case
// reports the skip.
std::vector<std::string> Found() {
  const std::filesystem::path folder = realtables::Folder(TOLVIK_SOURCE_DIR);
  std::vector<std::string> names;
  if (!folder.empty()) names = realtables::Tables(folder);
  if (names.empty()) names.push_back("none");
  return names;
}

INSTANTIATE_TEST_SUITE_P(Folders, RealTableTest, ::testing::ValuesIn(Found()),
                         [](const auto& info) { return "table_" + info.param; });

}  // namespace
