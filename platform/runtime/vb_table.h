#pragma once
// The game's tables: one to three dimensions, each running from 0 to its highest index.

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// A table of T with 1, 2 or 3 dimensions; index 0 exists; the first index varies fastest in storage
// (a whole table is written to files raw in that order). Out-of-range indexes throw std::out_of_range.
template <typename T>
class VbTable {
  static_assert(!std::is_same_v<T, bool>, "flags are int16_t tables holding -1 and 0");

 public:
  // An empty table (no dimensions) until it is re-dimensioned.
  VbTable() = default;
  // A table already dimensioned 0..u1 [, 0..u2 [, 0..u3]], every element zero.
  explicit VbTable(int u1) { Redim(u1); }
  VbTable(int u1, int u2) { Redim(u1, u2); }
  VbTable(int u1, int u2, int u3) { Redim(u1, u2, u3); }

  // Re-dimensions without keeping contents: every element becomes zero (empty text).
  void Redim(int u1) { Reshape({u1, 0, 0}, 1, false); }
  void Redim(int u1, int u2) { Reshape({u1, u2, 0}, 2, false); }
  void Redim(int u1, int u2, int u3) { Reshape({u1, u2, u3}, 3, false); }
  // Re-dimensions keeping every element whose indexes exist in both shapes; new elements are zero.
  void RedimPreserve(int u1) { Reshape({u1, 0, 0}, 1, true); }
  void RedimPreserve(int u1, int u2) { Reshape({u1, u2, 0}, 2, true); }
  void RedimPreserve(int u1, int u2, int u3) { Reshape({u1, u2, u3}, 3, true); }
  // Frees the table: no dimensions, no elements.
  void Erase() {
    elements_.clear();
    elements_.shrink_to_fit();
    uppers_ = {-1, -1, -1};
    rank_ = 0;
  }

  // The element at the indexes; the count of indexes must match the dimensions.
  T& operator()(int i) { return elements_[Offset({i, 0, 0}, 1)]; }
  const T& operator()(int i) const { return elements_[Offset({i, 0, 0}, 1)]; }
  T& operator()(int i, int j) { return elements_[Offset({i, j, 0}, 2)]; }
  const T& operator()(int i, int j) const { return elements_[Offset({i, j, 0}, 2)]; }
  T& operator()(int i, int j, int k) { return elements_[Offset({i, j, k}, 3)]; }
  const T& operator()(int i, int j, int k) const { return elements_[Offset({i, j, k}, 3)]; }

  // The highest index of dimension `dimension` (1, 2 or 3); -1 when the table has no such dimension.
  int Upper(int dimension = 1) const { return dimension >= 1 && dimension <= rank_ ? uppers_[dimension - 1] : -1; }
  // The number of dimensions (0 for an empty or erased table).
  int Dimensions() const { return rank_; }
  // The number of elements, index 0 included.
  std::size_t size() const { return elements_.size(); }
  // True when the table holds no element.
  bool empty() const { return elements_.empty(); }
  // The elements in storage order (first index fastest), for whole-table file transfers.
  T* data() { return elements_.data(); }
  const T* data() const { return elements_.data(); }
  // Sets every element to `value`.
  void Fill(const T& value) { std::fill(elements_.begin(), elements_.end(), value); }

 private:
  using Shape = std::array<int, 3>;

  static std::size_t Extent(int upper) { return static_cast<std::size_t>(upper + 1); }

  static std::string Describe(const Shape& values, int count) {
    std::string text = "(";
    for (int d = 0; d < count; ++d) text += (d ? ", " : "") + std::to_string(values[d]);
    return text + ")";
  }

  void Reshape(Shape uppers, int rank, bool preserve) {
    for (int d = 0; d < rank; ++d) {
      if (uppers[d] < -1) throw std::out_of_range("table dimension " + Describe(uppers, rank) + " below -1");
    }
    const std::size_t count = Extent(uppers[0]) * Extent(uppers[1]) * Extent(uppers[2]);
    if (preserve && rank == rank_) {
      // Only the last dimension changes: the kept elements stay where they are, and the storage grows
      // in blocks, so a table grown one index at a time costs no copy each time.
      bool last_only = true;
      for (int d = 0; d < rank - 1; ++d) last_only = last_only && uppers[d] == uppers_[d];
      if (last_only) {
        if (count > elements_.capacity()) elements_.reserve(std::max(count, elements_.capacity() + elements_.capacity() / 2));
        elements_.resize(count);
        uppers_ = uppers;
        return;
      }
    }
    std::vector<T> fresh(count);
    if (preserve && rank == rank_) {
      const Shape keep = {std::min(uppers[0], uppers_[0]), std::min(uppers[1], uppers_[1]),
                          std::min(uppers[2], uppers_[2])};
      // Runs along the first index are contiguous in both shapes.
      for (int k = 0; k <= keep[2]; ++k)
        for (int j = 0; j <= keep[1]; ++j) {
          const std::size_t from = Extent(uppers_[0]) * (static_cast<std::size_t>(j) + Extent(uppers_[1]) * static_cast<std::size_t>(k));
          const std::size_t to = Extent(uppers[0]) * (static_cast<std::size_t>(j) + Extent(uppers[1]) * static_cast<std::size_t>(k));
          std::move(elements_.begin() + static_cast<std::ptrdiff_t>(from),
                    elements_.begin() + static_cast<std::ptrdiff_t>(from + Extent(keep[0])),
                    fresh.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    elements_ = std::move(fresh);
    uppers_ = uppers;
    rank_ = rank;
  }

  // Inline on the way in: the game reads its tables millions of times a turn; the throw is kept apart.
  // `count` is a constant at every call, so the tests of the dimensions not used fold away; each test
  // is one unsigned comparison (an index below 0 reads as one past every extent) and the tests are
  // joined without branches.
  std::size_t Offset(const Shape& index, int count) const {
    auto within = [](int i, int upper) {
      return static_cast<unsigned>(i) < static_cast<unsigned>(upper) + 1u;
    };
    bool inside = (count == rank_) & within(index[0], uppers_[0]);
    if (count >= 2) inside &= within(index[1], uppers_[1]);
    if (count >= 3) inside &= within(index[2], uppers_[2]);
    if (!inside) [[unlikely]] ThrowOutside(index, count);
    return static_cast<std::size_t>(index[0]) +
           Extent(uppers_[0]) *
               (static_cast<std::size_t>(index[1]) + Extent(uppers_[1]) * static_cast<std::size_t>(index[2]));
  }

  [[noreturn]] [[gnu::noinline]] [[gnu::cold]] void ThrowOutside(const Shape& index, int count) const {
    throw std::out_of_range("table index " + Describe(index, count) + " outside the table's bounds " +
                            Describe(uppers_, rank_));
  }

  std::vector<T> elements_;
  Shape uppers_ = {-1, -1, -1};
  int rank_ = 0;
};
