/*
 * Converts between plain text and HTML in both directions. For writing, UTF-16 text becomes
 * escaped UTF-8: cell text goes through a small block buffer into an HtmlSink, while attribute
 * values and quoted CSS strings are appended to a std::string, the CSS form being built first and
 * then escaped as an attribute. HtmlTextSizeBound estimates the cell text's output and has to stay
 * in step with AppendHtmlText. For reading, DecodeAttribute walks a raw value from one `&` to the
 * next and hands each to AppendCharRef, which resolves numeric references by value and named ones
 * by binary search in a table sorted on first use.
 */
#include "app/html/html_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "unicode/utf8.h"

namespace app {
namespace {

// C0 controls, DEL and C1 controls. Tab and line breaks count too, so they are written as
// references and not as raw whitespace.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// One escape serves both text and attributes. The apostrophe is left as it is, so an attribute
// built with this has to be enclosed in double quotes.
void AppendEscaped(char32_t c, std::string& out) {
  switch (c) {
    case U'&':
      out += "&amp;";
      return;
    case U'<':
      out += "&lt;";
      return;
    case U'>':
      out += "&gt;";
      return;
    case U'"':
      out += "&quot;";
      return;
    default:
      break;
  }
  // Written in decimal: a tab becomes `&#9;`.
  if (IsControl(c)) {
    out += "&#";
    out += std::to_string(static_cast<unsigned>(c));
    out += ';';
    return;
  }
  unicode::AppendUtf8(c, out);
}

}  // namespace

void AppendHtmlText(std::u16string_view text, HtmlSink& out) {
  // Gathered in a small buffer and appended a block at a time: a table's texts are written
  // character by character, and the document may be megabytes long.
  std::array<char, 256> buf;
  std::size_t n = 0;
  // Flushes before a piece that would not fit, so a piece is never split. A piece must not exceed
  // the buffer; the longest passed here is six bytes, such as `&nbsp;`.
  const auto put = [&](std::string_view s) {
    if (n + s.size() > buf.size()) {
      out.append(buf.data(), n);
      n = 0;
    }
    std::copy(s.begin(), s.end(), buf.begin() + static_cast<std::ptrdiff_t>(n));
    n += s.size();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != u' ') {
      // NextCodePoint moves `i` past what it read, a surrogate pair included, which is why this
      // branch does not advance it itself.
      const char32_t c = unicode::NextCodePoint(text, i);
      if (IsControl(c) || c == U'&' || c == U'<' || c == U'>' || c == U'"') {
        std::string escaped;
        AppendEscaped(c, escaped);
        put(escaped);
      } else {
        char utf8[4];
        put({utf8, unicode::PutUtf8(c, utf8)});
      }
      continue;
    }
    // Spaces are taken a whole run at a time, because whether one survives depends on its
    // neighbours: "a b" keeps its plain space, while "a  b" becomes `a&nbsp;&nbsp;b`. The inner
    // loop leaves `i` at the first character after the run.
    std::size_t end = i;
    while (end < text.size() && text[end] == u' ') ++end;
    // HTML folds a run of spaces into one and drops them at the ends of a cell.
    const bool folds = end - i > 1 || i == 0 || end == text.size();
    for (; i < end; ++i) put(folds ? "&nbsp;" : " ");
  }
  // Whatever is still in the buffer goes out here; without this the last block of the text would
  // be lost.
  out.append(buf.data(), n);
}

// Counts code units without decoding them, so it may overshoot but not fall short. A space is
// charged as `&nbsp;` because its neighbours are not looked at: "a b" gives 1 + 6 + 1 = 8 though
// three bytes are written. A surrogate pair is charged 3 + 3 for its four bytes. Any longer escape
// added to AppendHtmlText has to be allowed for here.
std::size_t HtmlTextSizeBound(std::u16string_view text) {
  std::size_t n = 0;
  for (char16_t u : text) {
    // A surrogate pair is four bytes, a lone half three (U+FFFD); a reference ("&nbsp;",
    // "&quot;", "&#159;") at most six.
    if (u >= 0x800)
      n += 3;
    else if (u >= 0xA0)
      n += 2;
    else if (u > 0x20 && u < 0x7F && u != u'&' && u != u'<' && u != u'>' && u != u'"')
      n += 1;
    else
      n += 6;
  }
  return n;
}

// Spaces stay plain here, unlike in AppendHtmlText. The enclosing quotes are the caller's to
// write.
void AppendHtmlAttribute(std::u16string_view text, std::string& out) {
  for (std::size_t i = 0; i < text.size();) AppendEscaped(unicode::NextCodePoint(text, i), out);
}

// Escapes in two layers, in the reverse of the order a browser undoes them: CSS first, then HTML.
// The name O'Neil becomes `'O\'Neil'`, whereas a double quote passes the CSS step unchanged and
// turns into `&quot;` in the HTML step. The single quotes around the string are included in the
// output.
void AppendCssStringAttribute(std::u16string_view text, std::string& out) {
  std::u16string css = u"'";
  for (char16_t c : text) {
    if (c == u'\\' || c == u'\'') {
      css += u'\\';
      css += c;
    } else if (IsControl(c)) {
      // A CSS string may not hold a line break; a hex escape ends at the space after it.
      char hex[8];
      // A line feed becomes `\a ` with its closing space. Left to the HTML step it would be
      // `&#10;`, which the reader turns back into a real line break inside the CSS string. The
      // longest result, `\9f `, takes five bytes with its terminator.
      std::snprintf(hex, sizeof hex, "\\%x ", static_cast<unsigned>(c));
      for (const char* p = hex; *p; ++p) css += static_cast<char16_t>(*p);
    } else {
      css += c;
    }
  }
  css += u'\'';
  AppendHtmlAttribute(css, out);
}

// Reading: character references.
namespace {

// The name is held without `&` and `;`, and its case matters: "Dagger" and "dagger" are different
// characters.
struct NamedRef {
  std::string_view name;
  char32_t code;
};

// The names spreadsheets and browsers write in copied cells: the whole Latin-1 set, the markup
// characters, typography, arrows, maths and Greek. Sorted on first use.
constexpr NamedRef kNamed[] = {
    {"amp", '&'},       {"lt", '<'},         {"gt", '>'},        {"quot", '"'},
    {"apos", '\''},     {"AMP", '&'},        {"LT", '<'},        {"GT", '>'},
    {"QUOT", '"'},      {"COPY", 0xA9},      {"REG", 0xAE},      {"nbsp", 0xA0},
    {"iexcl", 0xA1},    {"cent", 0xA2},      {"pound", 0xA3},    {"curren", 0xA4},
    {"yen", 0xA5},      {"brvbar", 0xA6},    {"sect", 0xA7},     {"uml", 0xA8},
    {"copy", 0xA9},     {"ordf", 0xAA},      {"laquo", 0xAB},    {"not", 0xAC},
    {"shy", 0xAD},      {"reg", 0xAE},       {"macr", 0xAF},     {"deg", 0xB0},
    {"plusmn", 0xB1},   {"sup2", 0xB2},      {"sup3", 0xB3},     {"acute", 0xB4},
    {"micro", 0xB5},    {"para", 0xB6},      {"middot", 0xB7},   {"cedil", 0xB8},
    {"sup1", 0xB9},     {"ordm", 0xBA},      {"raquo", 0xBB},    {"frac14", 0xBC},
    {"frac12", 0xBD},   {"frac34", 0xBE},    {"iquest", 0xBF},   {"Agrave", 0xC0},
    {"Aacute", 0xC1},   {"Acirc", 0xC2},     {"Atilde", 0xC3},   {"Auml", 0xC4},
    {"Aring", 0xC5},    {"AElig", 0xC6},     {"Ccedil", 0xC7},   {"Egrave", 0xC8},
    {"Eacute", 0xC9},   {"Ecirc", 0xCA},     {"Euml", 0xCB},     {"Igrave", 0xCC},
    {"Iacute", 0xCD},   {"Icirc", 0xCE},     {"Iuml", 0xCF},     {"ETH", 0xD0},
    {"Ntilde", 0xD1},   {"Ograve", 0xD2},    {"Oacute", 0xD3},   {"Ocirc", 0xD4},
    {"Otilde", 0xD5},   {"Ouml", 0xD6},      {"times", 0xD7},    {"Oslash", 0xD8},
    {"Ugrave", 0xD9},   {"Uacute", 0xDA},    {"Ucirc", 0xDB},    {"Uuml", 0xDC},
    {"Yacute", 0xDD},   {"THORN", 0xDE},     {"szlig", 0xDF},    {"agrave", 0xE0},
    {"aacute", 0xE1},   {"acirc", 0xE2},     {"atilde", 0xE3},   {"auml", 0xE4},
    {"aring", 0xE5},    {"aelig", 0xE6},     {"ccedil", 0xE7},   {"egrave", 0xE8},
    {"eacute", 0xE9},   {"ecirc", 0xEA},     {"euml", 0xEB},     {"igrave", 0xEC},
    {"iacute", 0xED},   {"icirc", 0xEE},     {"iuml", 0xEF},     {"eth", 0xF0},
    {"ntilde", 0xF1},   {"ograve", 0xF2},    {"oacute", 0xF3},   {"ocirc", 0xF4},
    {"otilde", 0xF5},   {"ouml", 0xF6},      {"divide", 0xF7},   {"oslash", 0xF8},
    {"ugrave", 0xF9},   {"uacute", 0xFA},    {"ucirc", 0xFB},    {"uuml", 0xFC},
    {"yacute", 0xFD},   {"thorn", 0xFE},     {"yuml", 0xFF},     {"OElig", 0x152},
    {"oelig", 0x153},   {"Scaron", 0x160},   {"scaron", 0x161},  {"Yuml", 0x178},
    {"fnof", 0x192},    {"circ", 0x2C6},     {"tilde", 0x2DC},   {"ensp", 0x2002},
    {"emsp", 0x2003},   {"thinsp", 0x2009},  {"zwnj", 0x200C},   {"zwj", 0x200D},
    {"lrm", 0x200E},    {"rlm", 0x200F},     {"ndash", 0x2013},  {"mdash", 0x2014},
    {"lsquo", 0x2018},  {"rsquo", 0x2019},   {"sbquo", 0x201A},  {"ldquo", 0x201C},
    {"rdquo", 0x201D},  {"bdquo", 0x201E},   {"dagger", 0x2020}, {"Dagger", 0x2021},
    {"bull", 0x2022},   {"hellip", 0x2026},  {"permil", 0x2030}, {"prime", 0x2032},
    {"Prime", 0x2033},  {"lsaquo", 0x2039},  {"rsaquo", 0x203A}, {"oline", 0x203E},
    {"frasl", 0x2044},  {"euro", 0x20AC},    {"trade", 0x2122},  {"larr", 0x2190},
    {"uarr", 0x2191},   {"rarr", 0x2192},    {"darr", 0x2193},   {"harr", 0x2194},
    {"lArr", 0x21D0},   {"uArr", 0x21D1},    {"rArr", 0x21D2},   {"dArr", 0x21D3},
    {"hArr", 0x21D4},   {"forall", 0x2200},  {"part", 0x2202},   {"exist", 0x2203},
    {"empty", 0x2205},  {"nabla", 0x2207},   {"isin", 0x2208},   {"notin", 0x2209},
    {"ni", 0x220B},     {"prod", 0x220F},    {"sum", 0x2211},    {"minus", 0x2212},
    {"lowast", 0x2217}, {"radic", 0x221A},   {"prop", 0x221D},   {"infin", 0x221E},
    {"ang", 0x2220},    {"and", 0x2227},     {"or", 0x2228},     {"cap", 0x2229},
    {"cup", 0x222A},    {"int", 0x222B},     {"there4", 0x2234}, {"sim", 0x223C},
    {"cong", 0x2245},   {"asymp", 0x2248},   {"ne", 0x2260},     {"equiv", 0x2261},
    {"le", 0x2264},     {"ge", 0x2265},      {"sub", 0x2282},    {"sup", 0x2283},
    {"nsub", 0x2284},   {"sube", 0x2286},    {"supe", 0x2287},   {"oplus", 0x2295},
    {"otimes", 0x2297}, {"perp", 0x22A5},    {"sdot", 0x22C5},   {"loz", 0x25CA},
    {"spades", 0x2660}, {"clubs", 0x2663},   {"hearts", 0x2665}, {"diams", 0x2666},
    {"Alpha", 0x391},   {"Beta", 0x392},     {"Gamma", 0x393},   {"Delta", 0x394},
    {"Epsilon", 0x395}, {"Zeta", 0x396},     {"Eta", 0x397},     {"Theta", 0x398},
    {"Iota", 0x399},    {"Kappa", 0x39A},    {"Lambda", 0x39B},  {"Mu", 0x39C},
    {"Nu", 0x39D},      {"Xi", 0x39E},       {"Omicron", 0x39F}, {"Pi", 0x3A0},
    {"Rho", 0x3A1},     {"Sigma", 0x3A3},    {"Tau", 0x3A4},     {"Upsilon", 0x3A5},
    {"Phi", 0x3A6},     {"Chi", 0x3A7},      {"Psi", 0x3A8},     {"Omega", 0x3A9},
    {"alpha", 0x3B1},   {"beta", 0x3B2},     {"gamma", 0x3B3},   {"delta", 0x3B4},
    {"epsilon", 0x3B5}, {"zeta", 0x3B6},     {"eta", 0x3B7},     {"theta", 0x3B8},
    {"iota", 0x3B9},    {"kappa", 0x3BA},    {"lambda", 0x3BB},  {"mu", 0x3BC},
    {"nu", 0x3BD},      {"xi", 0x3BE},       {"omicron", 0x3BF}, {"pi", 0x3C0},
    {"rho", 0x3C1},     {"sigmaf", 0x3C2},   {"sigma", 0x3C3},   {"tau", 0x3C4},
    {"upsilon", 0x3C5}, {"phi", 0x3C6},      {"chi", 0x3C7},     {"psi", 0x3C8},
    {"omega", 0x3C9},   {"thetasym", 0x3D1}, {"upsih", 0x3D2},   {"piv", 0x3D6},
    {"Tab", '\t'},      {"NewLine", '\n'},   {"excl", '!'},      {"num", '#'},
    {"dollar", '$'},    {"percnt", '%'},     {"lpar", '('},      {"rpar", ')'},
    {"ast", '*'},       {"plus", '+'},       {"comma", ','},     {"period", '.'},
    {"sol", '/'},       {"colon", ':'},      {"semi", ';'},      {"equals", '='},
    {"quest", '?'},     {"commat", '@'},     {"lsqb", '['},      {"bsol", '\\'},
    {"rsqb", ']'},      {"lowbar", '_'},     {"grave", '`'},     {"lcub", '{'},
    {"verbar", '|'},    {"rcub", '}'},       {"hyphen", 0x2010}, {"dash", 0x2010},
    {"check", 0x2713},  {"cross", 0x2717},   {"star", 0x2606},   {"starf", 0x2605},
    {"phone", 0x260E},  {"female", 0x2640},  {"male", 0x2642},   {"sharp", 0x266F},
    {"flat", 0x266D},   {"natural", 0x266E}, {"ohm", 0x3A9},     {"angst", 0xC5},
};

// The length of "thetasym". AppendCharRef limits its scan by this, so it has to grow if a longer
// name joins the table.
constexpr std::size_t kLongestName = 8;

// The sort runs once, on the first call, and the language makes that initialisation thread-safe.
// FindName's binary search depends on this order, so kNamed itself may list its names in any
// order.
const std::array<NamedRef, std::size(kNamed)>& SortedNames() {
  static const auto sorted = [] {
    std::array<NamedRef, std::size(kNamed)> a;
    std::copy(std::begin(kNamed), std::end(kNamed), a.begin());
    std::sort(a.begin(), a.end(),
              [](const NamedRef& x, const NamedRef& y) { return x.name < y.name; });
    return a;
  }();
  return sorted;
}

// The search gives the first name not less than the one sought, so equality still has to be
// checked: "am" lands on "amp" and yields null. The pointer refers to the static array and stays
// valid.
const NamedRef* FindName(std::string_view name) {
  const auto& names = SortedNames();
  const auto it =
      std::lower_bound(names.begin(), names.end(), name,
                       [](const NamedRef& r, std::string_view n) { return r.name < n; });
  return it != names.end() && it->name == name ? &*it : nullptr;
}

// Browsers read these without a `;` as well (the markup four and Latin-1).
bool IsLegacy(const NamedRef& r) {
  // The code range picks out the Latin-1 names without listing them. "angst" shares 0xC5 with
  // "Aring", so it has to be excluded by name.
  return (r.code >= 0xA0 && r.code <= 0xFF && r.name != "angst") || r.name == "amp" ||
         r.name == "lt" || r.name == "gt" || r.name == "quot" || r.name == "AMP" ||
         r.name == "LT" || r.name == "GT" || r.name == "QUOT";
}

// ASCII only and independent of the locale, so a byte of a multi-byte UTF-8 character ends a name.
bool IsAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// What a browser makes of a numeric reference's value: C1 controls as Windows-1252 (old pages
// wrote `&#150;` for a dash), impossible values as U+FFFD.
char32_t NumericCharacter(std::uint32_t v) {
  // Indexed by the value less 0x80: 150 is entry 22, U+2013. Five entries map to themselves.
  static constexpr char16_t kC1[32] = {
      0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021, 0x2C6,  0x2030, 0x160,
      0x2039, 0x152,  0x8D,   0x17D,  0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
  if (v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0xFFFD;
  if (v >= 0x80 && v <= 0x9F) return kC1[v - 0x80];
  return v;
}

// Expects `text` to start with "&#". Returns the bytes consumed, or 0 with nothing appended when
// no digit follows. `&#x41;B` appends "A" and returns 6; the `;` is optional.
std::size_t AppendNumericRef(std::string_view text, std::string& out) {
  std::size_t pos = 2;  // after "&#"
  const bool hex = pos < text.size() && (text[pos] == 'x' || text[pos] == 'X');
  if (hex) ++pos;
  const std::size_t digits_at = pos;
  std::uint32_t value = 0;
  // Digits are still consumed once the value has stopped growing, so an overlong reference becomes
  // a single U+FFFD with no digits left behind. The largest step, 0x10FFFF * 16 + 15, fits in 32
  // bits.
  for (; pos < text.size(); ++pos) {
    const int d =
        hex ? HexValue(text[pos]) : (text[pos] >= '0' && text[pos] <= '9' ? text[pos] - '0' : -1);
    if (d < 0) break;
    // Saturates: any value this large is out of range anyway.
    value = value > 0x10FFFF ? value : value * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
  }
  if (pos == digits_at) return 0;
  if (pos < text.size() && text[pos] == ';') ++pos;
  unicode::AppendUtf8(NumericCharacter(value), out);
  return pos;
}

}  // namespace

// Expects `text` to start at the `&`. Returns how many bytes the reference took, or 0 with `out`
// untouched, in which case the caller has to write the `&` itself.
std::size_t AppendCharRef(std::string_view text, std::string& out) {
  if (text.size() < 2) return 0;
  if (text[1] == '#') return AppendNumericRef(text, out);
  std::size_t end = 1;
  while (end < text.size() && end <= kLongestName + 1 && IsAlnum(text[end])) ++end;
  // With a `;` any name in the table is accepted. An unknown name falls through to the prefix
  // search, so `&notit;` still reads as the not sign followed by "it;".
  if (end < text.size() && text[end] == ';') {
    if (const NamedRef* r = FindName(text.substr(1, end - 1))) {
      unicode::AppendUtf8(r->code, out);
      return end + 1;
    }
  }
  // Without `;`: the longest legacy name the letters start with.
  for (std::size_t len = std::min(end - 1, kLongestName); len >= 2; --len) {
    const NamedRef* r = FindName(text.substr(1, len));
    if (r && IsLegacy(*r)) {
      unicode::AppendUtf8(r->code, out);
      return len + 1;
    }
  }
  return 0;
}

// Without an `&` the result is `raw` itself and `buffer` is not touched; otherwise it is a view of
// `buffer`, valid only until that changes. `raw` must therefore not point into `buffer`.
std::string_view DecodeAttribute(std::string_view raw, std::string& buffer) {
  std::size_t amp = raw.find('&');
  if (amp == std::string_view::npos) return raw;
  buffer.assign(raw.substr(0, amp));
  while (amp < raw.size()) {
    // Each pass handles one `&` and the plain text up to the next. For `a&amp;b&c`, the first pass
    // consumes 5 bytes and appends "&b"; the second finds no reference, keeps the `&` and appends
    // "c", giving "a&b&c". The search goes on in `raw`, so decoded output is not decoded again:
    // `&amp;lt;` yields "&lt;".
    const std::size_t used = AppendCharRef(raw.substr(amp), buffer);
    if (used == 0) buffer += '&';
    std::size_t next = amp + (used ? used : 1);
    const std::size_t found = raw.find('&', next);
    const std::size_t stop = found == std::string_view::npos ? raw.size() : found;
    buffer.append(raw.substr(next, stop - next));
    amp = stop;
  }
  return buffer;
}

}  // namespace app
