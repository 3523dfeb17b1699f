// One top-level <table> read from its tokens as a browser builds it: rows and cells (td, th),
// unclosed ones closed where browsers close them, row groups transparent, text outside the
// cells dropped, hidden rows and cells skipped, a nested table's texts joined into its cell,
// hidden content inside a cell (Calc's notes, an element styled display:none) left out.
#pragma once

#include <string>
#include <vector>

#include "app/html/html_cell_text.h"
#include "app/html/html_css.h"
#include "app/html/html_table_grid.h"
#include "app/html/html_tokenizer.h"

namespace app {

class HtmlTableParse {
 public:
  // `classes`: the document's class rules; they may still grow while the table is read.
  // `keep_spaces`: the document's writer (Calc) writes a cell's runs of spaces as they are.
  HtmlTableParse(CssClassRules& classes, bool keep_spaces)
      : classes_(classes), keep_spaces_(keep_spaces) {}

  enum class Step {
    kGoOn,
    kEnded,           // the table's end tag
    kEndedByNewTable  // a <table> outside any cell: it ends this one and starts the next
  };
  // Feeds the token after the table's start tag, and each one after it.
  Step Feed(const HtmlToken& token);
  // Closes whatever is open (the text ended inside the table).
  void End();
  // In a row and between its cells: where `<td></td>` is an empty cell and blanks are nothing,
  // so that a run of them may be passed to EmptyCells instead of fed token by token.
  bool BetweenCells() const { return in_row_ && !in_cell_; }
  // `count` cells written `<td></td>`, as Feed would read them.
  void EmptyCells(std::size_t count);
  HtmlTableGrid& grid() { return grid_; }

 private:
  void StartTag(const HtmlToken& token);
  void EndTag(const HtmlToken& token);
  void OpenRow(const HtmlToken* tr);
  void CloseRow();
  void OpenCell(const HtmlToken& td);
  void CloseCell();
  void OpenSpan(const HtmlToken& span);
  void AddColumns(const HtmlToken& col);
  void OpenColumnGroup(const HtmlToken& colgroup);
  void CloseColumnGroup();
  void DeclareColumns();  // the columns are known once the first row or cell starts
  bool HidesContent(const HtmlToken& token);
  struct Attributes;
  static Attributes Gather(const HtmlToken& token);
  CssStyle StyleOf(const Attributes& attributes);
  CssStyle InlineStyle(std::string_view raw);
  CssStyle ClassStyle(std::string_view raw);

  CssClassRules& classes_;
  bool keep_spaces_ = false;
  HtmlTableGrid grid_;
  // <col> and <colgroup> before the first row: whether each column is hidden.
  std::vector<bool> columns_;
  bool columns_declared_ = false;
  bool in_colgroup_ = false, colgroup_hidden_ = false;
  std::size_t colgroup_span_ = 0, colgroup_cols_ = 0;
  std::size_t depth_ = 1;  // tables open, this one included
  bool in_row_ = false, in_cell_ = false;
  GridCell cell_;
  bool cell_hidden_ = false;
  CellTextBuilder text_;
  std::vector<bool> spans_;  // open <span>s in the cell: whether each keeps its spaces
  std::size_t spacerun_spans_ = 0;
  // Inside a hidden element of the cell: its name, and how many of that name are open.
  std::string_view hidden_element_;
  std::size_t hidden_depth_ = 0;
  std::string decoded_;
  // Style and class attributes recently read: a spreadsheet writes the same few over and over.
  struct CachedStyle {
    std::string_view raw;
    CssStyle style;
    std::size_t generation = 0;  // of the class rules, for a class attribute
  };
  struct StyleCache {
    CachedStyle entries[8];
    std::size_t next = 0;
    const CssStyle* Find(std::string_view raw, std::size_t generation) const;
    void Put(std::string_view raw, const CssStyle& style, std::size_t generation);
  };
  StyleCache inline_cache_, class_cache_;
};

}  // namespace app
