#include "tests/support/state_left_behind.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/draw/blit.h"
#include "platform/draw/surface.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"
#include "platform/sound/sound.h"
#include "tests/support/program_globals.h"
#include "tests/support/start_values.h"

namespace {

// A value of a variable as a person reads it: a number for the sizes of numbers, else where its bytes
// first differ.
std::string Shown(const unsigned char* bytes, size_t size) {
  char text[64];
  switch (size) {
    case 1: std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<int8_t>(bytes[0]))); return text;
    case 2: {
      int16_t value;
      std::memcpy(&value, bytes, 2);
      std::snprintf(text, sizeof text, "%d", value);
      return text;
    }
    case 4: {
      int32_t value;
      std::memcpy(&value, bytes, 4);
      std::snprintf(text, sizeof text, "%d", value);
      return text;
    }
    case 8: {
      uint64_t value;
      std::memcpy(&value, bytes, 8);
      std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
      return text;
    }
    default: return {};
  }
}

// A short text held in a variable's own bytes (a pointer to its bytes 16 on, then its length), quoted.
std::string ShortText(const ProgramGlobal& global, const unsigned char* bytes) {
  if (global.size != 32) return {};
  uintptr_t data = 0, length = 0;
  std::memcpy(&data, bytes, 8);
  std::memcpy(&length, bytes + 8, 8);
  if (data != reinterpret_cast<uintptr_t>(global.address) + 16 || length > 15) return {};
  return "\"" + std::string(reinterpret_cast<const char*>(bytes + 16), length) + "\"";
}

// What differs in one variable between its clean bytes and its bytes now.
std::string Difference(const ProgramGlobal& global, const unsigned char* clean, const unsigned char* now) {
  std::string text = global.name;
  if (!global.unit.empty()) text += " (of " + global.unit + ")";
  std::string was = Shown(clean, global.size), is = Shown(now, global.size);
  if (was.empty()) {
    was = ShortText(global, clean);
    is = ShortText(global, now);
  }
  if (!was.empty() && !is.empty()) return text + ": " + is + " where a clean run holds " + was;
  size_t first = 0, last = 0, count = 0;
  for (size_t k = 0; k < global.size; ++k) {
    if (clean[k] == now[k]) continue;
    if (count++ == 0) first = k;
    last = k;
  }
  return text + ": " + std::to_string(count) + " of its " + std::to_string(global.size) +
         " bytes differ from a clean run's (bytes " + std::to_string(first) + " to " + std::to_string(last) +
         "): a table, text, list or map left filled or changed inside, a window or file left open, a hook "
         "left set, or a value emptied in a way that keeps bytes of the old one (a hook set to nullptr: "
         "swap in a fresh one)";
}

class StateLeftBehindWatch : public testing::EmptyTestEventListener {
 public:
  StateLeftBehindWatch() {
    ResetSuiteState();
    std::string problem;
    globals_ = ListProgramGlobals(OwnSymbolsOfTheTests(), problem);
    if (globals_.empty()) std::fprintf(stderr, "No check of the state tests leave behind: %s\n", problem.c_str());
    std::erase_if(globals_, [](const ProgramGlobal& global) { return GivenBackByTheReset(global.address); });
    clean_ = GlobalsSnapshot(globals_);
    for (const ProgramGlobal& global : globals_) built_.push_back(Built(global));
  }

 private:
  // Runs after the test's own tear-down and before its result is printed, so that the failure is the
  // test's own.
  void OnTestEnd(const testing::TestInfo& test) override {
    ResetSuiteState();
    const GlobalsSnapshot now(globals_);
    std::vector<size_t> differing;
    for (size_t k : clean_.Differing(now)) {
      // A function's static built in this test for the first time: built, not left behind. What it
      // holds after the reset is its clean state from now on.
      if (!built_[k] && Built(globals_[k])) {
        built_[k] = true;
        clean_.CopyFrom(now, k);
        continue;
      }
      differing.push_back(k);
    }
    if (differing.empty()) return;
    std::string report = std::string(test.test_suite_name()) + "." + test.name() +
                         " leaves state behind that the suite's reset (ResetSuiteState) does not clear; the next "
                         "test in its process would start from it:";
    for (size_t k : differing) report += "\n  " + Difference(globals_[k], clean_.Bytes(k), now.Bytes(k));
    ADD_FAILURE() << report;
    // The next test is judged by what it changes itself, not by what this one left.
    clean_ = now;
  }

  // True once a function's static has been built (always for any other variable).
  static bool Built(const ProgramGlobal& global) {
    return !global.guard || *global.guard != 0;
  }

  std::vector<ProgramGlobal> globals_;
  GlobalsSnapshot clean_;
  std::vector<bool> built_;
};

}  // namespace

void ResetPlatformState() {
  ResetTestHooks();
  CloseAllFiles();
  SetInstantWaits(false);
  UseMachineClock();
  PinRandomizeClock(false);
  SeedRandom(0);
  ClearSoundLog();
  Surface::ForgetSharedLoads();
  RestartRectangleCount();
  SetProgramFolder("");
}

void FailTestsThatLeaveStateBehind() {
  testing::UnitTest::GetInstance()->listeners().Append(new StateLeftBehindWatch);
}

__attribute__((weak)) void ResetSuiteState() { ResetPlatformState(); }
