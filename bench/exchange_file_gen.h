// Exchange files that look like what Jw_cad writes, for the benchmarks: the header block, then
// entity lines with attribute lines interleaved (layers, colours, line types, widths, text
// types), texts with Japanese, polyline groups, dimensions and solids; in CP932 or in UTF-8 with
// a byte-order mark. Deterministic: the same arguments give the same bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "myfunc/myfunc.h"
#include "myfunc/text_codec.h"
#include "platform/platform.h"

namespace benchgen {

enum class Encoding { Cp932, Utf8 };

inline const char* Name(Encoding e) { return e == Encoding::Cp932 ? "cp932" : "utf8"; }

// The bytes the host would write for `text`: the ANSI code page without a mark, or UTF-8 with
// one.
inline std::string Encode(const std::u16string& text, Encoding e) {
  if (e == Encoding::Utf8) return "\xEF\xBB\xBF" + textcodec::EncodeUtf8(text);
  return platform::Real().EncodeAnsi(text);
}

// Text builder with the number forms the host writes (up to 15 significant digits).
class Lines {
 public:
  Lines& Put(std::u16string_view s) {
    text_ += s;
    return *this;
  }
  Lines& Num(double v) {
    if (!at_line_start()) text_ += u' ';
    text_ += DblToTxt(v);
    return *this;
  }
  Lines& Int(Integer v) {
    if (!at_line_start()) text_ += u' ';
    text_ += IntToTxt(v);
    return *this;
  }
  // A text value after a double quote: the rest of the line, blanks included.
  Lines& Quoted(std::u16string_view s) {
    text_ += u" \"";
    text_ += s;
    return *this;
  }
  Lines& End() {
    text_ += u"\r\n";
    return *this;
  }
  Lines& Line(std::u16string_view s) { return Put(s).End(); }
  const std::u16string& text() const { return text_; }

 private:
  bool at_line_start() const { return text_.empty() || text_.back() == u'\n'; }
  std::u16string text_;
};

// The header block of a selection: file name, axis angle, scales, sheet size, the ten text
// types, the area, and the attribute state the entities start from.
inline void Header(Lines& out) {
  out.Line(u"hq");
  out.Line(u"file=C:\\jww\\現場\\第２工区\\配管系統図.jww");
  out.Line(u"hk 0");
  out.Put(u"hs");
  for (int i = 0; i < 16; ++i) out.Num(i < 2 ? 100 : 50);
  out.End();
  out.Line(u"hzs 841 594");
  out.Line(u"hcw 2 2.5 3 4 5 6 7 8 9 10");
  out.Line(u"hch 2 2.5 3 4 5 6 7 8 9 10");
  out.Line(u"hcd 0 0 0 0 0 0 0 0 0 0");
  out.Line(u"hcc 1 1 1 2 2 2 3 3 4 4");
  out.Line(u"hn -420.5 -297.25 420.5 297.25");
  out.Line(u"lg0");
  out.Line(u"ly0");
  out.Line(u"lc1");
  out.Line(u"lt1");
  out.Line(u"lw1");
  out.Line(u"cn3");
  out.Line(u"cn\"$ＭＳ ゴシック");
  out.Line(u"#");
}

// Words for texts: kanji, kana, full-width and half-width forms, as drawings label things.
inline const std::vector<std::u16string>& Words() {
  static const std::vector<std::u16string> words = {u"基礎工事",
                                                    u"配管 φ50",
                                                    u"六角ボルト M8×30",
                                                    u"第３工区",
                                                    u"ＳＵＳ３０４",
                                                    u"備考：雨天順延",
                                                    u"鉄筋 D13@200",
                                                    u"給水管",
                                                    u"排水桝",
                                                    u"コンクリート Fc=21",
                                                    u"ｶﾞｽ管",
                                                    u"仕上げ：モルタル金鏝",
                                                    u"A-01",
                                                    u"数量",
                                                    u"山田"};
  return words;
}

// `entities` entities of every loaded kind with the attribute lines the host puts between
// them. Straight lines dominate, then texts; polylines come in groups of 2 to 5 segments.
// Exactly `entities` entries reach the entity sequence.
inline std::u16string MixedSelection(int entities, std::uint32_t seed = 1) {
  Lines out;
  Header(out);
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> coord(-400.0, 400.0);
  std::uniform_int_distribution<int> pick(0, 99);
  const auto& words = Words();
  // Coordinates as the host prints them: mostly long fractions, some short.
  auto c = [&] {
    const double v = coord(rng);
    return pick(rng) < 70 ? v : static_cast<double>(static_cast<long>(v * 10)) / 10;
  };
  int made = 0;
  while (made < entities) {
    const int left = entities - made;
    // An attribute change now and then, as a selection across layers and pens gives.
    if (pick(rng) < 15) {
      switch (pick(rng) % 5) {
        case 0:
          out.Put(u"ly").Put(std::u16string(1, u"0123456789ABCDEF"[pick(rng) % 16])).End();
          break;
        case 1:
          out.Put(u"lc").Int(1 + pick(rng) % 9).End();
          break;
        case 2:
          out.Put(u"lt").Int(1 + pick(rng) % 9).End();
          break;
        case 3:
          out.Put(u"lw").Int(1 + pick(rng) % 5).End();
          break;
        default:
          out.Put(u"lg").Put(std::u16string(1, u"0123"[pick(rng) % 4])).End();
          break;
      }
    }
    const int kind = pick(rng);
    if (kind < 45) {  // straight line
      out.Num(c()).Num(c()).Num(c()).Num(c()).End();
      made += 1;
    } else if (kind < 65) {  // text
      if (pick(rng) < 10) out.Put(u"cn").Int(1 + pick(rng) % 10).End();
      const std::u16string& w = words[static_cast<std::size_t>(pick(rng)) % words.size()];
      out.Put(u"ch").Num(c()).Num(c()).Num(static_cast<double>(w.size()) * 2.5).Num(0);
      out.Quoted(w).End();
      made += 1;
    } else if (kind < 73) {  // circle
      out.Put(u"ci").Num(c()).Num(c()).Num(1 + pick(rng)).End();
      made += 1;
    } else if (kind < 80) {  // arc
      out.Put(u"ci").Num(c()).Num(c()).Num(1 + pick(rng)).Num(pick(rng) * 3.6);
      out.Num(pick(rng) * 1.8).Num(1).Num(0).End();
      made += 1;
    } else if (kind < 85) {  // point
      out.Put(u"pt").Num(c()).Num(c()).End();
      made += 1;
    } else if (kind < 91 && left >= 2) {  // polyline group
      int segments = 2 + pick(rng) % 4;
      if (segments > left) segments = left;
      out.Line(u"pl");
      double x = c(), y = c();
      for (int s = 0; s < segments; ++s) {
        const double nx = c(), ny = c();
        out.Num(x).Num(y).Num(nx).Num(ny).End();
        x = nx;
        y = ny;
      }
      out.Line(u"#");
      made += segments;
    } else if (kind < 95) {  // solid, in the solid colour
      out.Put(u"lc10").Int(pick(rng) * 2550).End();
      out.Put(u"sl").Num(c()).Num(c()).Num(c()).Num(c()).Num(c()).Num(c()).Num(c()).Num(c());
      out.End();
      made += 1;
    } else if (kind < 98) {  // dimension
      out.Line(u"msg");
      const double x1 = c(), y = c(), x2 = c();
      out.Num(x1).Num(y).Num(x2).Num(y).End();
      out.Put(u"cs").Num((x1 + x2) / 2).Num(y + 1).Num(5).Num(0).Quoted(DblToTxt(x2 - x1));
      out.End();
      made += 1;
    } else {  // mark
      out.Put(u"pt").Num(c()).Num(c()).Num(1).Num(0).Int(1 + pick(rng) % 9).End();
      made += 1;
    }
  }
  return out.text();
}

// `groups` polyline groups of 1 to `max_segments` segments, with a text or a circle between
// groups now and then: S_EntAllp's second pass then has many blocks to write.
inline std::u16string PolylineSelection(int groups, int max_segments, std::uint32_t seed = 2) {
  Lines out;
  Header(out);
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> coord(-400.0, 400.0);
  std::uniform_int_distribution<int> pick(0, 99);
  for (int g = 0; g < groups; ++g) {
    out.Line(u"pl");
    const int segments = 1 + pick(rng) % max_segments;
    double x = coord(rng), y = coord(rng);
    for (int s = 0; s < segments; ++s) {
      const double nx = coord(rng), ny = coord(rng);
      out.Num(x).Num(y).Num(nx).Num(ny).End();
      x = nx;
      y = ny;
    }
    out.Line(u"#");
    if (pick(rng) < 20) out.Put(u"ci").Num(coord(rng)).Num(coord(rng)).Num(5).End();
    if (pick(rng) < 10) out.Put(u"ch").Num(x).Num(y).Num(10).Num(0).Quoted(u"系統１").End();
  }
  return out.text();
}

// A table drawn in the host: `rows` × `columns` cells, frame in colour 2, rules in colour 1
// (some drawn twice, a little off, as hand-drawn tables are), one text per cell with its
// reference point inside the cell, and a title above the table.
inline std::u16string TableSelection(int rows, int columns) {
  Lines out;
  Header(out);
  const double w = 30.0, h = 8.0;
  const double right = w * columns, top = h * rows;
  out.Line(u"lc2");
  out.Num(0).Num(top).Num(right).Num(top).End();
  out.Num(right).Num(top).Num(right).Num(0).End();
  out.Num(right).Num(0).Num(0).Num(0).End();
  out.Num(0).Num(0).Num(0).Num(top).End();
  out.Line(u"lc1");
  for (int r = 1; r < rows; ++r) {
    const double y = top - h * r;
    out.Num(0).Num(y).Num(right).Num(y).End();
    if (r % 7 == 0) out.Num(right / 2).Num(y + 0.03).Num(right).Num(y + 0.03).End();
  }
  for (int col = 1; col < columns; ++col) {
    out.Num(w * col).Num(top).Num(w * col).Num(0).End();
  }
  out.Line(u"cn3");
  out.Put(u"ch").Num(0).Num(top + 5).Num(40).Num(0).Quoted(u"工程表（第２版）").End();
  const auto& words = Words();
  for (int r = 0; r < rows; ++r) {
    for (int col = 0; col < columns; ++col) {
      const std::u16string& word = words[static_cast<std::size_t>(r * 7 + col) % words.size()];
      std::u16string cell = word;
      if (col == 0) cell = u"No." + IntToTxt(r + 1) + u" " + word;
      out.Put(u"ch").Num(w * col + 1.5).Num(top - h * r - 6.5);
      out.Num(static_cast<double>(cell.size()) * 2.5).Num(0).Quoted(cell).End();
    }
  }
  return out.text();
}

// A compact table: the same grid, no attribute line between the entities and short ASCII texts
// (codes, quantities, sizes), so the file is mostly numbers and the texts are few bytes each.
inline std::u16string CompactTableSelection(int rows, int columns) {
  Lines out;
  Header(out);
  const double w = 12.0, h = 5.0;
  const double right = w * columns, top = h * rows;
  out.Num(0).Num(top).Num(right).Num(top).End();
  out.Num(right).Num(top).Num(right).Num(0).End();
  out.Num(right).Num(0).Num(0).Num(0).End();
  out.Num(0).Num(0).Num(0).Num(top).End();
  for (int r = 1; r < rows; ++r) out.Num(0).Num(top - h * r).Num(right).Num(top - h * r).End();
  for (int col = 1; col < columns; ++col) out.Num(w * col).Num(top).Num(w * col).Num(0).End();
  static const char16_t* const kShort[] = {u"A", u"B2", u"12", u"3.5", u"M8", u"x", u"OK", u"100"};
  for (int r = 0; r < rows; ++r) {
    for (int col = 0; col < columns; ++col) {
      const std::u16string cell = col == 0 ? IntToTxt(r + 1) : kShort[(r * 3 + col) % 8];
      out.Put(u"ch").Num(w * col + 1).Num(top - h * r - 4);
      out.Num(static_cast<double>(cell.size()) * 2).Num(0).Quoted(cell).End();
    }
  }
  return out.text();
}

// A folder of its own under the system's temporary folder, removed with the object.
class ScratchDir {
 public:
  ScratchDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("tolvik-bench-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::u16string File(const std::string& name) const { return (path_ / name).u16string(); }

 private:
  std::filesystem::path path_;
};

// Writes `bytes` to `path` as they are (no flush to the disk: this is setup, not measured).
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
    std::abort();
  }
}

}  // namespace benchgen
