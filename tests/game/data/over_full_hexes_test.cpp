// The set-down of hexes over the stack limit: which units stay, and where the others land, hex by hex.
// The ring round hex (3, 3) of a 7 x 7 map begins at its north-east neighbour (4, 2), then (4, 3), (3, 4),
// (2, 3), (2, 2), (3, 2); the ring beyond it begins (4, 1), (5, 2), (5, 3).

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/over_full_hexes.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "tests/support/game_world.h"

namespace {

using Hex = std::pair<int, int>;

// A 7 x 7 map of clear hexes whose units all start off the map, nations 1 and 2 at war; nation 3 is
// neutral, neither allied with nor at war with either.
class OverFullHexes : public testing::Test {
 protected:
  static void MakeMap(const std::vector<WorldUnit>& units) {
    MakeSmallWorld(7, 7, units, 3);
    SetAtWar(1, 2);
    for (int n : {1, 2}) alliance_matrix(n, 3) = alliance_matrix(3, n) = 0;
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
  // The chains of `layer` (0 ground, 1 air) over the whole map that hold unit u, each chain walked until it
  // comes back to a unit it has met.
  static int ChainsHolding(int u, int layer) {
    int chains = 0;
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        std::vector<bool> met(static_cast<size_t>(unit_count) + 1, false);
        for (int m = (layer == 1 ? air_stack : ground_stack.Table())(x, y); m >= 1 && m <= unit_count && !met[m];
             m = unit_table(m, UnitField::next_unit)) {
          met[m] = true;
          if (m == u) ++chains;
        }
      }
    return chains;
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
    bool allied_with_itself = true;   // the alliance table marks nation 1 as allied with itself
    std::vector<std::pair<Hex, int>> held = {};  // hexes of the ring held by a nation (control)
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
      {"a unit heavier than the limit goes only where no fighting unit stands",
       {{{.strength = 1}, {4, 2}}},
       {{.strength = 31}},
       {{4, 3}}},
      {"a hex of a nation at war is passed over, and the first unit of each nation finds the nearest hex",
       {{{.nation = 2, .side = 2}, {4, 2}}},
       {infantry, {.strength = 1, .nation = 2, .side = 2}, infantry},
       {{4, 3}, {4, 2}, {4, 3}}},
      // The heavy unit leaves first and passes (4, 2); the light one placed before it still goes there, its
      // own weight told apart from the heavy one's or not.
      {"a light unit takes the nearer hex a heavy one passed",
       {{{.strength = 25}, {4, 2}}},
       {infantry, {.strength = 10}},
       {{4, 2}, {4, 3}}},
      // The end of the turn would make a unit left in a neutral's hex ask for war or be interned.
      {"a hex of a neutral nation's territory is passed over", {}, {infantry}, {{4, 3}}, true, {{{4, 2}, 3}}},
      {"the territory of a nation at war takes it", {}, {infantry}, {{4, 2}}, true, {{{4, 2}, 2}}},
      {"a nation's own hex takes its units though the alliance table does not mark the nation allied with itself",
       {},
       {infantry},
       {{4, 2}},
       false,
       {{{4, 2}, 1}}},
      {"a nation's own hex takes its units though the alliance table does not mark the nation allied with itself",
       {{{.strength = 1}, {4, 2}}},
       {infantry},
       {{4, 2}},
       false},
      // With the first ring full the search goes on to the next: its first hex holds a unit of nation 2, its
      // second is full, so infantry lands in the third, and nation 2's unit in the first.
      {"the ring beyond a full ring is searched hex by hex, for each nation from its first hex",
       {{{.strength = 30}, {4, 2}},
        {{.strength = 30}, {4, 3}},
        {{.strength = 30}, {3, 4}},
        {{.strength = 30}, {2, 3}},
        {{.strength = 30}, {2, 2}},
        {{.strength = 30}, {3, 2}},
        {{.nation = 2, .side = 2}, {4, 1}},
        {{.strength = 30}, {5, 2}}},
       {{.strength = 1, .nation = 2, .side = 2}, infantry},
       {{4, 1}, {5, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<WorldUnit> units(30, infantry);
    for (const Standing& s : c.around) units.push_back(s.unit);
    units.insert(units.end(), c.surplus.begin(), c.surplus.end());
    MakeMap(units);
    if (!c.allied_with_itself) alliance_matrix(1, 1) = 0;
    for (const auto& [hex, nation] : c.held) control_map.Cell(hex.first, hex.second, 0) = static_cast<uint8_t>(nation);
    int u = 0;
    for (int k = 0; k < 30; ++k) PlaceUnitInHex(3, 3, static_cast<int16_t>(++u));
    for (const Standing& s : c.around)
      PlaceUnitInHex(static_cast<int16_t>(s.hex.first), static_cast<int16_t>(s.hex.second), static_cast<int16_t>(++u));
    const int first_surplus = u + 1;
    for (size_t k = 0; k < c.surplus.size(); ++k) PlaceUnitInHex(3, 3, static_cast<int16_t>(++u));

    const std::vector<OverFullHex> over = SetDownSurplusOfOverFullHexes();
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0].no_room, 0);
    EXPECT_EQ(over[0].set_down, static_cast<int>(c.surplus.size()));
    for (size_t k = 0; k < c.lands.size(); ++k) {
      const int unit = first_surplus + static_cast<int>(k);
      EXPECT_EQ(HexOf(unit), c.lands[k]) << "unit " << unit;
    }
    for (int kept = 1; kept <= 30; ++kept) EXPECT_EQ(HexOf(kept), Hex(3, 3)) << kept;
  }
}

// A stack the moves build, each unit let in by the moves' own weighing (its strength with the stack's
// within the limit): 20 infantry, then 40 leaders and 40 depots, which weigh nothing on the stack, then
// 10 more infantry. The opening keeps all 110 where they stand: what play can leave, a save holds.
TEST_F(OverFullHexes, AStackTheMovesLetInStaysWhole) {
  std::vector<WorldUnit> units(20, WorldUnit{.strength = 1});
  units.insert(units.end(), 40, WorldUnit{.strength = 5, .clss = 20});
  units.insert(units.end(), 40, WorldUnit{.strength = 3, .clss = 18});
  units.insert(units.end(), 10, WorldUnit{.strength = 1});
  MakeMap(units);
  for (int16_t u = 1; u <= unit_count; ++u) {
    int16_t x = 3, y = 3;
    int sum = 0;
    cur_layer_air = 0;
    SumStackStrengthInHex(x, y, sum);
    ASSERT_LE(unit_table(u, UnitField::strength) + sum, stack_limit) << "the moves let unit " << u << " in";
    PlaceUnitInHex(3, 3, u);
  }
  EXPECT_TRUE(SetDownSurplusOfOverFullHexes().empty());
  for (int u = 1; u <= unit_count; ++u) EXPECT_EQ(HexOf(u), Hex(3, 3)) << u;
  cur_layer_air = 0;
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
            "hex (0, 0) holds 91 units, more fighting units than one hex holds (30), and 31 of them find no hex of "
            "the map with room for them.");
}

// A chain that comes back to a unit it has met, in either layer: the set-down meets each unit once,
// tells the hex's units as they are, sets down only the units that are over the limit, and afterwards each
// unit stands in exactly one chain (a unit naming itself as the next once made a hex of one aircraft hold
// 41 and set its copies down in the hexes around).
TEST_F(OverFullHexes, AChainThatComesRoundCountsEachUnitOnce) {
  struct Case {
    const char* what;
    int layer;     // of the units placed in (3, 3)
    int placed;    // units 1 to `placed`, unit 1 first (the chain's end)
    int from, to;  // unit `from` then names unit `to` as its next
    int set_down;  // the units set down; none told when 0
  };
  const Case cases[] = {
      {"the head of a ground chain names itself", 0, 1, 1, 1, 0},
      {"the head of an air chain names itself", 1, 1, 1, 1, 0},
      {"the last unit of a ground chain of 35 names itself", 0, 35, 1, 1, 5},
      {"the last unit of a ground chain of 40 names the head", 0, 40, 1, 40, 10},
      {"the last aircraft of an air chain of 32 names the one before it", 1, 32, 1, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Units beyond those placed stand off the map, so that a walk that counts repeats finds many.
    MakeMap(std::vector<WorldUnit>(45, WorldUnit{.layer = static_cast<int16_t>(c.layer), .strength = 1}));
    for (int u = 1; u <= c.placed; ++u) PlaceUnitInHex(3, 3, static_cast<int16_t>(u));
    unit_table(c.from, UnitField::next_unit) = static_cast<int16_t>(c.to);

    const std::vector<OverFullHex> over = SetDownSurplusOfOverFullHexes();
    if (c.set_down == 0) {
      EXPECT_TRUE(over.empty());
    } else {
      ASSERT_EQ(over.size(), 1u);
      EXPECT_EQ(over[0].air, c.layer == 1);
      EXPECT_EQ(over[0].units, c.placed);
      EXPECT_EQ(over[0].set_down, c.set_down);
      EXPECT_EQ(over[0].no_room, 0);
    }
    for (int u = 1; u <= c.placed; ++u) {
      EXPECT_EQ(ChainsHolding(u, c.layer), 1) << "unit " << u;
      // The units that stood there first stay.
      if (u <= 30) {
        EXPECT_EQ(unit_table(u, UnitField::mapx), 3) << "unit " << u;
        EXPECT_EQ(unit_table(u, UnitField::mapy), 3) << "unit " << u;
      }
    }
  }
}

// Units of many move modes, each its own, in one hex: modes the cost table holds and modes it does not
// (the reader takes any), which refuse no terrain. Only mode 3, the table's last, refuses the terrain of
// (4, 2). Each unit lands in the nearest hex its mode enters, whatever mode left before it: the unit of
// mode 3 (the latest to come, the first to leave) goes to (4, 3); the 30 after it fill (4, 2); the last,
// of mode 0, finds (4, 2) full and joins the unit of mode 3.
TEST_F(OverFullHexes, UnitsOfManyMoveModesEachLandWhereTheirModeGoes) {
  const int16_t modes[] = {0, 1, 2, 4, 5, 9, 17, 200, 255, 256, 1000, 32767, -1, -2, -32768};
  std::vector<WorldUnit> units(30 + 1 + 30 + 1, WorldUnit{.strength = 1});
  MakeMap(units);
  move_costs.Redim(1, 3, 0);  // terrain kinds 0 and 1, move modes 0 to 3, dry ground: all enter at cost 0
  move_costs(1, 3, 0) = 255;
  terrain_map.Cell(4, 2, 0) = 1;
  for (int u = 1; u <= 30; ++u) unit_table(u, UnitField::move_mode) = 0;
  unit_table(31, UnitField::move_mode) = 0;
  for (int k = 0; k < 30; ++k)
    unit_table(32 + k, UnitField::move_mode) = k < 15 ? modes[k] : static_cast<int16_t>(3000 + k);
  unit_table(62, UnitField::move_mode) = 3;
  for (int u = 1; u <= 62; ++u) PlaceUnitInHex(3, 3, static_cast<int16_t>(u));

  const std::vector<OverFullHex> over = SetDownSurplusOfOverFullHexes();
  ASSERT_EQ(over.size(), 1u);
  EXPECT_EQ(over[0].set_down, 32);
  for (int u = 1; u <= 30; ++u) EXPECT_EQ(HexOf(u), Hex(3, 3)) << u;
  EXPECT_EQ(HexOf(62), Hex(4, 3));
  for (int u = 32; u <= 61; ++u)
    EXPECT_EQ(HexOf(u), Hex(4, 2)) << "unit " << u << ", mode " << unit_table(u, UnitField::move_mode);
  EXPECT_EQ(HexOf(31), Hex(4, 3));
}

}  // namespace
