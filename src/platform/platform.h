// The only seam between Tolvik and the operating system. Everything above this layer is pure
// logic; everything that touches files, code pages, keys, the clipboard or the locale goes
// through `Platform`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// What a text file's bytes were decoded from.
enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

// Receives the pieces of a file read by Platform::ReadFileInPieces: the pass (0, 1, ...) and the
// next bytes; returns false to end that pass early.
using PieceSink = std::function<bool(int pass, std::string_view piece)>;

// Memory the desktop clipboard can take as it is (Windows: a moveable global block, kept locked
// while it is ours), so a large document written into it is placed without being copied.
// Move-only; freed unless the clipboard took it. `room` counts every byte that may be written,
// a trailing NUL included.
class ClipboardBlock {
 public:
  ClipboardBlock() = default;
  explicit ClipboardBlock(std::size_t room);  // empty (data() null) when refused
  ~ClipboardBlock();
  ClipboardBlock(ClipboardBlock&& other) noexcept { *this = std::move(other); }
  ClipboardBlock& operator=(ClipboardBlock&& other) noexcept;
  ClipboardBlock(const ClipboardBlock&) = delete;
  ClipboardBlock& operator=(const ClipboardBlock&) = delete;

  bool empty() const { return data_ == nullptr; }
  char* data() const { return data_; }
  std::size_t room() const { return room_; }
  // The bytes written, from data(): what is placed (before the NUL the clipboard adds).
  std::size_t size() const { return size_; }
  // At most room() - 1: the clipboard's NUL follows the bytes.
  void set_size(std::size_t size) { size_ = room_ == 0 ? 0 : size < room_ ? size : room_ - 1; }
  std::string_view bytes() const { return {data_, size_}; }

  // For the platform's clipboard code: the OS's handle, and giving it up once placed.
  void* handle() const { return handle_; }
  void Adopt(void* handle, char* data, std::size_t room, std::size_t size);
  void Release() {
    handle_ = nullptr;
    data_ = nullptr;
    room_ = size_ = 0;
  }

 private:
  void Free();
  void* handle_ = nullptr;
  char* data_ = nullptr;
  std::size_t room_ = 0, size_ = 0;
};

// Abstract so it can be mocked out for tests (see tests/support/fake_platform.h). Paths are
// UTF-16.
struct Platform {
  virtual ~Platform() = default;

  // True when a file (not a folder) exists at `path`, symbolic links followed; false otherwise.
  virtual bool FileExists(const std::u16string& path) = 0;
  // True when the file at `path` is a folder; false otherwise.
  virtual bool IsDirectory(const std::u16string& path) = 0;
  // Deletes the file; false when it could not be deleted (missing, a folder, locked, ...).
  virtual bool RemoveFile(const std::u16string& path) = 0;
  // Reads the whole file into `bytes`, shutting other writers out; false (bytes undefined) on
  // any failure.
  virtual bool ReadWholeFile(const std::u16string& path, std::string& bytes) = 0;
  // Reads the file at `path` from its start in pieces of at most `piece_size` bytes and hands
  // them to `sink` in file order, `passes` times over, keeping the file open and other writers
  // shut out throughout, so every pass sees the same bytes. False when the file could not be
  // opened or a read failed; pieces handed over until then stay handed over. The real
  // platforms never hold more than one piece; this default reads the whole file with
  // ReadWholeFile (so test doubles need not implement it) and hands that out in pieces.
  virtual bool ReadFileInPieces(const std::u16string& path, std::size_t piece_size, int passes,
                                const PieceSink& sink);
  // Creates or truncates `path`, writes `bytes`, flushes them to the disk and closes it; false
  // on any failure (the file may then hold part of the bytes).
  virtual bool WriteNewFile(const std::u16string& path, const std::string& bytes) = 0;
  // Renames `from` to `to`, replacing `to` atomically; false when it did not happen.
  virtual bool ReplaceFile(const std::u16string& from, const std::u16string& to) = 0;
  // Why the last WriteNewFile or ReplaceFile that failed did, in the OS's words, so a user can
  // be told; empty when none failed or the OS gave no reason (this default: always empty).
  virtual std::u16string LastWriteError();
  // Decodes bytes of the system ANSI code page (CP932 on POSIX); every undecodable maximal
  // subpart becomes U+FFFD, so it never fails.
  virtual std::u16string DecodeAnsi(const std::string& bytes) = 0;
  // DecodeAnsi's text appended to `out`. A file read in pieces decodes into one buffer that
  // keeps its storage: fresh storage per piece costs a page fault per page touched.
  virtual void AppendDecodedAnsi(std::string_view bytes, std::u16string& out);
  // Encodes into the system ANSI code page; what it cannot represent becomes "?".
  virtual std::string EncodeAnsi(const std::u16string& text) = 0;
  // True when the Escape key is held down right now; false when unknown.
  virtual bool EscapeHeld() = 0;
  // Upper-cases with the user's default locale (linguistic casing); the text unchanged when
  // the platform cannot.
  virtual std::u16string ToUpperLocale(const std::u16string& text) = 0;
  // The full path of the running executable; empty when unknown.
  virtual std::u16string ExecutablePath() = 0;
  // Places `text` on the desktop clipboard as Unicode text (Windows: CF_UNICODETEXT; POSIX:
  // wl-copy or xclip when a display is reachable, UTF-8, bytes exactly as given); false when no
  // clipboard could take it, so the caller can fall back. Windows: a clipboard another program
  // holds open is tried again with growing pauses for about two seconds, the calling thread's
  // window messages being handled meanwhile so its windows keep painting.
  virtual bool CopyToClipboard(const std::u16string& text) = 0;
  // Places `text` as CopyToClipboard does and, beside it, `html` as the spreadsheets' "HTML
  // Format" (the CF_HTML bytes up to EndHTML, html.size(); one NUL is added after them, within
  // the block's room), both in one clipboard session so no reader sees one without the other.
  // Empty `html`: the text alone. The clipboard takes the block itself once it placed it (`html`
  // is then empty, even when the text then failed and the clipboard was emptied again);
  // otherwise it stays the caller's, its bytes unchanged, for another try. False when they
  // could not be placed. This default places the text alone: a clipboard that keeps text only
  // (the Linux desktop's, through wl-copy or xclip).
  virtual bool CopyToClipboardWithHtml(const std::u16string& text, ClipboardBlock& html);
  // The Unicode text on the desktop clipboard (Windows: CF_UNICODETEXT up to its NUL; POSIX:
  // `wl-paste --no-newline` or `xclip -selection clipboard -o` when a display is reachable,
  // read as UTF-8); false when there is none or no clipboard could be read.
  virtual bool ReadClipboardText(std::u16string& text) = 0;
  // The spreadsheets' HTML on the desktop clipboard, as bytes (Windows: "HTML Format" up to its
  // NUL, a CF_HTML block; POSIX: the text/html target through `wl-paste --type text/html` or
  // `xclip -selection clipboard -t text/html -o`); false when there is none. This default: none.
  virtual bool ReadClipboardHtml(std::string& bytes);
};

// The platform in use: the real one of this OS unless a test installed another.
Platform& Current();
// Installs `p` (not owned) as the current platform; nullptr restores the real one. Returns the
// previous one so tests can put it back.
Platform* Install(Platform* p);
// The real platform of this OS.
Platform& Real();

// Tells the OS that `size` bytes at `data`, storage about to be filled from start to end, are
// best backed by large pages where it offers them (Linux: transparent huge pages), so filling
// them costs a few page faults instead of one per 4 KiB. Only a hint: nothing else changes, and
// it does nothing where there is no such thing or the block is small.
void AdviseLargeBlock(void* data, std::size_t size);

// Readies the heap for a run that builds tens of megabytes in small and large blocks and then
// ends (each tool runs once per command): where the OS offers large pages (Linux: transparent
// huge pages), the heap is grown in large steps backed by them, so first touching fresh memory
// costs a few page faults instead of one per 4 KiB. Call once at start-up, before the work;
// nothing else changes, and it does nothing elsewhere.
void PrepareHeapForOneRun();

// Puts stdin and stdout into binary mode, so bytes pass unchanged (no LF to CR LF on Windows;
// nothing to do on POSIX).
void UseBinaryStdio();

// Replaces `target` with `bytes` atomically: a temporary file in the same folder is written,
// flushed and renamed over `target`. On failure the temporary file is removed, then `target`
// is deleted if it exists (a reader must never see stale input as output), and when even that
// fails it is left as it was. True only on success.
bool ReplaceFileContents(const std::u16string& target, const std::string& bytes);

}  // namespace platform
