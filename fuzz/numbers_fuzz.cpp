// The number helpers. Any text: TxtToInt and TxtToDbl never fail, give 0 for whatever is not one
// of their forms (judged by `jwc call`'s own argument grammar) and, for a real that is, the
// correctly rounded value (checked against the C library). Any double x, finite with
// |x| < 1e308: DblToTxt(x) has at most 15 significant digits and TxtToDbl reads it back as x
// rounded to 15 significant digits. Any integer: IntToTxt and the "$" hex form read back.
// The library runs under a regional comma locale when the machine has one; the references
// always run in the "C" locale.
#include <locale.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "call_script.h"
#include "fuzz_check.h"
#include "myfunc/myfunc.h"

namespace {

locale_t g_c_locale = nullptr;
locale_t g_library_locale = nullptr;

// Runs `fn` with this thread's locale set to `loc`.
template <typename Fn>
auto In(locale_t loc, Fn fn) {
  const locale_t previous = uselocale(loc);
  auto result = fn();
  uselocale(previous);
  return result;
}

// x rounded to 15 significant digits, through the C library in the "C" locale. A value exactly
// half-way between two 15-digit decimals may go either way (the platform's choice), so then
// both neighbours are acceptable.
struct Rounding {
  double nearest;    // round half to even
  double other = 0;  // the other neighbour of a tie
  bool tie = false;
};

Rounding Rounded15(double x) {
  return In(g_c_locale, [x] {
    Rounding r;
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", x);
    r.nearest = std::strtod(text, nullptr);
    // Every digit of x: a double has at most 767 significant ones.
    static char exact[900];
    std::snprintf(exact, sizeof exact, "%.780e", x);
    std::string s(exact);
    const std::size_t e = s.find('e');
    const std::size_t first = s.find_first_of("0123456789");
    // Mantissa "d.ddd...": digit 16 sits at first + 16 (after the point).
    const std::string rest = s.substr(first + 16, e - (first + 16));
    if (rest.find_first_not_of('0', 1) != std::string::npos || rest[0] != '5') return r;
    r.tie = true;
    std::string down = s.substr(0, first + 16) + s.substr(e);
    std::string up = down;
    for (std::size_t k = first + 15;; --k) {  // add one unit in the 15th digit
      if (up[k] == '.') continue;
      if (up[k] != '9') {
        ++up[k];
        break;
      }
      up[k] = '0';
      if (k == first) {
        up.insert(first, "1");
        break;
      }
    }
    const double d = std::strtod(down.c_str(), nullptr), u = std::strtod(up.c_str(), nullptr);
    r.other = r.nearest == d ? u : d;
    return r;
  });
}

double CReference(const std::string& ascii) {
  return In(g_c_locale, [&ascii] { return std::strtod(ascii.c_str(), nullptr); });
}

// Sign, digits with at most one point, optional "E" and a signed exponent; at most 15
// significant digits and no trailing zeros after a point.
bool IsGeneralForm(const std::u16string& t) {
  std::size_t i = 0;
  if (i < t.size() && t[i] == u'-') ++i;
  std::string digits;
  bool point = false;
  for (; i < t.size() && t[i] != u'E'; ++i) {
    if (t[i] == u'.') {
      if (point) return false;
      point = true;
    } else if (t[i] >= u'0' && t[i] <= u'9') {
      digits.push_back(static_cast<char>(t[i]));
    } else {
      return false;
    }
  }
  if (digits.empty()) return false;
  if (point && (t[i - 1] == u'.' || t[i - 1] == u'0')) return false;
  if (i < t.size()) {
    ++i;
    if (i < t.size() && t[i] == u'-') ++i;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i)
      if (t[i] < u'0' || t[i] > u'9') return false;
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return digits == "0";
  const std::size_t last = digits.find_last_not_of('0');
  return last - first + 1 <= 15;
}

void CheckText(const std::u16string& t) {
  const Integer i = In(g_library_locale, [&t] { return TxtToInt(t); });
  Integer parsed_int = 0;
  if (!jwc::ParseIntArg(t, parsed_int)) FUZZ_CHECK(i == 0, "TxtToInt read a text of no form");

  const double d = In(g_library_locale, [&t] { return TxtToDbl(t); });
  double parsed = 0;
  const bool special = t == u"INF" || t == u"-INF" || t == u"NAN";
  if (special) {
    FUZZ_CHECK(d == 0.0, "TxtToDbl read INF or NAN, which are not its forms");
  } else if (!jwc::ParseDblArg(t, parsed)) {
    FUZZ_CHECK(d == 0.0, "TxtToDbl read a text of no form");
  } else {
    const std::string ascii(t.begin(), t.end());  // the grammar admits ASCII only
    const double want = CReference(ascii);
    FUZZ_CHECK(d == want || (std::isnan(d) && std::isnan(want)),
               "TxtToDbl is not the correctly rounded value");
  }
}

void CheckDouble(double x) {
  const std::u16string text = In(g_library_locale, [x] { return DblToTxt(x); });
  if (!std::isfinite(x)) return;
  FUZZ_CHECK(IsGeneralForm(text), "DblToTxt wrote more than 15 digits or a foreign form");
  if (std::fabs(x) >= 1e308) return;
  const double back = In(g_library_locale, [&text] { return TxtToDbl(text); });
  const Rounding want = Rounded15(x);
  FUZZ_CHECK(back == want.nearest || (want.tie && back == want.other),
             "TxtToDbl(DblToTxt(x)) is not x rounded to 15 digits");
}

void CheckInteger(Integer v) {
  FUZZ_CHECK(TxtToInt(IntToTxt(v)) == v, "IntToTxt does not read back");
  char hex[16];
  std::snprintf(hex, sizeof hex, "$%X", static_cast<unsigned>(v));
  FUZZ_CHECK(TxtToInt(std::u16string(hex, hex + std::strlen(hex))) == v,
             "the hexadecimal pattern does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "ru_RU.UTF-8"}) {
    if ((g_library_locale = newlocale(LC_ALL_MASK, name, nullptr)) != nullptr) break;
  }
  if (g_library_locale == nullptr) g_library_locale = g_c_locale;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The bytes as one code unit each (easy ASCII forms) and as UTF-16 (any code unit).
  CheckText(std::u16string(data, data + size));
  std::u16string wide;
  for (std::size_t k = 0; k + 1 < size; k += 2)
    wide.push_back(static_cast<char16_t>(data[k] | data[k + 1] << 8));
  CheckText(wide);

  if (size >= sizeof(double)) {
    double x;
    std::memcpy(&x, data, sizeof x);
    CheckDouble(x);
  }
  if (size >= sizeof(Integer)) {
    Integer v;
    std::memcpy(&v, data, sizeof v);
    CheckInteger(v);
  }
  return 0;
}
