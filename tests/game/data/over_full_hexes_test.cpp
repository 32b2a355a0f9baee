// The set-down of hexes over the stack limit: which units stay, and where the others land, hex by hex.
// The ring round hex (3, 3) of a 7 x 7 map begins at its north-east neighbour (4, 2), then (4, 3).

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/over_full_hexes.h"
#include "game/data/tables.h"
#include "tests/support/game_world.h"

namespace {

using Hex = std::pair<int, int>;

// A 7 x 7 map of clear hexes whose units all start off the map, nations 1 and 2 at war.
class OverFullHexes : public testing::Test {
 protected:
  static void MakeMap(const std::vector<WorldUnit>& units) {
    MakeSmallWorld(7, 7, units);
    SetAtWar(1, 2);
    stack_limit = 30;
  }
  // The hex whose ground stack holds unit u, or (-1, -1).
  static Hex HexOf(int u) {
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y)
        for (int member : ChainFrom(ground_stack(x, y)))
          if (member == u) return {x, y};
    return {-1, -1};
  }
};

// Hex (3, 3) holds 30 infantry of strength 1, then the units of a case on top of them; a hex of the ring
// may hold units of its own first. The latest units to come leave, each for the nearest hex that takes it.
TEST_F(OverFullHexes, EachUnitOfTheSurplusLandsInTheNearestHexThatTakesIt) {
  struct Standing {
    WorldUnit unit;
    Hex hex;
  };
  struct Case {
    const char* what;
    std::vector<Standing> around;     // units standing in the ring first
    std::vector<WorldUnit> surplus;   // placed on top of the 30 in (3, 3), in order
    std::vector<Hex> lands;           // where each of the surplus lands
  };
  const WorldUnit infantry{.strength = 1};
  const Case cases[] = {
      {"the first hex of the ring takes the first unit", {}, {infantry}, {{4, 2}}},
      {"a unit that brings a hex exactly to the limit goes in",
       {{{.strength = 29}, {4, 2}}},
       {infantry},
       {{4, 2}}},
      {"one more strength than the limit goes on to the next hex",
       {{{.strength = 29}, {4, 2}}},
       {{.strength = 2}},
       {{4, 3}}},
      {"a depot weighs nothing on a hex at the limit",
       {{{.strength = 30}, {4, 2}}},
       std::vector<WorldUnit>(31, WorldUnit{.strength = 5, .clss = 18}),
       {{4, 2}}},
      {"a unit heavier than the limit goes only where no fighting unit stands",
       {{{.strength = 1}, {4, 2}}},
       {{.strength = 31}},
       {{4, 3}}},
      {"a hex of a nation at war is passed over, and the first unit of each nation finds the nearest hex",
       {{{.nation = 2, .side = 2}, {4, 2}}},
       {infantry, {.strength = 1, .nation = 2, .side = 2}, infantry},
       {{4, 3}, {4, 2}, {4, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<WorldUnit> units(30, infantry);
    for (const Standing& s : c.around) units.push_back(s.unit);
    units.insert(units.end(), c.surplus.begin(), c.surplus.end());
    MakeMap(units);
    int u = 0;
    for (int k = 0; k < 30; ++k) PlaceUnitInHex(3, 3, static_cast<int16_t>(++u));
    for (const Standing& s : c.around)
      PlaceUnitInHex(static_cast<int16_t>(s.hex.first), static_cast<int16_t>(s.hex.second), static_cast<int16_t>(++u));
    const int first_surplus = u + 1;
    for (size_t k = 0; k < c.surplus.size(); ++k) PlaceUnitInHex(3, 3, static_cast<int16_t>(++u));

    const std::vector<OverFullHex> over = SetDownSurplusOfOverFullHexes();
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0].no_room, 0);
    // The depots keep 30 of their own in the hex, beside the infantry: one leaves.
    const size_t leaving = c.surplus.size() > 30 ? c.surplus.size() - 30 : c.surplus.size();
    EXPECT_EQ(over[0].set_down, static_cast<int>(leaving));
    // The latest to come leave first: the chain's head is the last unit placed.
    for (size_t k = 0; k < c.lands.size(); ++k) {
      const int unit = c.surplus.size() > 30 ? u - static_cast<int>(k) : first_surplus + static_cast<int>(k);
      EXPECT_EQ(HexOf(unit), c.lands[k]) << "unit " << unit;
    }
    for (int kept = 1; kept <= 30; ++kept) EXPECT_EQ(HexOf(kept), Hex(3, 3)) << kept;
  }
}

// Ninety infantry in one hex: the thirty that stood there first stay, the next thirty fill the first hex of
// the ring, the last thirty the second; on a map of two hexes the last thirty find no room and stay, told.
TEST_F(OverFullHexes, TheSurplusFillsHexAfterHexAndWhatFindsNoRoomIsCounted) {
  MakeMap(std::vector<WorldUnit>(90, WorldUnit{.strength = 1}));
  for (int u = 1; u <= 90; ++u) PlaceUnitInHex(3, 3, static_cast<int16_t>(u));
  ASSERT_EQ(SetDownSurplusOfOverFullHexes().size(), 1u);
  for (int u = 1; u <= 90; ++u) EXPECT_EQ(HexOf(u), u <= 30 ? Hex(3, 3) : u <= 60 ? Hex(4, 3) : Hex(4, 2)) << u;

  MakeSmallWorld(2, 1, std::vector<WorldUnit>(91, WorldUnit{.strength = 1}));
  for (int u = 1; u <= 91; ++u) PlaceUnitInHex(0, 0, static_cast<int16_t>(u));
  const std::vector<OverFullHex> over = SetDownSurplusOfOverFullHexes();
  ASSERT_EQ(over.size(), 1u);
  EXPECT_EQ(over[0].set_down, 30);
  EXPECT_EQ(over[0].no_room, 31);
  EXPECT_EQ(ChainFrom(ground_stack(0, 0)).size(), 61u);
  EXPECT_EQ(DescribeOverFullHex(over[0]),
            "hex (0, 0) holds 91 units, more than one hex holds (30 fighting units and 30 others), and 31 of them "
            "find no hex of the map with room for them.");
}

}  // namespace
