// tolvik on Linux: the tool with its window drawn on the terminal (standard error) and the
// clipboard text on the desktop clipboard or standard output; `--html FILE` also writes there
// the "HTML Format" bytes a Windows clipboard would hold. Exits with status 0, like the window
// it stands in for; 2 for a usage error.
#include <iostream>

#include "app/export/form.h"
#include "frontend/console/console_main.h"
#include "frontend/console/console_view.h"
#include "frontend/console/export_input.h"
#include "platform/terminal.h"

namespace {

int RunWindow(console::Input& input, const std::u16string& html_file) {
  namespace terminal = platform::terminal;
  console::ConsoleView view(std::cerr, terminal::StderrIsTerminal(), terminal::StdoutIsTerminal(),
                            input, html_file);
  app::TForm1 form(view);
  form.FormShow();
  view.DrawWindow();
  console::Pump(
      input, view, [&] { form.Button1Click(); }, [&] { form.Button2Click(); },
      [&](const console::Event& e) {
        const console::ExportCommand command = console::ExportCommandOf(e);
        view.Apply(command);
        if (command == console::ExportCommand::ToggleShape) form.CheckBox2Click();
      });
  form.FormClose();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  console::FileOption html{"--html", {}};
  return console::RunTool(
      argc, argv, {&html, 1}, "usage: tolvik [--html FILE]",
      [&](console::Input& input) { return RunWindow(input, html.file.value_or(u"")); });
}
