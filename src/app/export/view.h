// The seam between the tool's window behaviour (TForm1, form.h) and a front end that draws it.
// TForm1 decides what happens and in which order; a View only shows it and reports nothing back
// except what the user can change or choose (the check box, the window position, the answer to
// a question) and whether the text reached the clipboard.
//
// A front end implements View, creates one TForm1 with it and forwards the window's events:
//   - before the window first becomes visible: TForm1::FormShow()
//   - OK button (Enter, Alt+Y):                TForm1::Button1Click()
//   - Cancel button (Escape, Alt+N):           TForm1::Button2Click()
//   - the shape box clicked (or toggled):       TForm1::CheckBox2Click()
//   - every way the window closes (Close() below, the title-bar button, the system menu,
//     Alt+F4, end of input on the console): TForm1::FormClose(), exactly once, while the window
//     is still on the screen so the progress written by the export can be seen.
// Every method is called on the thread that runs the window; none of them may fail visibly.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/window_common.h"
#include "platform/platform.h"

namespace app {

// The labels the tool writes to; every other control keeps its designed text.
enum class Label {
  LabelM,   // status line at the bottom of the upper panel (designed text "LabelM")
  LabelB1,  // horizontal-line counter, initially "◆水平線数：---"
  LabelB2,  // vertical-line counter, initially "◆垂直線数：---"
  LabelB3,  // text counter, initially "◇文字数：---"
};

class View {
 public:
  virtual ~View() = default;

  // Replaces the label's text. Does not need to repaint: TForm1 calls RepaintLabel right after
  // every write it wants the user to see while the window is closing.
  virtual void SetLabelText(Label label, const std::u16string& text) = 0;
  // Paints the label now (Win32: UpdateWindow), without waiting for the message loop.
  virtual void RepaintLabel(Label label) = 0;

  // The state of the check box "各項目の前後に二重引用符を付ける" (quote each cell).
  virtual bool IsQuoteChecked() = 0;
  virtual void SetQuoteChecked(bool checked) = 0;
  // The state of the check box "結合セルとセル内の改行を保つ" (the table's shape as HTML too).
  virtual bool IsShapeChecked() = 0;
  virtual void SetShapeChecked(bool checked) = 0;

  // Replaces the explanation memo (Memo1) with these lines, top line shown.
  virtual void SetMemo(std::span<const std::u16string_view> lines) = 0;

  // The window's current left and top in screen pixels.
  virtual WindowPos GetPosition() = 0;
  // Moves the window's left top corner to `pos`, unchecked (no clamping to a screen).
  virtual void MoveTo(WindowPos pos) = 0;

  // Shows `text` in a modal message box with one OK button, captioned with the application
  // title kAppTitle (export_texts.h), and returns once the user has dismissed it.
  virtual void ShowMessage(const std::u16string& text) = 0;

  // Shows `text` in a modal message box with the buttons Retry and Cancel (再試行, キャンセル),
  // captioned with kAppTitle, and returns true when the user chose Retry.
  virtual bool AskRetry(const std::u16string& text) = 0;

  // Places `text` on the clipboard as Unicode text, code unit for code unit, and when `html` is
  // not empty its bytes beside it as "HTML Format" in the same clipboard session; true when
  // they got there, false when they did not (then the clipboard keeps what it held). The
  // clipboard takes the block itself once it placed it (then `html` is empty). A
  // clipboard another program holds is waited for a moment first (Win32: about two seconds,
  // the window still responding). TForm1 never calls it with an empty text. A front end that
  // has no clipboard falls back on its own and says where the text went (the console writes it
  // to stdout, and the HTML to the file named by --html).
  virtual bool CopyToClipboard(const std::u16string& text, platform::ClipboardBlock& html) = 0;

  // Closes the window the way its title-bar button does: the front end then calls
  // TForm1::FormClose (at once or from its message loop) and ends the program.
  virtual void Close() = 0;
};

}  // namespace app
