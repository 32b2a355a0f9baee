// The "Re-Group Phase" with the route fields' shortcuts (blocks, gun reaches, fire zones and off-road
// costs kept between fields, a long move's approach field left unfinished when the fields built next
// replace it) against the same phase with every field worked out afresh and built whole, on many random
// worlds: every field of every unit, the field left behind and the next draw of the generator agree. A
// rail mover's range reads its box's bomb damage in one piece with them, hex by hex without.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/computer/computer_nation_values.h"
#include "game/computer/garrison_regroup_refit.h"
#include "game/data/side_files.h"
#include "game/movement/computer_routes.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/random.h"
#include "tests/support/computer_move_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

constexpr int kColumns = 70, kUnits = 90;

class RegroupRouteShortcuts : public testing::Test {
 protected:
  // Whatever an earlier test of the process left behind is cleared first: both forms must start alike.
  void SetUp() override { ClearComputerMoveWorld(); }
  void TearDown() override {
    CloseFile(kBombDamageFileNumber);
    SetRouteFieldShortcuts(true);
    ResetComputerNationValues();
    ClearComputerMoveWorld();
  }

  // A world of 70 columns and `rows` rows: clear land with forests, rivers, mountains, cities and lakes, roads on
  // random hexsides, nation 2 (at war) holding an eastern strip and nation 3 (neutral) a patch. Units of
  // nation 1 (infantry, tanks, guns, anti-aircraft, trucks, supply on the railways, leaders) serve under
  // commanders of their nation near and far, stacked at random; nation 2 has guns, forts and infantry.
  static void MakeRandomWorld(uint32_t seed, int rows) {
    std::mt19937 random(seed);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<WorldUnit> units;
    for (int u = 0; u < kUnits; ++u) {
      const int16_t nation = static_cast<int16_t>(u % 4 == 3 ? 2 : 1);
      const int16_t classes[] = {0, 0, 0, 1, 4, 5, 6, 15, 19, 20};
      const int16_t enemy_classes[] = {0, 4, 4, 7};
      const int16_t clss = nation == 1 ? classes[pick(0, 9)] : enemy_classes[pick(0, 3)];
      units.push_back({0, static_cast<int16_t>(pick(2, 9)), nation, nation, clss});
    }
    ResetComputerNationValues();
    MakeComputerMoveWorld(kColumns, rows, units);
    const uint8_t kinds[] = {MoveTerrain::clear, MoveTerrain::clear, MoveTerrain::clear, MoveTerrain::forest,
                             MoveTerrain::river, MoveTerrain::city, MoveTerrain::mountain, MoveTerrain::sea};
    for (int x = 0; x < kColumns; ++x)
      for (int y = 0; y < rows; ++y) {
        if (pick(0, 5) == 0) terrain_map.Cell(x, y, 0) = kinds[pick(0, 7)];
        for (int d = 1; d <= 6; ++d) terrain_map.Cell(x, y, d) = static_cast<uint8_t>(pick(0, 7) == 0 ? 1 : 0);
        if (x > 50 + pick(0, 6)) control_map.Cell(x, y, 0) = 2;
        if (x >= 30 && x <= 34 && y >= 30 && y <= 34) control_map.Cell(x, y, 0) = 3;
        zoc_map(0, x, y) = static_cast<uint8_t>(pick(0, 9) == 0);
      }
    land_mass.Fill(1);
    for (int x = 0; x < kColumns; ++x)
      for (int y = 0; y < rows; ++y)
        if (terrain_map(x, y, 0) == MoveTerrain::sea) land_mass(x, y) = 0;
    NationRecord.rail_points(1) = static_cast<int16_t>(pick(0, 1) * 3);
    for (int u = 1; u <= kUnits; ++u) {
      const int nation = unit_table(u, UnitField::nation), clss = unit_table(u, UnitField::clss);
      int x = nation == 1 ? pick(0, 52) : pick(48, kColumns - 1), y = pick(0, rows - 1);
      // Some units share a hex with the unit before them, so that full stacks block the fields.
      if (u > 1 && pick(0, 4) == 0) {
        x = unit_table(u - 1, UnitField::mapx);
        y = unit_table(u - 1, UnitField::mapy);
      }
      int16_t mode = pick(0, 1) == 0 ? ComputerMove::kLegMode : static_cast<int16_t>(MoveMode::wheeled);
      if (clss == 4 || clss == 5 || clss == 6) mode = ComputerMove::kTowedMode;
      if (clss == 19) mode = 9;
      PutComputerUnit(u, x, y, mode, pick(1, 12));
      SetUnitFields(u, {{UnitField::weapon_range, clss == 7 ? pick(2, 3) : pick(0, 3)},
                        {UnitField::morale_state, pick(0, 7) == 0 ? 1 : 0},
                        {UnitField::fuel, pick(0, 6) == 0 ? 0 : 99}});
      // Commanders of the unit's own nation, near or far; some units have none.
      if (nation == 1 && pick(0, 5) != 0) {
        int t = pick(1, kUnits);
        while (unit_table(t, UnitField::nation) != 1) t = pick(1, kUnits);
        unit_table(u, UnitField::cmdr) = static_cast<int16_t>(t);
      }
    }
    // Bomb damage on some hexes, heavy enough on some to close them to the railways, in a file that
    // ends before the map does (the hexes beyond it read 0). Drawn apart, so the world stays as it was.
    std::mt19937 bombs(seed + 1000);
    std::string damage(static_cast<size_t>(kColumns * rows - 300), '\0');
    for (char& c : damage)
      if (bombs() % 6 == 0) c = static_cast<char>(bombs() % 2 == 0 ? 150 + bombs() % 50 : 201 + bombs() % 55);
    CreateBombDamageFile();
    WriteBombDamageBytes(0, damage);
    maze_kind = MazeKind::none;
  }
  TempGameFolder folder_;

  // Every field of every unit, then the field left behind (its kind, target and every hex), the stacks
  // and the next draw of the generator, all in one list.
  static std::vector<int> Play(uint32_t seed, int rows, bool shortcuts) {
    MakeRandomWorld(seed, rows);
    SetRouteFieldShortcuts(shortcuts);
    SeedRandom(seed);
    RegroupPhase();
    RegroupPhase();
    std::vector<int> state;
    for (int u = 0; u <= unit_count; ++u)
      for (int field = 0; field <= unit_table.Upper(2); ++field) state.push_back(unit_table(u, field));
    state.push_back(maze_kind);
    state.push_back(field_target_x);
    state.push_back(field_target_y);
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        state.push_back(maze(x, y));
        state.push_back(ground_stack(x, y));
      }
    state.push_back(static_cast<int>(Rnd() * 1000000));
    state.push_back(cur_unit);
    state.push_back(bomb_damage);
    SetRouteFieldShortcuts(true);
    ClearComputerMoveWorld();
    return state;
  }
};

TEST_F(RegroupRouteShortcuts, TheRegroupDecidesAsItDoesWithEveryFieldBuiltWhole) {
  // Squat worlds, where a long move's box takes in every row, and tall ones, where it leaves rows out.
  const struct {
    int rows;
    uint32_t seeds;
  } worlds[] = {{44, 30}, {150, 12}};
  for (const auto& world : worlds) {
    int moved = 0;
    for (uint32_t seed = 1; seed <= world.seeds; ++seed) {
      const std::vector<int> plain = Play(seed, world.rows, false), fast = Play(seed, world.rows, true);
      ASSERT_EQ(fast.size(), plain.size()) << world.rows << " rows, seed " << seed;
      size_t differences = 0, first = 0;
      for (size_t i = 0; i < plain.size(); ++i)
        if (fast[i] != plain[i] && differences++ == 0) first = i;
      EXPECT_EQ(differences, 0u) << world.rows << " rows, seed " << seed << ", first at entry " << first;
      // The worlds give the regroup work to do: units leave their hexes.
      MakeRandomWorld(seed, world.rows);
      const int fields = unit_table.Upper(2) + 1;
      for (int u = 1; u <= kUnits; ++u) {
        const size_t at = static_cast<size_t>(u * fields);
        if (plain[at + UnitField::mapx] != unit_table(u, UnitField::mapx) ||
            plain[at + UnitField::mapy] != unit_table(u, UnitField::mapy))
          ++moved;
      }
      ClearComputerMoveWorld();
    }
    EXPECT_GT(moved, static_cast<int>(world.seeds) * 20 / 3) << world.rows << " rows";
  }
}

}  // namespace
