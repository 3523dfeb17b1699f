// tolvik-draw on Linux: the drawing tool with its window drawn on the terminal (standard
// error). The table comes from the spreadsheet's HTML when it holds one (--html FILE, else the
// desktop clipboard's text/html unless --tsv is given), else from the text (--tsv FILE, else
// the desktop clipboard's text). Exits
// with status 0 whichever way the window closed, 1 when the drawing could not be written, 2
// for a usage error.
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>

#include "app/draw/draw_form.h"
#include "frontend/console/draw_console_view.h"
#include "frontend/console/draw_input.h"
#include "myfunc/text_codec.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
  namespace terminal = platform::terminal;
  std::optional<std::u16string> table_file;
  std::optional<std::u16string> html_file;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--html") == 0 && i + 1 < argc) {
      html_file = textcodec::DecodeUtf8(argv[++i]);
    } else if (std::strcmp(argv[i], "--tsv") == 0 && i + 1 < argc) {
      table_file = textcodec::DecodeUtf8(argv[++i]);
    } else {
      std::cerr << "usage: tolvik-draw [--tsv FILE] [--html FILE]\n";
      return 2;
    }
  }
  terminal::IgnoreBrokenPipe();
  std::ios::sync_with_stdio(false);

  const std::unique_ptr<console::DrawCommandSource> input =
      terminal::StdinIsTerminal() ? console::DrawKeyCommands()
                                  : console::DrawLineCommands(std::cin);
  console::DrawConsoleView view(std::cerr, terminal::StderrIsTerminal(), input->Hint());
  app::TDrawForm form(view);

  form.FormShow(table_file, html_file);
  view.DrawWindow();
  while (!view.closed()) {
    const console::DrawCommand c = input->Next();
    switch (c.kind) {
      case console::DrawCommand::kOk:
        form.OkClick();
        break;
      case console::DrawCommand::kCancel:
        form.CancelClick();
        break;
      case console::DrawCommand::kTextType:
        view.ChooseTextType(c.step ? -1 : c.text_type);
        break;
      case console::DrawCommand::kRowFactor:
        view.ChangeRowFactor(c.row_factor, c.step);
        break;
      case console::DrawCommand::kAlignment:
        view.ChooseAlignment(c.alignment, c.step);
        break;
      case console::DrawCommand::kEnd:
        view.Close();
        break;
    }
  }
  form.FormClose();
  return form.failed() ? 1 : 0;
}
