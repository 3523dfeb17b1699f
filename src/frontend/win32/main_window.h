// The tool's window on Windows: draws the designed controls and forwards the user's actions to
// the window behaviour (app::TForm1), which decides everything else.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "app/export/form.h"
#include "app/export/view.h"
#include "controls.h"
#include "dialog_form.h"

namespace tolvik_win {

class MainWindow final : public DialogForm, public app::View {
 public:
  explicit MainWindow(HINSTANCE instance);
  ~MainWindow() override;

  // Creates the window and its controls, still hidden; false when Windows refused.
  bool Create();
  // Runs the start-up, shows the window and pumps messages until it is closed. Returns the
  // process exit code.
  int Run(int show_command);

  // app::View
  void SetLabelText(app::Label label, const std::u16string& text) override;
  void RepaintLabel(app::Label label) override;
  bool IsQuoteChecked() override;
  void SetQuoteChecked(bool checked) override;
  bool IsShapeChecked() override;
  void SetShapeChecked(bool checked) override;
  app::WindowPos GetPosition() override;
  void MoveTo(app::WindowPos pos) override;
  void ShowMessage(const std::u16string& text) override;
  bool AskRetry(const std::u16string& text) override;
  bool CopyToClipboard(const std::u16string& text, const std::string& html) override;
  void Close() override;

 private:
  // DialogForm
  void OnShow() override { form_.FormShow(); }
  void OnClose() override { form_.FormClose(); }
  void OnButton(int id) override;
  COLORREF TextColour(HWND control, bool& memo) override;

  bool CreateControls();
  void FitLabelToText(HWND label);
  HWND Control(Ctl ctl) const { return controls_[static_cast<int>(ctl)]; }
  HWND LabelWindow(app::Label label) const;

  std::array<HWND, kControlCount> controls_{};
  HFONT hint_font_ = nullptr;
  app::TForm1 form_{*this};
};

}  // namespace tolvik_win
