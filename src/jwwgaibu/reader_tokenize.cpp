// ReadTempLine: splits one line into fields and hands it to the first record rule that takes it.
#include <string_view>

#include "jwwgaibu.h"
#include "reader_fields.h"
#include "reader_records.h"

namespace {

// A field buffer that grew beyond this (a pathological line) is given back instead of kept.
constexpr std::size_t kKeepCapacity = 4096;

// The characters that end a run of ordinary text outside the verbatim part.
bool IsSpecial(char16_t c) { return c == u' ' || c == u'\t' || c == u'"' || c == u'='; }

}  // namespace

const std::u16string& TLineFields::f(Integer k) const {
  static const std::u16string kEmpty;
  return (k >= 0 && k < kMax) ? fld_[static_cast<std::size_t>(k)] : kEmpty;
}

void TLineFields::Split(const std::u16string& s) {
  for (Integer k = 0; k < n_; ++k) {
    std::u16string& fk = fld_[static_cast<std::size_t>(k)];
    if (fk.capacity() > kKeepCapacity)
      std::u16string().swap(fk);
    else
      fk.clear();
  }
  n_ = 0;
  if (s.empty()) return;

  std::size_t i = 0;  // current field
  const std::size_t len = s.size();
  const char16_t* const d = s.data();
  std::size_t p = 0;
  while (p < len) {
    // Everything up to the next blank, tab, quote or equals sign is text of field i: control
    // characters, full-width blanks and surrogates (paired or lone) alike, so a pair is never
    // split.
    std::size_t stop = p;
    while (stop < len && !IsSpecial(d[stop])) ++stop;
    fld_[i].append(s, p, stop - p);
    if (stop == len) break;
    const char16_t c = s[stop];
    if (c == u'"' || c == u'=') {
      // Verbatim from here: the rest of the line, blanks and quotes included, joins field i.
      // The quote itself is dropped; the equals sign stays.
      fld_[i].append(s, c == u'"' ? stop + 1 : stop, std::u16string::npos);
      break;
    }
    // A blank or tab ends a non-empty field; a run of them opens no empty fields, but one at
    // the end of the line opens an empty last field.
    if (!fld_[i].empty()) {
      if (i + 1 == static_cast<std::size_t>(kMax)) break;  // fields past the 400th: dropped
      ++i;
    }
    p = stop + 1;
    while (p < len && (d[p] == u' ' || d[p] == u'\t')) ++p;
  }
  n_ = static_cast<Integer>(i) + 1;
}

namespace {

enum class Test { Contains, Equals, StartsWith, Any };
enum class Count { Any, AtLeast, Exactly };

struct Rule {
  Test test;
  // Equals: one keyword, or several separated by blanks, any of which matches.
  std::u16string_view key;
  Count count;
  Integer n;
  jwwreader::RecordReader read;
};

using namespace jwwreader;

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

}  // namespace

void TJGdata::ReadTempLine(const string& s) {
  rd_Line.Split(s);
  if (rd_Line.Blank()) return;
  const std::u16string_view f0 = rd_Line.f(0);
  for (const Rule& r : kRules) {
    if (Takes(r, f0, rd_Line.n())) {
      r.read(*this, rd_Line);
      return;
    }
  }
}
