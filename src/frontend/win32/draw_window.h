// The drawing tool's window on Windows: the table's size and first rows, the text type, the
// row-height factor and the alignment, OK and Cancel. It draws and forwards; the behaviour is
// app::TDrawForm.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "app/draw_form.h"
#include "app/draw_view.h"

namespace tolvik_win {

class DrawWindow final : public app::DrawView {
 public:
  explicit DrawWindow(HINSTANCE instance);
  ~DrawWindow() override;
  DrawWindow(const DrawWindow&) = delete;
  DrawWindow& operator=(const DrawWindow&) = delete;

  // Creates the window and its controls, still hidden; false when Windows refused.
  bool Create();
  // Runs the start-up, shows the window and pumps messages until it is closed.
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
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
  bool CreateControls();
  HWND C(Ctl c) const { return controls_[c]; }

  HINSTANCE instance_;
  HWND hwnd_ = nullptr;
  std::array<HWND, kCount> controls_{};
  HFONT font_ = nullptr;
  HFONT preview_font_ = nullptr;
  HBRUSH form_brush_ = nullptr;
  HBRUSH memo_brush_ = nullptr;
  HWND last_focus_ = nullptr;
  bool problem_ = false;
  bool closing_ = false;
  app::TDrawForm form_{*this};
};

}  // namespace tolvik_win
