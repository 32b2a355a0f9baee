#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editorcommon/name_helpers.h"

namespace {

using namespace std::string_literals;

// A nation order computed from names 1..N (entry 0 of the table stays empty).
std::vector<int> OrderOf(const std::vector<std::string>& names) {
  VbTable<std::string> table(static_cast<int>(names.size()));
  for (size_t k = 0; k < names.size(); ++k) table(static_cast<int>(k + 1)) = names[k];
  VbTable<int16_t> order;
  OrderNationsByName(static_cast<int16_t>(names.size()), table, order);
  std::vector<int> result;
  for (int i = 0; i <= order.Upper(); ++i) result.push_back(order(i));
  return result;
}

}  // namespace

// Names come from 20-byte slots padded with NULs or blanks; the two passes stop at the other kind, so
// a mixed tail is only partly cut, and a slot of padding alone is left as it is.
TEST(TrimTrailingNullsAndSpaces, CutsNulsThenBlanks) {
  const struct {
    std::string given, trimmed;
  } cases[] = {
      {"", ""},
      {std::string(20, '\0'), std::string(20, '\0')},
      {std::string(20, ' '), std::string(20, ' ')},
      {"Tiger" + std::string(15, '\0'), "Tiger"},
      {"Tiger" + std::string(15, ' '), "Tiger"},
      {"Tiger" + std::string(5, ' ') + std::string(10, '\0'), "Tiger"},
      {"  " + std::string(18, '\0'), "  "},
      {"AB\0 "s, "AB\0"s},
      {"A B"s, "A B"s},
      {"A\0B"s, "A\0B"s},
      {"Tiger\t", "Tiger\t"},
  };
  for (const auto& c : cases) {
    std::string text = c.given;
    const std::string returned = TrimTrailingNullsAndSpaces(text);
    EXPECT_EQ(returned, c.trimmed) << "given \"" << c.given << "\"";
    EXPECT_EQ(text, c.trimmed) << "the caller's variable is trimmed too";
  }
}

// The nation lists show names by character code (every capital before every small letter), equal names
// by number, and an empty name takes the first free place of its pass.
TEST(OrderNationsByName, OrdersByCharacterCodeThenNumber) {
  const struct {
    std::vector<std::string> names;
    std::vector<int> order;
  } cases[] = {
      {{}, {0}},
      {{"Germany", "France", "USSR", "France"}, {0, 2, 4, 1, 3}},
      {{"italy", "USSR"}, {0, 2, 1}},
      {{"Iraq", "Iran"}, {0, 2, 1}},
      {{"Germany", "Ger"}, {0, 2, 1}},
      {{"B", "", "A"}, {0, 3, 2, 1}},
      {{"\xC9tat", "Zeta"}, {0, 2, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OrderOf(c.names), c.order) << "for " << c.names.size() << " names beginning \""
                                         << (c.names.empty() ? "" : c.names[0]) << "\"";
  }
}

TEST(OrderNationsByName, NegativeCountLeavesOnlyAny) {
  VbTable<std::string> names(0);
  VbTable<int16_t> order(5);
  order(3) = 7;
  OrderNationsByName(-2, names, order);
  ASSERT_EQ(order.Upper(), 0);
  EXPECT_EQ(order(0), 0);
}
