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

namespace app {
namespace {

// Calc reads a cell's value and format from sdval/sdnum (1041: Japanese); "@" is text.
constexpr std::string_view kCalcTextFormat = "1041;1041;@";
constexpr std::string_view kCalcNumberPrefix = "1041;0;";
constexpr std::string_view kBorderTop = "border-top:.5pt solid windowtext;";
constexpr std::string_view kBorderBottom = "border-bottom:.5pt solid windowtext;";
constexpr std::string_view kBorderLeft = "border-left:.5pt solid windowtext;";
constexpr std::string_view kBorderRight = "border-right:.5pt solid windowtext;";

// A cell's font as the style attribute and as <font face>; most cells share one, so it is
// escaped once per run of cells with the same font.
class FontMarkup {
 public:
  void Use(std::u16string_view font) {
    if (valid_ && font == font_) return;
    font_ = font;
    valid_ = true;
    ++changes_;
    style_ = "font-family:";
    AppendCssStringAttribute(font, style_);
    style_ += ';';
    face_ = "<font face=\"";
    AppendHtmlAttribute(font, face_);
    face_ += "\">";
  }
  const std::string& style() const { return style_; }
  const std::string& face() const { return face_; }
  // Goes up whenever the markup changes.
  std::size_t changes() const { return changes_; }

 private:
  bool valid_ = false;
  std::size_t changes_ = 0;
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

// At least the bytes WriteCell writes for `cell` besides its font markup and its text, counted
// the way it writes them, so the document's buffer is not much larger than the document (every
// reserved page is touched when the block is mapped at once).
std::size_t CellMarkupBound(const TableCell& cell, PastedKind kind, const DrawnNumber* number) {
  constexpr std::size_t kSpan = 31;  // ` rowspan="` or ` colspan="`, 20 digits, `"`
  // "<td", the align attribute, ` style="`, `"`, ">", "</td>"; "</font>" after a value.
  std::size_t n = 3 + 15 + 8 + 1 + 1 + 5 + (kind != PastedKind::kEmpty ? 7 : 0);
  if (cell.row_span > 1) n += kSpan;
  if (cell.column_span > 1) n += kSpan;
  if (kind == PastedKind::kText) n += 11 + 21;  // ` class="tx"`, ` sdnum="1041;1041;@"`
  if (kind == PastedKind::kNumber) {
    // ` class="nK"`, ` sdval="V"`, ` sdnum="1041;0;F"`, ` x:num="V"`
    n += 8 + 21 + 1 + 9 + 9 + kCalcNumberPrefix.size() + 9 + 2 * number->value.size() +
         number->format.size();
  }
  const bool sides[] = {cell.border_top, cell.border_bottom, cell.border_left, cell.border_right};
  for (const bool side : sides) n += side ? kBorderBottom.size() : 0;  // the longest
  if (cell.italic) n += 18 + 7;      // "font-style:italic;", "<i>", "</i>"
  return n + 4 * cell.lines.size();  // "<br>"
}

// The align attribute; none for the spreadsheet's own default.
std::string_view AlignAttribute(CellAlign a) {
  switch (a) {
    case CellAlign::kCentre:
      return " align=\"center\"";
    case CellAlign::kRight:
      return " align=\"right\"";
    case CellAlign::kGeneral:
      return {};
    case CellAlign::kLeft:
      break;
  }
  return " align=\"left\"";
}

// ` name="value"`, for values that need no escaping (numbers, class names, formats).
void AppendAttribute(std::string_view name, std::string_view value, HtmlSink& out) {
  out += ' ';
  out += name;
  out += "=\"";
  out += value;
  out += '"';
}

// From "<td" to where the cell's text begins: `kind` and, for a number, `number` with its format's
// class, as ClassifyCell reads the cell. `fonts` holds the cell's font already.
void WriteCellOpening(const TableCell& cell, PastedKind kind, const HtmlTableWriter::Number* number,
                      const FontMarkup& fonts, HtmlSink& out) {
  out += "<td";
  if (cell.row_span > 1) AppendAttribute("rowspan", std::to_string(cell.row_span), out);
  if (cell.column_span > 1) AppendAttribute("colspan", std::to_string(cell.column_span), out);
  if (kind == PastedKind::kText) out += " class=\"tx\"";
  if (kind == PastedKind::kNumber) AppendAttribute("class", number->format_class, out);
  out += AlignAttribute(cell.align);
  out += " style=\"";
  if (cell.border_top) out += kBorderTop;
  if (cell.border_bottom) out += kBorderBottom;
  if (cell.border_left) out += kBorderLeft;
  if (cell.border_right) out += kBorderRight;
  out += fonts.style();
  if (cell.italic) out += "font-style:italic;";
  out += '"';
  if (kind == PastedKind::kText) AppendAttribute("sdnum", kCalcTextFormat, out);
  if (kind == PastedKind::kNumber) {
    const DrawnNumber& n = number->value;
    AppendAttribute("sdval", n.value, out);
    out += " sdnum=\"";
    out += kCalcNumberPrefix;
    out += n.format;
    out += '"';
    AppendAttribute("x:num", n.value, out);
  }
  out += '>';
  if (kind != PastedKind::kEmpty) {
    out += fonts.face();
    if (cell.italic) out += "<i>";
  }
}

// The opening of the last single text or empty cell written, written again while the next
// one's would be the same bytes: most cells of a table share their kind, alignment, sides and
// font.
class CellOpenings {
 public:
  void Append(const TableCell& cell, PastedKind kind, const FontMarkup& fonts, HtmlSink& out) {
    const unsigned key = static_cast<unsigned>(kind) | static_cast<unsigned>(cell.align) << 2 |
                         cell.border_top << 4 | cell.border_bottom << 5 | cell.border_left << 6 |
                         cell.border_right << 7 | cell.italic << 8;
    if (length_ == 0 || key != key_ || fonts.changes() != font_changes_) {
      from_ = out.size();
      WriteCellOpening(cell, kind, nullptr, fonts, out);
      length_ = out.size() - from_;
      key_ = key;
      font_changes_ = fonts.changes();
    } else {
      out.Repeat(from_, length_);
    }
  }

 private:
  unsigned key_ = 0;
  std::size_t font_changes_ = 0;
  std::size_t from_ = 0, length_ = 0;  // where in the document it was written
};

void WriteCell(const TableCell& cell, PastedKind kind, const HtmlTableWriter::Number* number,
               FontMarkup& fonts, CellOpenings& openings, HtmlSink& out) {
  fonts.Use(cell.font.empty() ? std::u16string_view(kDefaultCellFont)
                              : std::u16string_view(cell.font));
  if (kind != PastedKind::kNumber && cell.row_span == 1 && cell.column_span == 1) {
    openings.Append(cell, kind, fonts, out);
  } else {
    WriteCellOpening(cell, kind, number, fonts, out);
  }
  if (kind != PastedKind::kEmpty) {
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

HtmlTableWriter::HtmlTableWriter(const TableModel& table, bool quote) : table_(table) {
  // The model keeps its cells row by row; sorting keeps each cell in its row even if a model
  // does not.
  order_.resize(table.cells.size());
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  const auto before = [&](std::size_t a, std::size_t b) {
    const TableCell &x = table.cells[a], &y = table.cells[b];
    return std::pair(x.row, x.column) < std::pair(y.row, y.column);
  };
  if (!std::is_sorted(order_.begin(), order_.end(), before))
    std::stable_sort(order_.begin(), order_.end(), before);
  // Every cell read once, in the order the cells are written, so the number formats' class
  // names follow their first use; the bytes are bounded on the way, so the document's buffer
  // is allocated once.
  kinds_.reserve(order_.size());
  FormatClasses formats;
  FontMarkup fonts;
  std::size_t bytes = 256 + table.rows * 16;
  for (std::size_t i : order_) {
    const TableCell& c = table.cells[i];
    PastedValue value = ClassifyCell(c.lines, quote);
    kinds_.push_back(value.kind);
    fonts.Use(c.font.empty() ? std::u16string_view(kDefaultCellFont) : std::u16string_view(c.font));
    bytes +=
        CellMarkupBound(c, value.kind, &value.number) + fonts.style().size() + fonts.face().size();
    for (const std::u16string& line : c.lines) bytes += HtmlTextSizeBound(line);
    if (value.kind == PastedKind::kNumber) {
      const std::string& format_class = formats.For(value.number.format);
      numbers_.push_back({std::move(value.number), format_class});
    }
  }
  style_rules_ = formats.Rules();
  size_bound_ = bytes;
}

void HtmlTableWriter::AppendTable(HtmlSink& m) const {
  FontMarkup fonts;
  CellOpenings openings;
  m += "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
       "style=\"border-collapse:collapse\">\r\n";
  // The range's width, as Calc writes it: a reader then need not guess it from the cells when
  // the last column lies inside merged cells in every row.
  if (table_.columns > 0) {
    m += "<colgroup span=\"";
    m += std::to_string(table_.columns);
    m += "\"></colgroup>\r\n";
  }
  std::size_t next = 0, number = 0;
  for (std::size_t r = 0; r < table_.rows; ++r) {
    m += "<tr>";
    for (; next < order_.size() && table_.cells[order_[next]].row == r; ++next) {
      const PastedKind kind = kinds_[next];
      const Number* n = kind == PastedKind::kNumber ? &numbers_[number++] : nullptr;
      WriteCell(table_.cells[order_[next]], kind, n, fonts, openings, m);
    }
    m += "</tr>\r\n";
  }
  m += "</table>";
}

}  // namespace app
