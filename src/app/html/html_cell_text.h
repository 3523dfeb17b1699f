// A table cell's text as a browser shows it and a spreadsheet pastes it: references decoded,
// blanks collapsed (source line breaks are blanks), `<br>` and block boundaries as line breaks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class CellTextBuilder {
 public:
  // Starts a new cell.
  void Clear();
  // Text as written in the HTML. `spacerun`: inside Excel's `mso-spacerun:yes`, where every
  // blank is kept as a space, except that a source line break with the indentation around it
  // (Excel folds long lines) is one space. `keep_spaces`: a run of spaces alone is kept as the
  // spaces it holds (Calc writes a cell's text as it is); blanks with a TAB or a line break are
  // source layout and collapse. Control characters (a TAB or DEL by reference too) are a space.
  void Text(std::string_view raw, bool spacerun, bool keep_spaces = false);
  void LineBreak();  // <br>
  // A <p> or <div> boundary: a line break between two texts, none at the cell's start or end.
  void BlockBoundary();
  // The cell's lines as UTF-16 into `lines` (cleared first; left empty when no line has anything
  // visible, so blank cells are empty cells); returns how many lines are visible. With `keep`
  // false nothing is stored, only counted.
  std::size_t Finish(std::vector<std::u16string>& lines, bool keep);

 private:
  void Hard(std::string_view text);  // characters shown as they are
  void OpenLine();                   // starts the next line
  std::string& Line() { return lines_[count_ - 1]; }

  std::vector<std::string> lines_{1};  // UTF-8, reused from cell to cell
  std::size_t count_ = 1;              // lines in use
  bool pending_space_ = false;         // collapsed blanks waiting for a character after them
  bool pending_block_ = false;
  std::string scratch_;
  std::vector<std::u16string> decoded_;  // the lines as UTF-16, reused too
};

}  // namespace app
