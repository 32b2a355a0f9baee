// The command overlays on small worlds: the batteries a unit can call on (by radio 30 hexes, else 1),
// the rings of a weapon range cut at the map's edge, the command chain five levels deep, a unit's group
// and its objective, and the automatic move.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "game/commands/map_commands.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/route_field.h"
#include "tests/support/command_world.h"
#include "tests/support/game_world.h"

namespace {

class CommandOverlays : public testing::Test {
 protected:
  void TearDown() override {
    EraseAllGameTables();
    unit_count = side_count = objective_count = 0;
    cur_unit = current_side = turn = 0;
    scenario_type = 0;
    maze_kind = 0;
    range_limit = show_range_buffer = 0;
  }
  // A world of columns x rows with `units` (nations 1 and 2 on side 1, nation 3 on side 2), each unit
  // on the hex listed, turn 3 of side 1.
  static void Make(int columns, int rows, const std::vector<std::pair<WorldUnit, std::pair<int, int>>>& placed) {
    std::vector<WorldUnit> units;
    for (const auto& p : placed) units.push_back(p.first);
    MakeSmallWorld(columns, rows, units, 3, 2);
    NationRecord.side(3) = 2;
    for (int u = 1; u <= unit_count; ++u) {
      const auto& [x, y] = placed[static_cast<size_t>(u - 1)].second;
      PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u));
      unit_table(u, UnitField::full_strength) = unit_table(u, UnitField::strength);
    }
    current_side = 1;
    current_nation = 1;
    turn = 3;
  }
  // The hexes maze lights (value 1).
  static std::set<std::pair<int, int>> Lit() {
    std::set<std::pair<int, int>> lit;
    for (int x = 0; x <= maze.Upper(1); ++x)
      for (int y = 0; y <= maze.Upper(2); ++y)
        if (maze(x, y) == 1) lit.insert({x, y});
    return lit;
  }
};

WorldUnit Unit(int16_t clss, int16_t strength = 5, int16_t nation = 1, int16_t side = 1) {
  return {0, strength, nation, side, clss};
}

// The batteries in reach: by radio 30 hexes, without one only the same or an adjacent hex; batteries
// not yet arrived, destroyed, off the map or of the other side are not lit; the route solvers are told
// that the field is gone.
TEST_F(CommandOverlays, TheBatteriesInReach) {
  Make(40, 6, {{Unit(0), {2, 2}},           // 1 the caller
               {Unit(4), {3, 2}},           // 2 a battery next to it
               {Unit(6, 5, 2), {20, 2}},    // 3 an air-defence battery of the allied nation, 18 hexes off
               {Unit(4), {32, 2}},          // 4 30 hexes off
               {Unit(4), {33, 2}},          // 5 31 hexes off
               {Unit(4), {10, 2}},          // 6 arrives on turn 4
               {Unit(4), {11, 2}},          // 7 destroyed
               {Unit(4), {12, 2}},          // 8 off the map
               {Unit(4, 5, 3, 2), {13, 2}},  // 9 the enemy's
               {Unit(1), {14, 2}}});         // 10 a tank
  unit_table(6, UnitField::EnterTurn) = 4;
  unit_table(7, UnitField::strength) = 0;
  unit_table(8, UnitField::status) = -2;
  cur_unit = 1;
  maze_kind = MazeKind::ground_path;
  MarkBatteriesInReach();
  EXPECT_EQ(Lit(), (std::set<std::pair<int, int>>{{3, 2}}));
  EXPECT_EQ(maze_kind, MazeKind::none);
  unit_equipment(24, 1) = 1;
  MarkSupportingArtillery();
  EXPECT_EQ(Lit(), (std::set<std::pair<int, int>>{{3, 2}, {20, 2}, {32, 2}}));
  EXPECT_EQ(range_limit, 1000);
  EXPECT_EQ(show_range_buffer, -1);
}

// The weapon range rings: range 0 lights nothing with limit 1; range 3 lights the 36 hexes around the
// unit (not its own) in the open and fewer at the map's edge, with limit 4.
TEST_F(CommandOverlays, TheWeaponRangeRings) {
  Make(12, 12, {{Unit(4), {6, 6}}});
  cur_unit = 1;
  BuildFireRangeOverlay();
  EXPECT_TRUE(Lit().empty());
  EXPECT_EQ(range_limit, 1);
  unit_table(1, UnitField::weapon_range) = 3;
  maze_kind = MazeKind::approach;
  BuildFireRangeOverlay();
  EXPECT_EQ(Lit().size(), 36u);
  EXPECT_EQ(maze(6, 6), 0);
  EXPECT_EQ(range_limit, 4);
  EXPECT_EQ(maze_kind, MazeKind::none);
  for (const auto& [x, y] : Lit()) EXPECT_LE(HexDistance(6, 6, x, y), 3);

  UnlinkUnitFromHex(1);
  PlaceUnitInHex(0, 1, 1);
  BuildFireRangeOverlay();
  size_t on_map = 0;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y)
      if (const int d = HexDistance(0, 1, x, y); d >= 1 && d <= 3) ++on_map;
  EXPECT_EQ(Lit().size(), on_map);
  EXPECT_LT(on_map, 36u);
}

// The command chain of a leader: he and five levels of subordinates are marked, the sixth level and a
// destroyed subordinate's own men are not.
TEST_F(CommandOverlays, TheCommandChainIsFiveLevelsDeep) {
  std::vector<std::pair<WorldUnit, std::pair<int, int>>> placed;
  for (int level = 0; level <= 6; ++level) placed.push_back({Unit(level == 0 ? 20 : 0), {level, 0}});
  placed.push_back({Unit(0, 0), {0, 2}});  // 8 a destroyed subordinate of the leader
  placed.push_back({Unit(0), {1, 2}});     // 9 under it
  Make(8, 4, placed);
  for (int u = 2; u <= 7; ++u) unit_table(u, UnitField::cmdr) = static_cast<int16_t>(u - 1);
  unit_table(8, UnitField::cmdr) = 1;
  unit_table(9, UnitField::cmdr) = 8;
  const auto hexes = CommandChainHexes(1);
  EXPECT_EQ(hexes, (std::vector<std::pair<int16_t, int16_t>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
  cur_unit = 1;
  HighlightCommandChain();
  EXPECT_EQ(cur_unit, 1);
}

// An ordinary unit's group: its commander and the commander's units of its side that are in play; an
// artillery unit heads its own group. A unit sent toward an objective leaves no active unit, and the
// scratch record stands on the objective.
TEST_F(CommandOverlays, AUnitsGroupAndItsObjective) {
  Make(8, 4, {{Unit(0), {1, 1}},             // 1
              {Unit(0, 2), {2, 1}},          // 2 its commander
              {Unit(1), {3, 1}},             // 3 another of his units
              {Unit(1), {4, 1}},             // 4 one that arrives later
              {Unit(4), {5, 1}},             // 5 a battery commanding 6
              {Unit(0), {6, 1}}});           // 6
  for (int u : {1, 3, 4}) unit_table(u, UnitField::cmdr) = 2;
  unit_table(4, UnitField::EnterTurn) = 9;
  unit_table(6, UnitField::cmdr) = 5;
  unit_table(5, UnitField::cmdr) = 2;
  EXPECT_EQ(CommandChainHexes(1), (std::vector<std::pair<int16_t, int16_t>>{{1, 1}, {2, 1}, {3, 1}, {5, 1}}));
  EXPECT_EQ(CommandChainHexes(5), (std::vector<std::pair<int16_t, int16_t>>{{5, 1}, {6, 1}}));

  objective_count = 2;
  objectives.Redim(2, 5);
  objectives(2, ObjectiveField::x) = 7;
  objectives(2, ObjectiveField::y) = 3;
  unit_table(1, UnitField::order_target) = 2;
  cur_unit = 1;
  HighlightCommandChain();
  EXPECT_EQ(cur_unit, 0);
  EXPECT_EQ(unit_table(0, UnitField::mapx), 7);
  EXPECT_EQ(unit_table(0, UnitField::mapy), 3);
}

// The automatic move: a unit next to its commander is held and gets no further orders, then carries
// the skip order; without an active unit nothing is handed to the computer.
TEST_F(CommandOverlays, TheAutomaticMoveHoldsAUnitBesideItsCommander) {
  Make(8, 4, {{Unit(0), {1, 1}}, {Unit(20, 1), {2, 1}}});
  unit_table(1, UnitField::cmdr) = 2;
  cur_unit = 1;
  AutoMoveActiveUnit();
  EXPECT_EQ(unit_table(1, UnitField::moved), 3);
  EXPECT_EQ(unit_table(1, UnitField::order), 13);
  cur_unit = 0;
  AutoMoveActiveUnit();
  EXPECT_EQ(unit_table(0, UnitField::order), 0);
  EXPECT_EQ(TestUnitStrikeRange(1, 2), 1);
}

// A unit further from its commander walks toward him, as the computer would send it.
class AutomaticMove : public CommandWorld {};
TEST_F(AutomaticMove, AUnitFarFromItsCommanderWalksTowardHim) {
  Start({{Alvoran(), 0, 2}, {Alvoran(20, 1), 6, 2}, {Belmark(), 7, 5}});
  unit_table(1, UnitField::cmdr) = 2;
  unit_table(1, UnitField::move_rate) = 3;
  unit_table(1, UnitField::fuel) = 10;
  cur_unit = 1;
  const int before = HexDistance(0, 2, 6, 2);
  AutoMoveActiveUnit();
  EXPECT_LT(HexDistance(unit_table(1, UnitField::mapx), unit_table(1, UnitField::mapy), 6, 2), before);
  EXPECT_EQ(unit_table(1, UnitField::order), 13);
  EXPECT_EQ(cur_unit, 1);
}

}  // namespace
