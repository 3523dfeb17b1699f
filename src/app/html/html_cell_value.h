// How a cell's text goes into a spreadsheet through the HTML clipboard: as a number whose
// display is exactly the drawn text, or as text the spreadsheet must not reinterpret.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/table/cell_line_list.h"

namespace app {

// A drawn text a spreadsheet can hold as a number and still show as drawn.
struct DrawnNumber {
  std::string value;   // without separators or trailing fraction zeros: "-1234.5"
  std::string format;  // the number format that shows the drawn text: "#,##0.50" -> "#,##0.00"
  friend bool operator==(const DrawnNumber&, const DrawnNumber&) = default;
};

// Optional `-`, an integer part without a leading zero (or a single `0`), optionally grouped in
// threes by `,`, optionally `.` and at least one digit; half-width digits only; at most
// kMaxSignificantDigits from the first non-zero digit on. Anything else is nullopt.
inline constexpr std::size_t kMaxSignificantDigits = 15;
std::optional<DrawnNumber> ReadDrawnNumber(std::u16string_view text);

enum class PastedKind { kEmpty, kText, kNumber };

struct PastedValue {
  PastedKind kind = PastedKind::kEmpty;
  DrawnNumber number;  // kNumber only
  friend bool operator==(const PastedValue&, const PastedValue&) = default;
};

// Empty when the lines hold nothing; text for several lines, for anything that is not a drawn
// number, and for every non-empty cell when `quote` (the export's quote option) is set. A number
// typed the Japanese way (full-width, blanks around it: HalfWidthNumberText) is that number,
// shown half-width as the spreadsheet shows numbers.
PastedValue ClassifyCell(const CellLines& lines, bool quote);

}  // namespace app
