// The seam between the drawing tool's window behaviour (TDrawForm, draw_form.h) and a front end
// that draws it. The presenter decides; a view only shows and reports what the user can change:
// the text type, the row-height factor, the alignment and the window position.
//
// A front end implements DrawView, creates one TDrawForm with it and forwards the events:
//   - before the window first becomes visible: TDrawForm::FormShow()
//   - OK button (Enter, Alt+Y):                 TDrawForm::OkClick()
//   - Cancel button (Escape, Alt+N):            TDrawForm::CancelClick()
//   - every way the window closes:              TDrawForm::FormClose(), exactly once.
#pragma once

#include <string>
#include <vector>

#include "app/draw/draw_options.h"
#include "app/window_common.h"

namespace app {

class DrawView {
 public:
  virtual ~DrawView() = default;

  // The entries of the text type choice, index = type (0: the host's current one, 1-10).
  virtual void SetTextTypeChoices(const std::vector<std::u16string>& labels) = 0;
  // The table's size line and its first rows, one preview line per row.
  virtual void ShowTable(const std::u16string& size_line,
                         const std::vector<std::u16string>& preview) = 0;
  // Why nothing can be drawn, in place of the table.
  virtual void ShowProblem(const std::u16string& message) = 0;
  // What the user should know before OK (one line each; none: clears them).
  virtual void ShowNotices(const std::vector<std::u16string>& notices) = 0;
  // A modal message after OK went wrong, captioned with the application title.
  virtual void ShowError(const std::u16string& message) = 0;
  virtual void SetOkEnabled(bool enabled) = 0;

  // The user's choices as the controls show them (the factor as typed, maybe out of range).
  virtual DrawOptions GetOptions() = 0;
  virtual void SetOptions(const DrawOptions& options) = 0;

  virtual WindowPos GetPosition() = 0;
  virtual void MoveTo(WindowPos pos) = 0;

  // Closes the window; the front end then calls TDrawForm::FormClose and ends the program.
  virtual void Close() = 0;
};

}  // namespace app
