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

// Runs `argv` (argv[0] a full path), no shell involved, its stderr on /dev/null. With `input`
// its stdin is a pipe fed with those bytes, with `output` its stdout is collected there; either
// stream not asked for is /dev/null (one of the two at most, so no pipe can stall the other).
// True when it exited with status 0.
bool RunProgram(const std::vector<std::string>& argv, const std::string* input,
                std::string* output) {
  int fds[2];
  if ((input || output) && ::pipe2(fds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input) {
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  if (output) {
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Our copy of the child's end goes; ours stays open for the transfer.
  const int ours = input ? fds[1] : fds[0];
  if (input || output) ::close(input ? fds[0] : fds[1]);
  if (spawned != 0) {
    if (input || output) ::close(ours);
    return false;
  }
  bool ok = true;
  if (input) {
    ok = WriteToPipe(ours, *input);
    ok = ::close(ours) == 0 && ok;
  } else if (output) {
    output->clear();
    char buffer[65536];
    while (true) {
      const ssize_t n = ::read(ours, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) ok = false;
      if (n <= 0) break;
      output->append(buffer, static_cast<std::size_t>(n));
    }
    ::close(ours);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The clipboard programs, tried in this order while their display is named: Wayland's, then
// X11's.
struct ClipboardProgram {
  const char* display;                  // the environment variable that names the display
  std::vector<std::string> copy;        // program and arguments that take the text on stdin
  std::vector<std::string> paste;       // program and arguments that write the text to stdout
  std::vector<std::string> paste_html;  // the same for the text/html target
};

const std::vector<ClipboardProgram>& ClipboardPrograms() {
  static const std::vector<ClipboardProgram> programs = {
      {"WAYLAND_DISPLAY",
       {"wl-copy"},
       {"wl-paste", "--no-newline"},
       {"wl-paste", "--no-newline", "--type", "text/html"}},
      {"DISPLAY",
       {"xclip", "-selection", "clipboard"},
       {"xclip", "-selection", "clipboard", "-o"},
       {"xclip", "-selection", "clipboard", "-t", "text/html", "-o"}},
  };
  return programs;
}

// Runs the first clipboard program that is there and succeeds, copying `input` or pasting
// into `output` (the text/html target when `html`).
bool RunClipboardProgram(const std::string* input, std::string* output, bool html = false) {
  for (const ClipboardProgram& p : ClipboardPrograms()) {
    if (!IsSet(p.display)) continue;
    std::vector<std::string> argv = input ? p.copy : html ? p.paste_html : p.paste;
    argv[0] = FindOnPath(argv[0]);
    if (!argv[0].empty() && RunProgram(argv, input, output)) return true;
  }
  return false;
}

}  // namespace

bool ReadDesktopClipboard(std::string& utf8) { return RunClipboardProgram(nullptr, &utf8); }

bool ReadDesktopClipboardHtml(std::string& bytes) {
  // An empty answer is no HTML: a program asked for a target the clipboard lacks may say nothing.
  return RunClipboardProgram(nullptr, &bytes, true) && !bytes.empty();
}

bool DesktopClipboardNamed() { return IsSet("WAYLAND_DISPLAY") || IsSet("DISPLAY"); }

bool CopyToDesktopClipboard(const std::string& utf8) { return RunClipboardProgram(&utf8, nullptr); }

}  // namespace platform::posix
