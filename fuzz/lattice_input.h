// The fuzz input both drawing fuzz targets read: bytes in order (zero past the end), and
// coordinates on a lattice of 10 with an offset picked by the byte's high bits, so that lines
// meet, overlap, stop short or miss the grid by the amounts a target cares about.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace fuzz_lattice {

class LatticeInput {
 public:
  LatticeInput(const std::uint8_t* data, std::size_t size, const std::array<double, 8>& offsets)
      : data_(data), size_(size), offsets_(offsets) {}
  bool More() const { return at_ < size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  double Coordinate() {
    const std::uint8_t b = Byte();
    return 10.0 * (b % 12) + offsets_[(b >> 4) % 8];
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_, at_ = 0;
  std::array<double, 8> offsets_;
};

}  // namespace fuzz_lattice
