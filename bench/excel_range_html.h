// The HTML Excel puts on the clipboard for a copied range, around its rows, as the benchmarks of
// the drawing tool's reader build it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace benchhtml {

// Excel's head with `rules` (the cells' classes) in its style sheet, the table `columns`
// columns of 72 pixels wide, the fragment's start and one <col> for the columns.
inline std::string ExcelRangeStart(std::string_view rules, std::size_t columns) {
  std::string html =
      "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"\r\n"
      "xmlns:x=\"urn:schemas-microsoft-com:office:excel\"\r\n"
      "xmlns=\"http://www.w3.org/TR/REC-html40\">\r\n<head>\r\n"
      "<meta name=ProgId content=Excel.Sheet>\r\n<style>\r\n<!--table\r\n"
      "\t{mso-displayed-decimal-separator:\"\\.\";}\r\n";
  html += rules;
  html +=
      "br\r\n\t{mso-data-placement:same-cell;}\r\n-->\r\n</style>\r\n</head>\r\n"
      "<body link=\"#0563C1\" vlink=\"#954F72\">\r\n\r\n";
  const std::string n = std::to_string(columns);
  html += "<table border=0 cellpadding=0 cellspacing=0 width=" + std::to_string(72 * columns) +
          " style='border-collapse:\r\n collapse;width:" + std::to_string(54 * columns) +
          "pt'>\r\n<!--StartFragment-->\r\n <col width=72 span=" + n + " style='width:54pt'>\r\n";
  return html;
}

// After the last row.
inline constexpr std::string_view kExcelRangeEnd =
    "<!--EndFragment-->\r\n</table>\r\n\r\n</body>\r\n\r\n</html>\r\n";

}  // namespace benchhtml
