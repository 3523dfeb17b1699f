/*
 * Brings a typed number to half-width form by trimming blanks, dropping some plus signs and
 * mapping what is left; the quick test rests on the same character mapping.
 */
#include "app/number_width.h"

namespace app {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\u3000'; }

char16_t HalfWidth(char16_t c) {
  if (c >= u'０' && c <= u'９') return static_cast<char16_t>(u'0' + (c - u'０'));
  switch (c) {
    case u'．':
      return u'.';
    case u'，':
      return u',';
    case u'－':
      return u'-';
    default:
      return c;
  }
}

}  // namespace

std::u16string HalfWidthNumberText(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // The size test guards text[1]. `＋５` becomes `5`, but `＋` alone or `＋－５` keeps its full-width
  // plus, which HalfWidth does not map.
  if (text.size() >= 2 && text.front() == u'＋') {
    const char16_t next = HalfWidth(text[1]);
    if ((next >= u'0' && next <= u'9') || next == u'.') text.remove_prefix(1);
  }
  std::u16string out(text);
  for (char16_t& c : out) c = HalfWidth(c);
  return out;
}

bool MayBeNumberText(std::u16string_view text) {
  for (char16_t c : text) {
    const char16_t h = HalfWidth(c);
    // The full-width plus is tested on c itself for that reason.
    if (!((h >= u'0' && h <= u'9') || h == u'.' || h == u',' || h == u'-' || h == u'+' ||
          c == u'＋' || IsBlank(c)))
      return false;
  }
  return true;
}

}  // namespace app
