// The desktop clipboard on Linux: handed to wl-copy (Wayland) or xclip (X11), whichever has a
// display to talk to. Both stay behind to serve the selection, so they are started detached
// from our output and fed through a pipe.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/posix_internal.h"

extern char** environ;

namespace platform::posix {

namespace {

// The full path of `program` in one of the folders of PATH; empty when it is not there.
std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  const std::string_view folders = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= folders.size()) {
    std::size_t end = folders.find(':', start);
    if (end == std::string_view::npos) end = folders.size();
    const std::string_view folder = folders.substr(start, end - start);
    std::string candidate(folder.empty() ? std::string_view(".") : folder);  // "" is the cwd
    candidate.push_back('/');
    candidate.append(program);
    struct stat st;
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    start = end + 1;
  }
  return {};
}

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Writes everything to the pipe. A reader that quits early must not kill us with SIGPIPE, so
// the signal is held back for this thread and any pending one is taken away afterwards.
bool WriteToPipe(int fd, const std::string& bytes) {
  sigset_t pipe_only, previous;
  sigemptyset(&pipe_only);
  sigaddset(&pipe_only, SIGPIPE);
  sigset_t pending;
  sigpending(&pending);
  const bool was_pending = sigismember(&pending, SIGPIPE) == 1;
  pthread_sigmask(SIG_BLOCK, &pipe_only, &previous);
  bool ok = true;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (!ok && errno == EPIPE && !was_pending) {
    const timespec no_wait{0, 0};
    while (sigtimedwait(&pipe_only, nullptr, &no_wait) == -1 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return ok;
}

// Runs `argv` (argv[0] a full path) with `bytes` on its stdin and /dev/null as its stdout and
// stderr, no shell involved; true when it exited with status 0.
bool RunWithInput(const std::vector<std::string>& argv, const std::string& bytes) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[0]);
  if (spawned != 0) {
    ::close(fds[1]);
    return false;
  }
  const bool written = WriteToPipe(fds[1], bytes);
  const bool closed = ::close(fds[1]) == 0;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return written && closed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs `argv` (argv[0] a full path) with /dev/null as its stdin and stderr and collects its
// standard output into `out`; true when it exited with status 0.
bool RunForOutput(const std::vector<std::string>& argv, std::string& out) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (spawned != 0) {
    ::close(fds[0]);
    return false;
  }
  out.clear();
  bool ok = true;
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool ReadDesktopClipboard(std::string& utf8) {
  if (IsSet("WAYLAND_DISPLAY")) {
    const std::string wl_paste = FindOnPath("wl-paste");
    if (!wl_paste.empty() && RunForOutput({wl_paste, "--no-newline"}, utf8)) return true;
  }
  if (IsSet("DISPLAY")) {
    const std::string xclip = FindOnPath("xclip");
    if (!xclip.empty() && RunForOutput({xclip, "-selection", "clipboard", "-o"}, utf8)) {
      return true;
    }
  }
  return false;
}
bool DesktopClipboardNamed() { return IsSet("WAYLAND_DISPLAY") || IsSet("DISPLAY"); }

bool CopyToDesktopClipboard(const std::string& utf8) {
  if (IsSet("WAYLAND_DISPLAY")) {
    const std::string wl_copy = FindOnPath("wl-copy");
    if (!wl_copy.empty() && RunWithInput({wl_copy}, utf8)) return true;
  }
  if (IsSet("DISPLAY")) {
    const std::string xclip = FindOnPath("xclip");
    if (!xclip.empty() && RunWithInput({xclip, "-selection", "clipboard"}, utf8)) return true;
  }
  return false;
}

}  // namespace platform::posix
