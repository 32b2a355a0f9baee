// The world objective table: built once from every window in a fixed order (each sector once), kept in
// mobj.dat and indexed by world hex in mobjective.ndx, and the production phase of a world game.

#include <gtest/gtest.h>

#include <set>

#include "game/data/side_files.h"
#include "game/data/world_files.h"
#include "game/data/world_map.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/temp_game_folder.h"
#include "tests/support/world_folder.h"

namespace {

// Tests drive the world objective table through real files in a temporary game folder. Build
// paints a small world sector by sector and loads its header, after which most tests call
// PrepareWorldMapTables, which either scans the sector windows or reads an existing mobj.dat back.
// The checks then compare the global tables, the bytes on disk and the hex index. The tables are
// globals shared by all the tests, so the fixture resets them before and after each one. Two tests
// skip Build and fill the structures by hand, to reach the byte layout and the index arithmetic
// directly.
class WorldObjectives : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    ClearGameState();
    ClearGameOptions();
    ForgetWorld();
    production_mean = 0;
  }
  // Files are closed first, while the temporary folder still exists: the folder is a member of the
  // fixture and is destroyed only after TearDown has returned.
  void TearDown() override {
    CloseAllFiles();
    ForgetWorld();
    ClearGameState();
    ClearGameOptions();
    ResetTestHooks();
    production_mean = 0;
  }

  // The order matters: the folder has to be on disk before the header is loaded from it. The
  // tables are not prepared here, so a test can choose when that happens or do it twice.
  void Build(const WorldShape& shape, const SectorPainter& paint) {
    WriteWorldFolder(shape, paint);
    MakeWorldGame(3, {});
    LoadWorldMapHeader();
  }

  TempGameFolder folder;
};

TEST_F(WorldObjectives, AnEightByFiveWorldIsVisitedInSixWindowsEachSectorOnce) {
  const WorldShape shape{8, 5, 2, 2};
  Build(shape, [&](DemoMap& map, int c, int r) {
    // One objective in every sector, at its first hex; sector (1, 1)'s stands on an airfield.
    PaintObjective(map, shape, c, r, c * 2 + 1, r * 2 + 1, 1 + (c + r) % 2, 1, 0, c == 1 && r == 1 ? 6 : 1);
  });
  PrepareWorldMapTables();
  ASSERT_EQ(world_objective_count, 40);
  // The windows (0, 0), (0, 2), (3, 0), (3, 2), (6, 0), (6, 2), each scanned column by column; a sector
  // comes with the first window that holds it, and the wrapped part of the last column's windows
  // belongs to sectors taken before.
  std::vector<std::pair<int, int>> expected;
  // Neighbouring windows overlap: the rows starting at 0 and 2 both hold sector row 2. The set
  // keeps the first visit only, which fixes the objective numbers that the loop below checks.
  std::set<std::pair<int, int>> taken;
  for (int col : {0, 3, 6})
    for (int row : {0, 2})
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          const int c = col + i, r = row + j;
          // The windows at column 6 cover 6, 7 and 8; column 8 wraps round to column 0, already
          // taken by the first windows.
          if (c > 7 || taken.count({c, r})) continue;
          expected.emplace_back(c, r);
          taken.insert({c, r});
        }
  ASSERT_EQ(expected.size(), 40u);
  for (int k = 1; k <= 40; ++k) {
    const auto [c, r] = expected[static_cast<size_t>(k - 1)];
    EXPECT_EQ(world_objectives(k, WorldObjectiveField::sector_col), c) << k;
    EXPECT_EQ(world_objectives(k, WorldObjectiveField::sector_row), r) << k;
    EXPECT_EQ(world_objective_xy(k, 0), c * 2 + 1) << k;
    EXPECT_EQ(world_objective_xy(k, 1), r * 2 + 1) << k;
    EXPECT_EQ(world_objectives(k, WorldObjectiveField::turns_held), 3) << k;
    EXPECT_EQ(WorldObjectiveAtWorldHex(c * 2 + 1, r * 2 + 1), k);
  }
  // Hex (2, 2) is the last hex of sector (0, 0), whose objective stands at (1, 1); a hex without
  // an objective answers 0, which is why objective numbers start at 1.
  EXPECT_EQ(WorldObjectiveAtWorldHex(2, 2), 0);
  EXPECT_EQ(SideRecord.objectives_held(1), 40);
  // The objective kinds of nation 1's home objectives, less the one on the airfield (kind 1).
  int value = 0;
  // Twenty sectors have kind 1 and twenty kind 2, 60 in all; leaving out the airfield's 1 gives
  // 59, so nation 1's factor is 1/59.
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 5; ++r) value += c == 1 && r == 1 ? 0 : 1 + (c + r) % 2;
  ASSERT_TRUE(home_objective_value[1].has_value());
  EXPECT_EQ(*home_objective_value[1], value);
  EXPECT_FALSE(home_objective_value[2].has_value());
  EXPECT_FLOAT_EQ(NationRecord.production_factor(1), 1.0f / value);
  EXPECT_FLOAT_EQ(NationRecord.production_factor(2), 1.0f) << "a nation without home objectives keeps its factor";
  EXPECT_TRUE(folder.Exists("world/mobj.dat"));
  // One 16-bit entry for each hex of the 16 by 10 world, with row and column 0 included: 17 x 11
  // entries.
  EXPECT_EQ(FileLength(GamePath("\\world\\mobjective.ndx")), 2 * 17 * 11);
}

TEST_F(WorldObjectives, ObjectivesHeldAtOrLosingTheirHexToAnAllyOrAnEnemy) {
  const WorldShape shape{3, 3, 2, 2};
  Build(shape, [&](DemoMap& map, int c, int r) {
    PaintObjective(map, shape, c, r, 1, 1, 2, 1);
    PaintObjective(map, shape, c, r, 3, 1, 2, 1);
  });
  PrepareWorldMapTables();
  ASSERT_EQ(world_objective_count, 2);
  world_control_map(1, 1) = 3;  // an ally of nation 1
  world_control_map(3, 1) = 2;  // an enemy
  // Writing the index also settles ownership against the control map. An ally on the hex leaves
  // owner and turns held alone; an enemy becomes the owner and the count restarts at 1.
  WriteWorldObjectiveIndex();
  EXPECT_EQ(world_objectives(1, WorldObjectiveField::owner), 1);
  EXPECT_EQ(world_objectives(1, WorldObjectiveField::turns_held), 3);
  EXPECT_EQ(world_objectives(2, WorldObjectiveField::owner), 2);
  EXPECT_EQ(world_objectives(2, WorldObjectiveField::turns_held), 1);
}

TEST_F(WorldObjectives, AnExistingObjectiveFileIsReadAndTheOwnersOfEveryHexStillComeFromTheWindows) {
  const WorldShape shape{4, 3, 2, 2};
  Build(shape, [&](DemoMap& map, int c, int r) {
    PaintObjective(map, shape, c, r, 3, 3, 2, 3);
    // The painter works in hexes of its own sector, so hex (1, 1) of sector column 2 is world
    // column 2 * 2 + 1 = 5, checked below as (5, 1).
    if (c == 2) map.Controller(1, 1) = 2;
  });
  PrepareWorldMapTables();
  const std::string written = ReadWholeFile(GamePath("\\world\\mobj.dat"));
  // Only the table in memory changes, not the file. Getting 3 back afterwards shows that the file
  // was read over it.
  world_objectives(1, WorldObjectiveField::owner) = 1;  // the file is read again, not rebuilt
  // The control map is not taken from mobj.dat, so it is dimensioned afresh here and has to be
  // filled from the windows again.
  world_control_map.Redim(world_max_x, world_max_y);
  PrepareWorldMapTables();
  EXPECT_EQ(ReadWholeFile(GamePath("\\world\\mobj.dat")), written);
  EXPECT_EQ(world_objectives(1, WorldObjectiveField::owner), 3);
  EXPECT_EQ(world_control_map(5, 1), 2);
  EXPECT_EQ(world_control_map(8, 6), 1);
  EXPECT_EQ(world_control_map(3, 3), 3);
  EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(WorldObjectives, AnObjectiveFileOfAnotherWorldOrDamagedIsBuiltAnew) {
  const WorldShape shape{3, 3, 2, 2};
  Build(shape, [&](DemoMap& map, int c, int r) { PaintObjective(map, shape, c, r, 3, 3, 2, 1); });
  PrepareWorldMapTables();
  const std::string good = ReadWholeFile(GamePath("\\world\\mobj.dat"));
  // 2 + 7 x 2 bytes of records, then 2 x 2 x 2 of hexes: record 1's column is at byte 2 + 14 + 4.
  const size_t hexes = 2 + 14, values = hexes + 8;
  // The told flag separates two outcomes that both end in a rebuild: a file that is well formed
  // but has a hex outside this world (column 40 of 6) is replaced silently, a damaged one with a
  // message naming it.
  struct Case {
    const char* name;
    std::string bytes;
    bool told;
  } cases[] = {
      {"another world", [&] { std::string b = good; b[hexes + 4] = 40; return b; }(), false},
      {"short", good.substr(0, good.size() - 3), true},
      {"an unknown number code", [&] { std::string b = good; b[values] = 9; return b; }(), true},
      {"an owner beyond the nations", [&] { std::string b = good; b[2 + 7 + 2] = 9; return b; }(), true},
      {"a negative count", [&] { std::string b = good; b[1] = '\xff'; return b; }(), true},
  };
  for (const Case& c : cases) {
    ResetTestHooks();
    WriteWholeFile(GamePath("\\world\\mobj.dat"), c.bytes);
    // Cleared so that the count of 1 checked below has to come from this preparation and not from
    // the previous case.
    world_objective_count = 0;
    PrepareWorldMapTables();
    EXPECT_EQ(ReadWholeFile(GamePath("\\world\\mobj.dat")), good) << c.name;
    EXPECT_EQ(world_objective_count, 1) << c.name;
    ASSERT_EQ(ShownBoxes().size(), c.told ? 1u : 0u) << c.name;
    if (c.told) {
      EXPECT_NE(ShownBoxes()[0].prompt.find("mobj.dat"), std::string::npos) << c.name;
    }
  }
}

// World objectives take the kind of their hex as the sector maps give it, whatever byte it is, and each
// counts as its number in the home values.
TEST_F(WorldObjectives, EveryObjectiveKindOfTheSectorMapsMakesAWorldObjective) {
  const WorldShape shape{3, 3, 2, 2};
  Build(shape, [&](DemoMap& map, int c, int r) {
    PaintObjective(map, shape, c, r, 1, 1, 20, 1);
    PaintObjective(map, shape, c, r, 3, 1, 255, 1);
  });
  PrepareWorldMapTables();
  ASSERT_EQ(world_objective_count, 2);
  EXPECT_EQ(world_objectives(1, WorldObjectiveField::objective_kind), 20);
  EXPECT_EQ(world_objectives(2, WorldObjectiveField::objective_kind), 255);
  // The sum 20 + 255 exceeds a byte, so the total must be held wider than the kinds. A missing
  // value shows up as -1 instead of throwing.
  EXPECT_EQ(home_objective_value[1].value_or(-1), 275) << "each kind counts as its number";
  EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(WorldObjectives, TheObjectiveFileKeepsEveryValueThroughWritingAndReading) {
  WorldObjectiveFile file;
  file.count = 2;
  file.objectives.Redim(2, 6);
  file.xy.Redim(2, 1);
  for (int k = 1; k <= 2; ++k) {
    for (int f = 0; f <= 6; ++f) file.objectives(k, f) = static_cast<int16_t>(k * 10 + f);
    file.xy(k, 0) = static_cast<int16_t>(300 * k);
    file.xy(k, 1) = static_cast<int16_t>(7 * k);
  }
  // The pattern above would give owners 12 and 22, but the parser is told there are 4 nations and
  // rejects owners beyond them, so owners and home nations are set within range.
  file.objectives(1, WorldObjectiveField::owner) = 2;
  file.objectives(2, WorldObjectiveField::owner) = 4;
  file.objectives(1, WorldObjectiveField::home_nation) = 1;
  file.objectives(2, WorldObjectiveField::home_nation) = 0;
  // Indexed by nation from 0, with one value for each width the file can store: 5 fits a byte, 300
  // and -3 need an int16, 70000 an int32.
  file.home_values = {std::nullopt, 5, 300, 70000, -3};
  file.objectives_held.Redim(2);
  file.objectives_held(1) = 9;
  file.objectives_held(2) = -1;
  const std::string bytes = WorldObjectiveFileBytes(file);
  // The values' number codes: none, one byte, an int16, an int32, an int16.
  const size_t values = 2 + 7 * 3 + 4 * 3;
  // The length is given because the string holds zero bytes, at which a plain literal would end.
  // Each value is a two-byte code and then its data, so the entries start at offsets 0, 2, 5 and
  // 9.
  EXPECT_EQ(bytes.substr(values, 2), std::string("\0\0", 2));
  EXPECT_EQ(bytes.substr(values + 2, 3), std::string("\x11\0\x05", 3));
  EXPECT_EQ(bytes[values + 5], 2);
  EXPECT_EQ(bytes[values + 9], 3);
  const WorldObjectiveFile read = ParseWorldObjectiveFile("mobj.dat", bytes, 4, 2);
  EXPECT_EQ(read.count, 2);
  for (int k = 0; k <= 2; ++k) {
    for (int f = 0; f <= 6; ++f) EXPECT_EQ(read.objectives(k, f), file.objectives(k, f));
    for (int c = 0; c <= 1; ++c) EXPECT_EQ(read.xy(k, c), file.xy(k, c));
  }
  EXPECT_EQ(read.home_values, file.home_values);
  EXPECT_EQ(read.objectives_held(1), 9);
  EXPECT_EQ(read.objectives_held(2), -1);
}

// The index has 301 x 301 = 90601 entries, and the entry for (299, 298) lies past 65535 whichever
// coordinate runs first. Asking for the swapped hex (298, 299) shows that the axes are not
// confused.
TEST_F(WorldObjectives, TheIndexOfALargeWorldIsAddressedBeyondSixteenBits) {
  world_max_x = 300;
  world_max_y = 300;
  world_control_map.Redim(300, 300);
  world_objective_count = 1;
  world_objectives.Redim(1, 6);
  world_objective_xy.Redim(1, 1);
  world_objective_xy(1, 0) = 299;
  world_objective_xy(1, 1) = 298;
  // Build is not used here, so the folder the index is written into has to be made first.
  CreateFolder(GamePath("\\world"));
  WriteWorldObjectiveIndex();
  EXPECT_EQ(FileLength(GamePath("\\world\\mobjective.ndx")), 2 * 301 * 301);
  EXPECT_EQ(WorldObjectiveAtWorldHex(299, 298), 1);
  EXPECT_EQ(WorldObjectiveAtWorldHex(298, 299), 0);
}

TEST_F(WorldObjectives, TheProductionPhasePaysEachObjectiveOnce) {
  // Production is the kind times a factor, 2 x 3 = 6 for the undamaged city, and half of it
  // becomes fuel. With another home nation its factor counts, halved: 2 x 5 / 2 = 5. The last two
  // cases show that the stock is rounded after adding, halves going to the even number: 0 + 3.5
  // gives 4 and 1 + 3.5 also gives 4, where rounding the share first would give 5.
  struct Case {
    const char* name;
    int kind, damage, home, terrain;
    float owner_factor, home_factor;
    int fuel_before;
    int production, fuel, ammo;
  } cases[] = {
      {"a city", 2, 0, 1, 1, 3, 3, 0, 6, 3, 1},
      {"a city damaged 199", 2, 199, 1, 1, 10, 10, 0, 10, 5, 1},
      {"a city damaged 200", 2, 200, 1, 1, 10, 10, 0, 0, 0, 0},
      {"an objective of another home nation yields half", 2, 0, 3, 1, 1, 5, 0, 5, 2, 0},
      {"an oil resource gives its controller 50 fuel whatever its damage", 3, 250, 1, 1, 4, 4, 0, 4, 52, 0},
      {"an airfield yields nothing", 2, 0, 1, 6, 5, 5, 0, 0, 0, 0},
      {"3.5 rounds to 4", 1, 0, 1, 1, 7, 7, 0, 7, 4, 1},
      {"4.5 rounds to 4", 1, 0, 1, 1, 7, 7, 1, 7, 4, 1},
  };
  for (const Case& c : cases) {
    ForgetWorld();
    ClearGameState();
    const WorldShape shape{4, 3, 2, 2};
    // The objective lies in sector (3, 2): the window at sector column 3 takes it, at its hex (1, 5).
    Build(shape, [&](DemoMap& map, int col, int row) { PaintObjective(map, shape, col, row, 7, 5, c.kind, 1, c.home, c.terrain); });
    CreateBombDamageFile();
    Fuel_Percentage = 50;
    PrepareWorldMapTables();
    ASSERT_EQ(world_objective_count, 1) << c.name;
    turn = 1;
    sector_col = 3;
    // Bomb damage is written at window hex (1, 5), which means the objective only while the window
    // at sector column 3 is the loaded one. The same window is expected back after production.
    LoadWorldSector();
    WriteBombDamage(1, 5, static_cast<uint8_t>(c.damage));
    NationRecord.production_factor(1) = c.owner_factor;
    NationRecord.production_factor(3) = c.home_factor;
    NationRecord.fuel_stock(1) = c.fuel_before;
    NationRecord.ammo_stock(1) = 0;
    NationRecord.production_points(1) = 100;
    CollectWorldProduction();
    EXPECT_EQ(NationRecord.production(1), c.production) << c.name;
    EXPECT_EQ(NationRecord.production_points(1), 100 + c.production) << c.name;
    EXPECT_EQ(NationRecord.fuel_stock(1), c.fuel) << c.name;
    EXPECT_EQ(NationRecord.ammo_stock(1), c.ammo) << c.name;
    EXPECT_EQ(loaded_sector_col, 3) << c.name << ": the window loaded before comes back";
    EXPECT_EQ(world_objectives(1, WorldObjectiveField::turns_held), 4) << c.name;
    // The next case writes the world folder again, so no file of this one may stay open.
    CloseAllFiles();
  }
}

TEST_F(WorldObjectives, TheSectorSummaryCountsObjectivesAndUnitsInWorldAndWindowColumns) {
  const WorldShape shape{4, 3, 2, 2};
  Build(shape, [&](DemoMap& map, int c, int r) {
    PaintObjective(map, shape, c, r, 1, 1, 1, 1);
    PaintObjective(map, shape, c, r, 8, 6, 1, 2);
  });
  PrepareWorldMapTables();
  MakeWorldGame(3, {{0, 5, 1, 1}, {0, 5, 2, 2}, {0, 5, 2, 2}, {0, 0, 2, 2}});
  world_sector_max_col = 3;
  world_sector_max_row = 2;
  sector_col = 3;
  sector_row = 0;
  // Status decides how a position is read: at -2 the hex is a world hex, at 0 and -1 it counts
  // from the loaded window. Unit 2 at window column 3 is world column 6 + 3 = 9, which wraps to 1
  // and so to sector column 0.
  SetUnitFields(1, {{UnitField::mapx, 7}, {UnitField::mapy, 1}, {UnitField::status, -2}});  // world sector (3, 0)
  SetUnitFields(2, {{UnitField::mapx, 3}, {UnitField::mapy, 3}, {UnitField::status, 0}});   // window column 3: sector (0, 1)
  SetUnitFields(3, {{UnitField::mapx, 2}, {UnitField::mapy, 1}, {UnitField::status, -1}});  // sector (3, 0)
  SetUnitFields(4, {{UnitField::mapx, 2}, {UnitField::mapy, 1}, {UnitField::status, 0}});   // no strength
  current_nation = 1;
  CountWorldObjectivesPerSector();
  // The last index picks the count: 0 and 1 are objectives of the first and second side, 2 and 3
  // their units. Unit 4 shares sector (3, 0) with unit 3, so counting it despite its zero strength
  // would make the last value 2.
  EXPECT_EQ(sector_summary(0, 0, 0), 1);
  EXPECT_EQ(sector_summary(3, 2, 1), 1);
  EXPECT_EQ(sector_summary(3, 0, 2), 1);
  EXPECT_EQ(sector_summary(0, 1, 3), 1);
  EXPECT_EQ(sector_summary(3, 0, 3), 1);
}

}  // namespace
