// The game's suite runs as shards whose tests, and their order, change whenever a test is added: every
// test starts from no game at all, whichever tests ran before it in the same process.

#include <gtest/gtest.h>

#include "tests/game/data/demo_files.h"

namespace {

class NoGameAtTestStart : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { EndDemoGame(); }
};

const bool registered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new NoGameAtTestStart);
  return true;
}();

}  // namespace
