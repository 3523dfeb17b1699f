/*
 * Checks a clipboard block in three steps that build on each other. CheckCfHtml verifies the
 * header and yields the byte offsets from which a caller can cut the fragment. ReadHtmlTable walks
 * a fragment once with a small state machine, using ReadTag and ReadReference to consume markup,
 * and collects cells row by row without positions. PlaceCells then needs those rows and their
 * spans to give each cell its grid position. Problems come back as text, and an empty string means
 * success.
 */
#include "support/html_table_reader.h"

#include <cstdlib>

#include "unicode/utf8.h"

namespace testsupport {
namespace {

// Reads NAME:dddddddddd CR LF at `at` and leaves `at` after the line end, so consecutive calls
// read consecutive lines. After a failure `at` may stand in the middle of the line.
bool ReadOffsetLine(std::string_view bytes, std::size_t& at, std::string_view name,
                    std::size_t& value) {
  const std::string prefix = std::string(name) + ':';
  if (bytes.substr(at, prefix.size()) != prefix) return false;
  at += prefix.size();
  // Ten digits plus CR LF make 12 bytes; checking them together keeps the digit loop inside the
  // view.
  if (bytes.size() < at + 12) return false;
  value = 0;
  for (std::size_t i = 0; i < 10; ++i) {
    const char c = bytes[at + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  at += 10;
  if (bytes.substr(at, 2) != "\r\n") return false;
  at += 2;
  return true;
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' ||
         c == '-' || c == '/';
}

struct Tag {
  std::string name;  // "td", "/td", ...
  std::map<std::string, std::string> attributes;
};

// Reads the tag starting at `at` (a '<'); false when it is not name and name="value" pairs.
bool ReadTag(std::string_view s, std::size_t& at, Tag& tag) {
  // The scan runs on a copy of the position, so a failed read leaves `at` on the '<' and the
  // caller's error reports that byte. The name is appended to, so `tag` must arrive empty.
  std::size_t i = at + 1;
  while (i < s.size() && IsNameChar(s[i])) tag.name += s[i++];
  if (tag.name.empty()) return false;
  for (;;) {
    if (i < s.size() && s[i] == '>') break;
    // Exactly one space must precede each attribute: two spaces, or a space before '>', leave an
    // empty attribute name and fail below.
    if (i >= s.size() || s[i] != ' ') return false;
    ++i;
    std::string name;
    while (i < s.size() && IsNameChar(s[i])) name += s[i++];
    if (name.empty() || s.substr(i, 2) != "=\"") return false;
    i += 2;
    const std::size_t end = s.find('"', i);
    if (end == std::string_view::npos) return false;
    const std::string_view value = s.substr(i, end - i);
    if (value.find_first_of("<>") != std::string_view::npos) return false;
    // emplace refuses a key that is already there, which makes a repeated attribute an error.
    if (!tag.attributes.emplace(name, value).second) return false;
    i = end + 1;
  }
  at = i + 1;
  return true;
}

// Decodes the reference at `at` (a '&') into `out`; false for one the builder never writes.
bool ReadReference(std::string_view s, std::size_t& at, std::u16string& out) {
  const std::size_t end = s.find(';', at);
  // The distance limit stops a stray '&' from pairing with a semicolon far away in later text.
  if (end == std::string_view::npos || end - at > 12) return false;
  const std::string_view name = s.substr(at + 1, end - at - 1);
  at = end + 1;
  if (name == "amp") return out += u'&', true;
  if (name == "lt") return out += u'<', true;
  if (name == "gt") return out += u'>', true;
  if (name == "quot") return out += u'"', true;
  if (name == "nbsp") return out += u' ', true;
  // At least one character must follow the '#', so "&#;" fails instead of decoding to zero.
  if (name.size() < 2 || name[0] != '#') return false;
  unsigned long code = 0;
  for (char c : name.substr(1)) {
    if (c < '0' || c > '9') return false;
    code = code * 10 + static_cast<unsigned long>(c - '0');
  }
  // A reference stands for one UTF-16 unit, so a character above U+FFFF takes two: U+1F600 is read
  // from 55357 and then 56832. A lone surrogate is accepted too.
  if (code > 0xFFFF) return false;
  out += static_cast<char16_t>(code);
  return true;
}

// A missing attribute means a span of 1. An explicit span must be at least 2, so colspan="1" is
// reported as bad. `error` is untouched on success, which lets two calls share one string.
std::size_t SpanOf(const Tag& tag, const char* name, std::string& error) {
  const auto it = tag.attributes.find(name);
  if (it == tag.attributes.end()) return 1;
  char* end = nullptr;
  const unsigned long n = std::strtoul(it->second.c_str(), &end, 10);
  if (it->second.empty() || *end != '\0' || n < 2) error = std::string("bad ") + name;
  return n;
}

}  // namespace

std::string CheckCfHtml(std::string_view bytes, CfHtmlOffsets& o) {
  std::size_t at = 0;
  if (bytes.substr(0, 13) != "Version:0.9\r\n") return "no Version:0.9 line";
  at = 13;
  if (!ReadOffsetLine(bytes, at, "StartHTML", o.start_html) ||
      !ReadOffsetLine(bytes, at, "EndHTML", o.end_html) ||
      !ReadOffsetLine(bytes, at, "StartFragment", o.start_fragment) ||
      !ReadOffsetLine(bytes, at, "EndFragment", o.end_fragment)) {
    return "a header line is not NAME:dddddddddd CR LF in the expected order";
  }
  // `at` now stands just after the four lines, and this equality also proves StartHTML is within
  // the block before substr uses it.
  if (o.start_html != at) return "StartHTML is not the end of the header";
  if (bytes.substr(o.start_html, 5) != "<html") return "StartHTML does not point at <html";
  if (o.end_html != bytes.size()) return "EndHTML is not the size";
  const std::string_view start = "<!--StartFragment-->", end = "<!--EndFragment-->";
  // The lower bound keeps the subtraction from wrapping below zero, and the upper bound keeps
  // substr in range.
  if (o.start_fragment < start.size() || o.start_fragment > bytes.size() ||
      bytes.substr(o.start_fragment - start.size(), start.size()) != start) {
    return "StartFragment is not right after <!--StartFragment-->";
  }
  if (o.end_fragment < o.start_fragment || bytes.substr(o.end_fragment, end.size()) != end) {
    return "EndFragment does not point at <!--EndFragment-->";
  }
  if (bytes.find(start) != o.start_fragment - start.size() || bytes.find(end) != o.end_fragment) {
    return "a marker appears twice";
  }
  return {};
}

HtmlTableRead ReadHtmlTable(std::string_view s) {
  HtmlTableRead t;
  // Tags move this state, and a tag that does not fit the current state is an error. A normal run
  // goes kBefore, kTable, then kRow and kCell in turn, back to kTable after each row, and ends in
  // kAfter.
  enum { kBefore, kTable, kRow, kCell, kAfter } where = kBefore;
  HtmlCell cell;
  std::size_t cell_start = 0;
  std::string inline_open;  // the inline tags open inside the cell, one letter each
  std::size_t i = 0;
  const auto fail = [&](std::string what) {
    t.error = what + " at byte " + std::to_string(i);
    return t;
  };
  while (i < s.size()) {
    if (s[i] == '<') {
      // ReadTag moves i past the tag, but the inner markup of a cell must end where its closing
      // tag begins.
      const std::size_t tag_start = i;
      Tag tag;
      if (!ReadTag(s, i, tag)) return fail("bad tag");
      const std::string& n = tag.name;
      if (where == kBefore && n == "table") {
        where = kTable;
      } else if (where == kTable && n == "/table") {
        where = kAfter;
      } else if (where == kTable && n == "colgroup" && t.rows.empty() && t.columns == 0) {
        const auto span = tag.attributes.find("span");
        char* end = nullptr;
        if (span != tag.attributes.end()) t.columns = std::strtoul(span->second.c_str(), &end, 10);
        // Without a span attribute columns is still 0, so the first test succeeds and the null
        // `end` is not dereferenced.
        if (t.columns == 0 || *end != '\0') return fail("bad colgroup span");
      } else if (where == kTable && n == "/colgroup" && t.rows.empty() && t.columns > 0) {
      } else if (where == kTable && n == "tr") {
        t.rows.emplace_back();
        where = kRow;
      } else if (where == kRow && n == "/tr") {
        where = kTable;
      } else if (where == kRow && n == "td") {
        // The same variable serves one cell after another and was moved from at the last closing
        // tag, so it starts afresh here.
        cell = HtmlCell{};
        std::string error;
        cell.row_span = SpanOf(tag, "rowspan", error);
        cell.column_span = SpanOf(tag, "colspan", error);
        if (!error.empty()) return fail(error);
        cell.attributes = std::move(tag.attributes);
        cell_start = i;
        where = kCell;
      } else if (where == kCell && n == "/td") {
        if (!inline_open.empty()) return fail("an inline tag left open");
        cell.inner = std::string(s.substr(cell_start, tag_start - cell_start));
        t.rows.back().push_back(std::move(cell));
        where = kRow;
      } else if (where == kCell && n == "br" && tag.attributes.empty()) {
        cell.text += u'\n';
      } else if (where == kCell && (n == "font" || n == "i")) {
        inline_open += n[0];
      } else if (where == kCell && (n == "/font" || n == "/i")) {
        // The letters form a stack: after <font><i> it holds "fi", so </i> must come before
        // </font>.
        if (inline_open.empty() || inline_open.back() != n[1]) return fail("unbalanced " + n);
        inline_open.pop_back();
      } else {
        return fail("unexpected <" + n + ">");
      }
      continue;
    }
    if (where != kCell) {
      // Line breaks are the one thing allowed between tags outside cells; even a space there
      // fails.
      if (s[i] != '\r' && s[i] != '\n') return fail("text outside a cell");
      ++i;
      continue;
    }
    if (s[i] == '&') {
      if (!ReadReference(s, i, cell.text)) return fail("unknown reference");
      continue;
    }
    if (s[i] == '>' || s[i] == '"' || static_cast<unsigned char>(s[i]) < 0x20 || s[i] == 0x7F) {
      return fail("an unescaped character in a cell");
    }
    const std::size_t end = s.find_first_of("<&", i);
    const std::string_view run =
        s.substr(i, end == std::string_view::npos ? s.size() - i : end - i);
    // A raw line break or tab inside a cell fails here as well, since both lie below 0x20. The
    // reported byte is the start of the run.
    for (char c : run) {
      if (c == '>' || c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
        return fail("an unescaped character in a cell");
      }
    }
    const std::u16string decoded = unicode::DecodeUtf8(run);
    // Bytes that do not survive decoding and encoding unchanged are refused, so the comparison
    // does the validation.
    if (unicode::EncodeUtf8(decoded) != run) return fail("invalid UTF-8 in a cell");
    cell.text += decoded;
    i += run.size();
  }
  // This also catches an empty fragment, which is still in kBefore.
  if (where != kAfter) return fail("the table does not end");
  return t;
}

std::string PlaceCells(HtmlTableRead& t, std::size_t columns) {
  const std::size_t rows = t.rows.size();
  // Marks the positions covered so far, including those that row spans reach in later rows. With
  // two columns, a first cell spanning two rows takes column 0 of both, so the single cell of row
  // 1 lands in column 1.
  std::vector<std::vector<bool>> taken(rows, std::vector<bool>(columns, false));
  for (std::size_t r = 0; r < rows; ++r) {
    std::size_t c = 0;
    for (HtmlCell& cell : t.rows[r]) {
      while (c < columns && taken[r][c]) ++c;
      const std::string where = "row " + std::to_string(r) + " column " + std::to_string(c);
      // In a full row c equals `columns`, so an extra cell fails here before the grid is indexed.
      if (c + cell.column_span > columns) return where + ": the cell runs past the last column";
      if (r + cell.row_span > rows) return where + ": the cell runs past the last row";
      for (std::size_t y = r; y < r + cell.row_span; ++y) {
        for (std::size_t x = c; x < c + cell.column_span; ++x) {
          // Only the starting position is known to be free. A cell two columns wide starting at
          // column 0 collides if a row span from above holds column 1.
          if (taken[y][x]) return where + ": the cell overlaps another";
          taken[y][x] = true;
        }
      }
      cell.row = r;
      cell.column = c;
      c += cell.column_span;
    }
    // Spans reach downwards only, so no later row can fill a gap left in this one.
    for (std::size_t x = 0; x < columns; ++x) {
      if (!taken[r][x])
        return "row " + std::to_string(r) + ": column " + std::to_string(x) + " has no cell";
    }
  }
  return {};
}

}  // namespace testsupport
