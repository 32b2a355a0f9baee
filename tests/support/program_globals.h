#pragma once
// The program's own variables as bytes: every variable of static storage (globals, file-local ones,
// static members and function statics) that the running test program holds, found by name in its symbol
// table, so that a state kept anywhere, by a file written tomorrow too, is seen without a list to keep.
// A variable of the test framework, of the standard library or of the toolkit is left out, and so is one
// of the tests' own code where the build listed it (OwnSymbolsOfTheTests).

#include <cstddef>
#include <set>
#include <string>
#include <vector>

// One variable of the program: its name as the source writes it, where it lies and its size.
struct ProgramGlobal {
  std::string name;       // demangled ("column_parity", "(anonymous namespace)::loaded_forms")
  std::string unit;       // the source or unity batch it was compiled in, for names that repeat
  const unsigned char* address = nullptr;  // where it lies in this process
  std::size_t size = 0;   // its bytes
  // A static of a function, built at the first call: its guard, not 0 once it is built (else null).
  const unsigned char* guard = nullptr;
};

// The variables the tests' own code defines (the suite's files and the test support), as the build
// listed them beside the test program ("<program>.own_symbols": the symbols of those object files, one
// "object:address type name" a line): "unit|name" for a file-local one, "name" for another, by their
// names in the symbol table. Empty where there is no such list.
std::set<std::string> OwnSymbolsOfTheTests();

// Every writable variable of this program outside the framework, the standard library, the toolkit and
// `left_out` (as OwnSymbolsOfTheTests names them), in the order of their addresses; empty when the
// program's symbol table cannot be read (the reason in `problem`).
std::vector<ProgramGlobal> ListProgramGlobals(const std::set<std::string>& left_out, std::string& problem);

// The bytes of every listed variable at one moment, as values. A text, list or map keeps what it holds in
// the heap: what it holds counts, not where (program_globals.cpp names the shapes taken for them, and
// what proves a word a pointer to follow):
//  - a text (std::string): its characters; a list (std::vector): its elements; a map or set (std::map,
//    std::set and their multi- kinds): its entries in order. An element or entry counts the same way in
//    turn (a list of texts, of lists, of records holding texts; a map of texts to lists), up to 4 levels
//    deep and 64 MiB of the heap a snapshot; past them, by its own bytes.
//  - What an empty text, list or map keeps (its room, the characters of a longer text it held before) is
//    no part of its value: it is noted as one that has never held anything.
// A block is followed, or known for an empty one's room, only when it was taken with `new` in a program
// linked with the suites' operator new (tests/support/block_sizes.h), which notes the size of each. The
// rest counts by its own bytes only: the containers of other shapes (std::unordered_map, std::list,
// std::deque, std::vector<bool>, the toolkit's QString, QList, QMap...), what a pointer points to (a
// std::unique_ptr's object, a window's), a map's comparison, and a text, list or map whose block malloc
// gave out directly. Of what is followed, the bytes count as they lie, those a type leaves unused between
// its members too: the suites' operator new hands out every block filled with the same byte, so entries
// built in place agree there wherever they lie, but a record copied whole from one built elsewhere (on
// the stack) can bring that one's bytes.
class GlobalsSnapshot {
 public:
  GlobalsSnapshot() = default;
  // Copies the bytes of each of `globals` now.
  explicit GlobalsSnapshot(const std::vector<ProgramGlobal>& globals);
  // The bytes of the k-th variable as they were.
  const unsigned char* Bytes(std::size_t k) const { return bytes_.data() + offsets_[k]; }
  // Takes the k-th variable's bytes from `other`.
  void CopyFrom(const GlobalsSnapshot& other, std::size_t k);
  // The indexes of the variables whose bytes differ between two snapshots of the same list.
  std::vector<std::size_t> Differing(const GlobalsSnapshot& other) const;

 private:
  std::vector<unsigned char> bytes_;
  std::vector<std::size_t> offsets_;
  std::vector<std::size_t> sizes_;
};
