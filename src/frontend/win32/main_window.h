// The tool's window on Windows: draws the designed controls and forwards the user's actions to
// the window behaviour (app::TForm1), which decides everything else.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "app/form.h"
#include "app/view.h"
#include "controls.h"

namespace tolvik_win {

class MainWindow final : public app::View {
 public:
  explicit MainWindow(HINSTANCE instance);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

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
  app::WindowPos GetPosition() override;
  void MoveTo(app::WindowPos pos) override;
  void ShowMessage(const std::u16string& text) override;
  bool AskRetry(const std::u16string& text) override;
  bool CopyToClipboard(const std::u16string& text) override;
  void Close() override;

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
  bool CreateControls();
  void OnCommand(int id, int code);
  // WM_NEXTDLGCTL, which the window gets from its panels.
  void MoveFocus(WPARAM wp, LPARAM lp);
  LRESULT OnControlColor(HDC dc, HWND control);
  // Enter and Escape, before the dialog manager: true when the key was taken.
  bool TranslateDialogKey(const MSG& msg);
  void FitLabelToText(HWND label);
  HWND Control(Ctl ctl) const { return controls_[static_cast<int>(ctl)]; }
  HWND LabelWindow(app::Label label) const;

  HINSTANCE instance_;
  HWND hwnd_ = nullptr;
  std::array<HWND, kControlCount> controls_{};
  HFONT font_ = nullptr;
  HFONT hint_font_ = nullptr;
  HBRUSH form_brush_ = nullptr;
  HBRUSH memo_brush_ = nullptr;
  HWND last_focus_ = nullptr;
  bool closing_ = false;
  app::TForm1 form_{*this};
};

}  // namespace tolvik_win
