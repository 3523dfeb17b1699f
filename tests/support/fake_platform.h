// A platform that lives in memory, for tests that must make the OS fail on demand or script the
// Escape key. Usage:
//
//   platform::FakePlatform fake;
//   platform::ScopedPlatform use(fake);       // installed until the end of the scope
//   fake.files[u"/t/JWC_TEMP.TXT"] = "hq\r\n";  // a file; folders are implied by paths
//   fake.fail_replace = true;                   // the next ReplaceFile calls return false
//   fake.escape_polls = {3};                    // the 4th EscapeHeld() call reads "held"
//   ... run the code ...
//   EXPECT_EQ(fake.files.size(), 1u);           // e.g. no stray temporary file
//
// Paths are taken literally (no normalisation). A path is a folder when it is listed in
// `folders`; anything that names a file goes in `files`. The ANSI code page and upper-casing
// pass through to the real platform, so CP932 behaves exactly as in production. For a finer
// failure (one path only, the n-th call) derive from FakePlatform and override the method,
// calling the base for the normal case.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

class FakePlatform : public Platform {
 public:
  // The file system: path -> content, and the paths that are folders.
  std::map<std::u16string, std::string> files;
  std::set<std::u16string> folders;

  // Failure switches. While one is true the call fails (and changes nothing, except that a
  // failing WriteNewFile leaves the first half of the bytes behind, as a full disk would).
  bool fail_read = false;
  bool fail_write = false;
  bool fail_replace = false;
  bool fail_remove = false;
  // What LastWriteError reports after a failed write or replace.
  std::u16string write_error = u"disk full";

  // Escape: EscapeHeld() returns true exactly on the polls listed here, counted from 0.
  std::set<int> escape_polls;
  int polls = 0;  // EscapeHeld() calls so far

  // Clipboard: what the last successful CopyToClipboard placed; fail_clipboard refuses.
  std::u16string clipboard;
  bool fail_clipboard = false;
  int clipboard_copies = 0;
  // ReadClipboardText gives `clipboard` while this is true, otherwise reports no text.
  bool clipboard_has_text = false;
  // ReadClipboardHtml gives this while it is not empty (a spreadsheet's "HTML Format").
  std::string clipboard_html;

  std::u16string executable_path = u"/fake/tolvik";

  // Every file operation in call order, e.g. "write /t/a", "replace /t/a.tmp /t/a",
  // "remove /t/a" (UTF-8), successful or not.
  std::vector<std::string> calls;

  bool FileExists(const std::u16string& path) override;
  bool IsDirectory(const std::u16string& path) override;
  bool RemoveFile(const std::u16string& path) override;
  bool ReadWholeFile(const std::u16string& path, std::string& bytes) override;
  bool WriteNewFile(const std::u16string& path, const std::string& bytes) override;
  bool ReplaceFile(const std::u16string& from, const std::u16string& to) override;
  std::u16string LastWriteError() override { return last_write_error_; }
  std::u16string DecodeAnsi(const std::string& bytes) override;
  std::string EncodeAnsi(const std::u16string& text) override;
  bool EscapeHeld() override;
  std::u16string ToUpperLocale(const std::u16string& text) override;
  std::u16string ExecutablePath() override;
  bool CopyToClipboard(const std::u16string& text) override;
  bool ReadClipboardText(std::u16string& text) override;
  bool ReadClipboardHtml(std::string& bytes) override {
    bytes = clipboard_html;
    return !bytes.empty();
  }

 private:
  bool WriteFailed() {
    last_write_error_ = write_error;
    return false;
  }
  std::u16string last_write_error_;
};

// Installs a platform for the lifetime of the object and puts the previous one back.
class ScopedPlatform {
 public:
  explicit ScopedPlatform(Platform& p) : previous_(Install(&p)) {}
  ~ScopedPlatform() { Install(previous_); }
  ScopedPlatform(const ScopedPlatform&) = delete;
  ScopedPlatform& operator=(const ScopedPlatform&) = delete;

 private:
  Platform* previous_;
};

}  // namespace platform
