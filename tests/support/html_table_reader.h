// A small strict reader of the CF_HTML block the HTML clipboard builder writes, for the tests
// and the fuzz target: the header's offsets, and the table as rows of cells with their spans,
// attributes and text. It reads only the markup the builder is meant to write and reports
// anything else as an error.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

struct CfHtmlOffsets {
  std::size_t start_html = 0, end_html = 0, start_fragment = 0, end_fragment = 0;
};

// Empty when the header is "Version:0.9" and the four offsets, each ten digits on a line ending
// in CR LF, and they point where they must: StartHTML right after the header at "<html",
// StartFragment right after "<!--StartFragment-->", EndFragment at "<!--EndFragment-->",
// EndHTML at the end of `bytes`. Otherwise what is wrong. `offsets` gets what was read.
std::string CheckCfHtml(std::string_view bytes, CfHtmlOffsets& offsets);

struct HtmlCell {
  std::size_t row = 0, column = 0;  // filled by PlaceCells
  std::size_t row_span = 1, column_span = 1;
  std::map<std::string, std::string> attributes;  // raw values, as written
  std::string inner;                              // the markup between <td ...> and </td>
  std::u16string text;  // the characters shown: &nbsp; as a space, <br> as a line break
};

struct HtmlTableRead {
  std::size_t columns = 0;  // the span of the <colgroup> before the rows; 0 without one
  std::vector<std::vector<HtmlCell>> rows;
  std::string error;  // empty when the fragment read
};

// `fragment`: from <table> to </table>.
HtmlTableRead ReadHtmlTable(std::string_view fragment);

// Places each cell on a grid of `columns` the way HTML does (the first free position of its
// row); empty when the spans tile the grid exactly, otherwise what is wrong.
std::string PlaceCells(HtmlTableRead& table, std::size_t columns);

}  // namespace testsupport
