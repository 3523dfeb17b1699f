// The drawing tool's random round trips share these: cell texts from pieces the host's users
// write, a host file for a random scenario (scale, text types, point, encoding), and the
// measures the tests take of what was drawn, without the layout code.
#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/draw/table_layout.h"
#include "jwwgaibu/jwwgaibu.h"
#include "myfunc/text_codec.h"
#include "platform/platform.h"
#include "support/test_temp_dir.h"

namespace draw_host {

// Cell texts are drawn from these pieces: Japanese and ASCII words, symbols the host's users
// write, half-width katakana, numbers, blanks, quotes (doubled by the export in quoted mode) and
// a character outside the basic plane. No TAB: the parser reads a quoted field holding one as
// literal quotes, since spreadsheet cells practically never hold a TAB.
inline const std::vector<std::u16string> kPieces = {
    u"品名", u"数量", u"配管",  u"継手", u"ｶﾀｶﾅ",  u"ﾊﾞﾙﾌﾞ", u"Item",
    u"pipe", u"A-1",  u"○",     u"①",    u"※",     u"×",     u"℃",
    u"㎡",   u"12",   u"3.5",   u"-7",   u"1,250", u"50%",   u" ",
    u"　",   u"\"",   u"1/2\"", u"(注)", u"x",     u"𠮷",    u"長い名前の付いた器具"};

inline std::u16string RandomLine(std::mt19937& rng, bool allow_astral) {
  std::uniform_int_distribution<int> count(1, 4);
  std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
  std::u16string s;
  for (int n = count(rng); n > 0; --n) {
    const std::u16string& p = kPieces[piece(rng)];
    if (!allow_astral && p == u"𠮷") continue;
    s += p;
  }
  return s;
}

inline bool Visible(const std::u16string& s) {
  return std::any_of(s.begin(), s.end(),
                     [](char16_t c) { return c != u' ' && c != u'\u3000' && c >= 0x20; });
}

struct Scenario {
  double scale;
  int current_type;  // 0: free size
  double free_w, free_h, free_d;
  int chosen_type;  // 0: the host's current
  double factor;
  app::Alignment alignment;
  double px, py;
  bool utf8;
};

inline Scenario RandomScenario(std::mt19937& rng) {
  const double scales[] = {1, 2.5, 20, 50, 100, 300};
  Scenario s;
  s.scale = scales[std::uniform_int_distribution<int>(0, 5)(rng)];
  s.current_type = std::uniform_int_distribution<int>(0, 10)(rng);
  s.free_w = std::uniform_int_distribution<int>(10, 80)(rng) / 10.0;
  s.free_h = std::uniform_int_distribution<int>(10, 80)(rng) / 10.0;
  s.free_d = std::uniform_int_distribution<int>(0, 10)(rng) / 10.0;
  s.chosen_type = std::uniform_int_distribution<int>(0, 10)(rng);
  s.factor = std::uniform_int_distribution<int>(12, 50)(rng) / 10.0;
  s.alignment = static_cast<app::Alignment>(std::uniform_int_distribution<int>(0, 3)(rng));
  s.px = std::uniform_int_distribution<int>(-50000, 50000)(rng) / 10.0;
  s.py = std::uniform_int_distribution<int>(-50000, 50000)(rng) / 10.0;
  s.utf8 = std::uniform_int_distribution<int>(0, 1)(rng) == 1;
  return s;
}

// The ten text types of the host file below: width, height, spacing (mm).
inline constexpr double kTypes[11][3] = {{0, 0, 0},   {2, 2, 0},   {2.5, 2.5, 0}, {3, 3, 0.5},
                                         {4, 4, 0.5}, {5, 5, 0.5}, {6, 6, 1},     {7, 7, 1},
                                         {8, 8, 1},   {10, 10, 1}, {3.5, 3, 0}};

inline std::u16string HostFile(const Scenario& s) {
  std::u16string f = u"hq\r\nhk 0\r\nhs";
  // The current layer group 3 carries the scale; the others differ so a wrong pick shows.
  for (int g = 0; g < 16; ++g) f += u" " + DblToTxt(g == 3 ? s.scale : 7);
  f += u"\r\nhcw";
  for (int k = 1; k <= 10; ++k) f += u" " + DblToTxt(kTypes[k][0]);
  f += u"\r\nhch";
  for (int k = 1; k <= 10; ++k) f += u" " + DblToTxt(kTypes[k][1]);
  f += u"\r\nhcd";
  for (int k = 1; k <= 10; ++k) f += u" " + DblToTxt(kTypes[k][2]);
  f += u"\r\nhcc 1 1 2 2 3 3 4 4 5 1\r\nhn 0 0 0 0\r\nhp1 " + DblToTxt(s.px) + u" " +
       DblToTxt(s.py) + u"\r\nlg3\r\nly5\r\nlc2\r\nlt1\r\n";
  if (s.current_type == 0) {
    f += u"cn0 " + DblToTxt(s.free_w) + u" " + DblToTxt(s.free_h) + u" " + DblToTxt(s.free_d) +
         u" 1\r\n";
  } else {
    f += u"cn" + IntToTxt(s.current_type) + u"\r\n";
  }
  return f + u"#\r\n";
}

// The scenario's host file written as the host writes it: UTF-8 with a byte-order mark, or the
// ANSI code page.
inline void WriteHostFile(const std::filesystem::path& p, const Scenario& s) {
  const std::u16string host = HostFile(s);
  testsupport::WriteFileBytes(p, s.utf8 ? "\xEF\xBB\xBF" + textcodec::EncodeUtf8(host)
                                        : platform::Current().EncodeAnsi(host));
}

inline std::u16string U16(const std::filesystem::path& p) {
  const std::u8string s = p.u8string();
  return textcodec::DecodeUtf8(std::string(s.begin(), s.end()));
}

// The width of a drawn text measured here, without the layout code: ASCII printable and
// half-width katakana are half width, a surrogate pair one full-width character.
inline double MeasuredWidth(const std::u16string& s, double w, double d) {
  double width = 0;
  int chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size()) ++i;
    width += ((c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F)) ? w / 2 : w;
    ++chars;
  }
  return width + d * std::max(0, chars - 1);
}

template <typename T>
std::vector<T> Loaded(const std::vector<T>& v, Integer n) {
  return {v.begin(),
          v.begin() + std::min<std::ptrdiff_t>(n, static_cast<std::ptrdiff_t>(v.size()))};
}

}  // namespace draw_host
