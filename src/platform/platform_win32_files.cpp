// Files on Windows: paths of any length, a read that shuts writers out, a write flushed to the
// disk, an atomic rename, and the system's wording of why a write failed.
#include <algorithm>
#include <vector>

#include "platform/win32_internal.h"

namespace platform::win32 {

namespace {

// Paths longer than MAX_PATH reach the file functions only in the "\\?\" form, which in turn
// takes the path literally: it is made absolute and normalised first. Shorter paths are passed
// unchanged.
std::wstring NativePath(const std::u16string& path) {
  std::wstring native(reinterpret_cast<const wchar_t*>(path.data()), path.size());
  if (native.size() < MAX_PATH - 12 || native.rfind(L"\\\\?\\", 0) == 0) return native;
  const DWORD needed = GetFullPathNameW(native.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return native;
  std::wstring full(needed, L'\0');
  const DWORD written = GetFullPathNameW(native.c_str(), needed, full.data(), nullptr);
  if (written == 0 || written >= needed) return native;
  full.resize(written);
  if (full.size() >= 3 && full[1] == L':' && full[2] == L'\\') return L"\\\\?\\" + full;
  if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
  return native;
}

// Closes the handle on every way out of a function.
class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() {
    if (valid()) CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  HANDLE get() const { return h_; }
  // Closes now and reports whether the close succeeded.
  bool Close() {
    const HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    return CloseHandle(h) != 0;
  }

 private:
  HANDLE h_;
};

// Opens a file for reading: readers are welcome, writers are shut out while it is open.
HANDLE OpenForReading(const std::u16string& path) {
  if (path.empty()) return INVALID_HANDLE_VALUE;
  return CreateFileW(NativePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Attributes of what `path` names, a symbolic link's target rather than the link itself.
bool TargetAttributes(const std::u16string& path, DWORD& attributes) {
  if (path.empty()) return false;
  const std::wstring native = NativePath(path);
  attributes = GetFileAttributesW(native.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return true;
  Handle target(CreateFileW(native.c_str(), 0,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (!target.valid() || !GetFileInformationByHandle(target.get(), &info)) return false;
  attributes = info.dwFileAttributes;
  return true;
}

// Keeps the system's wording of the last error in `error` (the cleanup after a failure must not
// replace it); always false.
bool WriteFailed(std::u16string& error) {
  const DWORD code = GetLastError();
  wchar_t* text = nullptr;
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  error.clear();
  if (n > 0 && text) error.assign(text, text + n);
  if (text) LocalFree(text);
  // The system's sentence ends with a line break (and often a full stop): a reason is quoted
  // inside another message.
  while (!error.empty() &&
         (error.back() == u'\r' || error.back() == u'\n' || error.back() == u' ' ||
          error.back() == u'.' || error.back() == u'\u3002')) {
    error.pop_back();
  }
  if (error.empty()) {
    std::u16string number;
    DWORD v = code;
    do {
      number.insert(number.begin(), static_cast<char16_t>(u'0' + v % 10));
      v /= 10;
    } while (v);
    error = u"error " + number;
  }
  return false;
}

}  // namespace

bool FileExists(const std::u16string& path) {
  DWORD attributes = 0;
  return TargetAttributes(path, attributes) && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool IsDirectory(const std::u16string& path) {
  DWORD attributes = 0;
  return TargetAttributes(path, attributes) && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool RemoveFile(const std::u16string& path) {
  return !path.empty() && DeleteFileW(NativePath(path).c_str()) != 0;
}

bool ReadWholeFile(const std::u16string& path, std::string& bytes) {
  Handle file(OpenForReading(path));
  if (!file.valid()) return false;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return false;
  bytes.clear();
  bytes.reserve(static_cast<std::size_t>(size.QuadPart));
  char buffer[65536];
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) return false;
    if (read == 0) return true;
    bytes.append(buffer, read);
  }
}

bool ReadFileInPieces(const std::u16string& path, std::size_t piece_size, int passes,
                      const PieceSink& sink) {
  if (piece_size == 0) return false;
  Handle file(OpenForReading(path));
  if (!file.valid()) return false;
  const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(piece_size, 1u << 30));
  std::vector<char> buffer(chunk);
  for (int pass = 0; pass < passes; ++pass) {
    LARGE_INTEGER start{};
    if (pass > 0 && !SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN)) return false;
    for (;;) {
      DWORD read = 0;
      if (!ReadFile(file.get(), buffer.data(), chunk, &read, nullptr)) return false;
      if (read == 0 || !sink(pass, std::string_view(buffer.data(), read))) break;
    }
  }
  return true;
}

bool WriteNewFile(const std::u16string& path, const std::string& bytes, std::u16string& error) {
  if (path.empty()) return false;
  Handle file(CreateFileW(NativePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return WriteFailed(error);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>((std::min<std::size_t>)(bytes.size() - done, 1 << 20));
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data() + done, chunk, &written, nullptr) || written == 0) {
      return WriteFailed(error);
    }
    done += written;
  }
  if (!FlushFileBuffers(file.get())) return WriteFailed(error);
  return file.Close() || WriteFailed(error);
}

bool ReplaceFile(const std::u16string& from, const std::u16string& to, std::u16string& error) {
  if (from.empty() || to.empty()) return false;
  return MoveFileExW(NativePath(from).c_str(), NativePath(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0 ||
         WriteFailed(error);
}

}  // namespace platform::win32
