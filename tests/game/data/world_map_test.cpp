// The world map: world.dat and the sector maps built into window files, windows loaded round the
// world with their units, owners and objectives, recentring, and the refusal of damaged world files.

#include "game/data/world_map.h"

#include <gtest/gtest.h>

#include "game/data/hex_stacks.h"
#include "game/data/map_set.h"
#include "game/data/world_files.h"
#include "game/turns/hex_capture.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/data_file_error.h"
#include "tests/support/demo_file_damages.h"
#include "tests/support/temp_game_folder.h"
#include "tests/support/world_folder.h"

namespace {

// A fresh temporary game folder and cleared global state stand behind each test. A test writes
// sector files, starts a game over them and lets LoadWorldMapHeader build the window files, or has
// the files refused; it then moves the window by its sector column and row and reads the global
// tables back. A window spans three by three sectors, so its column x at sector column c is world
// column c * sector width + x, less the world's width once past the last column.
class WorldMap : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    ClearGameState();
    ClearGameOptions();
    ForgetWorld();
  }
  // The tables are globals that outlive the fixture, so they are cleared here as well as in SetUp;
  // otherwise the last world of a test would reach whichever test runs next.
  void TearDown() override {
    ForgetWorld();
    ClearGameState();
    ResetTestHooks();
  }

  // Builds the world of `shape` (painted by `paint`) with `units`, three nations, at `game_turn`.
  void Build(const WorldShape& shape, const std::vector<WorldUnit>& units = {}, const SectorPainter& paint = {}) {
    // The order matters: the sector files and the game with its units must be there before the
    // header is loaded, as that call reads the files, builds the windows and leaves window (0, 0)
    // loaded.
    WriteWorldFolder(shape, paint);
    MakeWorldGame(3, units);
    LoadWorldMapHeader();
  }

  // Loads window (col, row) as a window change of the game does.
  void Load(int col, int row) {
    // These two are only the request. The load wraps or clamps it and reports the window taken in
    // loaded_sector_col and loaded_sector_row. A damaged file ends in a message box and not in an
    // exception, so a test of a failure has to look at the boxes.
    sector_col = static_cast<int16_t>(col);
    sector_row = static_cast<int16_t>(row);
    LoadWorldSector();
  }

  // Being a member, it is made before SetUp and removed after TearDown, so both run with the
  // folder in place.
  TempGameFolder folder;
};

// Four by three sectors of 4 by 3 hexes make a world of 16 by 9, and a window of three by three
// sectors is 12 by 9. With only three sector rows a window can start at row 0 alone, which is why
// the files end in row 00.
TEST_F(WorldMap, TheBuildWritesEveryWindowAndLoadsTheFirstWithTheSectorsSeamless) {
  const WorldShape shape{4, 3, 4, 3};
  Build(shape, {}, [&](DemoMap& map, int c, int r) {
    PaintObjective(map, shape, c, r, 6, 2, 2, 2);       // sector (1, 0)
    PaintObjective(map, shape, c, r, 15, 8, 1, 3, 1);   // sector (3, 2), home nation 1
  });
  EXPECT_EQ(world_max_x, 16);
  EXPECT_EQ(world_max_y, 9);
  EXPECT_EQ(map_max_x, 12);
  EXPECT_EQ(map_max_y, 9);
  // The product of the highest sector column and row, counted from 0, and not the number of
  // sectors, which is 12.
  EXPECT_EQ(world_sectors, 3 * 2);
  for (int c = 0; c < 4; ++c) {
    EXPECT_TRUE(folder.Exists("world/s" + SectorDigits(c, 0) + ".map"));
    EXPECT_TRUE(folder.Exists("world/s" + SectorDigits(c, 0) + ".bmp"));
    EXPECT_FALSE(folder.Exists("world/s" + SectorDigits(c, 1) + ".map")) << "only rows 0 .. max - 2 start windows";
  }
  EXPECT_EQ(map_file, "s0000.map");
  // Every window hex shows the name of its world hex, across the sector seams.
  for (int x = 1; x <= map_max_x; ++x)
    for (int y = 1; y <= map_max_y; ++y)
      EXPECT_EQ(LookUpHexName(static_cast<int16_t>(x), static_cast<int16_t>(y)).substr(0, WorldHexName(x, y).size()),
                WorldHexName(x, y));
  // Window (0, 0) shows world columns 1 to 12, so the objective at column 6 is in it and the one
  // at column 15 is not. The first was painted without a home nation and takes its owner, 2.
  ASSERT_EQ(objective_count, 1);
  EXPECT_EQ(objectives(1, ObjectiveField::x), 6);
  EXPECT_EQ(objectives(1, ObjectiveField::owner), 2);
  EXPECT_EQ(objectives(1, ObjectiveField::home_nation), 2);

  // The window at the last sector column wraps: its columns 5 .. 12 are world columns 1 .. 8.
  Load(3, 0);
  EXPECT_EQ(map_file, "s0300.map");
  EXPECT_EQ(LookUpHexName(5, 1).substr(0, 4), WorldHexName(1, 1));
  ASSERT_EQ(objective_count, 2);
  // Objectives are numbered in window order, not world order: columns 1 to 4 here are world
  // columns 13 to 16, so world column 15 comes first at 3, and world column 6 follows at 4 + 6 =
  // 10.
  EXPECT_EQ(objectives(1, ObjectiveField::x), 15 - 12);
  EXPECT_EQ(objectives(2, ObjectiveField::x), 6 + 4);
  // Row 1 is clamped to 0. The window then covers world columns 5 to 16 and holds both objectives
  // without wrapping, the one from column 15 second.
  Load(1, 1);
  ASSERT_EQ(objective_count, 2);
  EXPECT_EQ(objectives(2, ObjectiveField::owner), 3);
  EXPECT_EQ(objectives(2, ObjectiveField::home_nation), 1) << "the sector map's home nation differs from the owner";
}

// Columns wrap and rows do not: with eight sector columns 8 becomes 0 and -1 becomes 7, while with
// five sector rows a start row is held within 0 to 2, so that three rows always fit.
TEST_F(WorldMap, WindowsWrapRoundTheWorldAndRecentreOnAHex) {
  const WorldShape shape{8, 5, 10, 10};
  Build(shape);
  struct Case {
    int col, row;            // requested
    int loaded_col, loaded_row;
  } cases[] = {{8, 0, 0, 0}, {-1, 0, 7, 0}, {7, 4, 7, 2}, {2, -3, 2, 0}};
  for (const Case& c : cases) {
    Load(c.col, c.row);
    EXPECT_EQ(loaded_sector_col, c.loaded_col) << c.col << "," << c.row;
    EXPECT_EQ(loaded_sector_row, c.loaded_row) << c.col << "," << c.row;
  }
  // The window starts one sector before the hex's own, which puts that sector in the middle. Hex
  // (25, 15) is in sector (2, 1), giving (1, 0). Hex (10, 10) is in sector (0, 0), giving (-1,
  // -1), which wraps and clamps to (7, 0). Hex (11, 45) is in sector (1, 4), giving row 3, clamped
  // to 2.
  struct Centre {
    int x, y;
    int col, row;
  } centres[] = {{25, 15, 1, 0}, {10, 10, 7, 0}, {11, 45, 0, 2}, {80, 1, 6, 0}};
  for (const Centre& c : centres) {
    // The middle sector of this window is (5, 2), which holds none of the hexes above, so each
    // case has to move the window.
    Load(4, 1);
    RecentreWorldWindow(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y));
    EXPECT_EQ(loaded_sector_col, c.col) << c.x << "," << c.y;
    EXPECT_EQ(loaded_sector_row, c.row) << c.x << "," << c.y;
  }
  Load(1, 0);
  // A marker: loading a window sets map_file, so the text survives only if no load takes place.
  map_file = "unchanged";
  RecentreWorldWindow(25, 15);  // already in the centre sector (2, 1)
  EXPECT_EQ(map_file, "unchanged");
}

// Status 0 marks a unit on the window, with window coordinates in mapx and mapy; status -2 marks
// one left in the world, with world coordinates. Each load must turn the first kind back into the
// second before it picks units for the new window.
TEST_F(WorldMap, UnitsComeOntoTheirWindowAndGoBackToTheWorldUnchanged) {
  const WorldShape shape{8, 5, 10, 10};
  Build(shape, {{0, 5, 1, 1}, {0, 5, 2, 2}, {0, 5, 1, 1}, {0, 5, 1, 1}, {0, 0, 1, 1}});
  struct Placed {
    int wx, wy;
  } world_hexes[] = {{5, 12}, {80, 12}, {70, 12}, {75, 12}, {5, 12}};
  // The five units differ in one thing each: 1 and 2 lie on either side of the world's seam, 3 is
  // just outside the window, 4 is at a column inside it but arrives on turn 9, and 5 shares the
  // hex of unit 1 without strength.
  for (int u = 1; u <= 5; ++u) SetUnitFields(u, {{UnitField::mapx, world_hexes[u - 1].wx}, {UnitField::mapy, world_hexes[u - 1].wy}});
  SetUnitFields(4, {{UnitField::EnterTurn, 9}});  // not arrived yet
  turn = 1;
  Load(7, 0);
  // World column 5 stands at window column 15 of the window at sector column 7 (world_max_x 80).
  EXPECT_EQ(unit_table(1, UnitField::status), 0);
  EXPECT_EQ(unit_table(1, UnitField::mapx), 15);
  EXPECT_EQ(unit_table(1, UnitField::mapy), 12);
  EXPECT_EQ(ground_stack(15, 12), 1);
  EXPECT_EQ(unit_table(2, UnitField::mapx), 10);
  // World column 70 is the last column of sector 6, before the window: it stays in the world.
  EXPECT_EQ(unit_table(3, UnitField::status), -2);
  EXPECT_EQ(unit_table(3, UnitField::mapx), 70);
  EXPECT_EQ(unit_table(4, UnitField::status), -2) << "a unit due later does not come early";
  EXPECT_EQ(unit_table(5, UnitField::status), -2) << "a unit without strength stays off";

  // The units leave for the world again, unchanged; a new game's units come onto its window from the
  // opening, before the first turn, so that side 1 finds them there.
  turn = 0;
  // This window covers world columns 1 to 30 and rows 11 to 40. Unit 1 changes from window column
  // 15 to 5, which comes out right only if it was first put back to world column 5; unit 2 must
  // return to world column 80.
  Load(0, 1);
  EXPECT_EQ(unit_table(1, UnitField::status), 0);
  EXPECT_EQ(unit_table(1, UnitField::mapx), 5);
  EXPECT_EQ(unit_table(1, UnitField::mapy), 2) << "world row 12 in the window of sector row 1";
  for (int u = 2; u <= 5; ++u) {
    EXPECT_EQ(unit_table(u, UnitField::status), -2) << u;
    EXPECT_EQ(unit_table(u, UnitField::mapx), world_hexes[u - 1].wx) << u;
    EXPECT_EQ(unit_table(u, UnitField::mapy), world_hexes[u - 1].wy) << u;
  }
  turn = 1;
  Load(6, 0);  // column 70 is window column 10 of the window at sector column 6
  EXPECT_EQ(unit_table(3, UnitField::mapx), 10);
  EXPECT_EQ(unit_table(3, UnitField::status), 0);
}

// The world tables are given owners that differ from those in the window files, so the owner read
// after a load tells which of the two sources was used.
TEST_F(WorldMap, FromTurnTwoAWindowTakesItsOwnersFromTheWorld) {
  const WorldShape shape{4, 3, 4, 3};
  Build(shape, {}, [&](DemoMap& map, int c, int r) { PaintObjective(map, shape, c, r, 2, 2, 2, 1); });
  turn = 1;
  // The tables must be sized and filled before the lines below write to them; the objective
  // painted at world (2, 2) becomes entry 1.
  PrepareWorldMapTables();
  ASSERT_EQ(world_objective_count, 1);
  world_objectives(1, WorldObjectiveField::owner) = 2;
  world_objectives(1, WorldObjectiveField::turns_held) = 7;
  world_control_map(3, 3) = 2;
  world_control_map(16, 1) = 3;
  Load(3, 0);  // world (2, 2) is window (6, 2); world (16, 1) is window (4, 1)
  EXPECT_EQ(objectives(1, ObjectiveField::owner), 1) << "before turn 2 the window file's owners hold";
  turn = 2;
  Load(3, 0);
  EXPECT_EQ(objectives(1, ObjectiveField::owner), 2);
  EXPECT_EQ(objectives(1, ObjectiveField::owner_side), 2);
  EXPECT_EQ(objectives(1, ObjectiveField::turns_held), 7);
  // World (3, 3) is window (4 + 3, 3), on the wrapped part, and world (16, 1) is window (4, 1), on
  // the part before the seam; both have to find their own world hex.
  EXPECT_EQ(control_map(7, 3, 0), 2);
  EXPECT_EQ(control_map(4, 1, 0), 3);
  EXPECT_EQ(control_map(0, 0, 0), 0) << "column 0 lies outside the world";
}

// Window column 7 at sector column 3 is 3 * 4 + 7 = 19, and 19 - 16 = 3. The neighbour at world
// column 2 is checked as well, to catch a wrap that is off by one.
TEST_F(WorldMap, ACaptureOnTheWrappedPartOfAWindowMarksItsOwnWorldHex) {
  const WorldShape shape{4, 3, 4, 3};
  Build(shape, {}, [&](DemoMap& map, int c, int r) { PaintObjective(map, shape, c, r, 3, 2, 2, 1); });
  PrepareWorldMapTables();
  Load(3, 0);  // window column 7 is world column 3
  EXPECT_EQ(ReadWorldObjectiveIndex(7, 2), 1);
  EXPECT_EQ(WorldColumnOfWindowColumn(7), 3);
  // Stands in for the capture itself: layer 0 of the control map names the nation holding the hex,
  // and the update below carries it to the world tables and starts the count of turns held again
  // at 0.
  control_map.Cell(7, 2, 0) = 2;
  UpdateWorldObjectiveOwner(7, 2);
  EXPECT_EQ(world_control_map(3, 2), 2);
  EXPECT_EQ(world_control_map(2, 2), 1) << "the column before is not touched";
  EXPECT_EQ(world_objectives(1, WorldObjectiveField::owner), 2);
  EXPECT_EQ(world_objectives(1, WorldObjectiveField::turns_held), 0);
}

// Three by three sectors of 2 by 2 hexes give a window of 6 by 6. The names take 20 bytes a hex,
// 720 in all, and the index 4 bytes for each pair of 0 to 6, 196 in all.
TEST_F(WorldMap, ARebuildWritesEachWindowsHexNamesWholeAndAnew) {
  const WorldShape shape{3, 3, 2, 2};
  Build(shape);
  const int64_t names = FileLength(GamePath("\\world\\s0000.str"));
  EXPECT_EQ(names, 6 * 6 * 20);
  EXPECT_EQ(FileLength(GamePath("\\world\\s0000.ndx")), 7 * 7 * 4);
  // Without this file the header load builds the windows again, while the name files of the first
  // build are still there. Names added to the old file, and not written anew, would double its
  // length to 1440.
  DeleteFile(GamePath("\\world\\s0000.map"));
  LoadWorldMapHeader();  // builds again over the files of the first build
  EXPECT_EQ(FileLength(GamePath("\\world\\s0000.str")), names);
  EXPECT_EQ(LookUpHexName(6, 6).substr(0, 4), WorldHexName(6, 6));
}

// The first two numbers of WriteWorldDescription are the highest sector column and row, counted
// from 0, so 1 means two sectors, too few for a window of three. The file expected is the one at
// fault: when the description gives a width of 5, the first sector map read, 0000.map, is the one
// that does not fit.
TEST_F(WorldMap, DamagedWorldFilesAreRefusedNamingTheFileBeforeAnythingChanges) {
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* file;
  } cases[] = {
      {"no world.dat", [] { DeleteFile(GamePath("\\world\\world.dat")); }, "world.dat not found."},
      {"two sector columns", [] { WriteWorldDescription(1, 2, 4, 3); }, "world.dat"},
      {"two sector rows", [] { WriteWorldDescription(3, 1, 4, 3); }, "world.dat"},
      {"a world too wide", [] { WriteWorldDescription(3, 2, 20000, 3); }, "world.dat"},
      {"text for a number", [] { WriteWholeFile(GamePath("\\world\\world.dat"), "\"c\",x\r\n\"r\",2\r\n\"w\",4\r\n\"h\",3\r\n"); }, "world.dat"},
      {"a missing sector", [] { DeleteFile(GamePath("\\worldsectors\\0102.map")); }, "0102.map not found."},
      {"a sector of another size", [] { WriteWorldDescription(3, 2, 5, 3); }, "0000.map"},
      {"a short sector", [] { WriteWholeFile(GamePath("\\worldsectors\\0201.map"), ReadWholeFile(GamePath("\\worldsectors\\0201.map")).substr(0, 60)); }, "0201.map"},
      // The map is at fault, not the elevation file of the world's size beside it.
      {"a sector map wider than its world and its elevation",
       [] {
         const std::string path = GamePath("\\worldsectors\\0101.map");
         WriteWholeFile(path, MapWithOneMoreColumn(ReadWholeFile(path)));
       },
       "0101.map: the sector map's highest column and row are 5 and 3, and world.dat gives 4 and 3"},
      {"the largest highest sector column", [] { WriteWorldDescription(2147483647, 2, 4, 3); },
       "world.dat: the highest sector column is 2147483647, outside 0 to 99"},
  };
  for (const Case& c : cases) {
    ForgetWorld();
    // Writes the whole folder again, which undoes the damage of the case before. No window has
    // been built at this point, so the load has to go through the world description and the
    // sectors.
    WriteWorldFolder(WorldShape{4, 3, 4, 3});
    MakeWorldGame(3, {});
    c.damage();
    // A marker that no world here would give, so that a change to the map size before the refusal
    // shows up below.
    map_max_x = 1;
    try {
      LoadWorldMapHeader();
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const DataFileError& error) {
      // Searched for within the message, so a case may give only the file's name or the full
      // wording.
      EXPECT_NE(std::string(error.what()).find(c.file), std::string::npos) << c.name << ": " << error.what();
    }
    EXPECT_EQ(map_max_x, 1) << c.name;
    EXPECT_EQ(world_sector_max_col, 0) << c.name;
    // A refusal must come before the first window is written: a window file left behind would be
    // taken for a finished build at the next load.
    EXPECT_FALSE(folder.Exists("world/s0000.map")) << c.name;
  }
}

// The window files on disk are 12 by 9, while the new description calls for windows of 120 by 90.
// As s0000.map exists, the windows are not built again, and its size has to be compared with the
// description.
TEST_F(WorldMap, WindowFilesOfAnotherWorldAreRefusedBeforeTheTablesAreSized) {
  Build(WorldShape{4, 3, 4, 3});
  WriteWorldDescription(3, 2, 40, 30);  // world.dat changed after the windows were built
  // Drops the world in memory, so that the next call reads the changed description from disk.
  ForgetWorld();
  map_max_x = 1;
  try {
    LoadWorldMapHeader();
    ADD_FAILURE() << "accepted";
  } catch (const DataFileError& error) {
    EXPECT_NE(std::string(error.what()).find("s0000.map"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("another world"), std::string::npos) << error.what();
  }
  EXPECT_EQ(map_max_x, 1);
}

TEST_F(WorldMap, ADamagedWindowFileIsRefusedAndTheWindowLoadedStays) {
  const WorldShape shape{4, 3, 4, 3};
  Build(shape);
  // Each case changes a copy of this good file in one place. The map is 12 by 9 and its layers
  // also hold column 0 and row 0, hence the 13 * 10 in the offsets; bytes 10 and 11 hold the
  // width, low byte first, and are set to 11 in place of 12.
  const std::string good = ReadWholeFile(GamePath("\\world\\s0100.map"));
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"short", good.substr(0, good.size() / 2)},
      {"another size", good.substr(0, 10) + std::string("\x0b\x00", 2) + good.substr(12)},
      {"a controller beyond the nations", [&] { std::string b = good; b[14 + 7 * 13 * 10 + 2 * 13 * 10 + 20] = 9; return b; }()},
      {"an objective count past the end", [&] { std::string b = good; b[14 + 15 * 13 * 10] = 100; return b; }()},
  };
  for (const Case& c : cases) {
    WriteWholeFile(GamePath("\\world\\s0100.map"), c.bytes);
    // Returns to an undamaged window, so each case starts from the same loaded state, whatever the
    // last one left in sector_col.
    Load(0, 0);
    sector_col = 1;
    // LoadWorldWindow passes the error to its caller, and must do so before it touches the loaded
    // window; LoadWorldSector, called below, turns the same error into a message box.
    EXPECT_THROW(LoadWorldWindow(), DataFileError) << c.name;
    EXPECT_EQ(map_file, "s0000.map") << c.name;
    EXPECT_EQ(loaded_sector_col, 0) << c.name;
    // As a window change of the game meets it: told, and the window loaded stays.
    ResetTestHooks();
    sector_col = 1;
    LoadWorldSector();
    // Asserted and not just expected, as the next line reads the first box.
    ASSERT_EQ(ShownBoxes().size(), 1u) << c.name;
    EXPECT_NE(ShownBoxes()[0].prompt.find("s0100.map"), std::string::npos) << c.name;
    // The request is set back to the window still loaded; otherwise the sector column would name a
    // window other than the one in the tables.
    EXPECT_EQ(sector_col, 0) << c.name;
    EXPECT_EQ(map_file, "s0000.map") << c.name;
  }
}

// The check works on the sector files alone, before any window is built. The file removed is the
// last sector, column 3 and row 2, so the check has to go through to the end of the world to
// notice it.
TEST_F(WorldMap, TheScenarioStartChecksTheWorldAndTheOrderOfBattleAgainstItsSize) {
  const WorldShape shape{4, 3, 4, 3};
  WriteWorldFolder(shape);
  EXPECT_NO_THROW(CheckWorldFiles(3, 0));
  DeleteFile(GamePath("\\worldsectors\\0302.map"));
  EXPECT_THROW(CheckWorldFiles(3, 0), DataFileError);
}

}  // namespace
