// Prints the HTML clipboard block for a table described on stdin, for the scripts that paste it
// into a real spreadsheet (tests/e2e/html_paste_calc.py).
//
//   html_fixture QUOTE(0|1) < description
//
// The description, one item a line, every text as UTF-16 code units in 4 hex digits each ("-"
// for an empty text), so any unit, a lone surrogate too, gets through:
//   table ROWS COLUMNS
//   cell ROW COLUMN ROW_SPAN COLUMN_SPAN ALIGN(l|c|r) BORDERS(any of tblr, or -) ITALIC(0|1)
//        FONT LINE...
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "app/html/html_writer.h"

namespace {

bool Text(const std::string& hex, std::u16string& out) {
  out.clear();
  if (hex == "-") return true;
  if (hex.size() % 4 != 0) return false;
  for (std::size_t i = 0; i < hex.size(); i += 4) {
    out += static_cast<char16_t>(std::stoul(hex.substr(i, 4), nullptr, 16));
  }
  return true;
}

int Fail(const std::string& why) {
  std::cerr << "html_fixture: " << why << '\n';
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || (std::string(argv[1]) != "0" && std::string(argv[1]) != "1")) {
    return Fail("usage: html_fixture QUOTE(0|1) < description");
  }
  app::TableModel model;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "table") {
      in >> model.rows >> model.columns;
    } else if (kind == "cell") {
      app::TableCell c;
      std::string align, borders, font, text;
      int italic = 0;
      in >> c.row >> c.column >> c.row_span >> c.column_span >> align >> borders >> italic >> font;
      if (!in || !Text(font, c.font)) return Fail("bad cell line: " + line);
      c.align = align == "c"   ? app::CellAlign::kCentre
                : align == "r" ? app::CellAlign::kRight
                               : app::CellAlign::kLeft;
      c.border_top = borders.find('t') != std::string::npos;
      c.border_bottom = borders.find('b') != std::string::npos;
      c.border_left = borders.find('l') != std::string::npos;
      c.border_right = borders.find('r') != std::string::npos;
      c.italic = italic != 0;
      while (in >> text) {
        c.lines.emplace_back();
        if (!Text(text, c.lines.back())) return Fail("bad text: " + text);
      }
      model.cells.push_back(std::move(c));
    } else if (!kind.empty()) {
      return Fail("unknown line: " + line);
    }
  }
  const std::string bytes = app::BuildHtmlClipboard(model, argv[1][0] == '1');
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
