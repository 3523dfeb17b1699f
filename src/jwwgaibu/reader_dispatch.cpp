// ReadTempLine and ReadFirstTempLine: a split line goes to the first record rule that takes it.
#include <array>
#include <string_view>
#include <vector>

#include "jwwgaibu.h"
#include "reader_fields.h"
#include "reader_records.h"

namespace {

using jwwgaibu::TLineFields;

enum class Test { Contains, Equals, StartsWith, Any };
enum class Count { Any, AtLeast, Exactly };

struct Rule {
  Test test;
  // Equals: one keyword, or several separated by blanks, any of which matches.
  std::u16string_view key;
  Count count;
  Integer n;
  jwwgaibu::reader::RecordReader read;
};

using namespace jwwgaibu::reader;

// The record rules in the order they are tried: the first that takes a line reads it. The order
// matters: "lgn"/"lyn" before "lg"/"ly", "cn$" before "cn", and a keyword line that fails its
// field count falls through, so one of exactly four fields ends as a straight line.
constexpr Rule kRules[] = {
    {Test::Contains, u"file=", Count::Any, 0, ReadFileName},                        // 1
    {Test::Equals, u"hk", Count::AtLeast, 2, ReadAxisAngle},                        // 2
    {Test::Equals, u"hs", Count::AtLeast, 17, ReadScales},                          // 3
    {Test::Equals, u"hzs", Count::AtLeast, 3, ReadSheetSize},                       // 4
    {Test::Equals, u"hcw", Count::AtLeast, 11, ReadMojiWidths},                     // 5
    {Test::Equals, u"hch", Count::AtLeast, 11, ReadMojiHeights},                    // 6
    {Test::Equals, u"hcd", Count::AtLeast, 11, ReadMojiSpacings},                   // 7
    {Test::Equals, u"hcc", Count::AtLeast, 11, ReadMojiColours},                    // 8
    {Test::Equals, u"bz", Count::Any, 0, ReadZusun},                                // 9
    {Test::Equals, u"hn", Count::AtLeast, 5, ReadArea},                             // 10
    {Test::Equals, u"hrgb", Count::AtLeast, 9, ReadRGB},                            // 11
    {Test::StartsWith, u"lgn", Count::Any, 0, ReadLGrpName},                        // 12
    {Test::StartsWith, u"lyn", Count::Any, 0, ReadLayName},                         // 13
    {Test::StartsWith, u"lg", Count::Any, 0, ReadLGrp},                             // 14
    {Test::StartsWith, u"ly", Count::Any, 0, ReadLay},                              // 15
    {Test::StartsWith, u"lc", Count::Any, 0, ReadCol},                              // 16
    {Test::StartsWith, u"lt", Count::Any, 0, ReadLtp},                              // 17
    {Test::StartsWith, u"lw", Count::Any, 0, ReadWid},                              // 18
    {Test::StartsWith, u"cn$", Count::Any, 0, ReadFont},                            // 19
    {Test::StartsWith, u"cn", Count::Any, 0, ReadMjs},                              // 20
    {Test::StartsWith, u"cc", Count::Any, 0, ReadMbs},                              // 21
    {Test::Equals, u"z1 z2 z3 z4 z5", Count::Any, 0, ReadAttrBit},                  // 22
    {Test::StartsWith, u"pn", Count::Any, 0, ReadPtCol},                            // 23
    {Test::Equals, u"pl", Count::Any, 0, ReadPLineStart},                           // 24
    {Test::Equals, u"msg", Count::Any, 0, ReadDimStart},                            // 25
    {Test::Equals, u"#", Count::Any, 0, ReadGroupEnd},                              // 26
    {Test::StartsWith, u"hp", Count::AtLeast, 3, ReadIndPoint},                     // 27
    {Test::StartsWith, u"hhp", Count::Any, 0, ReadNextIPNo},                        // 28
    {Test::Equals, u"ci", Count::Exactly, 4, ReadCircle},                           // 29
    {Test::Equals, u"ci", Count::AtLeast, 8, ReadArc},                              // 30
    {Test::Equals, u"ch cv cs cr co cp ct ck cz c2", Count::AtLeast, 6, ReadText},  // 31
    {Test::Equals, u"pt", Count::Exactly, 3, ReadPoint},                            // 32
    {Test::Equals, u"pt", Count::AtLeast, 6, ReadMark},                             // 33
    {Test::Equals, u"BL", Count::AtLeast, 4, ReadBlock},                            // 34
    {Test::Equals, u"sl", Count::Exactly, 5, ReadSolid2Points},                     // 35
    {Test::Equals, u"sl", Count::Exactly, 7, ReadSolid3Points},                     // 36
    {Test::Equals, u"sl", Count::AtLeast, 9, ReadSolid4Points},                     // 37
    {Test::Equals, u"sc", Count::AtLeast, 9, ReadSolidC},                           // 38
    {Test::Equals, u"se", Count::AtLeast, 9, ReadSolidE},                           // 39
    {Test::Equals, u"so", Count::AtLeast, 9, ReadSolidO},                           // 40
    {Test::Equals, u"sg", Count::AtLeast, 9, ReadSolidG},                           // 41
    {Test::Any, u"", Count::Exactly, 4, ReadStraightLine},                          // 42
};

bool EqualsOneOf(std::u16string_view f0, std::u16string_view keys) {
  while (!keys.empty()) {
    const std::size_t blank = keys.find(u' ');
    if (f0 == keys.substr(0, blank)) return true;
    if (blank == std::u16string_view::npos) break;
    keys.remove_prefix(blank + 1);
  }
  return false;
}

bool Takes(const Rule& r, std::u16string_view f0, Integer n) {
  switch (r.count) {
    case Count::Any:
      break;
    case Count::AtLeast:
      if (n < r.n) return false;
      break;
    case Count::Exactly:
      if (n != r.n) return false;
      break;
  }
  switch (r.test) {
    case Test::Contains:
      return f0.find(r.key) != std::u16string_view::npos;
    case Test::Equals:
      return EqualsOneOf(f0, r.key);
    case Test::StartsWith:
      return f0.starts_with(r.key);
    case Test::Any:
      return true;
  }
  return false;
}

// The rules, in their order, that can take a line whose first field begins with a given code
// unit: those whose keyword (one of its keywords) begins with it, plus the rules that look at no
// keyword start (Contains, Any). Most lines are entities whose first field is a number; they
// then meet two rules instead of all of them, and every line meets the rules that could take it
// in the order of kRules.
class RulesByFirstUnit {
 public:
  RulesByFirstUnit() {
    for (const Rule& r : kRules) {
      if ((r.test != Test::Equals && r.test != Test::StartsWith) || r.key.empty()) {
        for (auto& list : lists_) list.push_back(&r);
        continue;
      }
      std::array<bool, kOther> starts{};
      std::u16string_view keys = r.key;
      while (!keys.empty()) {
        if (keys.front() < kOther) starts[keys.front()] = true;
        const std::size_t blank = keys.find(u' ');
        if (blank == std::u16string_view::npos) break;
        keys.remove_prefix(blank + 1);
      }
      for (std::size_t c = 0; c < kOther; ++c)
        if (starts[c]) lists_[c].push_back(&r);
    }
  }
  // Keywords are ASCII: an empty field or one that begins otherwise shares the last list.
  const std::vector<const Rule*>& For(std::u16string_view f0) const {
    const std::size_t c = f0.empty() || f0.front() >= kOther ? kOther : f0.front();
    return lists_[c];
  }

 private:
  static constexpr std::size_t kOther = 128;
  std::array<std::vector<const Rule*>, kOther + 1> lists_;
};

}  // namespace

namespace {

// Hands a split line to the first record rule that takes it.
void Dispatch(TJGdata& jg, const TLineFields& ln) {
  if (ln.Blank()) return;
  const std::u16string_view f0 = ln.f(0);
  static const RulesByFirstUnit kCandidates;
  for (const Rule* r : kCandidates.For(f0)) {
    if (Takes(*r, f0, ln.n())) {
      r->read(jg, ln);
      return;
    }
  }
}

}  // namespace

void TJGdata::ReadTempLine(std::u16string_view s) {
  rd_Line.Split(s);
  Dispatch(*this, rd_Line);
}

std::size_t TJGdata::ReadFirstTempLine(std::u16string_view text, bool more) {
  const std::size_t length = rd_Line.SplitFirstLine(text);
  if (more && length == text.size()) return std::u16string_view::npos;
  Dispatch(*this, rd_Line);
  return length;
}
