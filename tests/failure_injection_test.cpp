// Failed saves of the two files the next reader trusts, the exchange file and the settings file,
// on the real file system: each must leave the target replaced, else deleted, else as it was,
// and never a partial file or a stray temporary file beside it.
//
// Two kinds of failure: real ones that stop root too (a missing folder, a parent path that is a
// regular file, a target that is a folder), and one step broken half way on real files (a write
// cut short like a full disk, a flush that fails after every byte was written, a rename that does
// not happen, and a target that cannot be deleted either). The fake platform's versions of the
// latter are in writer_queue_test and platform_test; here the files are real.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/settings_file.h"
#include "jwwgaibu/jwwgaibu.h"
#include "platform/platform.h"
#include "support/fake_platform.h"
#include "support/test_temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kBom = "\xEF\xBB\xBF";
const std::string kOldBytes = "the previous content, which a reader must never mistake for new\r\n";

// One step of a save made to fail; everything else is the real platform.
enum class Break {
  Nothing,
  WriteCutShort,        // half the bytes reach the disk, then the write fails
  FlushFails,           // every byte is written, then flushing or closing fails
  RenameFails,          // the temporary file is complete, the rename does not happen
  RenameAndDeleteFail,  // as RenameFails, and the old target cannot be deleted either
};

class BreakingPlatform : public platform::Platform {
 public:
  BreakingPlatform(Break mode, std::u16string target) : mode_(mode), target_(std::move(target)) {}

  bool WriteNewFile(const std::u16string& path, const std::string& bytes) override {
    if (mode_ == Break::WriteCutShort) {
      real_.WriteNewFile(path, bytes.substr(0, bytes.size() / 2));
      return false;
    }
    const bool ok = real_.WriteNewFile(path, bytes);
    return ok && mode_ != Break::FlushFails;
  }
  bool ReplaceFile(const std::u16string& from, const std::u16string& to) override {
    if (mode_ == Break::RenameFails || mode_ == Break::RenameAndDeleteFail) return false;
    return real_.ReplaceFile(from, to);
  }
  bool RemoveFile(const std::u16string& path) override {
    if (mode_ == Break::RenameAndDeleteFail && path == target_) return false;
    return real_.RemoveFile(path);
  }

  bool FileExists(const std::u16string& path) override { return real_.FileExists(path); }
  bool IsDirectory(const std::u16string& path) override { return real_.IsDirectory(path); }
  bool ReadWholeFile(const std::u16string& path, std::string& bytes) override {
    return real_.ReadWholeFile(path, bytes);
  }
  std::u16string DecodeAnsi(const std::string& bytes) override { return real_.DecodeAnsi(bytes); }
  std::string EncodeAnsi(const std::u16string& text) override { return real_.EncodeAnsi(text); }
  bool EscapeHeld() override { return false; }
  std::u16string ToUpperLocale(const std::u16string& text) override {
    return real_.ToUpperLocale(text);
  }
  std::u16string ExecutablePath() override { return real_.ExecutablePath(); }
  bool CopyToClipboard(const std::u16string&) override { return false; }
  bool ReadClipboardText(std::u16string&) override { return false; }

 private:
  platform::Platform& real_ = platform::Real();
  Break mode_;
  std::u16string target_;
};

class ScratchFolder : public testsupport::ScratchDirTest {
 protected:
  ScratchFolder() : ScratchDirTest("tolvik_failure") {}

  // Every file and folder in the scratch folder, with the content of the files.
  std::map<std::string, std::string> Contents() const {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir_))
      out[e.path().filename().string()] = e.is_directory() ? "<folder>" : Read(e.path());
    return out;
  }
};

// The two files, each saved the way the tool saves it. Returns the save's verdict and, in
// `expected`, the bytes a successful save writes.
struct Subject {
  const char* name;
  const char* file_name;
  bool (*save)(const std::u16string& path, std::string& expected);
};

bool SaveExchangeFile(const std::u16string& path, std::string& expected) {
  TJGdata jg;
  jg.MojiCode = true;
  // Long enough that half of it is a plausible command list on its own.
  for (int k = 0; k < 40; ++k) jg.S_Line(k, 0, k, 100);
  jg.S_Comment(u"表計算ソフト等で[貼り付け]を行って下さい");
  expected = kBom;
  for (int k = 0; k < 40; ++k)
    expected += std::to_string(k) + " 0 " + std::to_string(k) + " 100\r\n";
  expected += "h#表計算ソフト等で[貼り付け]を行って下さい\r\n";
  return jg.SaveTempFile(path);
}

bool SaveSettingsFile(const std::u16string& path, std::string& expected) {
  expected = kBom + "-1200\r\n300\r\n1\r\n1\r\n";
  return app::SaveSettings(path, {-1200, 300, true});
}

const Subject kSubjects[] = {
    {"ExchangeFile", "JWC_TEMP.TXT", SaveExchangeFile},
    {"SettingsFile", "tolvik.dat", SaveSettingsFile},
};

// --- one step broken half way, on real files ------------------------------------------------

struct BrokenStep {
  const char* name;
  Break mode;
};

const BrokenStep kSteps[] = {
    {"Nothing", Break::Nothing},
    {"WriteCutShort", Break::WriteCutShort},
    {"FlushFails", Break::FlushFails},
    {"RenameFails", Break::RenameFails},
    {"RenameAndDeleteFail", Break::RenameAndDeleteFail},
};

class HalfWayFailure : public ScratchFolder,
                       public ::testing::WithParamInterface<std::tuple<Subject, BrokenStep, bool>> {
};

TEST_P(HalfWayFailure, TargetIsReplacedElseDeletedElseAsItWas) {
  const auto& [subject, step, target_existed] = GetParam();
  const fs::path target = dir_ / subject.file_name;
  if (target_existed) Write(target, kOldBytes);

  BreakingPlatform breaking(step.mode, target.u16string());
  bool saved;
  std::string expected;
  {
    platform::ScopedPlatform use(breaking);
    saved = subject.save(target.u16string(), expected);
  }

  std::map<std::string, std::string> want;  // the only file the folder may hold afterwards
  if (step.mode == Break::Nothing) {
    want[subject.file_name] = expected;  // replaced
  } else if (step.mode == Break::RenameAndDeleteFail && target_existed) {
    want[subject.file_name] = kOldBytes;  // as it was: it could not be deleted
  }                                       // otherwise deleted, or never there
  EXPECT_EQ(saved, step.mode == Break::Nothing);
  EXPECT_EQ(Contents(), want);
}

INSTANTIATE_TEST_SUITE_P(RealFiles, HalfWayFailure,
                         ::testing::Combine(::testing::ValuesIn(kSubjects),
                                            ::testing::ValuesIn(kSteps), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name +
                                  (std::get<2>(info.param) ? "_TargetExisted" : "_NoTarget");
                         });

// --- real failures that stop root too -------------------------------------------------------

class RealFailure : public ScratchFolder, public ::testing::WithParamInterface<Subject> {};

TEST_P(RealFailure, MissingFolderWritesNothing) {
  std::string expected;
  EXPECT_FALSE(GetParam().save((dir_ / "missing" / GetParam().file_name).u16string(), expected));
  EXPECT_TRUE(Contents().empty());
}

TEST_P(RealFailure, ParentThatIsARegularFileIsLeftAlone) {
  Write(dir_ / "plain", "a file, not a folder");
  std::string expected;
  EXPECT_FALSE(GetParam().save((dir_ / "plain" / GetParam().file_name).u16string(), expected));
  EXPECT_EQ(Contents(), (std::map<std::string, std::string>{{"plain", "a file, not a folder"}}));
}

TEST_P(RealFailure, TargetThatIsAFolderStaysWithItsContent) {
  const fs::path target = dir_ / GetParam().file_name;
  fs::create_directory(target);
  Write(target / "inside", "kept");
  std::string expected;
  EXPECT_FALSE(GetParam().save(target.u16string(), expected));
  EXPECT_EQ(Contents(), (std::map<std::string, std::string>{{GetParam().file_name, "<folder>"}}))
      << "no stray temporary file";
  EXPECT_EQ(Read(target / "inside"), "kept");
}

INSTANTIATE_TEST_SUITE_P(RootToo, RealFailure, ::testing::ValuesIn(kSubjects),
                         [](const auto& info) { return std::string(info.param.name); });

// Reading a folder where a file is expected loads nothing: the tool starts from its defaults.
TEST_F(ScratchFolder, AFolderInPlaceOfEitherFileLoadsAsNoFile) {
  fs::create_directory(dir_ / "JWC_TEMP.TXT");
  Write(dir_ / "JWC_TEMP.TXT" / "hk", "hk 1\r\n");
  fs::create_directory(dir_ / "tolvik.dat");

  TJGdata jg;
  jg.MojiCode = true;
  jg.OpenTempFile((dir_ / "JWC_TEMP.TXT").u16string());
  EXPECT_FALSE(jg.MojiCode);
  EXPECT_EQ(jg.Jikukaku, 0.0);
  EXPECT_EQ(jg.EntN, 0);

  EXPECT_EQ(app::LoadSettings((dir_ / "tolvik.dat").u16string()), app::WindowSettings{});
}

}  // namespace
