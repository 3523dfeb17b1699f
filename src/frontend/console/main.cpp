// tolvik on Linux: the tool with its window drawn on the terminal (standard error) and the
// clipboard text on the desktop clipboard or standard output; `--html FILE` also writes there
// the "HTML Format" bytes a Windows clipboard would hold. Exits with status 0, like the window
// it stands in for; 2 for a usage error.
#include <cstring>
#include <iostream>
#include <memory>

#include "app/export/form.h"
#include "frontend/console/console_input.h"
#include "frontend/console/console_view.h"
#include "myfunc/text_codec.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
  namespace terminal = platform::terminal;
  std::u16string html_file;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--html") == 0 && i + 1 < argc) {
      html_file = textcodec::DecodeUtf8(argv[++i]);
    } else {
      std::cerr << "usage: tolvik [--html FILE]\n";
      return 2;
    }
  }
  terminal::IgnoreBrokenPipe();
  std::ios::sync_with_stdio(false);

  const std::unique_ptr<console::CommandSource> input =
      terminal::StdinIsTerminal() ? console::KeyCommands() : console::LineCommands(std::cin);
  console::ConsoleView view(std::cerr, terminal::StderrIsTerminal(), terminal::StdoutIsTerminal(),
                            *input, html_file);
  app::TForm1 form(view);

  form.FormShow();
  view.DrawWindow();
  while (!view.closed()) {
    switch (input->Next()) {
      case console::Command::Ok:
        form.Button1Click();
        break;
      case console::Command::Cancel:
        form.Button2Click();
        break;
      case console::Command::Toggle:
        view.ToggleQuote();
        break;
      case console::Command::ToggleShape:
        view.ToggleShape();
        break;
      case console::Command::End:
        view.Close();
        break;
    }
  }
  form.FormClose();
  return 0;
}
