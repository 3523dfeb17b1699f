// The window of tolvik-draw drawn as text on standard error: the table's size and first rows,
// the text type, the row-height factor and the alignment. Nothing is written to standard
// output.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/draw/draw_view.h"
#include "frontend/console/console_window.h"
#include "frontend/console/draw_input.h"

namespace console {

class DrawConsoleView : public ConsoleWindow<app::DrawView> {
 public:
  // `color`: `err` is a terminal; `hint`: the keys or lines the window takes.
  DrawConsoleView(std::ostream& err, bool color, std::string hint);

  // Draws the whole window; call once after TDrawForm::FormShow.
  void DrawWindow();
  // The user changed a choice (the console's own commands).
  void Apply(const DrawCommand& c);
  bool ok_enabled() const { return ok_enabled_; }

  void SetTextTypeChoices(const std::vector<std::u16string>& labels) override;
  void ShowTable(const std::u16string& size_line,
                 const std::vector<std::u16string>& preview) override;
  void ShowProblem(const std::u16string& message) override;
  void ShowNotices(const std::vector<std::u16string>& notices) override { notices_ = notices; }
  void ShowError(const std::u16string& message) override;
  void SetOkEnabled(bool enabled) override { ok_enabled_ = enabled; }
  app::DrawOptions GetOptions() override { return options_; }
  void SetOptions(const app::DrawOptions& options) override { options_ = options; }

 private:
  void ChooseTextType(int type);  // -1: the next one
  void ChangeRowFactor(double factor, bool step);
  void ChooseAlignment(app::Alignment a, bool step);
  std::u16string TextTypeLine() const;
  std::u16string RowFactorLine() const;
  std::u16string AlignmentLine() const;
  // After the first drawing, a change is shown as its line once more.
  void Changed(const std::u16string& line);

  std::string hint_;
  std::vector<std::u16string> text_types_;
  std::u16string size_line_;
  std::vector<std::u16string> preview_;
  std::u16string problem_;
  std::vector<std::u16string> notices_;
  bool ok_enabled_ = false;
  app::DrawOptions options_;
};

}  // namespace console
