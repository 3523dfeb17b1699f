/*
 * Holds the parts of the platform layer that need no OS call of their own: choosing the current
 * platform, default versions of some virtual methods, ownership of clipboard blocks and the
 * replacement of a file. The defaults build on the methods a platform must supply, and file
 * replacement goes through Current(), so an installed platform sees its every step.
 */
#include <cstdint>
#include <random>
#include <utility>

#include "platform/platform.h"

namespace platform {

namespace {

Platform* g_installed = nullptr;

// A suffix no other writer in the folder is likely to use: a per-process random value plus a
// counter, so two runs (or two saves of one run) never share a temporary file.
std::u16string TempSuffix() {
  static const std::uint64_t seed = [] {
    std::random_device rd;
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
  }();
  static std::uint64_t counter = 0;
  // The multiplier is odd, so within a run the suffixes differ until the 64-bit counter wraps.
  std::uint64_t v = seed + 0x9E3779B97F4A7C15ull * ++counter;
  std::u16string hex(16, u'0');
  for (int i = 15; i >= 0; --i, v >>= 4) hex[i] = u"0123456789abcdef"[v & 0xF];
  return u".tmp-" + hex;
}

}  // namespace

Platform& Current() { return g_installed ? *g_installed : Real(); }

// Returns nullptr when none was installed; passing that back later makes Current() fall through to
// Real() again.
Platform* Install(Platform* p) {
  Platform* previous = g_installed;
  g_installed = p;
  return previous;
}

std::u16string Platform::LastWriteError() { return {}; }

bool Platform::ReadClipboardHtml(std::string&) { return false; }

bool Platform::CopyToClipboardWithHtml(const std::u16string& text, ClipboardBlock&) {
  return CopyToClipboard(text);
}

// Frees this block's own memory before taking over the other's, and leaves the other empty so its
// destructor has nothing to free.
ClipboardBlock& ClipboardBlock::operator=(ClipboardBlock&& other) noexcept {
  if (this != &other) {
    Free();
    handle_ = std::exchange(other.handle_, nullptr);
    data_ = std::exchange(other.data_, nullptr);
    room_ = std::exchange(other.room_, 0);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

ClipboardBlock::~ClipboardBlock() { Free(); }

void ClipboardBlock::Adopt(void* handle, char* data, std::size_t room, std::size_t size) {
  Free();
  handle_ = handle;
  data_ = data;
  room_ = data ? room : 0;
  // Must follow room_, which set_size clamps against: room 10 with size 10 stores 9.
  set_size(size);
}

void Platform::AppendDecodedAnsi(std::string_view bytes, std::u16string& out) {
  out += DecodeAnsi(std::string(bytes));
}

bool Platform::ReadFileInPieces(const std::u16string& path, std::size_t piece_size, int passes,
                                const PieceSink& sink) {
  std::string bytes;
  if (piece_size == 0 || !ReadWholeFile(path, bytes)) return false;
  const std::string_view all(bytes);
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t at = 0; at < all.size(); at += piece_size) {
      // Ends this pass only; the next one still starts from the first byte.
      if (!sink(pass, all.substr(at, piece_size))) break;
    }
  }
  return true;
}

bool ReplaceFileContents(const std::u16string& target, const std::string& bytes) {
  Platform& os = Current();
  const std::u16string temp = target + TempSuffix();
  if (os.WriteNewFile(temp, bytes) && os.ReplaceFile(temp, target)) return true;
  os.RemoveFile(temp);
  // Whoever reads the target next must not take stale content for ours.
  if (os.FileExists(target)) os.RemoveFile(target);
  return false;
}

}  // namespace platform
