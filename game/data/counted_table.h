#pragma once
// A game table that counts the changes made to it, so that what is worked out from it can be kept
// while the count stands, with no copy of the table to compare. Only reading is open: every way to
// change the table (a cell, the raw elements, a new shape, a whole table put in its place) goes
// through a member that grows the count first, so a change the count misses does not compile.

#include <cstddef>
#include <cstdint>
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
  void RestartChanges() { changes_ = 0; }

  // ---- Changing: each counts first. A cell or the elements given out are for writing at once, not
  // to be kept past the statement (or loop) that writes them.
  T& Cell(int i) { return Changed()(i); }
  T& Cell(int i, int j) { return Changed()(i, j); }
  T& Cell(int i, int j, int k) { return Changed()(i, j, k); }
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
  VbTable<T>& Changed() {
    ++changes_;
    return table_;
  }

  VbTable<T> table_;
  uint64_t changes_ = 0;
};
