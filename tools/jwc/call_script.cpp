// Script lines, argument forms and matching a call line against its operation's forms.
#include "call_script.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "myfunc/myfunc.h"
#include "myfunc/text_codec.h"

namespace jwc {
namespace {

// Turns the bytes of a call script into lines and runs a single line against the operation table.
// RunCallLine cuts the line at its first double quote, splits the part before it into a name and
// tokens, and looks the name up. FitForm then checks the tokens against each form in turn through
// the Parse...Arg functions, and the first form that fits is run with the converted values. Those
// functions check the spelling strictly themselves and leave the conversion of ordinary numbers to
// TxtToInt and TxtToDbl. Failures to match end in a CallError whose text carries the usage.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsHexDigit(char16_t c) {
  return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

std::vector<std::u16string_view> SplitBlanks(std::u16string_view s) {
  std::vector<std::u16string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    std::size_t start = i;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    // Trailing blanks bring the outer loop here with start at the end of s, which must not yield
    // an empty token. The tokens are views into s, so s has to outlive them.
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

std::string Utf8(std::u16string_view s) { return textcodec::EncodeUtf8(s); }

const char* KindName(ArgKind k) {
  switch (k) {
    case ArgKind::Int:
      return "INT";
    case ArgKind::Dbl:
      return "REAL";
    case ArgKind::Bool:
      return "true|false";
    case ArgKind::Str:
      return "\"TEXT";
    case ArgKind::IntRest:
      return "INT...";
  }
  return "?";
}

// Usage text for error messages, such as `EscAt INT...`; the text kind shows only an opening quote
// because the text runs to the end of the line.
std::string FormText(const std::string& name, const OpForm& form) {
  std::string s = name;
  for (ArgKind k : form.kinds) {
    s += ' ';
    s += KindName(k);
  }
  return s;
}

bool ParseOne(ArgKind kind, std::u16string_view token, ArgValue& v) {
  // The operation sees the numbers of an open-ended list as plain Int values; IntRest exists only
  // in the form.
  v.kind = kind == ArgKind::IntRest ? ArgKind::Int : kind;
  switch (kind) {
    case ArgKind::Int:
    case ArgKind::IntRest:
      return ParseIntArg(token, v.i);
    case ArgKind::Dbl:
      return ParseDblArg(token, v.d);
    case ArgKind::Bool:
      return ParseBoolArg(token, v.b);
    case ArgKind::Str:
      // Text never arrives as a token; FitForm appends it itself.
      return false;
  }
  return false;
}

// Fits the tokens (and the string part, when the line has a `"`) to one form. On a mismatch
// `why` says what did not fit.
bool FitForm(const OpForm& form, const std::vector<std::u16string_view>& tokens, bool has_quote,
             std::u16string_view text, CallArgs& args, std::string& why) {
  // Peeled from the back: first a text, then an open-ended integer list in front of it. Either
  // kind has its special meaning only in that position. For {IntRest}, fixed ends up empty and any
  // number of tokens passes, even none.
  std::vector<ArgKind> fixed = form.kinds;
  const bool takes_str = !fixed.empty() && fixed.back() == ArgKind::Str;
  if (takes_str) fixed.pop_back();
  const bool rest = !fixed.empty() && fixed.back() == ArgKind::IntRest;
  if (rest) fixed.pop_back();

  // The reverse is allowed: a line without a quote still fits a form that takes text, which then
  // gets an empty string.
  if (has_quote && !takes_str) {
    why = "takes no text argument, but the line has a '\"'";
    return false;
  }
  if (tokens.size() < fixed.size() || (!rest && tokens.size() > fixed.size())) {
    why = "expects " + std::to_string(fixed.size()) + (rest ? " or more" : "") + " argument(s)" +
          (takes_str ? " before the text" : "") + ", got " + std::to_string(tokens.size());
    return false;
  }
  // The caller reuses args from form to form, so values left by a form that failed halfway must
  // go.
  args.clear();
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    // Tokens beyond the fixed ones exist only when the form has an open-ended list, as the count
    // check has shown.
    ArgKind kind = k < fixed.size() ? fixed[k] : ArgKind::IntRest;
    ArgValue v;
    if (!ParseOne(kind, tokens[k], v)) {
      why = "argument " + std::to_string(k + 1) + " \"" + Utf8(tokens[k]) + "\" is not " +
            (kind == ArgKind::Dbl    ? "a real number"
             : kind == ArgKind::Bool ? "true or false"
                                     : "an integer");
      return false;
    }
    args.push_back(std::move(v));
  }
  if (takes_str) {
    ArgValue v;
    v.kind = ArgKind::Str;
    v.s = std::u16string(text);
    args.push_back(std::move(v));
  }
  return true;
}

}  // namespace

std::vector<std::u16string> SplitScript(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  // `<=` lets start equal the size after a last LF: for "a\n" the second round finds no LF and
  // nothing to add, and leaves through the break.
  while (start <= bytes.size()) {
    std::size_t lf = bytes.find('\n', start);
    std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
    std::size_t cut = end;
    // Only a CR directly before an LF is dropped; one at the end of an unterminated last line
    // stays in the text.
    if (lf != std::string_view::npos && cut > start && bytes[cut - 1] == '\r') --cut;
    // A final line without LF still counts; the empty rest after a last LF does not.
    if (lf != std::string_view::npos || end > start)
      lines.push_back(textcodec::DecodeUtf8(bytes.substr(start, cut - start)));
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return lines;
}

bool IsIgnoredLine(std::u16string_view line) {
  for (char16_t c : line) {
    if (IsBlank(c)) continue;
    return c == u'#';
  }
  return true;
}

bool ParseIntArg(std::u16string_view t, Integer& value) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == u' ') ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negative = t[i++] == u'-';
  std::u16string_view body = t.substr(i);
  std::size_t digits_from = 0;
  bool hex = false;
  if (!body.empty() && (body[0] == u'$' || body[0] == u'x' || body[0] == u'X')) {
    hex = true;
    digits_from = 1;
  } else if (body.size() >= 2 && body[0] == u'0' && (body[1] == u'x' || body[1] == u'X')) {
    hex = true;
    digits_from = 2;
  }
  std::u16string_view digits = body.substr(digits_from);
  if (digits.empty()) return false;
  if (hex) {
    std::size_t significant = 0;
    for (char16_t c : digits) {
      if (!IsHexDigit(c)) return false;
      // Leading zeros do not count towards the limit of eight digits, that is 32 bits:
      // `$00000000FF` has two significant digits and passes.
      if (significant > 0 || c != u'0') ++significant;
    }
    if (significant > 8) return false;
  } else {
    std::int64_t magnitude = 0;
    for (char16_t c : digits) {
      if (!IsDigit(c)) return false;
      magnitude = magnitude * 10 + (c - u'0');
      // Tested at each digit so that a very long number is refused before the 64-bit sum can
      // overflow.
      if (magnitude > std::int64_t{1} << 31) return false;
    }
    // The negative range reaches one further: `-2147483648` passes, `2147483648` does not.
    if (magnitude > (negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1)) return false;
  }
  value = TxtToInt(std::u16string(t));
  return true;
}

bool ParseDblArg(std::u16string_view t, double& value) {
  if (t == u"INF" || t == u"-INF") {
    value = t[0] == u'-' ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
    return true;
  }
  if (t == u"NAN") {
    value = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  std::size_t i = 0;
  while (i < t.size() && t[i] == u' ') ++i;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
  // Counts digits on both sides of the point, so `5.` and `.5` pass while a lone `.` fails.
  std::size_t digits = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    if (IsDigit(t[i])) {
      ++digits;
    } else if (t[i] == u'.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
    ++i;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    std::size_t exp_digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  // Anything left over refuses the token: `1.2.3` stops at its second point.
  if (i != t.size()) return false;
  value = TxtToDbl(std::u16string(t));
  return true;
}

bool ParseBoolArg(std::u16string_view t, bool& value) {
  if (t == u"true" || t == u"false") {
    value = t == u"true";
    return true;
  }
  return false;
}

void RunCallLine(const OpTable& table, CallContext& ctx, std::u16string_view line) {
  if (IsIgnoredLine(line)) return;
  // Only the first quote separates; later quotes and all blanks after it belong to the text.
  const std::size_t quote = line.find(u'"');
  const bool has_quote = quote != std::u16string_view::npos;
  std::u16string_view head = has_quote ? line.substr(0, quote) : line;
  std::u16string_view text = has_quote ? line.substr(quote + 1) : std::u16string_view{};

  std::vector<std::u16string_view> tokens = SplitBlanks(head);
  if (tokens.empty()) throw CallError("a text argument without a call name");
  const std::string name = Utf8(tokens.front());
  // With the name gone, tokens[0] is argument 1 in FitForm's messages.
  tokens.erase(tokens.begin());

  const std::vector<OpForm>* forms = table.Find(name);
  if (forms == nullptr) throw CallError("unknown call \"" + name + "\"");

  CallArgs args;
  std::string why;
  for (const OpForm& form : *forms) {
    if (FitForm(form, tokens, has_quote, text, args, why)) {
      form.run(ctx, args);
      return;
    }
  }
  // `why` holds only the last form's mismatch, so it is quoted just when there is a single form;
  // otherwise the usage of every form is listed.
  if (forms->size() == 1)
    throw CallError(name + ": " + why + " (usage: " + FormText(name, forms->front()) + ")");
  std::string usage;
  for (const OpForm& form : *forms) usage += (usage.empty() ? "" : " | ") + FormText(name, form);
  throw CallError(name + ": the arguments fit none of its forms (usage: " + usage + ")");
}

}  // namespace jwc
