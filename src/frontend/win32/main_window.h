// The tool's window on Windows: draws the designed controls and forwards the user's actions to
// the window behaviour (app::TForm1), which decides everything else.
#pragma once

#include <windows.h>

#include <string>

#include "app/export/form.h"
#include "app/export/view.h"
#include "frame/dialog_form.h"

namespace tolvik_win {

class MainWindow final : public ToolWindow<app::View, app::TForm1> {
 public:
  explicit MainWindow(HINSTANCE instance);

  // app::View
  void SetLabelText(app::Label label, const std::u16string& text) override;
  void RepaintLabel(app::Label label) override;
  bool IsQuoteChecked() override;
  void SetQuoteChecked(bool checked) override;
  bool IsShapeChecked() override;
  void SetShapeChecked(bool checked) override;
  void SetMemo(std::span<const std::u16string_view> lines) override;
  void ShowMessage(const std::u16string& text) override;
  bool AskRetry(const std::u16string& text) override;
  bool CopyToClipboard(const std::u16string& text, platform::ClipboardBlock& html) override;

 private:
  // DialogForm
  void OnCreated() override;
  void OnButton(int id) override;
  COLORREF TextColour(int ctl) override;

  bool Checked(int ctl) const;
  void SetChecked(int ctl, bool checked);
};

}  // namespace tolvik_win
