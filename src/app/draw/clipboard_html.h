// The "HTML Format" a spreadsheet puts on the clipboard beside the text, read into the shared
// table model: merged cells (colspan, rowspan) and line breaks inside cells, which the text
// cannot carry. Pure: the caller gets the bytes from the clipboard.
//
// The table read is the one the copied fragment lies in (Excel writes <table> before the
// fragment starts), else the first one after it, else the first of the document. Cells are read
// as browsers show them; Excel's own markup (overflow runs marked mso-ignore:colspan, kept
// spaces in mso-spacerun spans, hidden rows and columns, class rules of its <style>) as Excel
// reads it back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/draw/clipboard_table.h"
#include "app/table_model.h"

namespace app {

struct ParsedHtmlTable {
  TableStatus status = TableStatus::kNoText;  // the text reader's statuses and limits
  TableModel table;                           // filled only when kOk
  // The range as counted, also when refused: cells with a visible line, visible lines in all.
  std::size_t rows = 0, columns = 0, cells = 0, texts = 0;
};

// `bytes`: a CF_HTML block (its Version: header and offsets) or a plain HTML document, UTF-8.
// kNoText when it holds no table, or no table with a visible character. Linear in the input's
// length; once a limit is passed the cells are dropped and the rest only counted.
ParsedHtmlTable ParseClipboardHtml(std::string_view bytes);

// The window's message for a status other than kOk, as for the text.
std::u16string TableStatusMessage(const ParsedHtmlTable& parsed);

}  // namespace app
