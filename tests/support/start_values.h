#pragma once
// The values a program's globals hold when it starts, given back between tests. Each suite of a program
// with globals declared in its headers links a list made by the build from those declarations
// (tests/support/start_values.cmake), so a global added to a header is given back with the rest.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// Every global that the headers of the suite's program declare, back to the value it held when the
// program started: the first call (the test main's, before any test) notes each value, each later call
// gives it back. A global that cannot be copied (none so far) is left to the suite's own reset.
void RestoreProgramGlobalsToStart();

// True for a global that RestoreProgramGlobalsToStart gives back: its value is the reset's by
// construction, and the check of the state left behind need not look at it (a table sized at the start
// is given back with new room, a text with its own).
bool GivenBackByTheReset(const void* global);
// Notes that RestoreProgramGlobalsToStart gives `global` back.
void NoteGivenBackByTheReset(const void* global);

// The noted values, in the order the globals are visited.
class StartValues {
 public:
  // Starts a pass over the globals: noting on the first pass, giving back on the later ones (the
  // values noted and the count of globals stay the same from pass to pass).
  void BeginPass() { next_ = 0; }
  // Notes `global`'s value, or gives it back. A value is given back as a fresh copy swapped in, so that a
  // text or table holds no room the test gave it, as at the start.
  template <typename T>
  void Visit(T& global) {
    if constexpr (std::is_copy_constructible_v<T>) {
      if (next_ == kept_.size()) {
        kept_.push_back(std::make_unique<Held<T>>(global));
        NoteGivenBackByTheReset(&global);
        ++next_;
        return;
      }
      T fresh(static_cast<const Held<T>&>(*kept_.at(next_++)).value);
      using std::swap;
      swap(global, fresh);
    }
  }

 private:
  struct Kept {
    virtual ~Kept() = default;
  };
  template <typename T>
  struct Held : Kept {
    explicit Held(const T& start) : value(start) {}
    T value;
  };
  std::vector<std::unique_ptr<Kept>> kept_;
  std::size_t next_ = 0;
};
