#include "app/html_clipboard.h"

#include <cstdio>

#include "app/html_table.h"

namespace app {
namespace {

constexpr char kStartMarker[] = "<!--StartFragment-->";
constexpr char kEndMarker[] = "<!--EndFragment-->";

// The header with every offset as ten digits, so its length is known before the offsets are.
std::string Header(std::size_t start_html, std::size_t end_html, std::size_t start_fragment,
                   std::size_t end_fragment) {
  char buf[160];
  std::snprintf(buf, sizeof buf,
                "Version:0.9\r\nStartHTML:%010zu\r\nEndHTML:%010zu\r\n"
                "StartFragment:%010zu\r\nEndFragment:%010zu\r\n",
                start_html, end_html, start_fragment, end_fragment);
  return buf;
}

}  // namespace

std::string BuildHtmlClipboard(const TableModel& table, bool quote) {
  HtmlTable t = WriteHtmlTable(table, quote);
  std::string head =
      "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\r\n<head>\r\n"
      "<meta charset=\"utf-8\">\r\n<style>\r\n"
      // Excel starts a new row at a <br> without this rule.
      "br{mso-data-placement:same-cell;}\r\n";
  head += t.style_rules;
  head += "</style>\r\n</head>\r\n<body>\r\n";
  head += kStartMarker;
  const std::string tail = std::string(kEndMarker) + "\r\n</body>\r\n</html>";

  const std::size_t start_html = Header(0, 0, 0, 0).size();
  const std::size_t start_fragment = start_html + head.size();
  const std::size_t end_fragment = start_fragment + t.markup.size();
  const std::size_t end_html = end_fragment + tail.size();
  // The document goes around the table's markup where it stands: a second block of megabytes
  // would cost a page fault per page in a fresh process, shifting within the first one does
  // not (the markup reserved room for this).
  std::string out = std::move(t.markup);
  out.insert(0, Header(start_html, end_html, start_fragment, end_fragment) + head);
  out += tail;
  return out;
}

}  // namespace app
