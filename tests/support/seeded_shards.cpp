// Dealt round robin in file order, a suite's tests would always meet the same neighbours in the same
// order; dealt by a seed, which ./test takes from the checked-out tree (a new one whenever the code
// changes) and prints, every two tests share a process, one after the other, sooner or later, so that a
// test that depends on another's state (a state the check of tests/support/state_left_behind.h cannot
// see) shows. The same seed repeats a run: the same tests in each shard, in the same order.

#include "tests/support/seeded_shards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

void DealShardBySeed() {
  const char* seed_text = std::getenv("DRAVEX_TEST_SEED");
  const char* total_text = std::getenv("GTEST_TOTAL_SHARDS");
  const char* index_text = std::getenv("GTEST_SHARD_INDEX");
  if (!seed_text || !total_text || !index_text) return;
  const unsigned long seed = std::strtoul(seed_text, nullptr, 10);
  const int total = std::atoi(total_text);
  const int index = std::atoi(index_text);
  if (seed == 0 || total < 1 || index < 0 || index >= total) return;
  // A filter that picks tests (rather than only leaving some out) is honoured as given.
  const std::string given = GTEST_FLAG_GET(filter);
  const std::string::size_type minus = given.find('-');
  const std::string picked = given.substr(0, minus);
  if (!picked.empty() && picked != "*") return;
  const std::string left_out = minus == std::string::npos ? "" : given.substr(minus);

  std::vector<std::string> names;
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  for (int s = 0; s < unit.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *unit.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t)
      names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(t)->name());
  }
  // Every shard is the same program with the same seed, so all deal the same shuffled list.
  std::mt19937 dice(static_cast<std::mt19937::result_type>(seed));
  std::shuffle(names.begin(), names.end(), dice);
  std::string mine;
  for (std::size_t k = static_cast<std::size_t>(index); k < names.size(); k += static_cast<std::size_t>(total))
    mine += (mine.empty() ? "" : ":") + names[k];
  // A shard dealt nothing runs nothing (an empty list would mean every test).
  if (mine.empty()) mine = "NoTestDealtToThisShard.None";
  GTEST_FLAG_SET(filter, mine + left_out);
  GTEST_FLAG_SET(shuffle, true);
  GTEST_FLAG_SET(random_seed, static_cast<int>(seed % 99999 + 1));
  // gtest reads the sharding variables when the tests start: the filter has done their work.
  ::unsetenv("GTEST_TOTAL_SHARDS");
  ::unsetenv("GTEST_SHARD_INDEX");
}
