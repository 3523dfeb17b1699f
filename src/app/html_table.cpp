/*
 * Writes a table model as an HTML table whose attributes carry each cell's type and number format
 * for Excel and Calc. WriteHtmlTable puts the cells in row order and calls WriteCell for each,
 * which classifies the cell's lines and writes its attributes and text. Number formats met on the
 * way are collected in one FormatClasses, so the style rules can be produced only after the last
 * cell.
 */
#include "app/html_table.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <utility>
#include <vector>

#include "app/html_cell_value.h"
#include "app/html_text.h"

namespace app {
namespace {

// Calc reads a cell's value and format from sdval/sdnum (1041: Japanese); "@" is text.
constexpr char kCalcTextFormat[] = "1041;1041;@";
constexpr char kCalcNumberPrefix[] = "1041;0;";
constexpr char kBorder[] = ":.5pt solid windowtext;";

// Excel reads a cell's number format only from a class in <style>; one class per format used.
class FormatClasses {
 public:
  // Gives equal formats the same class, named n0, n1 and so on in order of first use. The
  // reference points into classes_ and may dangle once another format is added, so it should be
  // used at once, as WriteCell does.
  const std::string& For(const std::string& format) {
    for (const auto& [f, name] : classes_) {
      if (f == format) return name;
    }
    classes_.emplace_back(format, "n" + std::to_string(classes_.size()));
    return classes_.back().second;
  }

  std::string Rules() const {
    std::string rules = ".tx{mso-number-format:\"\\@\";}\r\n";
    for (const auto& [format, name] : classes_) {
      rules += '.' + name + "{mso-number-format:\"";
      // A format of `0.00` is written as `0\.00`.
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

const char* AlignName(CellAlign a) {
  switch (a) {
    case CellAlign::kCentre:
      return "center";
    case CellAlign::kRight:
      return "right";
    case CellAlign::kLeft:
      break;
  }
  return "left";
}

// Appends one td element to `out`. An empty cell still gets its spans, borders and font style, but
// no font element inside.
void WriteCell(const TableCell& cell, bool quote, FormatClasses& classes, std::string& out) {
  const PastedValue value = ClassifyCell(cell.lines, quote);
  out += "<td";
  if (cell.row_span > 1) out += " rowspan=\"" + std::to_string(cell.row_span) + '"';
  if (cell.column_span > 1) out += " colspan=\"" + std::to_string(cell.column_span) + '"';
  if (value.kind == PastedKind::kText) out += " class=\"tx\"";
  if (value.kind == PastedKind::kNumber)
    out += " class=\"" + classes.For(value.number.format) + '"';
  out += " align=\"";
  out += AlignName(cell.align);
  out += "\" style=\"";
  if (cell.border_top) out += std::string("border-top") + kBorder;
  if (cell.border_bottom) out += std::string("border-bottom") + kBorder;
  if (cell.border_left) out += std::string("border-left") + kBorder;
  if (cell.border_right) out += std::string("border-right") + kBorder;
  const std::u16string_view font =
      cell.font.empty() ? std::u16string_view(kDefaultCellFont) : std::u16string_view(cell.font);
  out += "font-family:";
  AppendCssStringAttribute(font, out);
  out += ';';
  if (cell.italic) out += "font-style:italic;";
  out += '"';
  if (value.kind == PastedKind::kText) out += std::string(" sdnum=\"") + kCalcTextFormat + '"';
  // A value of `12.5` with format `0.00` gives sdval `12.5`, sdnum `1041;0;0.00` and x:num `12.5`.
  if (value.kind == PastedKind::kNumber) {
    const DrawnNumber& n = value.number;
    out += " sdval=\"" + n.value + "\" sdnum=\"" + kCalcNumberPrefix + n.format + "\" x:num=\"" +
           n.value + '"';
  }
  out += '>';
  if (value.kind != PastedKind::kEmpty) {
    out += "<font face=\"";
    AppendHtmlAttribute(font, out);
    out += "\">";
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
  // Indexes are sorted because the model is const; cells at the same position keep the model's
  // order.
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const TableCell &x = table.cells[a], &y = table.cells[b];
    return std::pair(x.row, x.column) < std::pair(y.row, y.column);
  });

  FormatClasses classes;
  HtmlTable out;
  std::string& m = out.markup;
  m += "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
       "style=\"border-collapse:collapse\">\r\n";
  std::size_t next = 0;
  // `next` runs through the sorted cells once across all rows. A row without cells still gets its
  // tr, so row spans from above keep their count, and a cell whose row is not below table.rows is
  // not written.
  for (std::size_t r = 0; r < table.rows; ++r) {
    m += "<tr>";
    for (; next < order.size() && table.cells[order[next]].row == r; ++next) {
      WriteCell(table.cells[order[next]], quote, classes, m);
    }
    m += "</tr>\r\n";
  }
  m += "</table>";
  out.style_rules = classes.Rules();
  return out;
}

}  // namespace app
