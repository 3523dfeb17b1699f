// Where the tool finds its files: everything lies beside the executable.
#pragma once

#include <string>

namespace app {

// The exchange file's name in the tool folder.
inline constexpr std::u16string_view kExchangeFileName = u"JWC_TEMP.TXT";

// The folder part of `exe_path` including its trailing separator; empty when it has none.
std::u16string ToolDirOf(const std::u16string& exe_path);
// `exe_path` with the extension of its file name (from the name's last ".") replaced by
// ".dat", or ".dat" appended when the name has none. Dots in folder names do not count.
std::u16string DatFileOf(const std::u16string& exe_path);

// The running tool's files, as both windows find them at start-up: its folder (with the trailing
// separator), its settings file and the exchange file in that folder.
struct ToolFiles {
  std::u16string dir, dat, exchange;
};
ToolFiles RunningToolFiles();

}  // namespace app
