// Real drawn tables from public drawings, read in the shape box's mode, against what a person
// reads in each. The folder lives beside the project; without it every case is skipped visibly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/export/table_recognition.h"
#include "support/real_tables.h"

namespace {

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
  EXPECT_EQ(realtables::Differences(realtables::ReadExpected(table / "expect.json"), got), "")
      << table.string() << " read as\n"
      << realtables::Show(got);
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
