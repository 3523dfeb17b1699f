// The main both console tools share: their `--NAME FILE` options, the terminal set up, the
// window's input chosen (keys on a terminal, else lines), and its event loop.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "frontend/console/console_input.h"

namespace console {

// A `--NAME FILE` option of a tool.
struct FileOption {
  std::string_view flag;  // "--html"
  std::optional<std::u16string> file;
};

// Reads the options (anything else: `usage` on standard error and exit status 2), keeps a
// closed output pipe from ending the program, and runs `window` on standard input; returns its
// exit status.
int RunTool(int argc, char** argv, std::span<FileOption> options, std::string_view usage,
            const std::function<int(Input&)>& window);

// Hands the events of `input` to `window` until it is closed: OK and Cancel to `ok` and
// `cancel`, the tool's own keys and lines to `own`; the end of the input closes it as if
// cancelled.
template <class Window, class Ok, class Cancel, class Own>
void Pump(Input& input, Window& window, Ok ok, Cancel cancel, Own own) {
  while (!window.closed()) {
    const Event e = input.Next();
    switch (e.kind) {
      case Event::kOk:
        ok();
        break;
      case Event::kCancel:
        cancel();
        break;
      case Event::kEnd:
        window.Close();
        break;
      case Event::kKey:
      case Event::kLine:
        own(e);
        break;
    }
  }
}

}  // namespace console
