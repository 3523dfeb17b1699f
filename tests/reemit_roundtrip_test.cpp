// A realistic exchange file loaded, re-emitted with S_EntAllp, saved and loaded again gives the
// same entities per kind, as far as the command vocabulary carries them, and the same polyline
// groups. Run for a UTF-8 file and for the same file in the ANSI code page.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"
#include "myfunc/text_codec.h"
#include "support/fake_platform.h"

namespace {

// Every kind the vocabulary has, several layers, widths, colours, a text type and free sizes,
// attribute bits, polylines of one and several segments, a dimension, a block, and numbers with
// more digits than the writer keeps.
const char16_t kDrawing[] =
    u"file=C:\\図面\\plan.jww\n"
    u"hzs 420 297\n"
    u"hcw 2 2.5 3 3.5 4 5 6 7 8 10\n"
    u"hch 2 2.5 3 3.5 4 5 6 7 8 10\n"
    u"hcd 0 0 0.5 0.5 1 1 1 1 1 1\n"
    u"hcc 1 2 3 4 5 6 7 8 9 1\n"
    u"bz\n"
    u"lg1\n"
    u"ly2\n"
    u"lc3\n"
    u"lt1\n"
    u"lw2\n"
    u"cn\"$ＭＳ ゴシック\n"
    u"cn0 2.5 2.5 0 2\n"
    u"cc0\n"
    u"0 0 100.123456789012345 0\n"
    u"100.123456789012345 0 100.123456789012345 50.5\n"
    u"pl\n"
    u"0 0 10 0\n"
    u"10 0 10 10\n"
    u"z1\n"
    u"10 10 0 10\n"
    u"#\n"
    u"lc5\n"
    u"z1\n"
    u"z5\n"
    u"ci 50 50 12.5\n"
    u"ci 50 50 20 0 90 1 0\n"
    u"lgA\n"
    u"lyF\n"
    u"lt2\n"
    u"pl\n"
    u"-1234.56789 0.000123456789 5e-7 3\n"
    u"5e-7 3 8 8\n"
    u"#\n"
    u"pn4\n"
    u"pt 1.5 -2\n"
    u"pt 3 4 2 45 5\n"
    u"cn3\n"
    u"ch 10 20 5 0 \"表計算 ソフト\n"
    u"cn0 3.25 3.5 0.25 6\n"
    u"cc2\n"
    u"cv 0 0 0 -4 \"a  b\n"
    u"lc10 16711680\n"
    u"sl 0 0 5 5\n"
    u"sl 0 0 5 0 5 5\n"
    u"sl 0 0 5 0 5 5 0 5\n"
    u"sc 0 0 5 1 0 0 180 5\n"
    u"se 0 0 5 1 0 0 180 100\n"
    u"lc7\n"
    u"so 0 0 5 1 0 0 360 2\n"
    u"lc10 255\n"
    u"sg 0 0 5 1 0 0 360 2\n"
    u"BL 1 1 door\n"
    u"lg0\n"
    u"ly0\n"
    u"lc2\n"
    u"msg\n"
    u"0 0 300 0\n"
    u"z2\n"
    u"cs 150 5 1 0 \"300\n"
    u"pl\n"
    u"0 100 10 100\n"
    u"#\n";

// A real number as it comes back: written with at most 15 significant digits, read again.
double Written(double v) { return TxtToDbl(DblToTxt(v)); }

// A line without its group number: groups are compared by their order and contents, so their
// numbers may change on the way.
struct Segment {
  double x1, y1, x2, y2;
  TJwwEntAttr att;
};

// Layer group and layer are compared in all cases. with_pen adds colour, line type and width, and
// callers switch it off where the vocabulary does not carry all three. with_bits is switched off
// for dimensions.
void ExpectSameAttr(const TJwwEntAttr& got, const TJwwEntAttr& want, bool with_pen,
                    const std::string& what, bool with_bits = true) {
  EXPECT_EQ(got.LGrp, want.LGrp) << what;
  EXPECT_EQ(got.Lay, want.Lay) << what;
  if (with_bits) {
    EXPECT_EQ(got.Attr, want.Attr) << what;
  }
  if (with_pen) {
    EXPECT_EQ(got.Col, want.Col) << what;
    EXPECT_EQ(got.Ltp, want.Ltp) << what;
    EXPECT_EQ(got.Wid, want.Wid) << what;
  }
}

// Singles in sequence order, and each polyline group's segments in order, groups ascending.
void SplitLines(const TJGdata& jg, std::vector<Segment>& singles,
                std::vector<std::vector<Segment>>& groups) {
  // The map sorts by group number, so the n-th group of one drawing meets the n-th of the other
  // even if the numbers themselves differ.
  std::map<Integer, std::vector<Segment>> by_group;
  for (Integer i = 0; i < jg.EntN; ++i) {
    const TJwwEntNo& e = jg.EntNo[static_cast<std::size_t>(i)];
    // The sequence gives the file order. Lines inside dimensions have no line entry there, so they
    // are not collected here and are compared with their dimension.
    if (e.yn != kKindLine) continue;
    const TJwwEntLine& l = jg.EntLine[static_cast<std::size_t>(e.no)];
    const Segment s{l.x1, l.y1, l.x2, l.y2, l.att};
    if (l.CrvNo > 0)
      by_group[l.CrvNo].push_back(s);
    else
      singles.push_back(s);
  }
  for (auto& [number, segments] : by_group) groups.push_back(segments);
}

void ExpectSameSegments(const std::vector<Segment>& got, const std::vector<Segment>& want,
                        const std::string& what) {
  // Stops before the loop indexes got with positions it may not have. The assertion leaves this
  // helper only, and the calling test goes on.
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t k = 0; k < got.size(); ++k) {
    const std::string at = what + " segment " + std::to_string(k);
    // The original is rounded the way the writer does it before the exact comparison:
    // 100.123456789012345 has 18 significant digits and comes back as 100.123456789012.
    EXPECT_EQ(got[k].x1, Written(want[k].x1)) << at;
    EXPECT_EQ(got[k].y1, Written(want[k].y1)) << at;
    EXPECT_EQ(got[k].x2, Written(want[k].x2)) << at;
    EXPECT_EQ(got[k].y2, Written(want[k].y2)) << at;
    ExpectSameAttr(got[k].att, want[k].att, true, at);
  }
}

// Type, size, colour, "cc" and font; sizes and colour only for the free size, because a text
// type's sizes live in the drawing header, which is not written back.
void ExpectSameTextSettings(const TJwwEntText& got, const TJwwEntText& want,
                            const std::string& what) {
  EXPECT_EQ(got.cn, want.cn) << what;
  EXPECT_EQ(got.cc, want.cc) << what;
  EXPECT_EQ(got.fo, want.fo) << what;
  EXPECT_EQ(got.st, want.st) << what;
  // A number outside 1 to 10 means the free size, which travels with "cn0" and can be compared.
  // For type 3 the second load has no header to take the sizes from.
  if (want.cn < 1 || want.cn > 10) {
    EXPECT_EQ(got.mw, want.mw) << what;
    EXPECT_EQ(got.mh, want.mh) << what;
    EXPECT_EQ(got.md, want.md) << what;
    EXPECT_EQ(got.att.Col, want.att.Col) << what;
  }
}

// The counters are passed separately because the arrays are allocated in chunks and are longer
// than their contents. Once the counts agree, the same index is valid in both.
template <typename T, typename Check>
void ForEachPair(const std::vector<T>& got, Integer got_n, const std::vector<T>& want,
                 Integer want_n, const char* kind, Check check) {
  ASSERT_EQ(got_n, want_n) << kind;
  for (Integer k = 0; k < want_n; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    check(got[i], want[i], std::string(kind) + " " + std::to_string(k));
  }
}

template <typename T>
void ExpectSameSolidColour(const T& got, const T& want, const std::string& what) {
  ExpectSameAttr(got.att, want.att, false, what);
  EXPECT_EQ(got.att.Col, want.att.Col) << what;
  // The RGB colour travels only with colour number 10; otherwise the number stands for it.
  if (want.att.Col == 10) {
    EXPECT_EQ(got.Color, want.Color) << what;
  }
}

// The parameter selects the encoding of the input: true for UTF-8, false for the ANSI code page.
class ReemitRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(ReemitRoundTrip, LoadReemitSaveLoadKeepsEveryKind) {
  const bool utf8 = GetParam();
  platform::FakePlatform fake;
  platform::ScopedPlatform use(fake);
  // The input is put in the fake's file table before anything is opened. Only the UTF-8 variant
  // starts with a byte order mark.
  fake.files[u"/rt/in.txt"] = utf8 ? "\xEF\xBB\xBF" + textcodec::EncodeUtf8(kDrawing)
                                   : platform::Real().EncodeAnsi(kDrawing);

  TJGdata first;
  first.OpenTempFile(u"/rt/in.txt");
  ASSERT_EQ(first.MojiCode, utf8);
  // Guards against a load that finds nothing: two empty drawings would pass the comparisons of
  // pairs below.
  ASSERT_GT(first.EntN, 20);
  first.S_Init();
  // The later checks compare the complete arrays of the first drawing, so these arguments have to
  // let every entity through, apart from blocks.
  first.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  ASSERT_TRUE(first.SaveTempFile(u"/rt/out.txt"));
  // A fresh object, so what it holds can only come from the written file and not from state left
  // by the first load.
  TJGdata second;
  second.OpenTempFile(u"/rt/out.txt");

  EXPECT_EQ(second.MojiCode, utf8);
  EXPECT_TRUE(second.Zusun);
  EXPECT_EQ(first.EntBlkN, 1);
  EXPECT_EQ(second.EntBlkN, 0);  // blocks are never written back

  // Index 0 holds the original and index 1 the drawing read back.
  std::vector<Segment> singles[2];
  std::vector<std::vector<Segment>> groups[2];
  SplitLines(first, singles[0], groups[0]);
  SplitLines(second, singles[1], groups[1]);
  ExpectSameSegments(singles[1], singles[0], "single line");
  ASSERT_EQ(groups[1].size(), groups[0].size());
  // The drawing has three groups, of 3, 2 and 1 segments. The fixed number catches a reader that
  // loses the same group in both loads, which comparing the two sides alone would miss.
  ASSERT_EQ(groups[0].size(), 3u);
  for (std::size_t g = 0; g < groups[0].size(); ++g)
    ExpectSameSegments(groups[1][g], groups[0][g], "group " + std::to_string(g));

  ForEachPair(second.EntCirc, second.EntCircN, first.EntCirc, first.EntCircN, "circle",
              [](const auto& got, const auto& want, const std::string& what) {
                ExpectSameAttr(got.att, want.att, true, what);
                EXPECT_EQ(got.cr, Written(want.cr)) << what;
                EXPECT_EQ(got.cx, Written(want.cx)) << what;
              });
  ForEachPair(second.EntArc, second.EntArcN, first.EntArc, first.EntArcN, "arc",
              [](const auto& got, const auto& want, const std::string& what) {
                ExpectSameAttr(got.att, want.att, true, what);
                EXPECT_EQ(got.ea, Written(want.ea)) << what;
                EXPECT_EQ(got.he, Written(want.he)) << what;
              });
  ForEachPair(second.EntText, second.EntTextN, first.EntText, first.EntTextN, "text",
              [](const auto& got, const auto& want, const std::string& what) {
                // The pen is left out because a text's colour comes from its text type.
                // ExpectSameTextSettings checks it where it can survive.
                ExpectSameAttr(got.att, want.att, false, what);
                EXPECT_EQ(got.no, want.no) << what;
                EXPECT_EQ(got.y2, Written(want.y2)) << what;
                ExpectSameTextSettings(got, want, what);
              });
  ForEachPair(second.EntPnt, second.EntPntN, first.EntPnt, first.EntPntN, "point",
              [](const auto& got, const auto& want, const std::string& what) {
                // Leaves out the line type but checks colour and width by hand.
                ExpectSameAttr(got.att, want.att, false, what);
                EXPECT_EQ(got.att.Col, want.att.Col) << what;
                EXPECT_EQ(got.att.Wid, want.att.Wid) << what;
                EXPECT_EQ(got.py, Written(want.py)) << what;
              });
  ForEachPair(second.EntMark, second.EntMarkN, first.EntMark, first.EntMarkN, "mark",
              [](const auto& got, const auto& want, const std::string& what) {
                ExpectSameAttr(got.att, want.att, false, what);
                EXPECT_EQ(got.att.Col, want.att.Col) << what;
                // No rounding is needed here, because the mark's values 2, 45 and 5 are short
                // enough to be written in full.
                EXPECT_EQ(got.bai, want.bai) << what;
                EXPECT_EQ(got.ang, want.ang) << what;
                EXPECT_EQ(got.cod, want.cod) << what;
              });
  ForEachPair(second.EntDim, second.EntDimN, first.EntDim, first.EntDimN, "dimension",
              [](const auto& got, const auto& want, const std::string& what) {
                // A dimension's attribute bits go out before "msg", so reading them back puts
                // them on the dimension line, the next entity line; they are not compared.
                ExpectSameAttr(got.att, want.att, false, what, false);
                ExpectSameAttr(got.lin.att, want.lin.att, true, what + " line", false);
                EXPECT_EQ(got.lin.x2, Written(want.lin.x2)) << what;
                // Kind 2 is the "cs" text, the only one that completes a dimension.
                EXPECT_EQ(got.txt.no, 2) << what;
                EXPECT_EQ(got.txt.x1, Written(want.txt.x1)) << what;
                ExpectSameTextSettings(got.txt, want.txt, what + " text");
              });
  // One generic check serves all seven solid arrays, since it needs nothing but att and Color. It
  // does not look at coordinates, so a few of them are picked out at the end.
  auto solid = [](const auto& got, const auto& want, const std::string& what) {
    ExpectSameSolidColour(got, want, what);
  };
  ForEachPair(second.EntSld2, second.EntSld2N, first.EntSld2, first.EntSld2N, "solid2", solid);
  ForEachPair(second.EntSld3, second.EntSld3N, first.EntSld3, first.EntSld3N, "solid3", solid);
  ForEachPair(second.EntSld4, second.EntSld4N, first.EntSld4, first.EntSld4N, "solid4", solid);
  ForEachPair(second.EntSldC, second.EntSldCN, first.EntSldC, first.EntSldCN, "sc", solid);
  ForEachPair(second.EntSldE, second.EntSldEN, first.EntSldE, first.EntSldEN, "se", solid);
  ForEachPair(second.EntSldO, second.EntSldON, first.EntSldO, first.EntSldON, "so", solid);
  ForEachPair(second.EntSldG, second.EntSldGN, first.EntSldG, first.EntSldGN, "sg", solid);
  // Spot checks on the last value of a record, which would be the first to go missing if a field
  // were dropped or shifted.
  EXPECT_EQ(second.EntSld4[0].y4, 5.0);
  EXPECT_EQ(second.EntSldE[0].fl, 100);
  EXPECT_EQ(second.EntSldG[0].ri, 2.0);
  // The three "sl" records have two, three and four distinct points, so none of them may be
  // reduced or lost on the way.
  EXPECT_EQ(second.EntSld2N + second.EntSld3N + second.EntSld4N, 3);
}

// Runs the whole test once per encoding and names the runs "utf8" and "ansi", so a failure shows
// which one broke.
INSTANTIATE_TEST_SUITE_P(Encodings, ReemitRoundTrip, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "utf8" : "ansi"; });

}  // namespace
