#include "app/tool_paths.h"

#include "platform/platform.h"

namespace app {
namespace {

// Windows accepts both slashes; on POSIX a backslash is an ordinary file-name character.
#ifdef _WIN32
constexpr std::u16string_view kSeparators = u"\\/:";
#else
constexpr std::u16string_view kSeparators = u"/";
#endif

// Length of the folder part, trailing separator included.
std::size_t FolderLength(const std::u16string& path) {
  const std::size_t last = path.find_last_of(kSeparators);
  return last == std::u16string::npos ? 0 : last + 1;
}

}  // namespace

std::u16string ToolDirOf(const std::u16string& exe_path) {
  return exe_path.substr(0, FolderLength(exe_path));
}

std::u16string DatFileOf(const std::u16string& exe_path) {
  const std::size_t name_start = FolderLength(exe_path);
  const std::size_t dot = exe_path.rfind(u'.');
  const bool has_extension = dot != std::u16string::npos && dot >= name_start;
  return (has_extension ? exe_path.substr(0, dot) : exe_path) + u".dat";
}

ToolFiles RunningToolFiles() {
  const std::u16string exe = platform::Current().ExecutablePath();
  ToolFiles files{ToolDirOf(exe), DatFileOf(exe), {}};
  files.exchange = files.dir + std::u16string(kExchangeFileName);
  return files;
}

}  // namespace app
