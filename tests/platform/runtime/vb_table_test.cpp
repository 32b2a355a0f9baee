/*
 * Checks a table of one or more dimensions whose arguments are upper bounds, not counts, with
 * every index starting at 0. The elements lie in one block with the first index varying fastest,
 * and resizing either clears them or keeps those whose indexes still exist. Every access is
 * checked against each bound and throws std::out_of_range.
 */
#include "platform/runtime/vb_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

TEST(VbTable, IndexZeroExistsAndTheFirstIndexVariesFastest) {
  VbTable<std::int16_t> table(2, 1);
  // Bounds 2 and 1 make 3 * 2 = 6 elements.
  EXPECT_EQ(table.size(), 6u);
  EXPECT_EQ(table.Upper(1), 2);
  EXPECT_EQ(table.Upper(2), 1);
  EXPECT_EQ(table.Upper(3), -1);
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= 2; ++i) table(i, j) = static_cast<std::int16_t>(10 * j + i);
  const std::int16_t storage[] = {0, 1, 2, 10, 11, 12};
  for (int n = 0; n < 6; ++n) EXPECT_EQ(table.data()[n], storage[n]) << n;

  VbTable<int> cube(1, 1, 1);
  cube(1, 0, 1) = 7;
  // Each dimension has two indexes, so element (1, 0, 1) lies at 1 + 2 * 2 = 5.
  EXPECT_EQ(cube.data()[1 + 2 * (0 + 2 * 1)], 7);
}

TEST(VbTable, RedimClearsAndRedimPreserveKeepsTheOverlap) {
  VbTable<int> table(3, 3);
  for (int j = 0; j <= 3; ++j)
    for (int i = 0; i <= 3; ++i) table(i, j) = 1 + i + 10 * j;

  table.RedimPreserve(4, 2);
  // Elements are kept by index, not by place: (3, 2) moves from 3 + 4 * 2 = 11 to 3 + 5 * 2 = 13,
  // since the first dimension grew.
  EXPECT_EQ(table(3, 2), 24);
  EXPECT_EQ(table(0, 0), 1);
  EXPECT_EQ(table(4, 2), 0);
  EXPECT_THROW(table(0, 3), std::out_of_range);

  // The bounds stay the same, and still Redim clears everything.
  table.Redim(4, 2);
  for (std::size_t n = 0; n < table.size(); ++n) EXPECT_EQ(table.data()[n], 0);

  VbTable<std::string> names(2);
  names(2) = "Kessovar";
  names.RedimPreserve(5);
  EXPECT_EQ(names(2), "Kessovar");
  EXPECT_EQ(names(5), "");
}

TEST(VbTable, BadIndexesThrowNamingThemInsteadOfTouchingMemory) {
  VbTable<int> table(4, 2);
  EXPECT_THROW(table(5, 0), std::out_of_range);
  EXPECT_THROW(table(-1, 0), std::out_of_range);
  EXPECT_THROW(table(0, 3), std::out_of_range);
  EXPECT_THROW(table(1), std::out_of_range);        // too few indexes
  EXPECT_THROW(table(1, 1, 1), std::out_of_range);  // too many
  try {
    table(7, 1);
    FAIL();
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("(7, 1)"), std::string::npos) << error.what();
  }
  table.Erase();
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.Upper(1), -1);
  EXPECT_THROW(table(0, 0), std::out_of_range);
  EXPECT_THROW(table.Redim(-2), std::out_of_range);
  table.Redim(-1);  // an empty dimension, as a count of 0 less 1 gives
  EXPECT_TRUE(table.empty());
  EXPECT_THROW(table(0), std::out_of_range);  // no index lies in an empty dimension

  // Each dimension is checked on its own, at both ends.
  VbTable<int> cube(1, 2, 3);
  EXPECT_NO_THROW(cube(1, 2, 3));
  EXPECT_NO_THROW(cube(0, 0, 0));
  // Checking only the final offset would not do: (2, 0, 0) is offset 2, well within the 24
  // elements, but it belongs to (0, 1, 0).
  for (const auto& [i, j, k] : {std::array{2, 0, 0}, std::array{0, 3, 0}, std::array{0, 0, 4}, std::array{-1, 0, 0},
                                std::array{0, -1, 0}, std::array{0, 0, -1}})
    EXPECT_THROW(cube(i, j, k), std::out_of_range) << i << ", " << j << ", " << k;
  VbTable<int> flat(2, 0);  // a second dimension of one index
  EXPECT_NO_THROW(flat(2, 0));
  EXPECT_THROW(flat(2, 1), std::out_of_range);
}

}  // namespace
