// A cell's lines, top to bottom. The first is held in the cell itself, so a cell of one short
// line (most cells of a table) takes no block of memory of its own: a table of 40,000 cells
// would otherwise allocate and free a vector for each.
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace app {

class CellLines {
  template <bool kConst>
  class Iter {
    using Owner = std::conditional_t<kConst, const CellLines, CellLines>;

   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::u16string;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<kConst, const std::u16string&, std::u16string&>;
    using pointer = std::conditional_t<kConst, const std::u16string*, std::u16string*>;

    Iter() = default;
    Iter(Owner* owner, std::size_t at) : owner_(owner), at_(at) {}
    // A list's iterator reads as its const one, as a container's does.
    operator Iter<true>() const requires(!kConst) { return {owner_, at_}; }

    reference operator*() const { return (*owner_)[at_]; }
    pointer operator->() const { return &(*owner_)[at_]; }
    reference operator[](difference_type n) const { return *(*this + n); }
    Iter& operator++() { return ++at_, *this; }
    Iter operator++(int) { return {owner_, at_++}; }
    Iter& operator--() { return --at_, *this; }
    Iter operator--(int) { return {owner_, at_--}; }
    Iter& operator+=(difference_type n) { return at_ += static_cast<std::size_t>(n), *this; }
    Iter& operator-=(difference_type n) { return at_ -= static_cast<std::size_t>(n), *this; }
    friend Iter operator+(Iter i, difference_type n) { return i += n; }
    friend Iter operator+(difference_type n, Iter i) { return i += n; }
    friend Iter operator-(Iter i, difference_type n) { return i -= n; }
    friend difference_type operator-(const Iter& a, const Iter& b) {
      return static_cast<difference_type>(a.at_) - static_cast<difference_type>(b.at_);
    }
    friend bool operator==(const Iter& a, const Iter& b) { return a.at_ == b.at_; }
    friend auto operator<=>(const Iter& a, const Iter& b) { return a.at_ <=> b.at_; }

   private:
    Owner* owner_ = nullptr;
    std::size_t at_ = 0;
  };

 public:
  using value_type = std::u16string;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = std::u16string&;
  using const_reference = const std::u16string&;
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  CellLines() = default;
  CellLines(std::initializer_list<std::u16string> lines) {
    for (const std::u16string& line : lines) push_back(line);
  }
  // The readers gather a cell's lines in a vector and hand them over as they are.
  CellLines(const std::vector<std::u16string>& lines) {
    for (const std::u16string& line : lines) push_back(line);
  }
  CellLines(std::vector<std::u16string>&& lines) {
    for (std::u16string& line : lines) push_back(std::move(line));
  }

  bool empty() const { return !has_first_; }
  std::size_t size() const { return has_first_ ? 1 + rest_.size() : 0; }

  std::u16string& operator[](std::size_t i) { return i == 0 ? first_ : rest_[i - 1]; }
  const std::u16string& operator[](std::size_t i) const { return i == 0 ? first_ : rest_[i - 1]; }
  std::u16string& front() { return first_; }
  const std::u16string& front() const { return first_; }
  std::u16string& back() { return rest_.empty() ? first_ : rest_.back(); }
  const std::u16string& back() const { return rest_.empty() ? first_ : rest_.back(); }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size()}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  void push_back(const std::u16string& line) { emplace_back(line); }
  void push_back(std::u16string&& line) { emplace_back(std::move(line)); }
  template <typename... Args>
  std::u16string& emplace_back(Args&&... args) {
    if (has_first_) return rest_.emplace_back(std::forward<Args>(args)...);
    first_ = std::u16string(std::forward<Args>(args)...);
    has_first_ = true;
    return first_;
  }
  void clear() {
    first_.clear();
    rest_.clear();
    has_first_ = false;
  }

  std::vector<std::u16string> ToVector() const { return {begin(), end()}; }

  friend bool operator==(const CellLines&, const CellLines&) = default;
  friend bool operator==(const CellLines& a, const std::vector<std::u16string>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }

 private:
  // Empty and without further lines while there is no first line, so equal lists compare equal
  // member by member.
  std::u16string first_;
  std::vector<std::u16string> rest_;
  bool has_first_ = false;
};

}  // namespace app
