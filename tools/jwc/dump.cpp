// `jwc dump [FILE]`: loads an exchange file and prints the whole TJGdata as one JSON document.
// DumpJson is shared with the `dump` call of `jwc call`.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "jwc.h"
#include "jwwgaibu/entity_kinds.h"
#include "jwwgaibu/jwwgaibu.h"

namespace jwc {

namespace {

// Minimal JSON writer: commas between members and elements, one top-level member per line.
class JsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }

  // Must be followed by exactly one value or container. The line break depends on the depth: only
  // keys directly inside the outermost container start a new line, so each nested record stays on
  // the line of its top-level key.
  void Key(const char* k) {
    Separate();
    if (first_.size() == 1) out_ += '\n';
    out_ += '"';
    out_ += k;
    out_ += "\":";
    // Tells the next Separate that a value belongs to this key and needs no comma.
    after_key_ = true;
  }

  void Int(Integer v) {
    Separate();
    out_ += std::to_string(v);
  }

  void Bool(bool v) {
    Separate();
    out_ += v ? "true" : "false";
  }

  void Dbl(double v) {
    // JSON has no numbers for NaN and the infinities, so they become the strings that ParseDblArg
    // also accepts as words. Both tests come before Separate because Ascii calls it itself; a
    // second call would write a stray comma.
    if (std::isnan(v)) return Ascii("NAN");
    if (std::isinf(v)) return Ascii(v < 0 ? "-INF" : "INF");
    Separate();
    char buf[64];
    // to_chars ignores the locale, so the decimal separator is always a point. It writes no
    // terminating zero, hence the append up to r.ptr; the shortest form of a double fits easily
    // into 64 characters.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest round-trip form
    out_.append(buf, r.ptr);
  }

  // UTF-16 text: `"`, `\` and controls as \u00XX, lone surrogates as \uDXXX, the rest UTF-8.
  void Str(const std::u16string& s) {
    Separate();
    out_ += '"';
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char32_t c = s[i];
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
          s[i + 1] <= 0xDFFF) {
        // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600. The extra ++i then steps over the low half.
        Utf8(0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00));
        ++i;
      } else if (c < 0x20 || c == u'"' || c == u'\\' || (c >= 0xD800 && c <= 0xDFFF)) {
        // Six characters and the terminating zero. A surrogate gets here only without its partner;
        // as UTF-8 it would be invalid, as an escape it keeps its value.
        char esc[8];
        std::snprintf(esc, sizeof esc, "\\u%04X", static_cast<unsigned>(c));
        out_ += esc;
      } else {
        Utf8(c);
      }
    }
    out_ += '"';
  }

  // Moves the buffer out, so call it once, after the outermost container is closed.
  std::string Take() { return std::move(out_); }

 private:
  // Writes the characters unescaped, so it is meant for fixed words without quotes, backslashes or
  // controls.
  void Ascii(const char* s) {
    Separate();
    out_ += '"';
    out_ += s;
    out_ += '"';
  }

  // Appends one code point as one to four bytes: U+3042 takes the three-byte branch and becomes E3
  // 81 82. Str has already combined pairs and escaped lone surrogates, so no surrogate value comes
  // in.
  void Utf8(char32_t c) {
    if (c < 0x80) {
      out_ += static_cast<char>(c);
    } else if (c < 0x800) {
      out_ += static_cast<char>(0xC0 | (c >> 6));
      out_ += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out_ += static_cast<char>(0xE0 | (c >> 12));
      out_ += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out_ += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out_ += static_cast<char>(0xF0 | (c >> 18));
      out_ += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out_ += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out_ += static_cast<char>(0x80 | (c & 0x3F));
    }
  }

  // Writes the comma before a value or key that is not the first of its container.
  void Separate() {
    // Key has already written the comma for this member; the flag is used up by the first value
    // after it.
    if (after_key_) {
      after_key_ = false;
      return;
    }
    // The outermost value has no container and so no comma.
    if (first_.empty()) return;
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }

  void Open(char c) {
    // Has to come before the push: the comma and the flag belong to the enclosing container, while
    // the new entry describes the one being opened.
    Separate();
    out_ += c;
    first_.push_back(true);
  }

  void Close(char c) {
    // Popped first so that the test sees the depth outside this container. Only the outermost one
    // gets its closing character on a line of its own.
    first_.pop_back();
    if (first_.empty()) out_ += '\n';
    out_ += c;
  }

  std::string out_;
  std::vector<bool> first_;  // per open container: nothing written into it yet
  bool after_key_ = false;
};

// The Put overloads choose the JSON form by the C++ type of the member. A new member type needs
// its own overload here, or Field will not compile for it or may convert it to one of the simple
// types.
void Put(JsonWriter& w, Integer v) { w.Int(v); }
void Put(JsonWriter& w, bool v) { w.Bool(v); }
void Put(JsonWriter& w, double v) { w.Dbl(v); }
void Put(JsonWriter& w, const std::u16string& v) { w.Str(v); }

template <typename T>
void Field(JsonWriter& w, const char* key, const T& v) {
  w.Key(key);
  // The record and vector overloads are declared further down. They are still found when the
  // template is instantiated, through the namespace of the JsonWriter argument, so that parameter
  // must stay even in an overload that could do without it.
  Put(w, v);
}

// Entity records pass their `att` through Field, which leads here, so the attributes appear as a
// nested object and not among the coordinates.
void Put(JsonWriter& w, const TJwwEntAttr& a) {
  w.BeginObject();
  Field(w, "IPNo", a.IPNo);
  Field(w, "LGrp", a.LGrp);
  Field(w, "Lay", a.Lay);
  Field(w, "Col", a.Col);
  Field(w, "Ltp", a.Ltp);
  Field(w, "Wid", a.Wid);
  Field(w, "Attr", a.Attr);
  w.EndObject();
}

void Put(JsonWriter& w, const TJwwIndPoint& p) {
  w.BeginObject();
  Field(w, "flg", p.flg);
  Field(w, "x", p.x);
  Field(w, "y", p.y);
  Field(w, "sta", p.sta);
  w.EndObject();
}

void Put(JsonWriter& w, const TJwwEntNo& e) {
  w.BeginObject();
  Field(w, "yn", e.yn);
  Field(w, "no", e.no);
  w.EndObject();
}

void Put(JsonWriter& w, const TJwwMojisyu& m) {
  w.BeginObject();
  Field(w, "mw", m.mw);
  Field(w, "mh", m.mh);
  Field(w, "md", m.md);
  Field(w, "mc", m.mc);
  w.EndObject();
}

void Put(JsonWriter& w, const TJwwEntLine& e) {
  w.BeginObject();
  Field(w, "att", e.att);
  Field(w, "CrvNo", e.CrvNo);
  Field(w, "x1", e.x1);
  Field(w, "y1", e.y1);
  Field(w, "x2", e.x2);
  Field(w, "y2", e.y2);
  w.EndObject();
}

void Put(JsonWriter& w, const TJwwEntCircle& e) {
  w.BeginObject();
  Field(w, "att", e.att);
  Field(w, "cx", e.cx);
  Field(w, "cy", e.cy);
  Field(w, "cr", e.cr);
  w.EndObject();
}

void Put(JsonWriter& w, const TJwwEntArc& e) {
  w.BeginObject();
  Field(w, "att", e.att);
  Field(w, "cx", e.cx);
  Field(w, "cy", e.cy);
  Field(w, "cr", e.cr);
  Field(w, "sa", e.sa);
  Field(w, "ea", e.ea);
  Field(w, "he", e.he);
  Field(w, "ka", e.ka);
  w.EndObject();
}

void Put(JsonWriter& w, const TJwwEntText& e) {
  w.BeginObject();
  Field(w, "att", e.att);
  Field(w, "no", e.no);
  Field(w, "cc", e.cc);
  Field(w, "cn", e.cn);
  Field(w, "mw", e.mw);
  Field(w, "mh", e.mh);
  Field(w, "md", e.md);
  Field(w, "x1", e.x1);
  Field(w, "y1", e.y1);
  Field(w, "x2", e.x2);
  Field(w, "y2", e.y2);
  Field(w, "fo", e.fo);
  Field(w, "st", e.st);
  w.EndObject();
}

void Put(JsonWriter& w, const TJwwEntPnt& e) {
  w.BeginObject();
  Field(w, "att", e.att);
  Field(w, "px", e.px);
  Field(w, "py", e.py);
  w.EndObject();
}

void Put(JsonWriter& w, const TJwwEntMark& e) {
  w.BeginObject();
  Field(w, "att", e.att);
  Field(w, "px", e.px);
  Field(w, "py", e.py);
  Field(w, "bai", e.bai);
  Field(w, "ang", e.ang);
  Field(w, "cod", e.cod);
  w.EndObject();
}

// `lin` and `txt` go through the same overloads as any other member, so their declared types alone
// decide how they are written.
void Put(JsonWriter& w, const TJwwEntDim& e) {
  w.BeginObject();
  Field(w, "att", e.att);
  Field(w, "lin", e.lin);
  Field(w, "txt", e.txt);
  w.EndObject();
}

void Put(JsonWriter& w, const TJwwEntBlk& e) {
  w.BeginObject();
  Field(w, "att", e.att);
  Field(w, "px", e.px);
  Field(w, "py", e.py);
  Field(w, "nam", e.nam);
  w.EndObject();
}

void Put(JsonWriter& w, const TJwwEntSld2& e) {
  w.BeginObject();
  Field(w, "att", e.att);
  Field(w, "Color", e.Color);
  Field(w, "x1", e.x1);
  Field(w, "y1", e.y1);
  Field(w, "x2", e.x2);
  Field(w, "y2", e.y2);
  w.EndObject();
}

void Put(JsonWriter& w, const TJwwEntSld3& e) {
  w.BeginObject();
  Field(w, "att", e.att);
  Field(w, "Color", e.Color);
  Field(w, "x1", e.x1);
  Field(w, "y1", e.y1);
  Field(w, "x2", e.x2);
  Field(w, "y2", e.y2);
  Field(w, "x3", e.x3);
  Field(w, "y3", e.y3);
  w.EndObject();
}

void Put(JsonWriter& w, const TJwwEntSld4& e) {
  w.BeginObject();
  Field(w, "att", e.att);
  Field(w, "Color", e.Color);
  Field(w, "x1", e.x1);
  Field(w, "y1", e.y1);
  Field(w, "x2", e.x2);
  Field(w, "y2", e.y2);
  Field(w, "x3", e.x3);
  Field(w, "y3", e.y3);
  Field(w, "x4", e.x4);
  Field(w, "y4", e.y4);
  w.EndObject();
}

template <typename T>
void PutCircularSolidHead(JsonWriter& w, const T& e) {
  // Writes members only, without braces: the caller opens the object, adds the one member that
  // differs (`fl` or `ri`) and closes it. T needs to have all the members named here.
  Field(w, "att", e.att);
  Field(w, "Color", e.Color);
  Field(w, "cx", e.cx);
  Field(w, "cy", e.cy);
  Field(w, "cr", e.cr);
  Field(w, "he", e.he);
  Field(w, "ka", e.ka);
  Field(w, "sa", e.sa);
  Field(w, "da", e.da);
}

void Put(JsonWriter& w, const TJwwEntSldC& e) {
  w.BeginObject();
  PutCircularSolidHead(w, e);
  Field(w, "fl", e.fl);
  w.EndObject();
}

void Put(JsonWriter& w, const TJwwEntSldD& e) {
  w.BeginObject();
  PutCircularSolidHead(w, e);
  Field(w, "ri", e.ri);
  w.EndObject();
}

void Put(JsonWriter& w, const TJwwPLine& e) {
  w.BeginObject();
  Field(w, "x1", e.x1);
  Field(w, "y1", e.y1);
  Field(w, "x2", e.x2);
  Field(w, "y2", e.y2);
  w.EndObject();
}

// Elements [first, last) of a table, in index order.
template <typename Table>
void PutRange(JsonWriter& w, const Table& t, std::size_t first, std::size_t last) {
  w.BeginArray();
  // Two limits apply, the requested end and the real size, so a table shorter than expected gives
  // a shorter array instead of a read past its end. With first = 1 and last = 11, a table of 11
  // elements yields ten, and one of 5 yields four.
  for (std::size_t k = first; k < last && k < t.size(); ++k) Put(w, t[k]);
  w.EndArray();
}

template <typename T>
void Put(JsonWriter& w, const std::vector<T>& v) {
  PutRange(w, v, 0, v.size());
}

// The valid elements of a counted array: 0 .. count - 1, never past its storage.
template <typename T>
void Counted(JsonWriter& w, const char* key, Integer count, const std::vector<T>& v) {
  w.Key(key);
  // The test for a positive count must precede the cast: -1 as std::size_t would be huge and let
  // the whole storage through. Zero or less gives an empty array.
  PutRange(w, v, 0, count > 0 ? static_cast<std::size_t>(count) : 0);
}

}  // namespace

std::string DumpJson(const TJGdata& jg) {
  JsonWriter w;
  w.BeginObject();
  // The keys are literal strings, so renaming a member does not change the JSON, and a new member
  // of TJGdata does not appear until a line is added here. The order of the lines is the order in
  // the output.
  Field(w, "w_FlgLGrp", jg.w_FlgLGrp);
  Field(w, "w_FlgLay", jg.w_FlgLay);
  Field(w, "w_FlgCol", jg.w_FlgCol);
  Field(w, "w_FlgLtp", jg.w_FlgLtp);
  Field(w, "w_FlgWid", jg.w_FlgWid);
  Field(w, "w_FlgMjs", jg.w_FlgMjs);
  Field(w, "w_FlgMbs", jg.w_FlgMbs);
  Field(w, "w_FlgFont", jg.w_FlgFont);
  Field(w, "w_FlgPCol", jg.w_FlgPCol);
  Field(w, "w_FlgSCol", jg.w_FlgSCol);
  Field(w, "w_IPNo", jg.w_IPNo);
  Field(w, "w_LGrp", jg.w_LGrp);
  Field(w, "w_Lay", jg.w_Lay);
  Field(w, "w_Col", jg.w_Col);
  Field(w, "w_Ltp", jg.w_Ltp);
  Field(w, "w_Wid", jg.w_Wid);
  Field(w, "w_Mjs", jg.w_Mjs);
  Field(w, "w_MjsW", jg.w_MjsW);
  Field(w, "w_MjsH", jg.w_MjsH);
  Field(w, "w_MjsD", jg.w_MjsD);
  Field(w, "w_MjsC", jg.w_MjsC);
  Field(w, "w_Mbs", jg.w_Mbs);
  Field(w, "w_Font", jg.w_Font);
  Field(w, "w_Attr", jg.w_Attr);
  Field(w, "w_CrvNo", jg.w_CrvNo);
  Field(w, "w_CrvFl", jg.w_CrvFl);
  Field(w, "w_DimFl", jg.w_DimFl);
  Field(w, "w_PtCol", jg.w_PtCol);
  Field(w, "w_SlCol", jg.w_SlCol);
  Field(w, "MojiCode", jg.MojiCode);
  Field(w, "Jikukaku", jg.Jikukaku);
  Field(w, "ZumenFile", jg.ZumenFile);
  // Written with Key and PutRange instead of Field because only a fixed index range is wanted,
  // here 0 to 15; Field would write the table in its full length.
  w.Key("LGrpScale");
  PutRange(w, jg.LGrpScale, 0, 16);
  Field(w, "ZumenXsize", jg.ZumenXsize);
  Field(w, "ZumenYsize", jg.ZumenYsize);
  w.Key("Mojisyu");  // text types 1..10
  // Starts at 1, so element 0 is left out and the first array element in the JSON is text type 1.
  PutRange(w, jg.Mojisyu, 1, 11);
  w.Key("RGB");  // entries 1..356
  PutRange(w, jg.RGB, 1, 357);
  Field(w, "Zusun", jg.Zusun);
  Field(w, "AreaX1", jg.AreaX1);
  Field(w, "AreaY1", jg.AreaY1);
  Field(w, "AreaX2", jg.AreaX2);
  Field(w, "AreaY2", jg.AreaY2);
  Field(w, "CurLGrp", jg.CurLGrp);
  Field(w, "CurLay", jg.CurLay);
  Field(w, "CurCol", jg.CurCol);
  Field(w, "CurLtp", jg.CurLtp);
  Field(w, "CurWid", jg.CurWid);
  Field(w, "CurMjs", jg.CurMjs);
  Field(w, "CurMjsW", jg.CurMjsW);
  Field(w, "CurMjsH", jg.CurMjsH);
  Field(w, "CurMjsD", jg.CurMjsD);
  Field(w, "CurMjsC", jg.CurMjsC);
  Field(w, "CurFont", jg.CurFont);
  Field(w, "IPoints", jg.IPoints);
  Field(w, "IPointN", jg.IPointN);
  Field(w, "WidF", jg.WidF);
  Field(w, "LGrpStat", jg.LGrpStat);
  Field(w, "LGrpName", jg.LGrpName);
  Field(w, "LayStat", jg.LayStat);
  Field(w, "LayName", jg.LayName);
  // The count is written as it stands, while Counted cuts the array to the storage. A count larger
  // than its array therefore remains visible in the dump.
  Field(w, "EntN", jg.EntN);
  Counted(w, "EntNo", jg.EntN, jg.EntNo);
  // The generic lambda is compiled for the array type of each kind, and the kind supplies both key
  // names. The keys thus come out in the order in which ForEachEntityKind visits the kinds.
  jwwgaibu::ForEachEntityKind(jg, [&w, &jg](const auto& kind, Integer count, const auto& array) {
    Field(w, kind.count_name, count);
    Counted(w, kind.array_name, count, array);
    // The line a dimension reads its line from stands beside the lines.
    if (kind.code == kKindLine) Field(w, "EntSunLine", jg.EntSunLine);
  });
  // Same pairing as for the entities: the count first, then just the elements it covers.
  Field(w, "t_MemN", jg.t_MemN);
  Counted(w, "t_Mem", jg.t_MemN, jg.t_Mem);
  Field(w, "t_PLineN", jg.t_PLineN);
  Counted(w, "t_PLine", jg.t_PLineN, jg.t_PLine);
  Field(w, "aCol", jg.aCol);
  Field(w, "aSCol", jg.aSCol);
  w.EndObject();
  return w.Take();
}

// Returns the exit code: 2 for wrong arguments, 1 when the output cannot be written, 0 otherwise.
// Usage and error messages go to stderr, so stdout carries nothing but JSON.
int RunDump(const Args& args) {
  // Only one optional argument, a file name; anything starting with "-" is an option we lack.
  if (args.size() > 1 || (args.size() == 1 && !args[0].empty() && args[0][0] == u'-')) {
    std::fputs("usage: jwc dump [FILE]\n", stderr);
    return 2;
  }
  TJGdata jg;
  jg.OpenTempFile(args.empty() ? std::u16string(u"JWC_TEMP.TXT") : args[0]);
  // Built completely before anything is written. The newline is added here because DumpJson ends
  // at the closing brace.
  const std::string json = DumpJson(jg) + '\n';
  const bool written = std::fwrite(json.data(), 1, json.size(), stdout) == json.size();
  // stdout is buffered, so a full disk or a closed pipe may show up only at the flush; without it
  // the command could report success for lost output.
  if (!written || std::fflush(stdout) != 0) {
    std::fputs("jwc dump: cannot write the output\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace jwc
