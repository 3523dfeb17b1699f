// tolvik-draw on Linux: the drawing tool with its window drawn on the terminal (standard
// error). The table comes from the spreadsheet's HTML when it holds one (--html FILE, else the
// desktop clipboard's text/html unless --tsv is given), else from the text (--tsv FILE, else
// the desktop clipboard's text). Exits with status 0 whichever way the window closed, 1 when
// the drawing could not be written, 2 for a usage error.
#include <array>
#include <iostream>

#include "app/draw/draw_form.h"
#include "frontend/console/console_main.h"
#include "frontend/console/draw_console_view.h"
#include "frontend/console/draw_input.h"
#include "platform/terminal.h"

namespace {

int RunWindow(console::Input& input, const std::optional<std::u16string>& table_file,
              const std::optional<std::u16string>& html_file) {
  console::DrawConsoleView view(std::cerr, platform::terminal::StderrIsTerminal(),
                                console::DrawHint(input));
  app::TDrawForm form(view);
  form.FormShow(table_file, html_file);
  view.DrawWindow();
  console::Pump(
      input, view, [&] { form.OkClick(); }, [&] { form.CancelClick(); },
      [&](const console::Event& e) {
        if (const auto c = console::DrawCommandOf(e)) view.Apply(*c);
      });
  form.FormClose();
  return form.failed() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::array<console::FileOption, 2> options{{{"--tsv", {}}, {"--html", {}}}};
  return console::RunTool(
      argc, argv, options, "usage: tolvik-draw [--tsv FILE] [--html FILE]",
      [&](console::Input& input) { return RunWindow(input, options[0].file, options[1].file); });
}
