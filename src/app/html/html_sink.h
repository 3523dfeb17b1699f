// Where an HTML document is written: a block of fixed room (the memory the clipboard takes),
// front to back, so the document is never grown or copied. A write that does not fit marks the
// sink full and nothing is written from then on; the writer then tries again with more room.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace app {

class HtmlSink {
 public:
  HtmlSink(char* data, std::size_t room) : data_(data), room_(room) {}

  void append(const char* bytes, std::size_t n) {
    if (full_ || n > room_ - size_) {
      full_ = true;
      return;
    }
    if (n > 0) std::memcpy(data_ + size_, bytes, n);
    size_ += n;
  }
  HtmlSink& operator+=(std::string_view s) {
    append(s.data(), s.size());
    return *this;
  }
  HtmlSink& operator+=(char c) {
    append(&c, 1);
    return *this;
  }
  // Writes again the `n` bytes written from `from` on (a cell's opening shared by the next).
  void Repeat(std::size_t from, std::size_t n) {
    if (from + n <= size_) append(data_ + from, n);
  }
  // Writes `s` over what was written at `at` (a header's offsets, known at the end).
  void Overwrite(std::size_t at, std::string_view s) {
    if (!full_ && at + s.size() <= size_) std::memcpy(data_ + at, s.data(), s.size());
  }

  std::size_t size() const { return size_; }
  bool full() const { return full_; }

 private:
  char* data_;
  std::size_t room_;
  std::size_t size_ = 0;
  bool full_ = false;
};

}  // namespace app
