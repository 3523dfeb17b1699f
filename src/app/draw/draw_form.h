// The drawing tool's window behaviour: start-up (settings, exchange file, clipboard table), OK,
// Cancel and close. It decides what happens and tells a DrawView (draw_view.h) what to show.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/draw/draw_settings.h"
#include "app/draw/draw_view.h"
#include "app/draw/drawable_text.h"
#include "app/draw/table_preview.h"
#include "app/table/table_model.h"
#include "jwwgaibu/jwwgaibu.h"

namespace app {

class TDrawForm {
 public:
  explicit TDrawForm(DrawView& view) : view_(view) {}

  // Before the window first shows: finds the tool folder and its settings, places the window,
  // loads the exchange file and reads the table. Its source: the spreadsheet's HTML when it
  // holds a table (`html_file` when given, a CF_HTML block or a plain HTML document; else the
  // clipboard's HTML unless `table_file` is given), else the text: `table_file` when given (a
  // text file as a spreadsheet saves tab-separated values), else the clipboard's text.
  void FormShow(const std::optional<std::u16string>& table_file = std::nullopt,
                const std::optional<std::u16string>& html_file = std::nullopt);
  // OK: close with the drawing; does nothing while there is no table to draw.
  void OkClick();
  // Cancel: close without touching the exchange file or the settings.
  void CancelClick();
  // Every way of closing ends here. After OK: the table drawn into the exchange file, then the
  // settings saved. A second call does nothing more.
  void FormClose();

  const std::u16string& datFile() const { return dat_file_; }
  // What OK draws: the pasted range as a model, made drawable in the exchange file's code page.
  const TableModel& model() const { return model_; }
  // OK was pressed but the drawing could not be written (the user was told).
  bool failed() const { return failed_; }

 private:
  enum class TableSource { kRead, kNone, kFileUnreadable };
  // The exchange file exists, can be read and holds something.
  bool ExchangeFileUsable() const;
  TableSource ReadTableText(const std::optional<std::u16string>& table_file, std::u16string& text);
  TableSource ReadTableHtml(const std::optional<std::u16string>& table_file,
                            const std::optional<std::u16string>& html_file, std::string& bytes);

  DrawView& view_;
  std::unique_ptr<TJGdata> jg_;
  std::u16string exchange_file_;
  std::u16string dat_file_;
  TableModel model_;
  DrawSettings settings_;
  MissingCharacters missing_;
  bool drawable_ = false;  // the window shows a table that OK can draw
  bool ok_ = false;
  bool failed_ = false;
};

// The text type choices: 0 the host's current type (free size included), 1-10 with sizes.
std::vector<std::u16string> TextTypeLabels(const TJGdata& jg);
// `options` with the row-height factor brought into range (1.2 to 5.0, infinity held to 5.0;
// not a number, zero or negative: 2.0) and the text type into 0-10.
DrawOptions Sanitized(DrawOptions options);

}  // namespace app
