// The worked example drawn end to end: exchange file loaded, clipboard text parsed, laid out,
// queued and saved; the written file compared byte for byte in both encodings the host uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/draw/table_draw.h"
#include "app/tsv/tsv_reader.h"
#include "jwwgaibu/jwwgaibu.h"
#include "myfunc/text_codec.h"
#include "support/test_temp_dir.h"

namespace {

std::u16string U16(const std::filesystem::path& p) {
  // In C++20 u8string() yields char8_t units, so they are copied into a plain std::string before
  // being decoded to the UTF-16 path that jg takes.
  const std::u8string s = p.u8string();
  return textcodec::DecodeUtf8(std::string(s.begin(), s.end()));
}

class WorkedExample : public testing::TestWithParam<const char*> {};

TEST_P(WorkedExample, WrittenFileByteExact) {
  const std::filesystem::path cases =
      std::filesystem::path(TOLVIK_SOURCE_DIR) / "tests" / "draw_cases" / GetParam();
  const std::filesystem::path dir = testsupport::PrivateTempDir("draw_golden");
  const std::filesystem::path file = dir / "JWC_TEMP.TXT";
  // Work on a copy: the save below writes to the same path that was loaded, and in.txt must stay
  // as it is for the next run.
  std::filesystem::copy_file(cases / "in.txt", file,
                             std::filesystem::copy_options::overwrite_existing);

  TJGdata jg;
  ASSERT_TRUE(jg.OpenTempFile(U16(file)));
  jg.S_Init();
  // Both cases parse this same text, so they differ only in their in.txt and expected.txt. The
  // inch mark stands inside its field, not at the start.
  const app::ParsedTable parsed = app::ParseClipboardTable(u"品名\t数量\r\n配管 1/2\"\t3\r\n");
  ASSERT_EQ(parsed.status, app::TableStatus::kOk);
  app::DrawOptions options;
  options.text_type = app::kTextTypeCurrent;
  options.row_factor = 2.0;
  options.alignment = app::Alignment::kLeft;
  app::DrawTable(jg, parsed.table, options);
  ASSERT_TRUE(jg.SaveTempFile(U16(file)));
  EXPECT_EQ(testsupport::ReadFileBytes(file), testsupport::ReadFileBytes(cases / "expected.txt"));
}

INSTANTIATE_TEST_SUITE_P(Encodings, WorkedExample,
                         testing::Values("worked_example_cp932", "worked_example_utf8"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // The folder name doubles as the test name, so a new case folder may
                           // use only letters, digits and underscores.
                           return std::string(info.param);
                         });

}  // namespace
