#include "frontend/console/console_main.h"

#include <iostream>
#include <memory>

#include "myfunc/text_codec.h"
#include "platform/terminal.h"

namespace console {
namespace {

// Sets the option `arg` names from the next argument; false when `arg` is none of them or
// there is no next one.
bool ReadOption(std::string_view arg, int& i, int argc, char** argv,
                std::span<FileOption> options) {
  for (FileOption& option : options) {
    if (arg == option.flag && i + 1 < argc) {
      option.file = textcodec::DecodeUtf8(argv[++i]);
      return true;
    }
  }
  return false;
}

}  // namespace

int RunTool(int argc, char** argv, std::span<FileOption> options, std::string_view usage,
            const std::function<int(Input&)>& window) {
  for (int i = 1; i < argc; ++i) {
    if (!ReadOption(argv[i], i, argc, argv, options)) {
      std::cerr << usage << '\n';
      return 2;
    }
  }
  platform::PrepareHeapForOneRun();
  namespace terminal = platform::terminal;
  terminal::IgnoreBrokenPipe();
  std::ios::sync_with_stdio(false);
  const std::unique_ptr<Input> input =
      terminal::StdinIsTerminal() ? KeyInput() : LineInput(std::cin);
  return window(*input);
}

}  // namespace console
