// The drawing tool's window on Windows: the table's size and first rows, the text type, the
// row-height factor and the alignment, OK and Cancel. It draws and forwards; the behaviour is
// app::TDrawForm.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "app/draw/draw_form.h"
#include "app/draw/draw_view.h"
#include "dialog_form.h"

namespace tolvik_win {

class DrawWindow final : public DialogForm, public app::DrawView {
 public:
  explicit DrawWindow(HINSTANCE instance);
  ~DrawWindow() override;

  // Creates the window and its controls, still hidden; false when Windows refused.
  bool Create();
  // Runs the start-up, shows the window and pumps messages until it is closed. Returns the
  // process exit code: 1 when the drawing could not be written.
  int Run(int show_command);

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
  app::WindowPos GetPosition() override;
  void MoveTo(app::WindowPos pos) override;
  void Close() override;

  enum Ctl {
    kPanel1,
    kPanel2,
    kLabel1,
    kLabel2,
    kSize,
    kPreviewCaption,
    kPreview,
    kNotice1,
    kNotice2,
    kTypeCaption,
    kType,
    kFactorCaption,
    kFactor,
    kAlignCaption,
    kAlign,
    kOk,
    kCancel,
    kCount
  };

 private:
  // DialogForm
  void OnShow() override { form_.FormShow(); }
  void OnClose() override { form_.FormClose(); }
  void OnButton(int id) override;
  COLORREF TextColour(HWND control, bool& memo) override;
  bool ListOpen() const override;

  bool CreateControls();
  HWND C(Ctl c) const { return controls_[c]; }

  std::array<HWND, kCount> controls_{};
  HFONT preview_font_ = nullptr;
  bool problem_ = false;
  app::TDrawForm form_{*this};
};

}  // namespace tolvik_win
