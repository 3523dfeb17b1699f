// The window drawn as text on standard error, for Linux terminals, scripts and tests. The
// clipboard text goes to the desktop clipboard, or to standard output when there is none, and a
// line under the window says which; nothing else is ever written to standard output.
#pragma once

#include <array>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/export/view.h"
#include "frontend/console/console_input.h"
#include "frontend/console/console_window.h"
#include "frontend/console/export_input.h"

namespace console {

class ConsoleView : public ConsoleWindow<app::View> {
 public:
  // `redraw_in_place`: `err` is a terminal, so changes repaint the lower part of the window
  // where it stands; otherwise each change is appended as one more line. `stdout_on_screen`:
  // text written to standard output lands on the same screen.
  // `html_file`: where the "HTML Format" bytes of a copy go (none: nowhere; the desktop
  // clipboard keeps text only).
  ConsoleView(std::ostream& err, bool redraw_in_place, bool stdout_on_screen, Input& input,
              std::u16string html_file = {});

  // Draws the whole window; call once after TForm1::FormShow.
  void DrawWindow();
  // The user flipped a check box (the console's own commands).
  void Apply(ExportCommand c);

  void SetLabelText(app::Label label, const std::u16string& text) override;
  void RepaintLabel(app::Label label) override;
  bool IsQuoteChecked() override { return quote_; }
  void SetQuoteChecked(bool checked) override;
  bool IsShapeChecked() override { return shape_; }
  void SetShapeChecked(bool checked) override;
  void SetMemo(std::span<const std::u16string_view> lines) override;
  void ShowMessage(const std::u16string& text) override;
  bool AskRetry(const std::u16string& text) override;
  bool CopyToClipboard(const std::u16string& text, platform::ClipboardBlock& html) override;

 private:
  void ToggleQuote();
  void ToggleShape();
  std::u16string LabelLine(app::Label label) const;
  std::u16string CheckBoxLine() const;
  std::u16string ShapeBoxLine() const;
  void DrawMemo();
  // Lines the whole window takes on the screen with the current memo.
  int WindowLines() const;
  // The part of the window that changes: counters, check box, status line, buttons.
  void DrawLowerPart();
  // Shows a change: the lower part again on a terminal, else the changed line.
  void Refresh(const std::u16string& changed_line);
  // A modal box under the window: caption, text and the button row.
  void Box(const std::u16string& text, std::u16string_view buttons);
  // A line under the window; the window is not redrawn over it afterwards.
  void Note(std::u16string_view text);

  bool redraw_in_place_;
  bool stdout_on_screen_;
  Input& input_;
  std::string hint_;
  std::array<std::u16string, 4> labels_;
  bool quote_ = false;
  bool shape_ = true;
  std::vector<std::u16string_view> memo_;
  std::u16string html_file_;
};

}  // namespace console
