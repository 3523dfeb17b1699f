// Small stateless helpers shared by the tool and the exchange-file library: tolerant text/number
// conversions (an invalid text reads as 0), zero-based substring access, blank stripping,
// character classes, two file helpers, the Escape key state and colour packing.
#pragma once

#include <cstdint>
#include <string>

using Integer = std::int32_t;

bool TxtToFlg(const std::u16string& s);
std::u16string FlgToTxt(bool b);
Integer TxtToInt(const std::u16string& s);
std::u16string IntToTxt(Integer v);
double TxtToDbl(const std::u16string& s);
std::u16string DblToTxt(double v);
void SwapDbl(double& a, double& b);
double PtDistance(double x1, double y1, double x2, double y2);

Integer TxtLen(const std::u16string& s);
std::u16string TxtCharAt(const std::u16string& s, Integer index);
Integer TxtPos(const std::u16string& needle, const std::u16string& s);
std::u16string TxtFrom(const std::u16string& s, Integer start);
std::u16string TxtMid(const std::u16string& s, Integer start, Integer count);
// What TxtStripBlanks removes: spaces, ideographic spaces (U+3000) and control codes below U+0020.
constexpr bool IsStrippedBlank(char16_t c) { return c == u' ' || c == u'\u3000' || c < 0x20; }
std::u16string TxtStripBlanks(const std::u16string& s);
// True when TxtStripBlanks(s) would leave something: the same test without building the copy.
bool TxtHasVisible(const std::u16string& s);
bool IsHankaku(const std::u16string& ch);
// The same test for one UTF-16 unit (inline: the table reading asks it for every character).
constexpr bool IsHankaku(char16_t c) {
  return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F);
}
Integer SurrogateKind(const std::u16string& s);

bool ExistFile(const std::u16string& fn);
bool DelFile(const std::u16string& fn);
bool EscPressed();
Integer MakeRGB(Integer r, Integer g, Integer b);
