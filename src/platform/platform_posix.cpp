// The real platform on Linux and other POSIX systems.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/posix_internal.h"
#include "unicode/utf8.h"

namespace platform {

namespace {

std::string NativePath(const std::u16string& path) { return unicode::EncodeUtf8(path); }

// Closes the descriptor on every way out of a function.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Hands the descriptor over; it is no longer closed here.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes now and reports whether the close itself succeeded (it can report a failed write).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// The folder part of a path ("." when it has none), for syncing a rename to the disk.
std::string ParentFolder(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Opens a file for reading. A writer that holds an exclusive lock is shut out the way a Windows
// share mode would shut it out: the open fails. File systems without locks are read anyway,
// since most writers never lock and refusing there would lose every file. Only regular files
// are opened: a FIFO would block the opening and a device might never end (O_NONBLOCK keeps the
// open from waiting; it changes nothing for a regular file). -1 on failure.
int OpenForReading(const std::u16string& path, struct stat& st) {
  if (path.empty()) return -1;
  Fd fd(::open(NativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return -1;
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  if (::flock(fd.get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) return -1;
  return fd.Release();
}

// read() that retries when a signal interrupted it: the byte count, 0 at the end, -1 on error.
ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

struct PosixPlatform final : Platform {
  bool FileExists(const std::u16string& path) override {
    struct stat st;
    return !path.empty() && ::stat(NativePath(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
  }

  bool IsDirectory(const std::u16string& path) override {
    struct stat st;
    return !path.empty() && ::stat(NativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }

  bool RemoveFile(const std::u16string& path) override {
    if (path.empty()) return false;
    const std::string native = NativePath(path);
    struct stat st;
    // unlink refuses folders on Linux but not everywhere; never take one away.
    if (::lstat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(native.c_str()) == 0;
  }

  bool ReadWholeFile(const std::u16string& path, std::string& bytes) override {
    struct stat st;
    Fd fd(OpenForReading(path, st));
    if (fd.get() < 0) return false;
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t n = ReadSome(fd.get(), buffer, sizeof buffer);
      if (n < 0) return false;
      if (n == 0) return true;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }

  bool ReadFileInPieces(const std::u16string& path, std::size_t piece_size, int passes,
                        const PieceSink& sink) override {
    if (piece_size == 0) return false;
    struct stat st;
    Fd fd(OpenForReading(path, st));
    if (fd.get() < 0) return false;
    std::vector<char> buffer(piece_size);
    for (int pass = 0; pass < passes; ++pass) {
      if (pass > 0 && ::lseek(fd.get(), 0, SEEK_SET) != 0) return false;
      for (;;) {
        // A short read is handed over as it is; only the end of the file ends the pass.
        const ssize_t n = ReadSome(fd.get(), buffer.data(), buffer.size());
        if (n < 0) return false;
        if (n == 0 || !sink(pass, std::string_view(buffer.data(), static_cast<std::size_t>(n))))
          break;
      }
    }
    return true;
  }

  bool WriteNewFile(const std::u16string& path, const std::string& bytes) override {
    if (path.empty()) return false;
    Fd fd(::open(NativePath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.get() < 0) return WriteFailed();
    if (!WriteAll(fd.get(), bytes.data(), bytes.size())) return WriteFailed();
    if (::fsync(fd.get()) != 0) return WriteFailed();
    return fd.Close() || WriteFailed();
  }

  bool ReplaceFile(const std::u16string& from, const std::u16string& to) override {
    if (from.empty() || to.empty()) return false;
    const std::string target = NativePath(to);
    if (::rename(NativePath(from).c_str(), target.c_str()) != 0) return WriteFailed();
    // Make the new name itself durable; the rename has happened either way.
    Fd folder(::open(ParentFolder(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
    return true;
  }

  std::u16string LastWriteError() override { return last_write_error_; }

  std::u16string DecodeAnsi(const std::string& bytes) override { return posix::DecodeCp932(bytes); }
  void AppendDecodedAnsi(std::string_view bytes, std::u16string& out) override {
    posix::AppendCp932(bytes, out);
  }

  std::string EncodeAnsi(const std::u16string& text) override { return posix::EncodeCp932(text); }

  // A terminal has no asynchronous key state to ask.
  bool EscapeHeld() override { return false; }

  std::u16string ToUpperLocale(const std::u16string& text) override {
    return posix::UpperCase(text);
  }

  std::u16string ExecutablePath() override {
    std::vector<char> buffer(256);
    for (;;) {
      const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
      if (n < 0) return {};
      if (static_cast<std::size_t>(n) < buffer.size()) {
        return unicode::DecodeUtf8(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
      }
      buffer.resize(buffer.size() * 2);  // possibly cut short: try again with more room
    }
  }

  bool CopyToClipboard(const std::u16string& text) override {
    if (text.empty()) return true;  // nothing to place
    // Without a display there is no one to hand the text to: skip encoding it.
    return posix::DesktopClipboardNamed() &&
           posix::CopyToDesktopClipboard(unicode::EncodeUtf8(text));
  }
  bool ReadClipboardText(std::u16string& text) override {
    std::string bytes;
    if (!posix::ReadDesktopClipboard(bytes)) return false;
    text = unicode::DecodeUtf8(bytes);
    return true;
  }
  bool ReadClipboardHtml(std::string& bytes) override {
    return posix::ReadDesktopClipboardHtml(bytes);
  }

 private:
  // Keeps errno's reason for LastWriteError (the cleanup that follows a failure must not
  // replace it); always false.
  bool WriteFailed() {
    const int error = errno;
    last_write_error_ = unicode::DecodeUtf8(std::strerror(error));
    return false;
  }

  std::u16string last_write_error_;
};

}  // namespace

Platform& Real() {
  static PosixPlatform real;
  return real;
}

void AdviseLargeBlock(void* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
  // Only whole huge pages inside the block: the advice applies to address ranges, and the
  // memory around the block belongs to others.
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + kHuge - 1) & ~(kHuge - 1);
  const std::uintptr_t last = (begin + size) & ~(kHuge - 1);
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
  // Map the whole block now, in one call, rather than one fault per page as it fills: on a
  // virtual machine each fault costs several microseconds.
  constexpr std::uintptr_t kPage = 4096;
  const auto from = reinterpret_cast<std::uintptr_t>(data) & ~(kPage - 1);
  const std::uintptr_t to =
      (reinterpret_cast<std::uintptr_t>(data) + size + kPage - 1) & ~(kPage - 1);
  ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#endif
#if !defined(MADV_HUGEPAGE) && !defined(MADV_POPULATE_WRITE)
  (void)data;
  (void)size;
#endif
}

// The clipboard's memory is the process's own here: the Linux clipboard takes text through a
// program's input, and the HTML goes to a file when asked for.
ClipboardBlock::ClipboardBlock(std::size_t room) {
  if (room == 0) return;
  data_ = static_cast<char*>(std::malloc(room));
  if (!data_) return;
  handle_ = data_;
  room_ = room;
  AdviseLargeBlock(data_, room);
}

void ClipboardBlock::Free() {
  std::free(handle_);
  Release();
}

void UseBinaryStdio() {}

void PrepareHeapForOneRun() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  // The heap grows by this much at a time and keeps it, and blocks up to the largest size glibc
  // allows come from it, so the work's memory lies in one region advised once. Only address
  // space is taken; pages count when touched.
  constexpr std::size_t kStep = std::size_t{256} << 20;
  constexpr std::size_t kHuge = std::size_t{2} << 20;
  if (mallopt(M_MMAP_THRESHOLD, 32 << 20) == 0 || mallopt(M_TOP_PAD, kStep) == 0 ||
      mallopt(M_TRIM_THRESHOLD, static_cast<int>(kStep)) == 0)
    return;
  // A block larger than what is left on top grows the heap by the step now.
  void* probe = std::malloc(kHuge);
  if (!probe) return;
  const auto at = reinterpret_cast<std::uintptr_t>(probe);
  std::free(probe);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // Only when the block came from the heap just grown (an allocator of a sanitizer, or one that
  // ignores the settings, places it elsewhere): the advice must cover the heap and nothing else.
  if (end == static_cast<std::uintptr_t>(-1) || at >= end || end - at > kStep + 2 * kHuge) return;
  const std::uintptr_t first = (at + kHuge - 1) & ~(kHuge - 1);
  const std::uintptr_t last = end & ~(kHuge - 1);
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

}  // namespace platform
