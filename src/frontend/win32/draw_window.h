// The drawing tool's window on Windows: the table's size and first rows, the text type, the
// row-height factor and the alignment, OK and Cancel. It draws and forwards; the behaviour is
// app::TDrawForm.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/draw/draw_form.h"
#include "app/draw/draw_view.h"
#include "frame/dialog_form.h"

namespace tolvik_win {

class DrawWindow final : public ToolWindow<app::DrawView, app::TDrawForm> {
 public:
  explicit DrawWindow(HINSTANCE instance);

  // app::DrawView
  void SetTextTypeChoices(const std::vector<std::u16string>& labels) override;
  void ShowTable(const std::u16string& size_line,
                 const std::vector<std::u16string>& preview) override;
  void ShowProblem(const std::u16string& message) override;
  void ShowNotices(const std::vector<std::u16string>& notices) override;
  void ShowError(const std::u16string& message) override;
  void SetOkEnabled(bool enabled) override;
  app::DrawOptions GetOptions() override;
  void SetOptions(const app::DrawOptions& options) override;

 private:
  // DialogForm
  void OnCreated() override;
  void OnButton(int id) override;
  COLORREF TextColour(int ctl) override;
  bool ListOpen() const override;
  // 1 when the drawing could not be written.
  int ExitCode() const override { return form_.failed() ? 1 : 0; }

  bool problem_ = false;
};

}  // namespace tolvik_win
