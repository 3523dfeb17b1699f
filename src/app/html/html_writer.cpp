#include "app/html/html_writer.h"

#include "app/html/cf_html.h"
#include "app/html/html_table_writer.h"
#include "platform/platform.h"

namespace app {
namespace {

constexpr std::string_view kTail = "\r\n</body>\r\n</html>";

}  // namespace

std::string BuildHtmlClipboard(const TableModel& table, bool quote) {
  const HtmlTableWriter writer(table, quote);
  std::string head =
      "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\r\n<head>\r\n"
      "<meta charset=\"utf-8\">\r\n<style>\r\n"
      // Excel starts a new row at a <br> without this rule.
      "br{mso-data-placement:same-cell;}\r\n";
  head += writer.style_rules();
  head += "</style>\r\n</head>\r\n<body>\r\n";
  std::string out;
  // Growing a block of megabytes by doubling costs more than writing it.
  out.reserve(CfHtmlWriter::Overhead(head, kTail) + writer.size_bound());
  // Filled from start to end: mapped at once rather than one page fault at a time.
  platform::AdviseLargeBlock(out.data(), out.capacity());
  CfHtmlWriter block(head, out);
  writer.AppendTable(out);
  block.End(kTail);
  return out;
}

}  // namespace app
