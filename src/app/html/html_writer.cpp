#include "app/html/html_writer.h"

#include "app/html/cf_html.h"
#include "app/html/html_table_writer.h"

namespace app {
namespace {

constexpr std::string_view kTail = "\r\n</body>\r\n</html>";

// The document's parts that need the whole table read first.
struct Document {
  explicit Document(const TableModel& table, bool quote) : writer(table, quote) {
    head =
        "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\r\n<head>\r\n"
        "<meta charset=\"utf-8\">\r\n<style>\r\n"
        // Excel starts a new row at a <br> without this rule.
        "br{mso-data-placement:same-cell;}\r\n";
    head += writer.style_rules();
    head += "</style>\r\n</head>\r\n<body>\r\n";
  }
  // At least the document's bytes.
  std::size_t Bound() const { return CfHtmlWriter::Overhead(head, kTail) + writer.size_bound(); }
  // Writes it front to back; false when it did not fit.
  bool WriteInto(HtmlSink& out) const {
    CfHtmlWriter block(head, out);
    writer.AppendTable(out);
    block.End(kTail);
    return !out.full();
  }

  HtmlTableWriter writer;
  std::string head;
};

}  // namespace

std::string BuildHtmlClipboard(const TableModel& table, bool quote) {
  return std::string(BuildHtmlClipboardBlock(table, quote).bytes());
}

platform::ClipboardBlock BuildHtmlClipboardBlock(const TableModel& table, bool quote) {
  const Document doc(table, quote);
  // The bound holds (CellMarkupBound counts what a cell writes); the loop is what keeps a
  // mistake there from cutting the document.
  for (std::size_t room = doc.Bound();; room *= 2) {
    platform::ClipboardBlock block(room + 1);  // and the NUL the clipboard puts after it
    if (block.empty()) return block;
    HtmlSink sink(block.data(), room);
    if (doc.WriteInto(sink)) {
      block.set_size(sink.size());
      return block;
    }
  }
}

}  // namespace app
