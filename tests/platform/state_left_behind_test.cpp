// The check of the state a test leaves behind (tests/support/state_left_behind.h): a test that leaves a
// variable of the program changed fails on its own, naming itself and the variable, while a text or list
// emptied again, whatever room it kept, counts as never used.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sound/sound.h"
#include "tests/support/program_globals.h"

namespace {

// A variable of the tests' own code: the check leaves it to the tests.
int tests_own_counter = 0;

// What a run of this program prints and whether it passed, for the one test `filter` names, with
// `environment` set.
struct ChildRun {
  std::string output;
  bool passed = false;
};
ChildRun RunThisProgram(const std::string& filter, const std::string& environment) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX " + environment +
                              " QT_QPA_PLATFORM=offscreen '" + program + "' --gtest_filter=" + filter + " 2>&1";
  ChildRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.output.append(buffer.data(), n);
  run.passed = ::pclose(pipe) == 0;
  return run;
}

// Run alone, in a process of its own, a test that leaves the sound on (the test main silences it for
// every test, and no reset turns it off again) fails, naming itself and the variable that holds it.
TEST(StateLeftBehind, ATestThatLeavesAVariableChangedFailsOnItsOwnNamingItAndTheVariable) {
  if (std::getenv("DRAVEX_LEAVE_STATE_ON_PURPOSE")) {
    SetSoundSilentForTests(false);
    return;
  }
  const ChildRun run = RunThisProgram(
      "StateLeftBehind.ATestThatLeavesAVariableChangedFailsOnItsOwnNamingItAndTheVariable", "DRAVEX_LEAVE_STATE_ON_PURPOSE=1");
  EXPECT_FALSE(run.passed) << run.output;
  EXPECT_NE(run.output.find("StateLeftBehind.ATestThatLeavesAVariableChangedFailsOnItsOwnNamingItAndTheVariable leaves "
                            "state behind"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("silent_for_tests"), std::string::npos) << run.output;
}

// The list holds the program's variables, the platform's file-local ones too, and not the tests' own.
TEST(ProgramGlobals, ListsTheProgramsVariablesAndNotTheTestsOwn) {
  std::string problem;
  const std::vector<ProgramGlobal> globals = ListProgramGlobals(OwnSymbolsOfTheTests(), problem);
  ASSERT_FALSE(globals.empty()) << problem;
  const auto listed = [&](const std::string& name) {
    return std::any_of(globals.begin(), globals.end(), [&](const ProgramGlobal& g) { return g.name == name; });
  };
  EXPECT_TRUE(listed("(anonymous namespace)::silent_for_tests"));
  EXPECT_FALSE(listed("(anonymous namespace)::tests_own_counter"));
  ++tests_own_counter;
}

// Texts and lists emptied again, keeping their room or the characters of a longer text, are the same as
// never used; any other change of them is seen.
TEST(ProgramGlobals, EmptiedTextsAndListsAreAsNeverUsedAndAnyOtherChangeIsSeen) {
  static std::string text;
  static std::vector<int> list;
  static int number = 0;
  const std::vector<ProgramGlobal> watched = {
      {"text", "", reinterpret_cast<const unsigned char*>(&text), sizeof text},
      {"list", "", reinterpret_cast<const unsigned char*>(&list), sizeof list},
      {"number", "", reinterpret_cast<const unsigned char*>(&number), sizeof number}};
  const GlobalsSnapshot clean(watched);
  text = "short";
  text.clear();
  EXPECT_TRUE(clean.Differing(GlobalsSnapshot(watched)).empty()) << "a short text emptied";
  text = "a text too long to be held inside the variable itself";
  text.clear();
  list.assign(100, 7);
  list.clear();
  EXPECT_TRUE(clean.Differing(GlobalsSnapshot(watched)).empty()) << "a long text and a list emptied, keeping room";
  text = "kept";
  list.push_back(1);
  number = 3;
  EXPECT_EQ(clean.Differing(GlobalsSnapshot(watched)), (std::vector<size_t>{0, 1, 2}));
  std::string().swap(text);
  std::vector<int>().swap(list);
  number = 0;
}

}  // namespace
