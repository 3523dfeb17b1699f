// tolvik on Linux: the tool with its window drawn on the terminal (standard error) and the
// clipboard text on the desktop clipboard or standard output. Always exits with status 0, like
// the window it stands in for.
#include <iostream>
#include <memory>

#include "app/export/form.h"
#include "frontend/console/console_input.h"
#include "frontend/console/console_view.h"
#include "platform/terminal.h"

int main() {
  namespace terminal = platform::terminal;
  terminal::IgnoreBrokenPipe();
  std::ios::sync_with_stdio(false);

  const std::unique_ptr<console::CommandSource> input =
      terminal::StdinIsTerminal() ? console::KeyCommands() : console::LineCommands(std::cin);
  console::ConsoleView view(std::cerr, terminal::StderrIsTerminal(), terminal::StdoutIsTerminal(),
                            *input);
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
      case console::Command::End:
        view.Close();
        break;
    }
  }
  form.FormClose();
  return 0;
}
