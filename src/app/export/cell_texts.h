// What a table cell shows of the texts placed in it: its lines in reading order, how they sit
// between the cell's sides, and the font the first of them names.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/table/table_model.h"
#include "jwwgaibu/jwwgaibu.h"

namespace app {

// The text height in drawing units: `mh` (paper mm) times its layer group's scale; 0 when
// either is missing or damaged (not positive, not finite, a layer group outside 0..15).
double TextHeight(const TJwwEntText& text, const std::array<double, 16>& layer_group_scales);

struct FontName {
  std::u16string_view name;  // a part of the given text; empty when the text named none
  bool italic = false;
};
// The host writes a font as its name, possibly in angle brackets ("<ＭＳ ゴシック>"), with a
// trailing '/' for italic; "<>" names no font.
FontName ParseFont(std::u16string_view font);

// Fills lines, align, font and italic of `cell` from the texts it holds. Reused across cells so
// the scratch storage is allocated once per table.
class CellTextReader {
 public:
  CellTextReader(std::span<const TJwwEntText> texts, const std::array<double, 16>& scales)
      : texts_(texts), scales_(scales) {}

  // `members` are indices into the texts in load order; `left`/`right` the cell's sides.
  // Without `with_lines` the cell's lines are left empty, for a caller that reads them its own
  // way.
  void Read(std::span<const std::int32_t> members, double left, double right, TableCell& cell,
            bool with_lines = true);

 private:
  struct Item {
    std::int32_t index;
    double x, y, height;  // height 0: unknown
  };
  void ReadOne(const TJwwEntText& text, double left, double right, TableCell& cell,
               bool with_lines) const;

  std::span<const TJwwEntText> texts_;
  const std::array<double, 16>& scales_;
  std::vector<Item> items_;
};

}  // namespace app
