#pragma once
// A game table that counts the changes made to it, so that what is worked out from it can be kept
// while the count stands, with no copy of the table to compare. Only reading is open: every way to
// change the table (a cell, the raw elements, a new shape, a whole table put in its place) goes
// through a member that grows the count first, so a change the count misses does not compile.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/runtime/vb_table.h"

template <typename T>
class CountedTable {
 public:
  CountedTable() = default;
  // One table, one count: a copy put in its place could bring back an older count.
  CountedTable(const CountedTable&) = delete;
  CountedTable& operator=(const CountedTable&) = delete;

  // ---- Reading, as a VbTable reads.
  const T& operator()(int i) const { return table_(i); }
  const T& operator()(int i, int j) const { return table_(i, j); }
  const T& operator()(int i, int j, int k) const { return table_(i, j, k); }
  int Upper(int dimension = 1) const { return table_.Upper(dimension); }
  int Dimensions() const { return table_.Dimensions(); }
  std::size_t size() const { return table_.size(); }
  bool empty() const { return table_.empty(); }
  const T* data() const { return table_.data(); }
  // The table itself, to read. Asked for by name: a grid taken for a plain table where one is wanted (a
  // choice between two tables) could be copied, and the copy changed in its place.
  const VbTable<T>& Table() const { return table_; }

  // The changes made so far; the same count means the same contents.
  uint64_t Changes() const { return changes_; }
  // Starts the count again from 0: only once nothing kept against it is left.
  void RestartChanges() {
    changes_ = 0;
    told_.fill(kWhole);
  }
  // For what was worked out at count `since` and is brought up to date cell by cell: calls
  // `cell(offset)` with the element's offset (into data()) for each change made since, in order, and
  // returns true; or calls nothing and returns false when a change since then reached further than one
  // cell, or lies too far back to be told.
  template <class Visit>
  bool ForEachCellChangedSince(uint64_t since, Visit&& cell) const {
    if (since > changes_ || changes_ - since > kTold) return false;
    for (uint64_t c = since + 1; c <= changes_; ++c)
      if (told_[c % kTold] == kWhole) return false;
    for (uint64_t c = since + 1; c <= changes_; ++c) cell(told_[c % kTold]);
    return true;
  }

  // ---- Changing: each counts first. A cell or the elements given out are for writing at once, not
  // to be kept past the statement (or loop) that writes them.
  T& Cell(int i) { return ChangedCell(table_(i)); }
  T& Cell(int i, int j) { return ChangedCell(table_(i, j)); }
  T& Cell(int i, int j, int k) { return ChangedCell(table_(i, j, k)); }
  T* MutableData() { return Changed().data(); }
  // The table to change whole (a file read into it, a function that fills it).
  VbTable<T>& Mutable() { return Changed(); }
  void Redim(int u1) { Changed().Redim(u1); }
  void Redim(int u1, int u2) { Changed().Redim(u1, u2); }
  void Redim(int u1, int u2, int u3) { Changed().Redim(u1, u2, u3); }
  void RedimPreserve(int u1) { Changed().RedimPreserve(u1); }
  void RedimPreserve(int u1, int u2) { Changed().RedimPreserve(u1, u2); }
  void RedimPreserve(int u1, int u2, int u3) { Changed().RedimPreserve(u1, u2, u3); }
  void Erase() { Changed().Erase(); }
  void Fill(const T& value) { Changed().Fill(value); }
  CountedTable& operator=(const VbTable<T>& table) {
    Changed() = table;
    return *this;
  }
  CountedTable& operator=(VbTable<T>&& table) {
    Changed() = std::move(table);
    return *this;
  }

 private:
  // The changes told apart, the newest last: enough for the few cells a move or two changes.
  static constexpr uint64_t kTold = 256;
  static constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

  VbTable<T>& Changed() {
    told_[++changes_ % kTold] = kWhole;
    return table_;
  }
  T& ChangedCell(T& cell) {
    told_[++changes_ % kTold] = static_cast<std::size_t>(&cell - table_.data());
    return cell;
  }

  VbTable<T> table_;
  uint64_t changes_ = 0;
  // By change number (modulo kTold): the offset of the one element it changed, or kWhole.
  std::array<std::size_t, kTold> told_ = Untold();
  static std::array<std::size_t, kTold> Untold() {
    std::array<std::size_t, kTold> told;
    told.fill(kWhole);
    return told;
  }
};
