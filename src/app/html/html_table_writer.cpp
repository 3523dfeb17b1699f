#include "app/html/html_table_writer.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/html/html_cell_value.h"
#include "app/html/html_text.h"
#include "platform/platform.h"

namespace app {
namespace {

// Calc reads a cell's value and format from sdval/sdnum (1041: Japanese); "@" is text.
constexpr char kCalcTextFormat[] = "1041;1041;@";
constexpr char kCalcNumberPrefix[] = "1041;0;";
constexpr char kBorderTop[] = "border-top:.5pt solid windowtext;";
constexpr char kBorderBottom[] = "border-bottom:.5pt solid windowtext;";
constexpr char kBorderLeft[] = "border-left:.5pt solid windowtext;";
constexpr char kBorderRight[] = "border-right:.5pt solid windowtext;";

// A cell's font as the style attribute and as <font face>; most cells share one, so it is
// escaped once per run of cells with the same font.
class FontMarkup {
 public:
  void Use(std::u16string_view font) {
    if (valid_ && font == font_) return;
    font_ = font;
    valid_ = true;
    style_ = "font-family:";
    AppendCssStringAttribute(font, style_);
    style_ += ';';
    face_ = "<font face=\"";
    AppendHtmlAttribute(font, face_);
    face_ += "\">";
  }
  const std::string& style() const { return style_; }
  const std::string& face() const { return face_; }

 private:
  bool valid_ = false;
  std::u16string font_;
  std::string style_, face_;
};

// Excel reads a cell's number format only from a class in <style>; one class per format used.
class FormatClasses {
 public:
  const std::string& For(const std::string& format) {
    for (const auto& [f, name] : classes_) {
      if (f == format) return name;
    }
    std::string name = "n";
    name += std::to_string(classes_.size());
    classes_.emplace_back(format, std::move(name));
    return classes_.back().second;
  }

  std::string Rules() const {
    std::string rules = ".tx{mso-number-format:\"\\@\";}\r\n";
    for (const auto& [format, name] : classes_) {
      rules += '.' + name + "{mso-number-format:\"";
      for (char c : format) {
        // Excel's own form: every character that is not a digit or letter escaped.
        if (!std::isalnum(static_cast<unsigned char>(c))) rules += '\\';
        rules += c;
      }
      rules += "\";}\r\n";
    }
    return rules;
  }

 private:
  std::vector<std::pair<std::string, std::string>> classes_;
};

// The align attribute's value; none for the spreadsheet's own default.
const char* AlignName(CellAlign a) {
  switch (a) {
    case CellAlign::kCentre:
      return "center";
    case CellAlign::kRight:
      return "right";
    case CellAlign::kGeneral:
      return nullptr;
    case CellAlign::kLeft:
      break;
  }
  return "left";
}

// ` name="value"`, for values that need no escaping (numbers, class names, formats).
void AppendAttribute(std::string_view name, std::string_view value, std::string& out) {
  out += ' ';
  out += name;
  out += "=\"";
  out += value;
  out += '"';
}

void WriteCell(const TableCell& cell, bool quote, FormatClasses& classes, FontMarkup& fonts,
               std::string& out) {
  const PastedValue value = ClassifyCell(cell.lines, quote);
  out += "<td";
  if (cell.row_span > 1) AppendAttribute("rowspan", std::to_string(cell.row_span), out);
  if (cell.column_span > 1) AppendAttribute("colspan", std::to_string(cell.column_span), out);
  if (value.kind == PastedKind::kText) AppendAttribute("class", "tx", out);
  if (value.kind == PastedKind::kNumber) {
    AppendAttribute("class", classes.For(value.number.format), out);
  }
  if (const char* align = AlignName(cell.align)) {
    out += " align=\"";
    out += align;
    out += '"';
  }
  out += " style=\"";
  if (cell.border_top) out += kBorderTop;
  if (cell.border_bottom) out += kBorderBottom;
  if (cell.border_left) out += kBorderLeft;
  if (cell.border_right) out += kBorderRight;
  fonts.Use(cell.font.empty() ? std::u16string_view(kDefaultCellFont)
                              : std::u16string_view(cell.font));
  out += fonts.style();
  if (cell.italic) out += "font-style:italic;";
  out += '"';
  if (value.kind == PastedKind::kText) AppendAttribute("sdnum", kCalcTextFormat, out);
  if (value.kind == PastedKind::kNumber) {
    const DrawnNumber& n = value.number;
    AppendAttribute("sdval", n.value, out);
    out += " sdnum=\"";
    out += kCalcNumberPrefix;
    out += n.format;
    out += '"';
    AppendAttribute("x:num", n.value, out);
  }
  out += '>';
  if (value.kind != PastedKind::kEmpty) {
    out += fonts.face();
    if (cell.italic) out += "<i>";
    for (std::size_t i = 0; i < cell.lines.size(); ++i) {
      if (i) out += "<br>";
      AppendHtmlText(cell.lines[i], out);
    }
    if (cell.italic) out += "</i>";
    out += "</font>";
  }
  out += "</td>";
}

}  // namespace

HtmlTable WriteHtmlTable(const TableModel& table, bool quote) {
  // The model keeps its cells row by row; sorting costs little and keeps each cell in its row
  // even if a model does not.
  std::vector<std::size_t> order(table.cells.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const TableCell &x = table.cells[a], &y = table.cells[b];
    return std::pair(x.row, x.column) < std::pair(y.row, y.column);
  });

  FormatClasses classes;
  FontMarkup fonts;
  HtmlTable out;
  std::string& m = out.markup;
  // Growing a block of megabytes by doubling costs more than writing it; reserve about what a
  // cell takes (its markup, and its text at up to three bytes a unit).
  std::size_t units = 0;
  for (const TableCell& c : table.cells) {
    for (const std::u16string& line : c.lines) units += line.size();
  }
  // Room for the document around the table too (the style rules are a few lines per format).
  m.reserve(table.cells.size() * 256 + units * 3 + table.rows * 16 + 4096);
  // Filled from start to end: mapped at once rather than one page fault at a time.
  platform::AdviseLargeBlock(m.data(), m.capacity());
  m += "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
       "style=\"border-collapse:collapse\">\r\n";
  // The range's width, as Calc writes it: a reader then need not guess it from the cells when
  // the last column lies inside merged cells in every row.
  if (table.columns > 0) {
    m += "<colgroup span=\"" + std::to_string(table.columns) + "\"></colgroup>\r\n";
  }
  std::size_t next = 0;
  for (std::size_t r = 0; r < table.rows; ++r) {
    m += "<tr>";
    for (; next < order.size() && table.cells[order[next]].row == r; ++next) {
      WriteCell(table.cells[order[next]], quote, classes, fonts, m);
    }
    m += "</tr>\r\n";
  }
  m += "</table>";
  out.style_rules = classes.Rules();
  return out;
}

}  // namespace app
