/*
 * Checks the random generator that all callers share: a seed fixes the sequence, draws lie from 0
 * up to but not including 1, and Randomize mixes in the clock unless it is pinned.
 */
#include "platform/runtime/random.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/numbers.h"

namespace {

// Each call moves the shared generator on, so comparing two sequences needs a fresh seeding before
// each.
std::vector<double> Draw(int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(Rnd());
  return values;
}

TEST(Random, ASeedReplaysItsSequence) {
  SeedRandom(1944);
  const std::vector<double> first = Draw(20);
  SeedRandom(1944);
  EXPECT_EQ(Draw(20), first);
  SeedRandom(1945);
  EXPECT_NE(Draw(20), first);
}

TEST(Random, DrawsStayInsideZeroToOneAndDiceCoverTheirFaces) {
  SeedRandom(7);
  bool seen[7] = {};
  for (int i = 0; i < 2000; ++i) {
    const double r = Rnd();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    // For r = 0.999, 6 * r is 5.994, which Int cuts to 5, making face 6. The assertions below also
    // guard the index into seen.
    const long long roll = Int(6 * r) + 1;
    ASSERT_GE(roll, 1);
    ASSERT_LE(roll, 6);
    seen[roll] = true;
  }
  for (int face = 1; face <= 6; ++face) EXPECT_TRUE(seen[face]) << face;
}

TEST(Random, TwoSeedingsFromTheSameClockReadingDiffer) {
  SeedRandom(3);
  RandomizeWithClockReading(123456);
  const std::vector<double> first = Draw(5);
  // No SeedRandom comes between, so the second seeding has to carry over something of the earlier
  // state to differ.
  RandomizeWithClockReading(123456);
  EXPECT_NE(Draw(5), first);
  Randomize();  // from the machine's clock; only its mixing is checked above
  const double r = Rnd();
  EXPECT_TRUE(r >= 0.0 && r < 1.0);
}

TEST(Random, APinnedClockLetsASeedReplayThroughRandomize) {
  PinRandomizeClock(true);
  SeedRandom(11);
  Randomize();
  const std::vector<double> first = Draw(5);
  SeedRandom(11);
  Randomize();
  EXPECT_EQ(Draw(5), first);
  SeedRandom(12);
  Randomize();
  EXPECT_NE(Draw(5), first);
  // The pin outlives the test, so it is released for those that follow.
  PinRandomizeClock(false);
}

}  // namespace
