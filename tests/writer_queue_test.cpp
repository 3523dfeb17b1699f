// The output queue and SaveTempFile: growth, the bytes written in both encodings, text values
// that must not split their line, and saves that fail part-way (injected and real).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"
#include "support/fake_platform.h"
#include "support/test_temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Key of the target in the fake's in-memory file map. The tests on the real disk build their own
// path in a scratch folder.
const std::u16string kTarget = u"/t/JWC_TEMP.TXT";
// Shares no line with what the tests queue, so a target left untouched can be told from one that
// was rewritten.
const std::string kOldInput = "hk 0\r\nci 0 0 5\r\n";
const std::string kBom = "\xEF\xBB\xBF";

// --- growth ---------------------------------------------------------------------------------

struct GrowthCase {
  // Number of SendMem calls made on a fresh object.
  int calls;
  // Expected size of the whole array afterwards, unused slots included.
  std::size_t length;
};

TEST(WriterQueue, SendMemGrowsInChunksOfOneThousand) {
  // Both sides of each boundary: the 1000th line goes into slot 999 and still fits, the 1001st
  // needs slot 1000 and takes the array to 2000, and the 2001st takes it to 3000.
  const GrowthCase cases[] = {{1, 1000}, {1000, 1000}, {1001, 2000}, {1002, 2000}, {2001, 3000}};
  for (const GrowthCase& c : cases) {
    TJGdata jg;
    for (int k = 0; k < c.calls; ++k) jg.SendMem(u"l" + IntToTxt(k));
    EXPECT_EQ(jg.t_MemN, c.calls);
    EXPECT_EQ(jg.t_Mem.size(), c.length) << c.calls << " calls";
    // Line numbers start at 0, so after 1001 calls slot 1000 holds "l1000".
    EXPECT_EQ(jg.t_Mem[c.calls - 1], u"l" + IntToTxt(c.calls - 1));
    // The spare slots must hold no text. The loop asserts, so one bad slot ends the test instead
    // of reporting up to 999 failures.
    for (std::size_t k = c.calls; k < jg.t_Mem.size(); ++k)
      ASSERT_TRUE(jg.t_Mem[k].empty()) << "slot " << k << " after the last line";
  }
}

// --- the bytes written ----------------------------------------------------------------------

struct SaveCase {
  // Also becomes the suffix of the test's name, so it must be unique in the table and made of
  // letters and digits.
  const char* name;
  bool utf8;
  // Fills the queue; it runs after the encoding flag is set and before the first save.
  std::function<void(TJGdata&)> queue;
  // The exact file content, with the byte order mark and the final CR LF where they are due.
  std::string bytes;
};
// Failure messages name the case instead of dumping its bytes.
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class WriterSave : public ::testing::TestWithParam<SaveCase> {};

TEST_P(WriterSave, WritesTheQueueInTheFilesEncoding) {
  const SaveCase& c = GetParam();
  platform::FakePlatform fake;
  // Locals are destroyed in reverse order, so this guard goes away before the fake it was given.
  platform::ScopedPlatform use(fake);
  TJGdata jg;
  // The flag picks the encoding of the save: true gives UTF-8 with a byte order mark, false gives
  // CP932 without one.
  jg.MojiCode = c.utf8;
  c.queue(jg);
  // Counted before saving because an empty queue still produces an "hq" line in the file, and that
  // line must not be added to the queue.
  const Integer queued = jg.t_MemN;

  // Asserted, since at() on the next line would throw if no file had been stored.
  ASSERT_TRUE(jg.SaveTempFile(kTarget));
  EXPECT_EQ(fake.files.at(kTarget), c.bytes);
  EXPECT_EQ(fake.files.size(), 1u) << "no temporary file left beside the target";
  EXPECT_EQ(jg.t_MemN, queued) << "saving leaves the queue as it was";

  // A second save writes the same bytes again.
  ASSERT_TRUE(jg.SaveTempFile(kTarget));
  // A save that altered the queued lines, or appended to the file instead of replacing it, would
  // show up here.
  EXPECT_EQ(fake.files.at(kTarget), c.bytes);
}

// "表" is 95 5C in CP932 (a trail byte that is also "\"), E8 A1 A8 in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriterSave,
    ::testing::Values(
        SaveCase{"NothingQueuedAnsi", false, [](TJGdata&) {}, "hq\r\n"},
        SaveCase{"NothingQueuedUtf8", true, [](TJGdata&) {}, kBom + "hq\r\n"},
        SaveCase{"OneComment", false, [](TJGdata& jg) { jg.S_Comment(u"abc"); }, "h#abc\r\n"},
        SaveCase{"LinesInQueueOrderLastOneTerminated", false,
                 [](TJGdata& jg) {
                   // Sent raw: a line that ends in a quote gets the same CR LF as the others.
                   jg.SendMem(u"ch 0 0 3 0 \"ends in a quote\"");
                   jg.SendMem(u"lc3");
                   // The area fields of a fresh object are zero, hence "hn 0 0 0 0" as the last
                   // line.
                   jg.S_Area();
                 },
                 "ch 0 0 3 0 \"ends in a quote\"\r\nlc3\r\nhn 0 0 0 0\r\n"},
        SaveCase{"JapaneseAnsi", false, [](TJGdata& jg) { jg.S_Comment(u"表"); }, "h#\x95\x5C\r\n"},
        SaveCase{"JapaneseUtf8", true, [](TJGdata& jg) { jg.S_Comment(u"表"); },
                 kBom + "h#\xE8\xA1\xA8\r\n"},
        SaveCase{"UnrepresentableInAnsiIsQuestionMark", false,
                 [](TJGdata& jg) { jg.S_Comment(u"a\uD55Cb"); }, "h#a?b\r\n"},
        SaveCase{"LoneSurrogateAnsi", false,
                 [](TJGdata& jg) { jg.S_Comment(std::u16string(u"a") + char16_t(0xD800) + u"b"); },
                 "h#a?b\r\n"},
        SaveCase{"LoneSurrogateUtf8", true,
                 [](TJGdata& jg) { jg.S_Comment(std::u16string(u"a") + char16_t(0xDC00) + u"b"); },
                 kBom + "h#a\xEF\xBF\xBD" + "b\r\n"},
        SaveCase{"SurrogatePairUtf8", true, [](TJGdata& jg) { jg.S_Comment(u"\U0001F600"); },
                 kBom + "h#\xF0\x9F\x98\x80\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriterQueue, AreaLineUsesTheShortestForms) {
  TJGdata jg;
  jg.AreaX1 = 0.5;
  jg.AreaY1 = -10;
  // Very large and very small values take the exponent form, with no plus sign and no padding
  // zeros: 1e15 gives 1E15 and 0.00001 gives 1E-5.
  jg.AreaX2 = 1e15;
  jg.AreaY2 = 0.00001;
  jg.S_Area();
  ASSERT_EQ(jg.t_MemN, 1);
  EXPECT_EQ(jg.t_Mem[0], u"hn 0.5 -10 1E15 1E-5");
}

// --- text values never split their line -----------------------------------------------------

TEST(WriterQueue, CommentBreaksAndNulsBecomeSpacesButSendMemIsRaw) {
  struct Case {
    std::u16string text;
    // What S_Comment must queue, its "h#" prefix included.
    std::u16string line;
  };
  // Each bad character becomes one space, so "\r\n" gives two. The NUL case passes its length, 3,
  // because the string would otherwise end at the NUL and be just "a".
  const Case cases[] = {
      {u"a\rb", u"h#a b"}, {u"a\nb", u"h#a b"},          {std::u16string(u"a\0b", 3), u"h#a b"},
      {u"\r\n", u"h#  "},  {u"x\u2028y", u"h#x\u2028y"},  // only CR, LF and NUL end a line or the
                                                          // text
  };
  for (const Case& c : cases) {
    TJGdata jg;
    jg.S_Comment(c.text);
    jg.SendMem(c.text);
    ASSERT_EQ(jg.t_MemN, 2);
    EXPECT_EQ(jg.t_Mem[0], c.line);
    EXPECT_EQ(jg.t_Mem[1], c.text) << "SendMem writes what it is given";
  }
}

TEST(WriterQueue, SanitisedCommentStaysOneLineInTheFile) {
  platform::FakePlatform fake;
  platform::ScopedPlatform use(fake);
  TJGdata jg;
  // The count of 14 covers the embedded NUL: 3 letters, CR, LF, 3 letters, NUL and 5 letters. The
  // CR LF pair turns into two spaces and the NUL into one.
  jg.S_Comment(std::u16string(u"one\r\ntwo\0three", 14));
  // A second comment shows that the next line starts right after the first one's CR LF.
  jg.S_Comment(u"next");
  ASSERT_TRUE(jg.SaveTempFile(kTarget));
  EXPECT_EQ(fake.files.at(kTarget), "h#one  two three\r\nh#next\r\n");
}

// --- failures injected through the platform -------------------------------------------------

// The fake with one more switch: refuse to remove one particular path.
class PickyRemovePlatform : public platform::FakePlatform {
 public:
  // Compared as a whole path, so a temporary file with a longer name can still be removed while
  // the target is stuck.
  std::u16string refuse_remove;
  bool RemoveFile(const std::u16string& path) override {
    if (path == refuse_remove) {
      calls.push_back("remove (refused)");
      return false;
    }
    return FakePlatform::RemoveFile(path);
  }
};

struct FailureCase {
  const char* name;
  bool fail_write;
  bool fail_replace;
  // Old input is already at the target when the save starts.
  bool target_existed;
  bool target_undeletable;  // removing the old target fails too
};
// Failure messages name the case instead of dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class WriterSaveFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WriterSaveFailure, LeavesNoPartialFileAndNoStrayTemporary) {
  const FailureCase& c = GetParam();
  PickyRemovePlatform fake;
  platform::ScopedPlatform use(fake);
  fake.folders.insert(u"/t");
  // The old content is put straight into the map, so it does not depend on the write switch set
  // below.
  if (c.target_existed) fake.files[kTarget] = kOldInput;
  if (c.target_undeletable) fake.refuse_remove = kTarget;
  // Each case turns on just one of these two switches, so the save breaks either while writing or
  // while renaming.
  fake.fail_write = c.fail_write;
  fake.fail_replace = c.fail_replace;

  TJGdata jg;
  jg.S_Comment(u"a command list the host must never see half of");
  EXPECT_FALSE(jg.SaveTempFile(kTarget));

  // An empty map passes this loop, so whether the target itself is there is checked separately
  // below.
  for (const auto& [path, bytes] : fake.files)
    EXPECT_EQ(path, kTarget) << "stray file left behind: " << bytes;
  // A failed save deletes the old target instead of keeping it. Only a refused deletion may leave
  // the file there, and then its bytes must be unchanged.
  if (c.target_existed && c.target_undeletable) {
    EXPECT_EQ(fake.files.at(kTarget), kOldInput) << "left as it was when it cannot go";
  } else {
    EXPECT_EQ(fake.files.count(kTarget), 0u) << "the host must not run its own input";
  }
  EXPECT_EQ(jg.t_MemN, 1) << "the queue survives a failed save";
}

// Two failing steps crossed with three states of the target: absent, present and deletable,
// present and stuck.
INSTANTIATE_TEST_SUITE_P(
    Steps, WriterSaveFailure,
    ::testing::Values(FailureCase{"WriteFailsNoTarget", true, false, false, false},
                      FailureCase{"WriteFailsTargetDeleted", true, false, true, false},
                      FailureCase{"WriteFailsTargetUndeletable", true, false, true, true},
                      FailureCase{"RenameFailsNoTarget", false, true, false, false},
                      FailureCase{"RenameFailsTargetDeleted", false, true, true, false},
                      FailureCase{"RenameFailsTargetUndeletable", false, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriterQueue, SaveReplacesThroughATemporaryInTheSameFolder) {
  platform::FakePlatform fake;
  platform::ScopedPlatform use(fake);
  fake.files[kTarget] = kOldInput;
  TJGdata jg;
  jg.S_Comment(u"x");
  ASSERT_TRUE(jg.SaveTempFile(kTarget));
  // Written elsewhere first, then renamed over the target: never truncated in place.
  ASSERT_EQ(fake.calls.size(), 2u);
  // rfind with position 0 tests for a prefix. The temporary's path starts with the whole target
  // path, which puts it in the same folder, and the next check rules out the target itself.
  EXPECT_EQ(fake.calls[0].rfind("write /t/JWC_TEMP.TXT", 0), 0u);
  EXPECT_NE(fake.calls[0], "write /t/JWC_TEMP.TXT");
  EXPECT_EQ(fake.calls[1].rfind("replace /t/JWC_TEMP.TXT", 0), 0u);
  EXPECT_EQ(fake.files.at(kTarget), "h#x\r\n");
}

// --- real failures that stop root too -------------------------------------------------------

class WriterSaveRealFs : public testsupport::ScratchDirTest {
 protected:
  WriterSaveRealFs() : ScratchDirTest("tolvik_writer") {}

  std::vector<fs::path> Entries() const {
    std::vector<fs::path> out;
    // Lists one level only, and in an unspecified order. That is enough because the tests expect
    // at most one entry.
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename());
    return out;
  }
};

TEST_F(WriterSaveRealFs, ReplacesAnExistingFileAndLeavesNothingElse) {
  const fs::path target = dir_ / "JWC_TEMP.TXT";
  Write(target, kOldInput);
  TJGdata jg;
  jg.S_Comment(u"表");
  ASSERT_TRUE(jg.SaveTempFile(target.u16string()));
  // The encoding flag was not touched, and a new object writes CP932.
  EXPECT_EQ(Read(target), "h#\x95\x5C\r\n");
  EXPECT_EQ(Entries(), std::vector<fs::path>{"JWC_TEMP.TXT"});
}

TEST_F(WriterSaveRealFs, MissingFolderWritesNothing) {
  const fs::path target = dir_ / "missing" / "JWC_TEMP.TXT";
  TJGdata jg;
  jg.S_Comment(u"x");
  EXPECT_FALSE(jg.SaveTempFile(target.u16string()));
  // The save must fail without creating the folder it lacks.
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  EXPECT_TRUE(Entries().empty());
}

TEST_F(WriterSaveRealFs, ParentThatIsAFileWritesNothing) {
  const fs::path parent = dir_ / "not_a_folder";
  Write(parent, "plain file");
  TJGdata jg;
  jg.S_Comment(u"x");
  EXPECT_FALSE(jg.SaveTempFile((parent / "JWC_TEMP.TXT").u16string()));
  EXPECT_EQ(Read(parent), "plain file");
  EXPECT_EQ(Entries(), std::vector<fs::path>{"not_a_folder"});
}

TEST_F(WriterSaveRealFs, TargetThatIsAFolderStaysAFolder) {
  const fs::path target = dir_ / "JWC_TEMP.TXT";
  fs::create_directory(target);
  Write(target / "inside", "kept");
  TJGdata jg;
  jg.S_Comment(u"x");
  // A failed save deletes an old target file, but a folder of that name must survive with its
  // contents.
  EXPECT_FALSE(jg.SaveTempFile(target.u16string()));
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(Read(target / "inside"), "kept");
  EXPECT_EQ(Entries(), std::vector<fs::path>{"JWC_TEMP.TXT"}) << "no stray temporary file";
}

}  // namespace
