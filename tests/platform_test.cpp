#include "platform/platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/fake_platform.h"
#include "support/test_temp_dir.h"
#include "unicode/utf8.h"

namespace {

namespace fs = std::filesystem;
using platform::Real;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// The platform takes UTF-16 paths, while a POSIX path is a string of bytes, here read as UTF-8.
std::u16string U16(const fs::path& p) { return unicode::DecodeUtf8(p.string()); }

std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator promises no order, so the names are sorted to compare with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

// A fresh folder per test, removed afterwards.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six trailing X characters in place, so it needs a writable string, and
    // that string holds the real name afterwards.
    std::string pattern = (fs::temp_directory_path() / "tolvik-platform-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// --- CP932 ------------------------------------------------------------------------------

struct AnsiCase {
  // Holds bytes that may include NUL; such rows give an explicit length because a plain literal
  // would end there. The table is read from bytes to text for decoding and from text to bytes for
  // encoding.
  std::string bytes;
  std::u16string text;
};

TEST(DecodeAnsi, ReadsWindows31J) {
  const std::vector<AnsiCase> cases = {
      {"abc\\~", u"abc\\~"},  // 0x5C and 0x7E stay ASCII in Windows-31J
      {"\x82\xA0", u"\u3042"},
      {"\x95\x5C", u"\u8868"},  // trail byte 0x5C is part of the character, not a backslash
      {"\xB1", u"\uFF71"},      // half-width katakana
      {"\x81\x60", u"\uFF5E"},  // Windows' full-width tilde
      {"\x87\x40", u"\u2460"},  // NEC special characters
      {"\xED\x40", u"\u7E8A"},  // NEC-selected IBM extensions
      {"\xFA\x40", u"\u2170"},  // IBM extensions
      {"\xF0\x40", u"\uE000"},  // user-defined area
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(Real().DecodeAnsi(c.bytes), c.text);
}

TEST(DecodeAnsi, EachBadByteBecomesOneReplacementAndDecodingGoesOn) {
  constexpr char16_t R = 0xFFFD;
  // Only the first byte of a bad pair is replaced, and the second is decoded afresh: 0x81 0xAD
  // gives U+FFFD and then the katakana that 0xAD is alone. One literal is split before "b" because
  // a \x escape would otherwise take the b as another hex digit.
  const std::vector<AnsiCase> cases = {
      {"\x82", {R}},  // lead byte cut off at the end
      {"a\x82", {u'a', R}},
      {"\x82 ", {R, u' '}},  // invalid trail: it is read again on its own
      {"\x81\x7F"
       "b",
       {R, 0x7F, u'b'}},
      {"\x82\xFD\x82\xA0", {R, R, 0x3042}},  // 0xFD is no trail byte, nor a character
      {"\x81\xAD", {R, 0xFF6D}},             // unassigned pair; 0xAD is katakana by itself
      {"\xFF", {R}},
      {"x\xFD\xFEy", {u'x', R, R, u'y'}},
      {"\x80", u"\u0080"},  // as Windows reads it
      {"\xA0", {R}},
  };
  for (const auto& c : cases) EXPECT_EQ(Real().DecodeAnsi(c.bytes), c.text);
}

TEST(EncodeAnsi, WritesWindows31JAndQuestionMarksForTheRest) {
  // A character without an exact CP932 counterpart becomes one "?", never a similar-looking one. A
  // surrogate pair counts as one character and gives one "?", and a lone surrogate also gives one.
  const std::vector<AnsiCase> cases = {
      {"h#abc\\~\r\n", u"h#abc\\~\r\n"},
      {"\x95\x5C\x8D\xEC\x90\xAC", u"表作成"},
      {"\xB1", u"\uFF71"},
      {"\x81\x60", u"\uFF5E"},
      {"?", u"\u00A5"},  // yen sign: no look-alike backslash
      {"?", u"\u203E"},  // overline: no look-alike tilde
      {"?", u"\u301C"},  // wave dash maps one way only
      {"?", u"\u00E9"},
      {"??", u"\U0001F600\u00E9"},  // a pair is one character
      {"?a", std::u16string{0xD800, u'a'}},
      {"?", std::u16string(1, 0xDC00)},
      {"?", u"\uFFFD"},
      {"\x80", u"\u0080"},
      {"?", u"\uF8F0"},  // Windows' private-use reading of 0xA0 is not written either
      {std::string("\0", 1), std::u16string(1, u'\0')},
  };
  for (const auto& c : cases) EXPECT_EQ(Real().EncodeAnsi(c.text), c.bytes);
}

TEST(EncodeAnsi, EverythingItWritesDecodesBack) {
  // Every BMP code unit except NUL and the surrogates, which are left out because a pair would be
  // written as a single character and upset the one-to-one walk below.
  std::u16string bmp;
  for (char32_t u = 1; u < 0xD800; ++u) bmp.push_back(static_cast<char16_t>(u));
  for (char32_t u = 0xE000; u <= 0xFFFF; ++u) bmp.push_back(static_cast<char16_t>(u));
  const std::u16string back = Real().DecodeAnsi(Real().EncodeAnsi(bmp));
  // Either a character comes back as itself or it was written as "?".
  std::size_t i = 0, j = 0;
  int kept = 0;
  // Both texts advance in step, as each character must come back as exactly one: U+00E9 is written
  // as "?" and meets a "?" at the same index.
  for (; i < bmp.size() && j < back.size(); ++i, ++j) {
    if (back[j] == bmp[i]) {
      ++kept;
    } else {
      ASSERT_EQ(back[j], u'?') << std::hex << static_cast<int>(bmp[i]);
    }
  }
  // Both ends must be reached together; otherwise some character was dropped or became two.
  EXPECT_EQ(i, bmp.size());
  EXPECT_EQ(j, back.size());
  // Without a minimum, an encoder that wrote "?" for everything would pass.
  EXPECT_GT(kept, 7000);  // JIS X 0208 alone has 6879 characters
}

// --- upper-casing -------------------------------------------------------------------------

TEST(ToUpperLocale, UpperCasesTheCommonScriptsOnly) {
  struct Case {
    std::u16string in, out;
  };
  // Each character maps to one character, so U+00DF stays as it is and does not become "SS". Some
  // results leave their block: U+00FF goes to U+0178 and U+00B5 to the Greek U+039C. The division
  // sign U+00F7 lies among lower-case letters and must not be shifted with them.
  const std::vector<Case> cases = {
      {u"true on", u"TRUE ON"},
      {u"\u00E9\u00FF\u00F7\u00DF\u00B5", u"\u00C9\u0178\u00F7\u00DF\u039C"},
      {u"\u0101\u0138\u013A\u017E\u017F\u0131", u"\u0100\u0138\u0139\u017D\u0053\u0049"},
      {u"\u03B1\u03C2\u03C9\u03AC\u03CE", u"\u0391\u03A3\u03A9\u0386\u038F"},
      {u"\u0430\u044F\u0451\u045F", u"\u0410\u042F\u0401\u040F"},
      {u"\uFF41\uFF5A\uFF21", u"\uFF21\uFF3A\uFF21"},
      {u"真正○１あア", u"真正○１あア"},
      {u"ABC123", u"ABC123"},
  };
  for (const auto& c : cases) EXPECT_EQ(Real().ToUpperLocale(c.in), c.out);
}

// --- files on the real file system --------------------------------------------------------

using RealFiles = TempFolder;

TEST_F(RealFiles, ExistsReadWriteRemove) {
  auto& os = Real();
  const fs::path file = dir_ / "日本語 name.txt";
  // NUL, 0xFF and CR LF would show any text conversion or early end; the length of 6 keeps the NUL
  // in the string.
  const std::string bytes("a\0\xFF\r\nb", 6);
  EXPECT_FALSE(os.FileExists(U16(file)));
  ASSERT_TRUE(os.WriteNewFile(U16(file), bytes));
  EXPECT_TRUE(os.FileExists(U16(file)));
  EXPECT_FALSE(os.IsDirectory(U16(file)));
  EXPECT_EQ(ReadFileBytes(file), bytes);
  std::string read;
  ASSERT_TRUE(os.ReadWholeFile(U16(file), read));
  EXPECT_EQ(read, bytes);
  ASSERT_TRUE(os.WriteNewFile(U16(file), "x"));  // truncates
  // The same string is used again, so this also shows that reading replaces earlier contents and
  // does not append.
  ASSERT_TRUE(os.ReadWholeFile(U16(file), read));
  EXPECT_EQ(read, "x");
  EXPECT_TRUE(os.RemoveFile(U16(file)));
  EXPECT_FALSE(os.FileExists(U16(file)));
  // Removing a file that is already gone counts as failure.
  EXPECT_FALSE(os.RemoveFile(U16(file)));
  EXPECT_FALSE(os.ReadWholeFile(U16(file), read));
}

TEST_F(RealFiles, FoldersAreNotFiles) {
  auto& os = Real();
  std::string read;
  EXPECT_FALSE(os.FileExists(U16(dir_)));
  EXPECT_TRUE(os.IsDirectory(U16(dir_)));
  // The folder is empty here, so a removal that also accepted directories would succeed; the next
  // check confirms that it is still there.
  EXPECT_FALSE(os.RemoveFile(U16(dir_)));
  EXPECT_TRUE(fs::is_directory(dir_));
  EXPECT_FALSE(os.ReadWholeFile(U16(dir_), read));
  EXPECT_FALSE(os.WriteNewFile(U16(dir_), "x"));
  EXPECT_FALSE(os.FileExists(u""));
  EXPECT_FALSE(os.RemoveFile(u""));
}

TEST_F(RealFiles, ReadingIsRefusedWhileAWriterHoldsTheLockAndForNonFiles) {
  auto& os = Real();
  const fs::path file = dir_ / "locked";
  WriteFileBytes(file, "x");
  std::string read;
  {
    const int fd = ::open(file.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // flock locks belong to the open file, not to the process, so a second open within this same
    // test meets the conflict. Closing the descriptor releases the lock.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_FALSE(os.ReadWholeFile(U16(file), read));
    ::close(fd);
  }
  EXPECT_TRUE(os.ReadWholeFile(U16(file), read));
  // A FIFO would block the open, and /dev/zero never ends: neither is read.
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  EXPECT_FALSE(os.ReadWholeFile(U16(dir_ / "fifo"), read));
  EXPECT_FALSE(os.ReadWholeFile(u"/dev/zero", read));
}

// What ReadFileInPieces hands over: "pass:piece|" for every piece.
std::string PiecesOf(platform::Platform& os, const fs::path& file, std::size_t size, int passes,
                     bool& read, std::size_t stop_after = 0) {
  std::string seen;
  std::size_t pieces = 0;
  read = os.ReadFileInPieces(U16(file), size, passes, [&](int pass, std::string_view piece) {
    seen += std::to_string(pass) + ":" + std::string(piece) + "|";
    // The count runs on across passes and is not reset. With stop_after 1, the first piece of pass
    // 0 makes it 1 and ends that pass, and the first piece of pass 1 makes it 2 and ends that one
    // too.
    return stop_after == 0 || ++pieces < stop_after;
  });
  return seen;
}

TEST_F(RealFiles, ReadingInPiecesHandsOverTheFileInOrderEveryPass) {
  WriteFileBytes(dir_ / "f", "abcdefg");
  struct Case {
    std::size_t size;
    int passes;
    std::size_t stop_after;  // 0: never stop early
    const char* expected;
  };
  // With 7 bytes, a size of 3 leaves a short last piece, a size of 7 must not add an empty one,
  // and a size of 100 gives the whole file at once.
  const Case cases[] = {
      {3, 1, 0, "0:abc|0:def|0:g|"},
      {7, 2, 0, "0:abcdefg|1:abcdefg|"},
      {100, 2, 0, "0:abcdefg|1:abcdefg|"},
      {2, 2, 1, "0:ab|1:ab|"},  // stopping ends that pass only
  };
  // The real platform streams; the default (test doubles) reads the whole file first. Both
  // must hand over the same pieces.
  platform::FakePlatform fake;
  fake.files[U16(dir_ / "f")] = "abcdefg";
  for (const Case& c : cases) {
    // The cast gives both pointers the same type, which the braced list needs.
    for (platform::Platform* os : {&Real(), static_cast<platform::Platform*>(&fake)}) {
      bool read = false;
      EXPECT_EQ(PiecesOf(*os, dir_ / "f", c.size, c.passes, read, c.stop_after), c.expected)
          << c.size << " " << c.passes;
      // Stopping early is the callback's choice and not a read failure, so the result stays true.
      EXPECT_TRUE(read);
    }
  }
  bool read = true;
  WriteFileBytes(dir_ / "empty", "");
  // An empty file is read successfully without the callback being called at all.
  EXPECT_EQ(PiecesOf(Real(), dir_ / "empty", 4, 2, read), "");
  EXPECT_TRUE(read);
}

TEST_F(RealFiles, ReadingInPiecesIsRefusedLikeReadingWhole) {
  auto& os = Real();
  const fs::path file = dir_ / "locked";
  WriteFileBytes(file, "x");
  bool read = true;
  {
    const int fd = ::open(file.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(PiecesOf(os, file, 4, 1, read), "");
    EXPECT_FALSE(read);
    ::close(fd);
  }
  EXPECT_EQ(PiecesOf(os, file, 4, 1, read), "0:x|");
  EXPECT_TRUE(read);
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  // A FIFO, an endless device, a folder and a missing name must each be refused before any piece
  // is handed over.
  for (const fs::path& p : {dir_ / "fifo", fs::path("/dev/zero"), dir_, dir_ / "missing"}) {
    read = true;
    EXPECT_EQ(PiecesOf(os, p, 4, 1, read), "") << p;
    EXPECT_FALSE(read) << p;
  }
  // The file can be read by now, so the piece size of 0 alone causes the refusal.
  EXPECT_FALSE(os.ReadFileInPieces(U16(file), 0, 1, [](int, std::string_view) { return true; }));
}

TEST_F(RealFiles, SymbolicLinksAreFollowed) {
  auto& os = Real();
  WriteFileBytes(dir_ / "target", "t");
  fs::create_symlink(dir_ / "target", dir_ / "link");
  // A link is judged by what it leads to: a missing target means no file, and a link to a folder
  // is no file either.
  fs::create_symlink(dir_ / "missing", dir_ / "dangling");
  fs::create_directory_symlink(dir_, dir_ / "folder-link");
  EXPECT_TRUE(os.FileExists(U16(dir_ / "link")));
  EXPECT_FALSE(os.FileExists(U16(dir_ / "dangling")));
  EXPECT_FALSE(os.FileExists(U16(dir_ / "folder-link")));
  std::string read;
  ASSERT_TRUE(os.ReadWholeFile(U16(dir_ / "link"), read));
  EXPECT_EQ(read, "t");
}

TEST_F(RealFiles, ReplaceFileContentsReplacesAndLeavesNoTemporaryFile) {
  const fs::path target = dir_ / "JWC_TEMP.TXT";
  // The old text is longer than the new one, so an overwrite in place without truncation would
  // leave its tail behind.
  WriteFileBytes(target, "old input, longer than the new content\r\n");
  ASSERT_TRUE(platform::ReplaceFileContents(U16(target), "hq\r\n"));
  EXPECT_EQ(ReadFileBytes(target), "hq\r\n");
  ASSERT_TRUE(platform::ReplaceFileContents(U16(target), "h#abc\r\n"));
  EXPECT_EQ(ReadFileBytes(target), "h#abc\r\n");
  // The listing shows that no temporary file outlives a successful call.
  EXPECT_EQ(Listing(dir_), std::vector<std::string>{"JWC_TEMP.TXT"});
  // A new file is created too.
  ASSERT_TRUE(platform::ReplaceFileContents(U16(dir_ / "new.dat"), ""));
  EXPECT_EQ(Listing(dir_), (std::vector<std::string>{"JWC_TEMP.TXT", "new.dat"}));
}

// Failures that stop root as well, so they hold in CI.
TEST_F(RealFiles, ReplaceFileContentsFailsCleanly) {
  // The folder does not exist.
  EXPECT_FALSE(platform::ReplaceFileContents(U16(dir_ / "missing" / "JWC_TEMP.TXT"), "hq\r\n"));
  EXPECT_TRUE(Listing(dir_).empty());
  // A parent in the path is a regular file.
  WriteFileBytes(dir_ / "plain", "p");
  EXPECT_FALSE(platform::ReplaceFileContents(U16(dir_ / "plain" / "JWC_TEMP.TXT"), "hq\r\n"));
  EXPECT_EQ(Listing(dir_), std::vector<std::string>{"plain"});
  EXPECT_EQ(ReadFileBytes(dir_ / "plain"), "p");
  // The target is a folder: it stays, and so does what is in it.
  fs::create_directory(dir_ / "JWC_TEMP.TXT");
  // A file inside keeps the folder from being empty and shows whether its contents were touched.
  WriteFileBytes(dir_ / "JWC_TEMP.TXT" / "inner", "i");
  EXPECT_FALSE(platform::ReplaceFileContents(U16(dir_ / "JWC_TEMP.TXT"), "hq\r\n"));
  EXPECT_EQ(Listing(dir_), (std::vector<std::string>{"JWC_TEMP.TXT", "plain"}));
  EXPECT_EQ(ReadFileBytes(dir_ / "JWC_TEMP.TXT" / "inner"), "i");
}

// --- ReplaceFileContents with failures injected ------------------------------------------

struct InjectedFailure {
  const char* name;
  // Each flag is copied to the fake and makes that one operation fail; fail_remove affects the
  // temporary file and the target alike.
  bool fail_write, fail_replace, fail_remove;
  bool target_existed;
  bool target_left;  // whether the target is still there afterwards
};
// Failure messages name the case instead of dumping its bytes.
void PrintTo(const InjectedFailure& c, std::ostream* os) { *os << c.name; }

// Needs no shared state: each run builds its own fake from the parameter.
class ReplaceWithFailures : public ::testing::TestWithParam<InjectedFailure> {};

// When writing or renaming fails, the old target is deleted too, so that the host's input is not
// left where a result is expected. Only a failing removal can leave it there.
TEST_P(ReplaceWithFailures, NeverLeavesATemporaryFileOrStaleTarget) {
  const InjectedFailure c = GetParam();
  platform::FakePlatform fake;
  platform::ScopedPlatform use(fake);
  const std::u16string target = u"/t/JWC_TEMP.TXT";
  if (c.target_existed) fake.files[target] = "host input\r\n";
  fake.fail_write = c.fail_write;
  fake.fail_replace = c.fail_replace;

  fake.fail_remove = c.fail_remove;
  const bool ok = platform::ReplaceFileContents(target, "hq\r\n");

  // Removal has no part in the result: success depends on the write and the rename alone.
  const bool wrote_and_renamed = !c.fail_write && !c.fail_replace;
  EXPECT_EQ(ok, wrote_and_renamed);
  if (wrote_and_renamed) {
    // Comparing the whole map also proves that no temporary file remains beside the target.
    EXPECT_EQ(fake.files, (std::map<std::u16string, std::string>{{target, "hq\r\n"}}));
    return;
  }
  EXPECT_EQ(fake.FileExists(target), c.target_left);
  if (c.target_left && c.target_existed) {
    // A target that survives must still have its old contents, not a partly written result.
    EXPECT_EQ(fake.files[target], "host input\r\n");
  }
  // When removal fails, a temporary file may stay as well, so the number of files is checked only
  // in the other cases.
  if (!c.fail_remove) {
    EXPECT_EQ(fake.files.size(), c.target_left ? 1u : 0u) << "stray temporary file";
  }
  // The temporary file is removed before the target.
  ASSERT_GE(fake.calls.size(), 2u);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. The temporary name extends the target's own path, so both lie in the same folder.
  EXPECT_EQ(fake.calls.front().rfind("write /t/JWC_TEMP.TXT.tmp-", 0), 0u) << fake.calls.front();
}

// The last argument names each run after its case. GoogleTest requires such names to be unique and
// made of letters and digits, so a new row needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(
    Steps, ReplaceWithFailures,
    ::testing::Values(InjectedFailure{"Success", false, false, false, true, true},
                      InjectedFailure{"SuccessNewFile", false, false, false, false, true},
                      InjectedFailure{"WriteFailsTargetDeleted", true, false, false, true, false},
                      InjectedFailure{"WriteFailsNoTarget", true, false, false, false, false},
                      InjectedFailure{"RenameFailsTargetDeleted", false, true, false, true, false},
                      InjectedFailure{"RenameFailsNoTarget", false, true, false, false, false},
                      InjectedFailure{"DeleteFailsTooTargetLeft", true, false, true, true, true},
                      InjectedFailure{"RenameAndDeleteFail", false, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceFileContents, RemovesTheTemporaryFileBeforeTheTarget) {
  platform::FakePlatform fake;
  platform::ScopedPlatform use(fake);
  fake.files[u"/t/a"] = "old";
  fake.fail_replace = true;
  EXPECT_FALSE(platform::ReplaceFileContents(u"/t/a", "new"));
  // The calls are write, replace, remove and remove; the temporary name varies, so it is taken
  // from the first entry and looked for in the others.
  ASSERT_EQ(fake.calls.size(), 4u);
  const std::string temp = fake.calls[0].substr(std::string("write ").size());
  EXPECT_EQ(fake.calls[1], "replace " + temp + " /t/a");
  EXPECT_EQ(fake.calls[2], "remove " + temp);
  EXPECT_EQ(fake.calls[3], "remove /t/a");
  EXPECT_TRUE(fake.files.empty());
}

TEST(ReplaceFileContents, UsesADifferentTemporaryNameEachTime) {
  platform::FakePlatform fake;
  platform::ScopedPlatform use(fake);
  ASSERT_TRUE(platform::ReplaceFileContents(u"/t/a", "1"));
  ASSERT_TRUE(platform::ReplaceFileContents(u"/t/a", "2"));
  ASSERT_EQ(fake.calls.size(), 4u);
  // Each successful call logs a write and a replace, so entries 0 and 2 are the two writes with
  // their temporary names.
  EXPECT_NE(fake.calls[0], fake.calls[2]);
}

// --- the rest of the seam -----------------------------------------------------------------

TEST(ExecutablePath, IsThisTestProgram) {
  const std::u16string path = Real().ExecutablePath();
  ASSERT_FALSE(path.empty());
  // On Linux /proc/self/exe links to the running program; canonical resolves it to the real path.
  EXPECT_EQ(path, U16(fs::canonical("/proc/self/exe")));
  EXPECT_TRUE(Real().FileExists(path));
}

TEST(EscapeHeld, IsNeverReportedOnATerminal) { EXPECT_FALSE(Real().EscapeHeld()); }

TEST(Install, ReplacesAndRestoresTheCurrentPlatform) {
  platform::FakePlatform fake;
  EXPECT_EQ(&platform::Current(), &Real());
  {
    platform::ScopedPlatform use(fake);
    EXPECT_EQ(&platform::Current(), &fake);
    platform::FakePlatform inner;
    {
      // Leaving the inner scope must bring back the outer fake, not the real platform, so each
      // ScopedPlatform has to remember what it replaced.
      platform::ScopedPlatform nested(inner);
      EXPECT_EQ(&platform::Current(), &inner);
    }
    EXPECT_EQ(&platform::Current(), &fake);
  }
  EXPECT_EQ(&platform::Current(), &Real());
}

// The clipboard programs are found on PATH, so a stand-in script shows what they receive.
class Clipboard : public TempFolder {
 protected:
  void SetUp() override {
    // The base runs first because PATH is about to be pointed at the folder it creates. The
    // variables are saved before they are changed, so that TearDown can restore the originals.
    TempFolder::SetUp();
    Save("PATH");
    Save("DISPLAY");
    Save("WAYLAND_DISPLAY");
    ::setenv("PATH", dir_.c_str(), 1);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      // A variable that was unset is removed again and not set to an empty string, which other
      // code could read differently.
      if (value.second) {
        ::setenv(name.c_str(), value.first.c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    TempFolder::TearDown();
  }
  // A program that stores its arguments and its input beside itself and exits with `status`.
  void FakeProgram(const std::string& name, int status) {
    const fs::path script = dir_ / name;
    // The script calls cat by its full path because PATH holds only the test folder. Arguments are
    // each followed by a blank, and input goes to a separate file, so a missing .in file means
    // that the program was never run.
    WriteFileBytes(script, "#!/bin/sh\nprintf '%s ' \"$@\" > \"" + (dir_ / name).string() +
                               ".args\"\n/bin/cat > \"" + (dir_ / name).string() + ".in\"\nexit " +
                               std::to_string(status) + "\n");
    // Without execute permission the script could not be started as a program.
    fs::permissions(script, fs::perms::owner_all);
  }
  void Save(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    // The second value records whether the variable existed, since an empty string alone cannot
    // tell unset from empty.
    saved_.emplace_back(name, std::make_pair(v ? v : "", v != nullptr));
  }
  std::vector<std::pair<std::string, std::pair<std::string, bool>>> saved_;
};

// Both programs are present and would succeed, so the failure comes from the missing display
// variables alone.
TEST_F(Clipboard, WithoutADisplayNothingIsCopied) {
  FakeProgram("xclip", 0);
  FakeProgram("wl-copy", 0);
  EXPECT_FALSE(Real().CopyToClipboard(u"a\tb\r\n"));
  EXPECT_FALSE(fs::exists(dir_ / "xclip.in"));
  EXPECT_FALSE(fs::exists(dir_ / "wl-copy.in"));
}

TEST_F(Clipboard, X11GetsTheExactUtf8Bytes) {
  FakeProgram("xclip", 0);
  ::setenv("DISPLAY", ":99", 1);
  const std::u16string text = u"\"表\"\t1\t\r\n\"a b\"\t\t\r\n";
  EXPECT_TRUE(Real().CopyToClipboard(text));
  EXPECT_EQ(ReadFileBytes(dir_ / "xclip.in"), unicode::EncodeUtf8(text));
  // The trailing blank comes from the script, which writes one after each argument.
  EXPECT_EQ(ReadFileBytes(dir_ / "xclip.args"), "-selection clipboard ");
}

TEST_F(Clipboard, WaylandComesFirstAndAFailingProgramIsNotSuccess) {
  FakeProgram("wl-copy", 0);
  FakeProgram("xclip", 0);
  ::setenv("WAYLAND_DISPLAY", "wayland-0", 1);
  ::setenv("DISPLAY", ":99", 1);
  EXPECT_TRUE(Real().CopyToClipboard(u"x"));
  EXPECT_EQ(ReadFileBytes(dir_ / "wl-copy.in"), "x");
  // Both displays are available, but once the Wayland program succeeds the X11 one must not run.
  EXPECT_FALSE(fs::exists(dir_ / "xclip.in"));

  // Writing the scripts again replaces the earlier ones. Now both exit with a nonzero status, so
  // no attempt succeeds and the result must be false.
  FakeProgram("wl-copy", 1);
  FakeProgram("xclip", 3);
  EXPECT_FALSE(Real().CopyToClipboard(u"y"));
  EXPECT_EQ(ReadFileBytes(dir_ / "xclip.in"), "y");  // X11 was tried after Wayland failed
}

TEST_F(Clipboard, AProgramThatIgnoresItsInputDoesNotKillUs) {
  const fs::path script = dir_ / "xclip";
  // Exits at once without reading, yet reports success through its status.
  WriteFileBytes(script, "#!/bin/sh\nexit 0\n");
  fs::permissions(script, fs::perms::owner_all);
  ::setenv("DISPLAY", ":99", 1);
  // Far more than a pipe holds, so the writer meets a closed pipe.
  const std::u16string big(1 << 20, u'x');
  // Writing to a pipe without a reader raises SIGPIPE, which ends the process by default, so
  // reaching this check is part of the test. The text was not fully delivered, so the result is
  // false despite the program's exit status of 0.
  EXPECT_FALSE(Real().CopyToClipboard(big));
}

}  // namespace
