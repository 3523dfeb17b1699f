/*
 * Answers file calls from an in-memory map and set, and clipboard and Escape calls from plain
 * fields a test fills in beforehand. Remove, read, write and replace log themselves first, so a
 * call that fails is still recorded. Failed writes and replaces return through WriteFailed, which
 * sets the text LastWriteError reports; failed reads and removes leave that text alone.
 */
#include "support/fake_platform.h"

#include "unicode/utf8.h"

namespace platform {

namespace {

std::string Log(const char* op, const std::u16string& a, const std::u16string& b = {}) {
  std::string line(op);
  line.append(1, ' ').append(unicode::EncodeUtf8(a));
  if (!b.empty()) line.append(1, ' ').append(unicode::EncodeUtf8(b));
  return line;
}

}  // namespace

bool FakePlatform::FileExists(const std::u16string& path) { return files.count(path) > 0; }

bool FakePlatform::IsDirectory(const std::u16string& path) { return folders.count(path) > 0; }

bool FakePlatform::RemoveFile(const std::u16string& path) {
  calls.push_back(Log("remove", path));
  // The switch is tested first, so a forced failure skips the erase and the file stays. Removing a
  // path that is not in the map also returns false.
  return !fail_remove && files.erase(path) > 0;
}

bool FakePlatform::ReadWholeFile(const std::u16string& path, std::string& bytes) {
  calls.push_back(Log("read", path));
  const auto found = files.find(path);
  if (fail_read || found == files.end()) return false;
  bytes = found->second;
  return true;
}

bool FakePlatform::WriteNewFile(const std::u16string& path, const std::string& bytes) {
  calls.push_back(Log("write", path));
  // A folder at the path fails before the half write below, so no entry for it appears in files.
  if (folders.count(path) > 0) return WriteFailed();
  if (fail_write) {
    // The division rounds down, so 5 bytes leave 2 behind, and they overwrite what the path held
    // before.
    files[path] = bytes.substr(0, bytes.size() / 2);
    return WriteFailed();
  }
  files[path] = bytes;
  return true;
}

bool FakePlatform::ReplaceFile(const std::u16string& from, const std::u16string& to) {
  calls.push_back(Log("replace", from, to));
  const auto found = files.find(from);
  if (fail_replace || found == files.end() || folders.count(to) > 0) return WriteFailed();
  // Take the content out before the erase, which invalidates the iterator.
  std::string content = std::move(found->second);
  files.erase(found);
  files[to] = std::move(content);
  return true;
}

std::u16string FakePlatform::DecodeAnsi(const std::string& bytes) {
  return Real().DecodeAnsi(bytes);
}

std::string FakePlatform::EncodeAnsi(const std::u16string& text) { return Real().EncodeAnsi(text); }

bool FakePlatform::EscapeHeld() { return escape_polls.count(polls++) > 0; }

std::u16string FakePlatform::ToUpperLocale(const std::u16string& text) {
  return Real().ToUpperLocale(text);
}

std::u16string FakePlatform::ExecutablePath() { return executable_path; }

bool FakePlatform::CopyToClipboard(const std::u16string& text) {
  if (fail_clipboard) return false;
  clipboard = text;
  ++clipboard_copies;
  return true;
}

bool FakePlatform::ReadClipboardText(std::u16string& text) {
  if (!clipboard_has_text) return false;
  text = clipboard;
  return true;
}

}  // namespace platform
