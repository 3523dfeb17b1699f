// A number as it is typed in Japan: full-width digits and signs, blanks around it. Spreadsheets
// read such input as the number; both tools judge a text by its half-width form.
#pragma once

#include <string>
#include <string_view>

namespace app {

// `text` with the blanks around it (spaces, ideographic spaces) dropped, the full-width digits,
// point, comma and minus (`０`-`９`, `．`, `，`, `－`) made half-width and a full-width plus
// before a digit or point (`＋`) dropped, as a spreadsheet shows no plus. A half-width `+`
// stays: a spreadsheet text "+1" would show without it as a number.
std::u16string HalfWidthNumberText(std::u16string_view text);
// False when `text` holds a character no number's half-width form has (anything but blanks,
// digits, points, commas, minus and plus signs, in either width): such a text is no number,
// whatever HalfWidthNumberText makes of it. A quick test before converting.
bool MayBeNumberText(std::u16string_view text);

}  // namespace app
