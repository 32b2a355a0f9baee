#pragma once
// The grouping and order of a suite's tests in its processes, changed from run to run by a seed.

// With DRAVEX_TEST_SEED and gtest's sharding variables set, deals this shard's tests from the whole
// suite shuffled by the seed (in place of gtest's fixed round robin) and runs them in an order shuffled
// by it. Call after testing::InitGoogleTest.
void DealShardBySeed();
