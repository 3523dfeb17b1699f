#include "app/html/html_writer.h"

#include "app/html/cf_html.h"
#include "app/html/html_table_writer.h"

namespace app {

std::string BuildHtmlClipboard(const TableModel& table, bool quote) {
  HtmlTable t = WriteHtmlTable(table, quote);
  std::string head =
      "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\r\n<head>\r\n"
      "<meta charset=\"utf-8\">\r\n<style>\r\n"
      // Excel starts a new row at a <br> without this rule.
      "br{mso-data-placement:same-cell;}\r\n";
  head += t.style_rules;
  head += "</style>\r\n</head>\r\n<body>\r\n";
  return CfHtmlBlock(head, std::move(t.markup), "\r\n</body>\r\n</html>");
}

}  // namespace app
