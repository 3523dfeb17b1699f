#include "app/html/html_cell_text.h"

#include "app/html/html_text.h"
#include "app/html/html_tokenizer.h"
#include "app/table/table_status.h"
#include "unicode/utf8.h"

namespace app {
namespace {

// C0 controls and DEL; the HTML blanks among them are read as blanks first.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }

// Bytes that need a look of their own: blanks and controls (HTML's blanks are all controls but
// the space; NUL among them), references, the lead byte of the no-break space and the C1
// controls. Asked of every byte of a cell's text: a few comparisons only.
bool IsSpecial(char c) {
  return static_cast<unsigned char>(c) <= 0x20 || c == '&' || c == '\xC2' || c == '\x7F';
}

// A reference's character that would put a control character into a drawn text.
bool IsControlCharacter(std::string_view utf8) {
  if (utf8.size() == 1) return IsControl(utf8[0]);
  return utf8.size() == 2 && utf8[0] == '\xC2' && static_cast<unsigned char>(utf8[1]) >= 0x80 &&
         static_cast<unsigned char>(utf8[1]) <= 0x9F;
}

}  // namespace

void CellTextBuilder::Clear() {
  count_ = 1;
  lines_[0].clear();
  pending_space_ = pending_block_ = false;
}

void CellTextBuilder::Hard(std::string_view text) {
  if (pending_block_ && !Line().empty()) {
    OpenLine();
    pending_space_ = false;
  }
  pending_block_ = false;
  if (pending_space_ && !Line().empty()) Line() += ' ';
  pending_space_ = false;
  Line() += text;
}

void CellTextBuilder::Text(std::string_view raw, bool spacerun, bool keep_spaces) {
  std::size_t i = 0;
  while (i < raw.size()) {
    const char c = raw[i];
    if (IsHtmlSpace(c)) {
      std::size_t j = i;
      bool line_end = false, layout = false;
      for (; j < raw.size() && IsHtmlSpace(raw[j]); ++j) {
        line_end = line_end || raw[j] == '\n' || raw[j] == '\r';
        layout = layout || raw[j] != ' ';
      }
      if (keep_spaces && !spacerun && !layout) {
        scratch_.assign(j - i, ' ');
        Hard(scratch_);
      } else if (!spacerun) {
        pending_space_ = true;
      } else if (line_end) {
        Hard(" ");
      } else {
        scratch_.assign(j - i, ' ');
        Hard(scratch_);
      }
      i = j;
    } else if (c == '&') {
      scratch_.clear();
      const std::size_t used = AppendCharRef(raw.substr(i), scratch_);
      if (used == 0) {
        Hard("&");
        ++i;
      } else {
        // A no-break space is a space that HTML does not collapse.
        if (scratch_ == "\xC2\xA0" || IsControlCharacter(scratch_)) scratch_ = " ";
        Hard(scratch_);
        i += used;
      }
    } else if (c == '\xC2' && i + 1 < raw.size() && IsControlCharacter(raw.substr(i, 2))) {
      Hard(" ");
      i += 2;
    } else if (c == '\xC2' && i + 1 < raw.size() && raw[i + 1] == '\xA0') {
      Hard(" ");
      i += 2;
    } else if (c == '\0') {
      ++i;  // browsers drop NULs in text
    } else if (IsControl(c)) {
      Hard(" ");
      ++i;
    } else {
      std::size_t j = i + 1;
      while (j < raw.size() && !IsSpecial(raw[j])) ++j;
      Hard(raw.substr(i, j - i));
      i = j;
    }
  }
}

void CellTextBuilder::OpenLine() {
  if (lines_.size() == count_) lines_.emplace_back();
  lines_[count_++].clear();
}

void CellTextBuilder::LineBreak() {
  OpenLine();
  pending_space_ = pending_block_ = false;
}

void CellTextBuilder::BlockBoundary() {
  pending_block_ = true;
  pending_space_ = false;
}

std::size_t CellTextBuilder::Finish(std::vector<std::u16string>& lines, bool keep) {
  lines.clear();
  if (decoded_.size() < count_) decoded_.resize(count_);
  std::size_t visible = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    decoded_[i].clear();
    unicode::AppendDecodedUtf8(lines_[i], decoded_[i]);
    visible += HasVisibleText(decoded_[i]) ? 1 : 0;
  }
  // Decoded apart first, so that a blank cell (most of a sparse range) allocates nothing.
  if (keep && visible > 0) {
    lines.assign(decoded_.begin(), decoded_.begin() + static_cast<std::ptrdiff_t>(count_));
  }
  return visible;
}

}  // namespace app
