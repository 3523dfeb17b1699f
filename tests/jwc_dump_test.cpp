// jwc::DumpJson: every field under its own name, numbers, texts and the element ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "jwc.h"
#include "jwwgaibu/jwwgaibu.h"
#include "support/json_check.h"

namespace {

// The raw JSON text of the top-level member `key` (its value), or "<missing>".
std::string Member(const std::string& json, const std::string& key) {
  // Quotes and colon are part of the search, so a key that is only the tail or the beginning of
  // another does not match. The character before it tells where a member can start: after the
  // opening brace, on a new line as in the whole dump, or after a comma as inside one element. The
  // first hit counts at any depth, so the key must not open a nested object earlier in the text.
  const std::string head = "\"" + key + "\":";
  std::size_t at = json.find("{" + head);
  if (at == std::string::npos) at = json.find("\n" + head);
  if (at == std::string::npos) at = json.find("," + head);
  if (at == std::string::npos) return "<missing>";
  // Steps over the one leading character and the quoted key with its colon; for RGB that is 1 + 6.
  at += 1 + head.size();
  // The value ends at the comma after it or at the bracket that closes the object.
  const std::size_t end = testsupport::FindJsonDelimiter(
      json, at, json.size(), [](char c, int depth) { return depth == 0 && c != '{' && c != '['; });
  if (end == std::string::npos) return "<unterminated>";
  return json.substr(at, end - at);
}

// The top-level elements of a JSON array text.
std::vector<std::string> Elements(const std::string& array) {
  std::vector<std::string> out;
  // Anything that is not an array comes back as a single marker element, so a "<missing>" from
  // Member fails the caller's comparison instead of being cut up.
  if (array.size() < 2 || array.front() != '[' || array.back() != ']') return {"<not an array>"};
  const auto top_level_comma = [](char c, int depth) { return c == ',' && depth == 0; };
  std::size_t start = 1;
  while (true) {
    // The search stops before the closing bracket. In [5,[1,2]] the comma after 5 splits, while
    // the inner one lies at depth 1 and is skipped, giving 5 and [1,2].
    const std::size_t comma =
        testsupport::FindJsonDelimiter(array, start, array.size() - 1, top_level_comma);
    if (comma == std::string::npos) break;
    out.push_back(array.substr(start, comma - start));
    start = comma + 1;
  }
  // The last element has no comma after it and is added here. Only "[]", which is 2 characters
  // long, has no element at all.
  if (array.size() > 2) out.push_back(array.substr(start, array.size() - 1 - start));
  return out;
}

// The list must match the dump both ways: each name has to be found, and the count at the end
// catches a member that is not in the list. A new field therefore needs its name added here.
TEST(DumpJson, EveryFieldOfTheObjectIsAMemberUnderItsName) {
  const std::vector<std::string> names = {
      "w_FlgLGrp", "w_FlgLay",   "w_FlgCol",  "w_FlgLtp",  "w_FlgWid",  "w_FlgMjs",   "w_FlgMbs",
      "w_FlgFont", "w_FlgPCol",  "w_FlgSCol", "w_IPNo",    "w_LGrp",    "w_Lay",      "w_Col",
      "w_Ltp",     "w_Wid",      "w_Mjs",     "w_MjsW",    "w_MjsH",    "w_MjsD",     "w_MjsC",
      "w_Mbs",     "w_Font",     "w_Attr",    "w_CrvNo",   "w_CrvFl",   "w_DimFl",    "w_PtCol",
      "w_SlCol",   "MojiCode",   "Jikukaku",  "ZumenFile", "LGrpScale", "ZumenXsize", "ZumenYsize",
      "Mojisyu",   "RGB",        "Zusun",     "AreaX1",    "AreaY1",    "AreaX2",     "AreaY2",
      "CurLGrp",   "CurLay",     "CurCol",    "CurLtp",    "CurWid",    "CurMjs",     "CurMjsW",
      "CurMjsH",   "CurMjsD",    "CurMjsC",   "CurFont",   "IPoints",   "IPointN",    "WidF",
      "LGrpStat",  "LGrpName",   "LayStat",   "LayName",   "EntN",      "EntNo",      "EntLineN",
      "EntLine",   "EntSunLine", "EntCircN",  "EntCirc",   "EntArcN",   "EntArc",     "EntTextN",
      "EntText",   "EntPntN",    "EntPnt",    "EntMarkN",  "EntMark",   "EntDimN",    "EntDim",
      "EntBlkN",   "EntBlk",     "EntSld2N",  "EntSld2",   "EntSld3N",  "EntSld3",    "EntSld4N",
      "EntSld4",   "EntSldCN",   "EntSldC",   "EntSldEN",  "EntSldE",   "EntSldON",   "EntSldO",
      "EntSldGN",  "EntSldG",    "t_MemN",    "t_Mem",     "t_PLineN",  "t_PLine",    "aCol",
      "aSCol"};
  TJGdata jg;
  const std::string json = jwc::DumpJson(jg);
  for (const auto& name : names) EXPECT_NE(Member(json, name), "<missing>") << name;
  // Nothing else at the top level: one member per name.
  std::size_t members = 0;
  // Works because each top-level member starts on its own line with its quoted name. Line breaks
  // within texts are escaped, and the elements of text arrays must not start a line, or they would
  // be counted too.
  for (std::size_t at = json.find("\n\""); at != std::string::npos; at = json.find("\n\"", at + 1))
    ++members;
  EXPECT_EQ(members, names.size());
  EXPECT_EQ(json.front(), '{');
  EXPECT_EQ(json.back(), '}');
}

// Each case goes through a fresh object and is compared as raw JSON, so the spelling of an escape
// matters and not only its meaning.
TEST(DumpJson, TextsEscapeQuotesBackslashesControlsAndLoneSurrogates) {
  struct Case {
    std::u16string text;
    std::string json;
  };
  const std::vector<Case> cases = {
      {u"", "\"\""},
      {u"a\"b\\c", "\"a\\u0022b\\u005Cc\""},
      {u"\x01\x1F\t\r\n", "\"\\u0001\\u001F\\u0009\\u000D\\u000A\""},
      {u" ~\x7F/", "\" ~\x7F/\""},
      {u"\xD800x\xDC00\xDBFF", "\"\\uD800x\\uDC00\\uDBFF\""},
      {u"\xDC00\xD800", "\"\\uDC00\\uD800\""},  // a low before a high is no pair
      {u"\U0001F600", "\"\xF0\x9F\x98\x80\""},
      {u"é表\uFFFD", "\"\xC3\xA9\xE8\xA1\xA8\xEF\xBF\xBD\""},
  };
  for (const auto& c : cases) {
    TJGdata jg;
    jg.ZumenFile = c.text;
    EXPECT_EQ(Member(jwc::DumpJson(jg), "ZumenFile"), c.json);
  }
}

TEST(DumpJson, DoublesAreShortestRoundTripAndNonFiniteAreStrings) {
  const double inf = std::numeric_limits<double>::infinity();
  // JSON has no number for infinity or NaN, hence the strings. A whole number is written without a
  // decimal point.
  const std::vector<std::pair<double, std::string>> named = {
      {inf, "\"INF\""}, {-inf, "\"-INF\""}, {std::nan(""), "\"NAN\""},
      {1189.0, "1189"}, {0.1, "0.1"},       {-2.5, "-2.5"}};
  for (const auto& [v, want] : named) {
    TJGdata jg;
    jg.Jikukaku = v;
    EXPECT_EQ(Member(jwc::DumpJson(jg), "Jikukaku"), want);
  }
  // Whatever form is written reads back as the same double.
  for (double v : {1.0 / 3, 1e300, -1e-300, 123456789.123456789, 5e-324, 0.1 + 0.2, -0.0,
                   std::numeric_limits<double>::max()}) {
    TJGdata jg;
    jg.Jikukaku = v;
    const std::string text = Member(jwc::DumpJson(jg), "Jikukaku");
    const double back = std::strtod(text.c_str(), nullptr);
    // -0.0 compares equal to 0.0, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(back), std::signbit(v)) << text;
    // Exact equality on purpose: 0.1 + 0.2 needs 17 significant digits, and a shorter form would
    // read back as a different double.
    EXPECT_EQ(back, v) << text;
  }
}

// Marks the first and last entries of each table, so a shift by one shows at either end. Mojisyu
// and RGB are dumped from index 1, so entry 1 is element 0 and entry 10 is element 9; LGrpScale
// and IPoints start at 0.
TEST(DumpJson, FixedTablesInIndexOrder) {
  TJGdata jg;
  jg.Mojisyu[0].mc = 99;  // unused entry: not dumped
  jg.Mojisyu[1].mc = 7;
  jg.Mojisyu[10].mw = 4.5;
  jg.RGB[1] = 5;
  jg.RGB[356] = 6;
  jg.LGrpScale[15] = 0.5;
  jg.IPoints[99] = TJwwIndPoint{true, 1, 2, 4};
  const std::string json = jwc::DumpJson(jg);
  const auto moji = Elements(Member(json, "Mojisyu"));
  ASSERT_EQ(moji.size(), 10u);
  // Only mc was set; the other three values are the defaults of a new object.
  EXPECT_EQ(moji[0], "{\"mw\":3,\"mh\":3,\"md\":0,\"mc\":7}");
  EXPECT_EQ(moji[9], "{\"mw\":4.5,\"mh\":3,\"md\":0,\"mc\":2}");
  const auto rgb = Elements(Member(json, "RGB"));
  ASSERT_EQ(rgb.size(), 356u);
  EXPECT_EQ(rgb.front(), "5");
  EXPECT_EQ(rgb.back(), "6");
  const auto scales = Elements(Member(json, "LGrpScale"));
  ASSERT_EQ(scales.size(), 16u);
  EXPECT_EQ(scales[15], "0.5");
  const auto points = Elements(Member(json, "IPoints"));
  ASSERT_EQ(points.size(), 100u);
  EXPECT_EQ(points[99], "{\"flg\":true,\"x\":1,\"y\":2,\"sta\":4}");
  // One flat list of 256; if it were nested by group, only 16 elements would be counted here.
  EXPECT_EQ(Elements(Member(json, "LayName")).size(), 256u);
  EXPECT_EQ(Elements(Member(json, "LayStat")).size(), 256u);
  EXPECT_EQ(Elements(Member(json, "LGrpName")).size(), 16u);
  EXPECT_EQ(Elements(Member(json, "LGrpStat")).size(), 16u);
}

// The number listed is the smaller of the count and the array's size, and never below zero: a
// count of 5 with 2 elements lists 2, a count of -3 with 10 lists none, and a count of 1 with 2
// texts leaves "stale" out.
TEST(DumpJson, CountedArraysListOnlyTheirValidElements) {
  TJGdata jg;
  for (Integer k = 0; k < 3; ++k) {
    jg.SetEntNo(kKindLine, k);
    ++jg.EntLineN;
    // The array has to be grown to the new count before element k is written on the next line.
    jwwgaibu::GrowByRule(jg.EntLine, jg.EntLineN);
    jg.EntLine[k].x1 = k;
  }
  jg.EntCircN = 5;  // more than the array holds: only what exists is listed
  jg.EntCirc.resize(2);
  jg.EntArcN = -3;
  jg.EntArc.resize(10);
  jg.t_MemN = 1;
  jg.t_Mem = {u"h#hi", u"stale"};
  const std::string json = jwc::DumpJson(jg);
  const auto lines = Elements(Member(json, "EntLine"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2],
            "{\"att\":{\"IPNo\":0,\"LGrp\":0,\"Lay\":0,\"Col\":0,\"Ltp\":0,\"Wid\":0,\"Attr\":0},"
            "\"CrvNo\":0,\"x1\":2,\"y1\":0,\"x2\":0,\"y2\":0}");
  EXPECT_EQ(Elements(Member(json, "EntNo")).size(), 3u);
  EXPECT_EQ(Elements(Member(json, "EntNo"))[1], "{\"yn\":1,\"no\":1}");
  EXPECT_EQ(Elements(Member(json, "EntCirc")).size(), 2u);
  // The count itself is dumped as it stands, even though fewer elements are listed.
  EXPECT_EQ(Member(json, "EntCircN"), "5");
  EXPECT_EQ(Member(json, "EntArc"), "[]");
  EXPECT_EQ(Member(json, "t_Mem"), "[\"h#hi\"]");
  EXPECT_EQ(Member(json, "t_PLine"), "[]");
}

// Runs Member on the text of one element, where att follows the opening brace and the others
// follow a comma.
TEST(DumpJson, DimensionsNestTheirLineAndText) {
  TJGdata jg;
  jg.EntDimN = 1;
  jg.EntDim.resize(1);
  jg.EntDim[0].att.Col = 3;
  jg.EntDim[0].lin.x2 = 100;
  jg.EntDim[0].txt.no = 2;
  jg.EntDim[0].txt.st = u"100";
  const auto dims = Elements(Member(jwc::DumpJson(jg), "EntDim"));
  ASSERT_EQ(dims.size(), 1u);
  const std::string& d = dims[0];
  EXPECT_EQ(Member(d, "att"),
            "{\"IPNo\":0,\"LGrp\":0,\"Lay\":0,\"Col\":3,\"Ltp\":0,\"Wid\":0,\"Attr\":0}");
  EXPECT_NE(Member(d, "lin").find("\"x2\":100"), std::string::npos);
  // The comma belongs to the pattern so that a number merely starting with 2, such as 20, does not
  // match.
  EXPECT_NE(Member(d, "txt").find("\"no\":2,"), std::string::npos);
  EXPECT_NE(Member(d, "txt").find("\"st\":\"100\""), std::string::npos);
}

}  // namespace
