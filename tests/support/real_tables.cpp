/*
 * Brings a drawn table's exchange file and its hand-read grid into comparable form and reports
 * where they differ. Folder and Tables locate the input, Load runs an exchange file through
 * TJGdata on a fake platform, and ReadExpected parses the JSON. FromModel flattens a table model
 * into the same Grid type that ReadExpected returns, so either can be passed to Differences or
 * Show. Differences reduces both grids with Trimmed before it compares them cell by cell.
 */
#include "support/real_tables.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/platform.h"
#include "support/fake_platform.h"
#include "unicode/utf8.h"

namespace realtables {
namespace {

std::u16string Utf16(const std::string& s) { return unicode::DecodeUtf8(s); }
std::string Utf8(const std::u16string& s) { return unicode::EncodeUtf8(s); }

// Just enough JSON for {"grid": [["..", ..], ..]}: strings with their escapes, arrays.
class JsonGrid {
 public:
  explicit JsonGrid(std::string text) : s_(std::move(text)) {}
  // Text without a "grid" key gives an empty grid. Commas are taken when present but not demanded,
  // and a token such as a number or null inside a row ends the reading with the rows gathered so
  // far.
  Grid Read() {
    const auto at = s_.find("\"grid\"");
    if (at == std::string::npos) return {};
    i_ = s_.find('[', at);
    Grid grid;
    Expect('[');
    while (Skip() == '[') {
      std::vector<std::u16string>& row = grid.emplace_back();
      Expect('[');
      while (Skip() == '"') {
        row.push_back(Utf16(String()));
        if (Skip() == ',') ++i_;
      }
      Expect(']');
      if (Skip() == ',') ++i_;
    }
    return grid;
  }

 private:
  // Moves past white space and returns the next character without consuming it, so callers can
  // test it repeatedly; the '\0' at the end matches none of their tests and ends their loops.
  char Skip() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    return i_ < s_.size() ? s_[i_] : '\0';
  }
  // Without a match the position stays put and nothing is reported.
  void Expect(char c) {
    if (Skip() == c) ++i_;
  }
  // Must be called with i_ on the opening quote, where Skip has just left it; returns with i_ past
  // the closing one.
  std::string String() {
    std::string out;
    ++i_;
    while (i_ < s_.size() && s_[i_] != '"') {
      char c = s_[i_++];
      if (c != '\\') {
        out += c;
        continue;
      }
      c = s_[i_++];
      switch (c) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'u': {
          const char16_t unit = static_cast<char16_t>(std::stoul(s_.substr(i_, 4), nullptr, 16));
          i_ += 4;
          out += Utf8(std::u16string(1, unit));
          break;
        }
        // Covers the quote, the backslash and the slash, which stand for themselves after a
        // backslash.
        default:
          out += c;
      }
    }
    ++i_;
    return out;
  }
  std::string s_;
  std::size_t i_ = 0;
};

// Newline is not in the list because Lines splits on it; '\r' is, so CRLF and LF texts compare
// equal.
bool Blank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == 0x3000 || c == 0xA0; }

// A cell's lines without white space, the empty ones left out.
std::vector<std::u16string> Lines(const std::u16string& cell) {
  std::vector<std::u16string> out;
  std::u16string line;
  // The added newline sends the last line through the same branch as the others: "a b\n\nc" gives
  // "ab" and "c".
  for (char16_t c : cell + u"\n") {
    if (c == u'\n') {
      if (!line.empty()) out.push_back(line);
      line.clear();
    } else if (!Blank(c)) {
      line += c;
    }
  }
  // Sorting takes away the order within the cell; repeated lines stay, so each needs its own
  // partner in SameLines.
  std::sort(out.begin(), out.end());
  return out;
}

using Cells = std::vector<std::vector<std::vector<std::u16string>>>;

// Pads short rows to the widest one, then drops rows and columns without text. The rows a,-,- and
// -,-,- and b,-,c become a,- and b,c. All rows of the result are equally long, which Differences
// relies on when it takes the width from row 0.
Cells Trimmed(const Grid& grid) {
  Cells cells;
  std::size_t width = 0;
  for (const auto& row : grid) width = std::max(width, row.size());
  for (const auto& row : grid) {
    auto& out = cells.emplace_back();
    for (std::size_t c = 0; c < width; ++c)
      out.push_back(c < row.size() ? Lines(row[c]) : std::vector<std::u16string>{});
  }
  std::vector<bool> column_used(width, false);
  Cells rows;
  for (auto& row : cells) {
    bool used = false;
    for (std::size_t c = 0; c < width; ++c)
      if (!row[c].empty()) used = column_used[c] = true;
    if (used) rows.push_back(std::move(row));
  }
  // Columns can go only after every row was seen, since one that is empty at the top may hold text
  // further down.
  for (auto& row : rows) {
    std::vector<std::vector<std::u16string>> kept;
    for (std::size_t c = 0; c < width; ++c)
      if (column_used[c]) kept.push_back(std::move(row[c]));
    row = std::move(kept);
  }
  return rows;
}

// The wildcard works one way and for one UTF-16 unit: expected "x-y" accepts an actual "x?y", but
// expected "x?y" rejects "x-y".
bool SameLine(const std::u16string& expected, const std::u16string& actual) {
  if (expected.size() != actual.size()) return false;
  for (std::size_t i = 0; i < expected.size(); ++i)
    if (actual[i] != expected[i] && actual[i] != u'?') return false;
  return true;
}

// Takes `actual` by value because each match is erased from it; thus {a, a} does not equal {a, b}.
bool SameLines(const std::vector<std::u16string>& expected, std::vector<std::u16string> actual) {
  if (expected.size() != actual.size()) return false;
  for (const std::u16string& e : expected) {
    auto it = std::find_if(actual.begin(), actual.end(),
                           [&e](const std::u16string& a) { return SameLine(e, a); });
    if (it == actual.end()) return false;
    actual.erase(it);
  }
  return true;
}

}  // namespace

// A set variable decides alone: if its path does not exist the result is empty, with no fall back
// to the shared folder. An empty variable counts as unset.
std::filesystem::path Folder(const std::filesystem::path& source_dir) {
  if (const char* env = std::getenv("TOLVIK_REALTABLES_DIR"); env != nullptr && *env != '\0')
    return std::filesystem::exists(env) ? std::filesystem::path(env) : std::filesystem::path();
  const std::filesystem::path beside = source_dir / ".." / "shared" / "realtables";
  return std::filesystem::exists(beside / "INDEX.md") ? beside : std::filesystem::path();
}

// Returns names, not paths. The iterator throws for a folder that does not exist, so an empty
// result of Folder must be handled before this call.
std::vector<std::string> Tables(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.is_directory() && std::filesystem::exists(e.path() / "JWC_TEMP.TXT"))
      out.push_back(e.path().filename().string());
  // Directory iteration has no specified order.
  std::sort(out.begin(), out.end());
  return out;
}

LoadedDrawing Load(const std::filesystem::path& exchange_file) {
  std::ifstream in(exchange_file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  platform::FakePlatform fake;
  platform::ScopedPlatform use(fake);
  // The path is only a key in the fake's files; the bytes must be there before OpenTempFile asks
  // for them.
  fake.files[u"/t/JWC_TEMP.TXT"] = bytes;
  TJGdata jg;
  jg.OpenTempFile(u"/t/JWC_TEMP.TXT");
  LoadedDrawing d;
  // Only the first EntLineN and EntTextN entries are taken, copied so that the result outlives jg.
  d.lines.assign(jg.EntLine.begin(), jg.EntLine.begin() + jg.EntLineN);
  d.texts.assign(jg.EntText.begin(), jg.EntText.begin() + jg.EntTextN);
  d.scales = jg.LGrpScale;
  return d;
}

// A file that cannot be opened reads as empty text and so gives an empty grid.
Grid ReadExpected(const std::filesystem::path& json_file) {
  std::ifstream in(json_file, std::ios::binary);
  return JsonGrid(
             std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()))
      .Read();
}

Grid FromModel(const app::TableModel& model) {
  Grid grid(model.rows, std::vector<std::u16string>(model.columns));
  for (const app::TableCell& c : model.cells) {
    std::u16string text;
    // The separator is added only once there is text, so leading empty lines vanish: "", "a", "b"
    // gives "a\nb".
    for (const std::u16string& line : c.lines) text += (text.empty() ? u"" : u"\n") + line;
    if (c.row < model.rows && c.column < model.columns) grid[c.row][c.column] = text;
  }
  return grid;
}

std::string Differences(const Grid& expected, const Grid& actual) {
  const Cells e = Trimmed(expected), a = Trimmed(actual);
  std::ostringstream out;
  // Unequal sizes end the comparison here, because the loops below index both grids with the
  // bounds of `e`.
  if (e.size() != a.size() || (!e.empty() && e[0].size() != a[0].size())) {
    out << "size " << a.size() << " x " << (a.empty() ? 0 : a[0].size()) << ", expected "
        << e.size() << " x " << (e.empty() ? 0 : e[0].size()) << "\n";
    return out.str();
  }
  for (std::size_t r = 0; r < e.size(); ++r)
    for (std::size_t c = 0; c < e[r].size(); ++c)
      if (!SameLines(e[r][c], a[r][c])) {
        // Row and column count from 0 in the trimmed grids, so they can be smaller than in the
        // drawing.
        out << "cell " << r << "," << c << ": got";
        for (const auto& l : a[r][c]) out << " [" << Utf8(l) << "]";
        out << " expected";
        for (const auto& l : e[r][c]) out << " [" << Utf8(l) << "]";
        out << "\n";
      }
  return out.str();
}

std::string Show(const Grid& grid) {
  std::string out;
  for (const auto& row : grid) {
    for (const auto& cell : row) {
      std::string s = Utf8(cell);
      // Keeps each grid row on one printed line: "a\nb" beside "c" shows as "a/b | c | ".
      std::replace(s.begin(), s.end(), '\n', '/');
      out += s + " | ";
    }
    out += "\n";
  }
  return out;
}

}  // namespace realtables
