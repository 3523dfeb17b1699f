// Loading the exchange file in pieces gives the object the whole-file load gives, however the
// file is cut: every piece size from 1 to 17 bytes and the production size, on the golden files,
// the examples, generated host-like files in every encoding and line-end style, and small files
// that put the awkward bytes (CR LF pairs, double-byte characters, UTF-8 sequences, UTF-16 code
// units, NUL, the byte-order mark) where the cuts fall.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../bench/exchange_file_gen.h"
#include "jwwgaibu/jwwgaibu.h"
#include "piece_check/piece_load_check.h"

namespace {

namespace fs = std::filesystem;

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

void ExpectSameLoads(const fs::path& file) {
  const std::vector<std::string> differences = piececheck::CompareLoads(file.u16string());
  EXPECT_TRUE(differences.empty()) << file << "\n" << Joined(differences);
}

TEST(ReaderPieces, GoldenFilesAndExamples) {
  const fs::path root = TOLVIK_SOURCE_DIR;
  std::vector<fs::path> files = {root / "examples/JWC_TEMP.TXT",
                                 root / "examples/parts_utf8/JWC_TEMP.TXT"};
  for (const auto& entry : fs::directory_iterator(root / "tests/cases")) {
    if (fs::exists(entry.path() / "in.txt")) files.push_back(entry.path() / "in.txt");
  }
  ASSERT_GT(files.size(), 20u);
  for (const fs::path& f : files) ExpectSameLoads(f);
}

// UTF-16 bytes with the mark, each code unit as it is (lone surrogates included).
std::string Utf16(const std::u16string& text, bool big_endian) {
  std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t c : text) {
    const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    out += big_endian ? hi : lo;
    out += big_endian ? lo : hi;
  }
  return out;
}

// The same text with every CR LF replaced by `end`.
std::u16string WithLineEnds(const std::u16string& text, std::u16string_view end) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      out += end;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

class ReaderPiecesFiles : public ::testing::Test {
 protected:
  fs::path Write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir_.path() / name;
    benchgen::WriteBytes(p, bytes);
    return p;
  }
  benchgen::ScratchDir dir_;
};

TEST_F(ReaderPiecesFiles, GeneratedFilesInEveryEncodingAndLineEndStyle) {
  const std::u16string mixed = benchgen::MixedSelection(200);
  const std::u16string table = benchgen::TableSelection(8, 6);
  int n = 0;
  for (const std::u16string& base : {mixed, table}) {
    for (std::u16string_view end : {u"\r\n", u"\n", u"\r", u"\n\r"}) {
      const std::u16string text = WithLineEnds(base, end);
      const std::string name = std::to_string(n++);
      ExpectSameLoads(Write(name + ".cp932", benchgen::Encode(text, benchgen::Encoding::Cp932)));
      ExpectSameLoads(Write(name + ".utf8", benchgen::Encode(text, benchgen::Encoding::Utf8)));
      ExpectSameLoads(Write(name + ".utf16le", Utf16(text, false)));
      ExpectSameLoads(Write(name + ".utf16be", Utf16(text, true)));
    }
  }
}

TEST_F(ReaderPiecesFiles, AwkwardBytesWhereverTheCutsFall) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::string line = "ch 1 2 3 0 \"";
  const Case cases[] = {
      {"empty file", ""},
      {"one LF", "\n"},
      {"one CR", "\r"},
      {"CR LF pairs and lone ends", "hk 2\r\n\r\r\n\n1 2 3 4\r\r\n5 6 7 8\n\r9 1 2 3"},
      {"CP932 lead bytes, trail bytes that look like ASCII",
       line + "\x95\x5C\x83\x41\x8A\x7E\x82\xA0\r\n" + line + "\x95\x5C\x95\x5C\x95\x5C\r\n"},
      {"CP932 lead byte before a line end and at the end",
       line + "A\x95\r\n" + line + "\x95\n" + line + "\x81"},
      {"CP932 undecodable bytes", line + "\x80\xA0\xFD\xFE\xFF\x85\x40\xEF\xFC\r\n"},
      {"UTF-8 sequences of every length",
       "\xEF\xBB\xBF" + line + "\xC3\xA9\xE8\xA1\xA8\xF0\x9F\x98\x80\xEF\xBD\xB1\r\n"},
      {"UTF-8 broken and cut off", "\xEF\xBB\xBF" + line + "\xE8\xA1\r\n" + line + "\xF0\x9F\x98" +
                                       "A\xC0\xAF\xED\xA0\x80\xF4\x90" + "\r\n" + line + "\xE8"},
      {"UTF-8 mark only", "\xEF\xBB\xBF"},
      {"half a UTF-8 mark", "\xEF\xBB"},
      {"UTF-16 LE with surrogates and an odd last byte",
       Utf16(u"ch 1 2 3 0 \"\xD83D\xDE00\xD800x\xDC00\r\n1 2 3 4\r", false) + "A"},
      {"UTF-16 BE with CR LF across units", Utf16(u"hk 2\r\n\r\n1 2 3 4\n\r5 6 7 8", true)},
      {"UTF-16 mark only", "\xFF\xFE"},
      {"a NUL ends the text", "1 2 3 4\r\n5 6 7 8\r" + std::string(1, '\0') + "\n9 9 9 9\r\n"},
      {"a NUL within a line", "1 2 3 4\r\n5 6 7" + std::string(1, '\0') + "8\r\n9 9 9 9\r\n"},
      {"a NUL right after the mark", "\xEF\xBB\xBF" + std::string(1, '\0') + "1 2 3 4"},
      {"a long line without end", line + std::string(3000, 'x')},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSameLoads(Write(std::to_string(n++), c.bytes));
  }
}

// The first pass sizes the arrays that a host-like file fills: each gets its storage once, at
// the length the growth rule ends with, in either encoding.
TEST_F(ReaderPiecesFiles, ArraysOfAHostFileAreSizedOnce) {
  const std::u16string table = benchgen::TableSelection(60, 40);
  for (benchgen::Encoding e : {benchgen::Encoding::Cp932, benchgen::Encoding::Utf8}) {
    SCOPED_TRACE(benchgen::Name(e));
    TJGdata jg;
    ASSERT_TRUE(jg.OpenTempFile(Write("t.txt", benchgen::Encode(table, e)).u16string()));
    ASSERT_EQ(jg.EntTextN, 60 * 40 + 1);
    EXPECT_EQ(jg.EntText.size(), 3000u);
    EXPECT_EQ(jg.EntText.capacity(), jg.EntText.size());
    EXPECT_EQ(jg.EntLine.capacity(), jg.EntLine.size());
    EXPECT_EQ(jg.EntNo.capacity(), jg.EntNo.size());
  }
}

}  // namespace
