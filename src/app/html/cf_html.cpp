#include "app/html/cf_html.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "app/html/html_tokenizer.h"

namespace app {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

constexpr char kStartFragment[] = "StartFragment";
constexpr char kEndFragment[] = "EndFragment";

// The header with every offset as ten digits, so its length is known before the offsets are.
std::string HeaderText(std::size_t start_html, std::size_t end_html, std::size_t start_fragment,
                       std::size_t end_fragment) {
  char buf[160];
  std::snprintf(buf, sizeof buf,
                "Version:0.9\r\nStartHTML:%010zu\r\nEndHTML:%010zu\r\n"
                "%s:%010zu\r\n%s:%010zu\r\n",
                start_html, end_html, kStartFragment, start_fragment, kEndFragment, end_fragment);
  return buf;
}

std::string Marker(const char* name) { return std::string("<!--") + name + "-->"; }

struct Header {
  std::size_t end = 0;  // where the HTML after the header starts
  std::optional<std::size_t> start_html, end_html, start_fragment;
};

// A non-negative decimal offset; Windows writes -1 for "none", which is no offset.
std::optional<std::size_t> Offset(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  if (v.empty() || v.size() > 18) return std::nullopt;
  std::size_t n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  return n;
}

// The header's lines up to the first that is not `Key:value` (the HTML's first line, or the
// blank line some writers leave before it).
Header ReadHeader(std::string_view bytes) {
  Header h;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t eol = bytes.find_first_of("\r\n", pos);
    if (eol == kNone) eol = bytes.size();
    const std::string_view line = bytes.substr(pos, eol - pos);
    const std::size_t colon = line.find(':');
    if (colon == kNone || colon == 0 || line.front() == '<') break;
    const std::string_view key = line.substr(0, colon), value = line.substr(colon + 1);
    if (EqualsNoCase(key, "starthtml")) h.start_html = Offset(value);
    if (EqualsNoCase(key, "endhtml")) h.end_html = Offset(value);
    if (EqualsNoCase(key, "startfragment")) h.start_fragment = Offset(value);
    std::size_t next = eol;
    if (next < bytes.size() && bytes[next] == '\r') ++next;
    if (next < bytes.size() && bytes[next] == '\n' && (next == eol || bytes[eol] == '\r')) ++next;
    pos = next;
    h.end = pos;
    if (eol == bytes.size()) break;
  }
  return h;
}

// Within the text and not a UTF-8 continuation byte (the end of the text counts).
bool AtCharacter(std::string_view bytes, std::size_t offset) {
  if (offset > bytes.size()) return false;
  return offset == bytes.size() || (static_cast<std::uint8_t>(bytes[offset]) & 0xC0) != 0x80;
}

}  // namespace

CfHtmlWriter::CfHtmlWriter(std::string_view head, HtmlSink& out) : out_(out) {
  // The offsets count from the block's first byte: the header comes first.
  out_ += HeaderText(0, 0, 0, 0);
  out_ += head;
  out_ += Marker(kStartFragment);
  start_fragment_ = out_.size();
}

void CfHtmlWriter::End(std::string_view tail) {
  const std::size_t end_fragment = out_.size();
  out_ += Marker(kEndFragment);
  out_ += tail;
  const std::string header = HeaderText(0, 0, 0, 0);
  const std::string filled = HeaderText(header.size(), out_.size(), start_fragment_, end_fragment);
  out_.Overwrite(0, filled);
}

std::size_t CfHtmlWriter::Overhead(std::string_view head, std::string_view tail) {
  return HeaderText(0, 0, 0, 0).size() + head.size() + Marker(kStartFragment).size() +
         Marker(kEndFragment).size() + tail.size();
}

bool IsStartFragmentMarker(std::string_view comment) {
  while (!comment.empty() && (comment.front() == ' ')) comment.remove_prefix(1);
  while (!comment.empty() && (comment.back() == ' ')) comment.remove_suffix(1);
  return comment == kStartFragment;
}

HtmlDocument LocateHtmlDocument(std::string_view bytes) {
  HtmlDocument doc;
  if (bytes.size() < 8 || !EqualsNoCase(bytes.substr(0, 8), "version:")) {
    doc.html = bytes;
    return doc;
  }
  const Header h = ReadHeader(bytes);
  std::size_t begin = h.end;
  std::size_t end = bytes.size();
  if (h.start_html && h.end_html && *h.start_html <= *h.end_html &&
      AtCharacter(bytes, *h.start_html) && AtCharacter(bytes, *h.end_html)) {
    begin = *h.start_html;
    end = *h.end_html;
  }
  doc.html = bytes.substr(begin, end - begin);
  if (h.start_fragment && *h.start_fragment >= begin &&
      *h.start_fragment - begin <= doc.html.size() && AtCharacter(bytes, *h.start_fragment)) {
    doc.fragment = *h.start_fragment - begin;
  }
  return doc;
}

}  // namespace app
