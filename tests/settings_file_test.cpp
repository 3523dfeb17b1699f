// The settings file: what the tool reads from any file a user or editor may leave, the exact
// bytes it writes, and what a failed save leaves behind.
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "support/fake_platform.h"

namespace {

using app::WindowSettings;

// Kept as a separate string and joined with +, because a digit placed directly after \xBF in one
// literal would be read as part of the hex escape: "\xBF120" is not the mark's last byte followed
// by 120.
const std::string kBom = "\xEF\xBB\xBF";

// Writes the byte-order mark first, then each code unit as two bytes in the order that mark
// announces.
std::string Utf16(const std::u16string& text, bool big_endian) {
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t c : text) {
    // For 真 (U+771F) the high byte is 0x77 and the low byte 0x1F, so little endian stores 1F 77
    // and big endian 77 1F.
    const char hi = static_cast<char>(c >> 8);
    const char lo = static_cast<char>(c & 0xFF);
    // The braces build a string of exactly two characters, so the zero high byte of an ASCII
    // character is kept; parentheses would mean a count and a fill character.
    bytes += big_endian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return bytes;
}

// An expected value written with three members leaves the fourth, the shape option, at its
// default, which is on.
struct DecodeCase {
  const char* name;
  std::string bytes;
  WindowSettings expected;
};
// Failure messages name the case instead of dumping its bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodeSettings : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeSettings, Values) {
  EXPECT_EQ(app::DecodeSettings(GetParam().bytes), GetParam().expected);
}

// A missing line and an unreadable one differ. A missing line keeps its default (50, 50, false,
// shape on), while a line that is present but is no whole number gives 0. So "\n" gives {0, 50}:
// the first line is there and empty, the second is absent. A NUL ends the text, so the lines
// behind it count as missing; that case passes a length because a plain literal would stop at the
// NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, DecodeSettings,
    testing::Values(
        DecodeCase{"Empty", "", {50, 50, false}},
        DecodeCase{"AsWritten", kBom + "120\r\n80\r\n1\r\n", {120, 80, true}},
        DecodeCase{"OnlyFirstLine", "300", {300, 50, false}},
        DecodeCase{"TwoLines", "300\r\n-7\r\n", {300, -7, false}},
        DecodeCase{"LeadingSpaceRead", kBom + " 300\r\n 4\r\n", {300, 4, false}},
        DecodeCase{"TrailingSpaceGivesZero", kBom + "300 \r\n4.0\r\n", {0, 0, false}},
        DecodeCase{"PresentEmptyLinesGiveZero", "\r\n\r\n", {0, 0, false}},
        DecodeCase{"OneEmptyLine", "\n", {0, 50, false}},
        DecodeCase{"NegativePositions", kBom + "-1200\r\n-300\r\n0\r\n", {-1200, -300, false}},
        DecodeCase{"TrueWordUpper", "1\r\n2\r\nTRUE\r\n", {1, 2, true}},
        DecodeCase{"TrueWordLower", "1\r\n2\r\ntrue", {1, 2, true}},
        DecodeCase{"TrueWordOn", "1\r\n2\r\non\r\n", {1, 2, true}},
        DecodeCase{"FullWidthOne", kBom + "1\r\n2\r\n１\r\n", {1, 2, true}},
        DecodeCase{"Circle", kBom + "1\r\n2\r\n○\r\n", {1, 2, true}},
        DecodeCase{"Shin", kBom + "1\r\n2\r\n真\r\n", {1, 2, true}},
        DecodeCase{"Sei", kBom + "1\r\n2\r\n正\r\n", {1, 2, true}},
        DecodeCase{"YesIsNotTrue", "1\r\n2\r\nyes\r\n", {1, 2, false}},
        DecodeCase{"EmptyThirdLine", "1\r\n2\r\n\r\n", {1, 2, false}},
        // The fourth line is the shape option; a file of three lines (an older Tolvik's) keeps
        // it on.
        DecodeCase{"ThreeLinesKeepShapeOn", kBom + "1\r\n2\r\n0\r\n", {1, 2, false, true}},
        DecodeCase{"ShapeOff", kBom + "1\r\n2\r\n1\r\n0\r\n", {1, 2, true, false}},
        DecodeCase{"ShapeOnWord", "1\r\n2\r\n0\r\nTRUE\r\n", {1, 2, false, true}},
        DecodeCase{"EmptyFourthLineIsOff", "1\r\n2\r\n0\r\n\r\n", {1, 2, false, false}},
        DecodeCase{
            "LinesAfterFourthIgnored", "1\r\n2\r\n1\r\n0\r\nxyz\r\n1\r\n", {1, 2, true, false}},
        DecodeCase{"LoneCrAndLoneLf", "1\r2\nTRUE", {1, 2, true}},
        DecodeCase{"CrLfThenLf", "5\r\n\n1\r\n", {5, 0, true}},
        DecodeCase{"NulEndsText", std::string("5\0\r\n6\r\n1\r\n", 11), {5, 50, false}},
        DecodeCase{"Utf16LittleEndian", Utf16(u"7\r\n-8\r\n真\r\n", false), {7, -8, true}},
        DecodeCase{"Utf16BigEndian", Utf16(u"7\r\n-8\r\n正", true), {7, -8, true}},
        // Saved again by an editor as plain CP932: 真 is 0x90 0x5E.
        DecodeCase{"AnsiWithoutBom", "120\r\n80\r\n\x90\x5E\r\n", {120, 80, true}},
        DecodeCase{"AnsiGarbage",
                   "\x80\xFD\x81\r\n\xA0"
                   "9\r\n\x82\r\n",
                   {0, 0, false}},
        DecodeCase{"Utf8GarbageAfterBom", kBom + "\xC3\x28\r\n12\r\n1", {0, 12, true}}),
    [](const auto& info) { return std::string(info.param.name); });

struct EncodeCase {
  WindowSettings settings;
  std::string bytes;
};

TEST(EncodeSettings, BomFourLinesCrLf) {
  const EncodeCase cases[] = {
      {{120, 80, true}, kBom + "120\r\n80\r\n1\r\n1\r\n"},
      {{-1200, 300, true, false}, kBom + "-1200\r\n300\r\n1\r\n0\r\n"},
      {{0, 0, false}, kBom + "0\r\n0\r\n0\r\n1\r\n"},
      {{INT_MIN, INT_MAX, false, false}, kBom + "-2147483648\r\n2147483647\r\n0\r\n0\r\n"},
  };
  for (const EncodeCase& c : cases) {
    EXPECT_EQ(app::EncodeSettings(c.settings), c.bytes);
    // Reading the same bytes back ties the two directions together, including both ends of the int
    // range.
    EXPECT_EQ(app::DecodeSettings(c.bytes), c.settings);
  }
}

class SettingsStorage : public testing::Test {
 protected:
  platform::FakePlatform fake;
  // Must stay below fake: members are destroyed in reverse order, so the platform goes out of use
  // before the fake itself is gone.
  platform::ScopedPlatform use{fake};
  const std::u16string path = u"/tool/tolvik.dat";
};

TEST_F(SettingsStorage, LoadGivesDefaultsWithoutReadableFile) {
  EXPECT_EQ(app::LoadSettings(path), WindowSettings{});  // no file
  fake.folders.insert(path);
  EXPECT_EQ(app::LoadSettings(path), WindowSettings{});  // a folder of that name
  fake.folders.clear();
  fake.files[path] = kBom + "1\r\n2\r\n1\r\n";
  // The file now holds good settings, so the defaults can only come from the failed read; the last
  // check loads the same bytes once the flag is cleared.
  fake.fail_read = true;
  EXPECT_EQ(app::LoadSettings(path), WindowSettings{});  // locked
  fake.fail_read = false;
  EXPECT_EQ(app::LoadSettings(path), (WindowSettings{1, 2, true}));
}

TEST_F(SettingsStorage, SaveReplacesTheFile) {
  fake.files[path] = "old";
  EXPECT_TRUE(app::SaveSettings(path, {-1200, 300, true}));
  // One entry means no temporary file stays beside the saved one. It is checked before the lookup
  // below, since operator[] would add a missing path.
  ASSERT_EQ(fake.files.size(), 1u);
  EXPECT_EQ(fake.files[path], kBom + "-1200\r\n300\r\n1\r\n1\r\n");
}

// A failed save must not leave a half file to be read next time, nor a temporary file.
TEST_F(SettingsStorage, FailedSaveDeletesOldFileAndTemporary) {
  for (bool fail_write : {true, false}) {
    SCOPED_TRACE(fail_write ? "write fails" : "rename fails");
    // Set again on each pass, because the pass before ends with no files.
    fake.files = {{path, kBom + "1\r\n2\r\n1\r\n"}};
    fake.fail_write = fail_write;
    // Exactly one step fails per pass, so the write and the rename are each tested alone.
    fake.fail_replace = !fail_write;
    EXPECT_FALSE(app::SaveSettings(path, {5, 6, false}));
    EXPECT_TRUE(fake.files.empty());
    EXPECT_EQ(app::LoadSettings(path), WindowSettings{});
  }
}

TEST_F(SettingsStorage, FailedSaveKeepsOldFileWhenItCannotBeDeleted) {
  const std::string old = kBom + "1\r\n2\r\n1\r\n";
  fake.files[path] = old;
  fake.fail_replace = true;
  // With the rename and the deletion both failing, the old settings must survive byte for byte.
  fake.fail_remove = true;
  EXPECT_FALSE(app::SaveSettings(path, {5, 6, false}));
  EXPECT_EQ(fake.files[path], old);
}

}  // namespace
