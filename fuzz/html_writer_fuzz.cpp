// The HTML clipboard builder on random tables: random rectangular merges that tile the grid and
// random texts from the input bytes. The block never breaks: its offsets point at the markers,
// every row's spans cover the columns exactly, every cell reads back with its position, spans
// and text, and a cell pasted as a number shows exactly the drawn text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/html/html_cell_value.h"
#include "app/html/html_writer.h"
#include "app/number_width.h"
#include "fuzz_check.h"
#include "support/html_table_reader.h"
#include "support/random_tiling.h"
#include "unicode/utf8.h"

namespace {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_, at_ = 0;
};

// Characters the number rule and the escaping look at, so short inputs reach them.
constexpr char16_t kAlphabet[] = u"0123456789,.-  &<>\"'\t\r\n1e+%()/=　１\xD842\xDFB7\u00A0";

std::u16string Line(Input& in) {
  std::u16string s;
  const std::size_t n = in.Byte() % 12;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t b = in.Byte();
    if (b < 0xC0) {
      s += kAlphabet[b % (sizeof kAlphabet / sizeof kAlphabet[0] - 1)];
    } else {
      s += static_cast<char16_t>(in.Byte() | (in.Byte() << 8));
    }
  }
  return s;
}

// Random merges tiling the grid (support/random_tiling.h), looks and texts from the input.
app::TableModel RandomTable(Input& in) {
  app::TableModel m;
  m.rows = 1 + in.Byte() % 8;
  m.columns = 1 + in.Byte() % 8;
  m.cells = testsupport::TileGrid(
      m.rows, m.columns, [&in](std::size_t, std::size_t, std::size_t widest, std::size_t tallest) {
        app::TableCell cell;
        cell.column_span = 1 + in.Byte() % widest;
        cell.row_span = 1 + in.Byte() % tallest;
        const std::uint8_t look = in.Byte();
        cell.align = static_cast<app::CellAlign>(look % 3);
        cell.border_top = look & 4;
        cell.border_bottom = look & 8;
        cell.border_left = look & 16;
        cell.border_right = look & 32;
        cell.italic = look & 64;
        if (look & 128) cell.font = Line(in);
        const std::size_t lines = in.Byte() % 4;
        for (std::size_t i = 0; i < lines; ++i) cell.lines.push_back(Line(in));
        return cell;
      });
  return m;
}

// The number as a spreadsheet shows it with the format: rounded to the format's decimals,
// grouped in threes when the format groups.
std::string Shown(const app::DrawnNumber& n) {
  const std::size_t point = n.format.find('.');
  const int decimals =
      point == std::string::npos ? 0 : static_cast<int>(n.format.size() - point - 1);
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, std::strtod(n.value.c_str(), nullptr));
  std::string s = buf;
  if (n.format[0] != '#') return s;
  const std::size_t sign = s[0] == '-' ? 1 : 0;
  std::size_t end = s.find('.');
  if (end == std::string::npos) end = s.size();
  for (std::size_t i = end; i > sign + 3; i -= 3) s.insert(i - 3, ",");
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  const app::TableModel m = RandomTable(in);
  const bool quote = in.Byte() & 1;
  const std::string bytes = app::BuildHtmlClipboard(m, quote);

  testsupport::CfHtmlOffsets o;
  const std::string offsets = testsupport::CheckCfHtml(bytes, o);
  FUZZ_CHECK(offsets.empty(), offsets.c_str());
  FUZZ_CHECK(o.end_html == bytes.size(), "EndHTML is not the size");
  testsupport::HtmlTableRead t = testsupport::ReadHtmlTable(
      std::string_view(bytes).substr(o.start_fragment, o.end_fragment - o.start_fragment));
  FUZZ_CHECK(t.error.empty(), t.error.c_str());
  FUZZ_CHECK(t.rows.size() == m.rows, "not one <tr> per row");

  // Each row: the columns of the cells starting in it plus those covered from above.
  for (std::size_t r = 0; r < m.rows; ++r) {
    std::size_t covered = 0;
    for (std::size_t above = 0; above < r; ++above) {
      for (const testsupport::HtmlCell& c : t.rows[above]) {
        if (above + c.row_span > r) covered += c.column_span;
      }
    }
    for (const testsupport::HtmlCell& c : t.rows[r]) covered += c.column_span;
    FUZZ_CHECK(covered == m.columns, "a row's spans do not cover the columns exactly");
  }
  const std::string placed = testsupport::PlaceCells(t, m.columns);
  FUZZ_CHECK(placed.empty(), placed.c_str());

  std::size_t k = 0;
  for (const auto& row : t.rows) {
    for (const testsupport::HtmlCell& got : row) {
      FUZZ_CHECK(k < m.cells.size(), "more cells read than built");
      const app::TableCell& want = m.cells[k++];
      FUZZ_CHECK(got.row == want.row && got.column == want.column, "a cell moved");
      FUZZ_CHECK(got.row_span == want.row_span && got.column_span == want.column_span,
                 "a cell's spans changed");
      std::u16string joined;
      for (std::size_t i = 0; i < want.lines.size(); ++i) {
        if (i) joined += u'\n';
        joined += want.lines[i];
      }
      // Lone surrogates come back as U+FFFD; everything else as drawn.
      FUZZ_CHECK(got.text == unicode::DecodeUtf8(unicode::EncodeUtf8(joined)),
                 "a cell's text reads back differently");
      const app::PastedValue v = app::ClassifyCell(want.lines, quote);
      const auto sdval = got.attributes.find("sdval");
      FUZZ_CHECK((sdval != got.attributes.end()) == (v.kind == app::PastedKind::kNumber),
                 "sdval on a cell that is no number, or missing on one");
      if (v.kind == app::PastedKind::kNumber) {
        FUZZ_CHECK(!quote && want.lines.size() == 1, "a number under the quote option");
        // Shown as drawn, in the half-width form a spreadsheet shows a typed number in.
        FUZZ_CHECK(Shown(v.number) == unicode::EncodeUtf8(app::HalfWidthNumberText(want.lines[0])),
                   "a number would not show as drawn");
      }
    }
  }
  FUZZ_CHECK(k == m.cells.size(), "fewer cells read than built");
  return 0;
}
