// Property: random non-degenerate entities written with the entity commands, saved, and read
// back by the reader give, kind by kind and in order, the same entities: numbers equal after
// the writer's 15-digit rounding, texts equal, polylines grouped as sent.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"
#include "support/fake_platform.h"

namespace {

const std::u16string kFile = u"/t/JWC_TEMP.TXT";

// What the reader must give back for a number the writer wrote.
double Written(double v) { return TxtToDbl(DblToTxt(v)); }

// Source of all the random data. The mt19937 sequence is fixed by the standard but the
// distributions are not, so a seed is sure to give the same entities again only with the same
// standard library.
class Generator {
 public:
  Generator(unsigned seed, bool utf8) : rng_(seed), utf8_(utf8) {}

  double Coord() {
    // Five equally likely draws: the first three ranges get one fifth each, and the ordinary range
    // takes both 3 and 4, so two fifths.
    switch (Int(0, 4)) {
      case 0:
        return Int(-1000, 1000);  // whole numbers
      case 1:
        return Real(-1e-6, 1e-6);  // tiny: scientific form
      case 2:
        return Real(-1e20, 1e20);  // huge: scientific form
      default:
        return Real(-1e4, 1e4);  // ordinary, full precision
    }
  }
  // For radii: the lower bound keeps them well away from zero, which would make the entity
  // degenerate.
  double Positive() { return Real(1e-3, 1e4); }
  // Either sign, but never closer to zero than 1e-3.
  double NonZero() { return (Int(0, 1) ? 1 : -1) * Real(1e-3, 1e3); }
  // Both ends can be drawn.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // The upper end is excluded, unlike in Int.
  double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

  // Points well apart, so neither the writer's nor the reader's tolerance merges them.
  std::vector<double> Points(int n) {
    // A set with two points too close is thrown away whole and drawn again.
    for (;;) {
      std::vector<double> p;
      // Coordinates alternate, so point a is at p[2 * a] and p[2 * a + 1].
      for (int k = 0; k < 2 * n; ++k) p.push_back(Coord());
      // Two points are apart if they differ by more than 1e-3 in x or in y. Points drawn wholly
      // from the tiny range differ by at most 2e-6 in both, so they force a new draw. Four points
      // mean six pairs to check.
      bool apart = true;
      for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
          apart = apart && (std::fabs(p[2 * a] - p[2 * b]) > 1e-3 ||
                            std::fabs(p[2 * a + 1] - p[2 * b + 1]) > 1e-3);
      if (apart) return p;
    }
  }

  // A text with at least one visible character; blanks, quotes and "=" anywhere.
  std::u16string Text() {
    // CP932 can hold all of these. A character it cannot hold would be written as "?" and the text
    // would not come back equal. Some of them, such as "表", have a backslash as their second byte.
    static const std::u16string kAnsi = u"aZ09 \t\"=#$<>表計算ソフト　ｱｲ";
    std::u16string alphabet = kAnsi;
    // Added only when the file is UTF-8, which can hold them all.
    if (utf8_) alphabet += u"\u00A0한\U0001F600";
    std::u16string t;
    const int n = Int(0, 12);
    for (int k = 0; k < n; ++k) {
      // Picks a code unit, not a character, so the pair at the end of the UTF-8 alphabet can be
      // hit on either half.
      const char16_t c = alphabet[Int(0, static_cast<int>(alphabet.size()) - 1)];
      if (c >= 0xD800 && c <= 0xDFFF) {
        t += u"\U0001F600";  // a surrogate pair, never half of one
      } else {
        t += c;
      }
    }
    // The final "x" keeps the text from being empty or ending in a blank: with n = 0 it is just
    // "x". Leading blanks and quotes remain possible.
    return t + u"x";
  }

 private:
  std::mt19937 rng_;
  // Only widens the alphabet of Text; the numbers do not depend on it.
  bool utf8_;
};

// The entities as the reader must return them: numbers as written, per kind in order.
struct Expected {
  std::vector<std::array<double, 5>> lines;  // x1 y1 x2 y2 CrvNo
  std::vector<std::array<double, 3>> circles;
  // cx cy cr sa ea he ka
  std::vector<std::array<double, 7>> arcs;
  // Number, x1 y1 x2 y2, text. The text is compared as sent, without any rounding.
  std::vector<std::tuple<Integer, std::array<double, 4>, std::u16string>> texts;
  std::vector<std::array<double, 2>> points;
  std::vector<std::array<double, 5>> marks;
  // The four numbers of the line, then the four of its text, then the text itself.
  std::vector<std::tuple<std::array<double, 8>, std::u16string>> dims;
  std::vector<std::vector<double>> sld2, sld3, sld4;
  // Seven shared numbers, then an eighth that is a flag for sc and se and a second radius for so
  // and sg.
  std::array<std::vector<std::array<double, 8>>, 4> circular;  // sc se so sg
};

// Works on its own copy. Callers that pass a braced list must give N themselves, because it cannot
// be deduced from one.
template <std::size_t N>
std::array<double, N> WrittenAll(std::array<double, N> v) {
  for (double& x : v) x = Written(x);
  return v;
}

// Each step sends one command and records the entity expected from it. The two must stay in step,
// since the comparison goes by position within each kind.
void WriteRandomEntities(TJGdata& jg, Generator& g, Expected& e, int count) {
  // Number of the latest polyline. The first gets 1, as 0 stands for a line outside any polyline.
  Integer group = 0;
  for (int k = 0; k < count; ++k) {
    // Fourteen equal draws; 11, 12 and 13 all go to the default branch, which then chooses among
    // four kinds of circular solid.
    switch (g.Int(0, 13)) {
      case 0: {
        auto p = g.Points(2);
        jg.S_Line(p[0], p[1], p[2], p[3]);
        e.lines.push_back(WrittenAll<5>({p[0], p[1], p[2], p[3], 0}));
        break;
      }
      case 1: {
        const int n = g.Int(2, 4);
        // Raised once for each polyline, so all its segments expect the same CrvNo.
        ++group;
        for (int s = 0; s < n; ++s) {
          // Every segment draws its own two points, so neighbours need not touch and the grouping
          // cannot be inferred from shared ends.
          auto p = g.Points(2);
          jg.S_PLineSet(p[0], p[1], p[2], p[3]);
          e.lines.push_back(WrittenAll<5>({p[0], p[1], p[2], p[3], double(group)}));
        }
        // Called once after the last segment of the group, with the reset before another group can
        // begin.
        jg.S_PLine();
        jg.S_PLineReset();
        break;
      }
      case 2: {
        const double x = g.Coord(), y = g.Coord(), r = g.Positive();
        jg.S_Circle(x, y, r);
        e.circles.push_back(WrittenAll<3>({x, y, r}));
        break;
      }
      case 3: {
        // The order matches the parameters of S_Arc, and a braced list is evaluated left to right,
        // so the draws happen in this order.
        std::array<double, 7> v{g.Coord(), g.Coord(),   g.Positive(), g.Coord(),
                                g.Coord(), g.NonZero(), g.Coord()};
        jg.S_Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
        e.arcs.push_back(WrittenAll(v));
        break;
      }
      case 4: {
        const Integer no = g.Int(0, 9);
        // With x2 away from zero, the pair x2, y2 can never be a zero vector.
        const double x1 = g.Coord(), y1 = g.Coord(), x2 = g.NonZero(), y2 = g.Coord();
        const std::u16string m = g.Text();
        jg.S_Text(no, x1, y1, x2, y2, m);
        e.texts.emplace_back(no, WrittenAll<4>({x1, y1, x2, y2}), m);
        break;
      }
      case 5: {
        const double x = g.Coord(), y = g.Coord();
        jg.S_Ten(x, y);
        e.points.push_back(WrittenAll<2>({x, y}));
        break;
      }
      case 6: {
        const double x = g.Coord(), y = g.Coord(), bai = g.NonZero(), ang = g.Coord();
        const Integer cod = g.Int(-7, 11);
        jg.S_Mark(x, y, bai, ang, cod);
        e.marks.push_back(WrittenAll<5>({x, y, bai, ang, double(cod)}));
        break;
      }
      case 7: {
        auto p = g.Points(2);
        // Here ty2 is the one kept away from zero, so the text's second pair is not a zero vector
        // either.
        const double tx1 = g.Coord(), ty1 = g.Coord(), tx2 = g.Coord(), ty2 = g.NonZero();
        const std::u16string m = g.Text();
        jg.S_Dim(p[0], p[1], p[2], p[3], tx1, ty1, tx2, ty2, m);
        e.dims.emplace_back(WrittenAll<8>({p[0], p[1], p[2], p[3], tx1, ty1, tx2, ty2}), m);
        break;
      }
      case 8: {
        auto p = g.Points(2);
        jg.S_Solid2(p[0], p[1], p[2], p[3]);
        // Rounded only after the command has received the full-precision values, so the writer's
        // own rounding is what gets tested.
        for (double& v : p) v = Written(v);
        e.sld2.push_back(p);
        break;
      }
      case 9: {
        auto p = g.Points(3);
        jg.S_Solid3(p[0], p[1], p[2], p[3], p[4], p[5]);
        for (double& v : p) v = Written(v);
        e.sld3.push_back(p);
        break;
      }
      case 10: {
        auto p = g.Points(4);
        jg.S_Solid4(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
        for (double& v : p) v = Written(v);
        e.sld4.push_back(p);
        break;
      }
      default: {
        const int kind = g.Int(0, 3);  // sc se so sg
        const double r = g.Real(1, 1e4);
        // The last slot is a placeholder until the kind is known.
        std::array<double, 8> v{g.Coord(), g.Coord(), r,         g.NonZero(),
                                g.Coord(), g.Coord(), g.Coord(), 0};
        if (kind == 0) {
          const Integer codes[] = {0, 5, 100, -1};
          v[7] = codes[g.Int(0, 3)];
          jg.S_SolidC(v[0], v[1], v[2], v[3], v[4], v[5], v[6], Integer(v[7]));
        } else if (kind == 1) {
          v[7] = g.Int(0, 1) * 100;
          jg.S_SolidD(v[0], v[1], v[2], v[3], v[4], v[5], v[6], Integer(v[7]));
        } else {
          // Keeps the second radius positive and below r: for r = 1 it lies between 0.002 and
          // 0.999, for r = 10000 between 10.001 and 9990.
          v[7] = g.Real(r * 1e-3 + 1e-3, r * 0.999);
          if (kind == 2) jg.S_SolidO(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
          if (kind == 3) jg.S_SolidG(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        }
        // The index is the kind drawn above; ExpectReadBack uses the same numbering.
        e.circular[kind].push_back(WrittenAll(v));
        break;
      }
    }
  }
}

void ExpectReadBack(const TJGdata& r, const Expected& e) {
  // Counts are asserted before each loop, so a missing entity ends the check instead of leading to
  // an index past the end.
  ASSERT_EQ(r.EntLineN, Integer(e.lines.size()));
  for (std::size_t k = 0; k < e.lines.size(); ++k) {
    const TJwwEntLine& l = r.EntLine[k];
    // Exact equality is right here because the expected values went through the same
    // number-to-text conversion. The outer parentheses stop the macro from splitting its arguments
    // at the commas in the braces.
    EXPECT_EQ((std::array<double, 5>{l.x1, l.y1, l.x2, l.y2, double(l.CrvNo)}), e.lines[k])
        << "line " << k;
  }
  ASSERT_EQ(r.EntCircN, Integer(e.circles.size()));
  for (std::size_t k = 0; k < e.circles.size(); ++k) {
    const TJwwEntCircle& c = r.EntCirc[k];
    EXPECT_EQ((std::array<double, 3>{c.cx, c.cy, c.cr}), e.circles[k]) << "circle " << k;
  }
  ASSERT_EQ(r.EntArcN, Integer(e.arcs.size()));
  for (std::size_t k = 0; k < e.arcs.size(); ++k) {
    const TJwwEntArc& a = r.EntArc[k];
    EXPECT_EQ((std::array<double, 7>{a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka}), e.arcs[k])
        << "arc " << k;
  }
  ASSERT_EQ(r.EntTextN, Integer(e.texts.size()));
  for (std::size_t k = 0; k < e.texts.size(); ++k) {
    const TJwwEntText& t = r.EntText[k];
    EXPECT_EQ(std::make_tuple(t.no, std::array<double, 4>{t.x1, t.y1, t.x2, t.y2}, t.st),
              e.texts[k])
        << "text " << k;
  }
  ASSERT_EQ(r.EntPntN, Integer(e.points.size()));
  for (std::size_t k = 0; k < e.points.size(); ++k)
    EXPECT_EQ((std::array<double, 2>{r.EntPnt[k].px, r.EntPnt[k].py}), e.points[k]);
  ASSERT_EQ(r.EntMarkN, Integer(e.marks.size()));
  for (std::size_t k = 0; k < e.marks.size(); ++k) {
    const TJwwEntMark& m = r.EntMark[k];
    EXPECT_EQ((std::array<double, 5>{m.px, m.py, m.bai, m.ang, double(m.cod)}), e.marks[k]);
  }
  ASSERT_EQ(r.EntDimN, Integer(e.dims.size()));
  for (std::size_t k = 0; k < e.dims.size(); ++k) {
    const TJwwEntDim& d = r.EntDim[k];
    EXPECT_EQ(std::make_tuple(std::array<double, 8>{d.lin.x1, d.lin.y1, d.lin.x2, d.lin.y2,
                                                    d.txt.x1, d.txt.y1, d.txt.x2, d.txt.y2},
                              d.txt.st),
              e.dims[k])
        << "dimension " << k;
    // S_Dim takes no text number, so this one is fixed and not part of the recorded data.
    EXPECT_EQ(d.txt.no, 2);
  }
  ASSERT_EQ(r.EntSld2N, Integer(e.sld2.size()));
  for (std::size_t k = 0; k < e.sld2.size(); ++k) {
    const TJwwEntSld2& s = r.EntSld2[k];
    EXPECT_EQ((std::vector<double>{s.x1, s.y1, s.x2, s.y2}), e.sld2[k]);
  }
  ASSERT_EQ(r.EntSld3N, Integer(e.sld3.size()));
  for (std::size_t k = 0; k < e.sld3.size(); ++k) {
    const TJwwEntSld3& s = r.EntSld3[k];
    EXPECT_EQ((std::vector<double>{s.x1, s.y1, s.x2, s.y2, s.x3, s.y3}), e.sld3[k]);
  }
  ASSERT_EQ(r.EntSld4N, Integer(e.sld4.size()));
  for (std::size_t k = 0; k < e.sld4.size(); ++k) {
    const TJwwEntSld4& s = r.EntSld4[k];
    EXPECT_EQ((std::vector<double>{s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4}), e.sld4[k]);
  }
  // Sc and se entities share one layout, with the flag last; the lambda below serves so and sg,
  // whose last number is ri.
  const auto circular_c = [](const TJwwEntSldC& s) {
    return std::array<double, 8>{s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, double(s.fl)};
  };
  const auto circular_d = [](const TJwwEntSldD& s) {
    return std::array<double, 8>{s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.ri};
  };
  ASSERT_EQ(r.EntSldCN, Integer(e.circular[0].size()));
  ASSERT_EQ(r.EntSldEN, Integer(e.circular[1].size()));
  ASSERT_EQ(r.EntSldON, Integer(e.circular[2].size()));
  ASSERT_EQ(r.EntSldGN, Integer(e.circular[3].size()));
  for (std::size_t k = 0; k < e.circular[0].size(); ++k)
    EXPECT_EQ(circular_c(r.EntSldC[k]), e.circular[0][k]);
  for (std::size_t k = 0; k < e.circular[1].size(); ++k)
    EXPECT_EQ(circular_c(r.EntSldE[k]), e.circular[1][k]);
  for (std::size_t k = 0; k < e.circular[2].size(); ++k)
    EXPECT_EQ(circular_d(r.EntSldO[k]), e.circular[2][k]);
  for (std::size_t k = 0; k < e.circular[3].size(); ++k)
    EXPECT_EQ(circular_d(r.EntSldG[k]), e.circular[3][k]);
}

struct RoundTrip {
  unsigned seed;
  bool utf8;
};

class WriterRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(WriterRoundTrip, ReaderGetsBackWhatTheCommandsWrote) {
  platform::FakePlatform fake;
  platform::ScopedPlatform use(fake);
  Generator g(GetParam().seed, GetParam().utf8);
  Expected e;

  TJGdata w;
  // Must agree with the generator's alphabet: its extra characters would be lost in a CP932 file.
  w.MojiCode = GetParam().utf8;
  w.S_Init();
  // 400 draws give about 29 entities for each single-kind case and about 21 for each kind of
  // circular solid.
  WriteRandomEntities(w, g, e, 400);
  ASSERT_TRUE(w.SaveTempFile(kFile));

  // A second object, so that the file is the only link between what was sent and what is compared.
  TJGdata r;
  r.OpenTempFile(kFile);
  // The flag was never set on this object, so the reader has to work out the encoding from the
  // file.
  EXPECT_EQ(r.MojiCode, GetParam().utf8);
  ExpectReadBack(r, e);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WriterRoundTrip,
                         ::testing::Values(RoundTrip{1, false}, RoundTrip{2, true},
                                           RoundTrip{3, false}, RoundTrip{4, true},
                                           RoundTrip{20240601, false}, RoundTrip{7, true}),
                         [](const auto& info) {
                           // Gives names such as Utf8Seed2, unique as long as no seed is listed
                           // twice for one encoding.
                           return std::string(info.param.utf8 ? "Utf8" : "Ansi") + "Seed" +
                                  std::to_string(info.param.seed);
                         });

}  // namespace
