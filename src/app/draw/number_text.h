// How a spreadsheet shows a text it holds as a number: right-aligned, where the rest sits left.
#pragma once

#include <cstddef>
#include <string_view>

namespace app {

// Whether a spreadsheet holds `text` as a number, date or time and so shows it right-aligned:
// half-width digits without leading zeros (a lone 0 before the point or alone), optionally
// grouped by commas in threes, with optional decimals; negative as -5, ▲5, △5 or (5); a
// currency sign before ($ ¥ € ￥, with the - before or after it) or 円 or % after; y/m/d,
// y-m-d, m/d, h:mm and h:mm:ss with plausible fields, and a date and a time after one space.
// Full-width digits, point, comma and signs and blanks around count as spreadsheets read them
// when typed (HalfWidthNumberText): １２, ' 3' and '－５' are numbers. Anything else is text: 007,
// 1e3 (a spreadsheet showing an exponent holds text), +1.
bool LooksLikeNumber(std::u16string_view text);

}  // namespace app
