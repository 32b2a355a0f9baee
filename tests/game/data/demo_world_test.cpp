// The demo folder's world scenario, "The Two Continents", opened from the start window as a player opens
// it: its windows built from the sector maps the first time, moved round the world with their units,
// its first production phase, a save of it opened again; and the demo's last turn of Crossing at Velm,
// whose end judges the battle.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "game/commands/deployment_window.h"
#include "game/commands/hex_read_out.h"
#include "game/commands/main_map_window.h"
#include "game/data/instant_mode.h"
#include "game/data/map_set.h"
#include "game/data/saved_game.h"
#include "game/data/save_window.h"
#include "game/data/side_files.h"
#include "game/data/start_window.h"
#include "game/data/unit_validation.h"
#include "game/data/world_map.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/objectives_window.h"
#include "game/mapview/map_view.h"
#include "game/movement/map_facts.h"
#include "game/turns/leader_phase.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "tests/game/data/demo_files.h"
#include "tests/game/data/demo_world_game.h"
#include "tests/support/temp_game_folder.h"
#include "tests/support/world_folder.h"

namespace {

class DemoWorld : public DemoWorldGame {
 protected:
  // Starts the world and its first production phase, then stands in side 1's second turn.
  static void StartTheWorldInItsSecondTurn() {
    ASSERT_TRUE(Form4->Start_Scenario("world.scn"));
    CollectWorldProduction();
    turn = 2;
    current_side = 1;
    current_nation = 1;
  }
  // The world in side 1's second turn, the window of sector column 1 loaded.
  static void PlayOnToTurnTwoInTheSecondWindow() {
    ASSERT_NO_FATAL_FAILURE(StartTheWorldInItsSecondTurn());
    sector_col = 1;
    LoadWorldSector();
  }
  // Moves world objective k of `game` to world hex (x, y), its record naming sector (col, row).
  static void MoveWorldObjective(SavedGame& game, int k, int x, int y, int col, int row) {
    game.world_objective_xy(0, k) = static_cast<int16_t>(x);
    game.world_objective_xy(1, k) = static_cast<int16_t>(y);
    game.world_objectives(WorldObjectiveField::sector_col, k) = static_cast<uint8_t>(col);
    game.world_objectives(WorldObjectiveField::sector_row, k) = static_cast<uint8_t>(row);
  }
  // The unit standing at world or window hex (x, y) with status `status`, 0 for none.
  static int UnitAt(int x, int y, int status) {
    for (int u = 1; u <= unit_count; ++u)
      if (unit_table(u, UnitField::mapx) == x && unit_table(u, UnitField::mapy) == y &&
          unit_table(u, UnitField::status) == status && unit_table(u, UnitField::strength) > 0)
        return u;
    return 0;
  }
};

TEST_F(DemoWorld, TheTwoContinentsBuildTheirWindowsAndPlayRoundTheWorld) {
  EXPECT_FALSE(folder_.Exists("world/s0000.map")) << "the demo folder ships no window files";
  ASSERT_TRUE(Form4->Start_Scenario("world.scn"));
  EXPECT_TRUE(ShownBoxes().empty());
  for (int c = 0; c < 4; ++c) EXPECT_TRUE(folder_.Exists("world/s" + SectorDigits(c, 0) + ".map")) << c;
  EXPECT_EQ(map_max_x, 63);
  EXPECT_EQ(map_max_y, 60);
  EXPECT_EQ(world_max_x, 84);
  EXPECT_EQ(LookUpHexName(18, 10).substr(0, 5), "Alvar");
  // The strategic picture of the window, a pixel a hex: the sea off the west coast and the land of Alvora.
  EXPECT_EQ(world_picture_dc.Width(), 63);
  EXPECT_EQ(world_picture_dc.Height(), 60);
  EXPECT_NE(world_picture_dc.GetPixel(1, 10), world_picture_dc.GetPixel(16, 10));
  const int patrol = UnitNamed("Narrow Sea Patrol"), raider = UnitNamed("Seam Raider"), rifles = UnitNamed("Alvar Rifles");
  EXPECT_EQ(UnitAt(83, 30, -2), patrol) << "world coordinates until a window takes it";

  CollectWorldProduction();  // the first production phase builds the world's objective tables
  EXPECT_EQ(world_objective_count, 17);
  EXPECT_TRUE(folder_.Exists("world/mobj.dat"));
  EXPECT_GT(NationRecord.production(1), 0);
  EXPECT_GT(NationRecord.production(4), 0);

  turn = 1;
  current_side = 1;
  current_nation = 1;
  sector_col = 0;
  LoadWorldSector();
  EXPECT_EQ(UnitAt(20, 14, 0), rifles);
  sector_col = 2;  // east to the seam and over it: world columns 43 .. 84 and 1 .. 21
  LoadWorldSector();
  EXPECT_EQ(UnitAt(41, 30, 0), patrol);
  sector_col = 4;  // past the last sector column: round to column 0
  LoadWorldSector();
  EXPECT_EQ(loaded_sector_col, 0);
  EXPECT_EQ(UnitAt(2, 36, 0), raider);
  sector_col = 3;  // the window over the seam: world columns 64 .. 84 and 1 .. 42
  LoadWorldSector();
  EXPECT_EQ(UnitAt(20, 30, 0), patrol);
  EXPECT_EQ(UnitAt(23, 36, 0), raider);
  EXPECT_EQ(LookUpHexName(12, 40).substr(0, 11), "Narrow Port");
  RecentreWorldWindow(18, 10);  // Alvar, in sector (0, 0): the window starts a sector before, round the seam
  EXPECT_EQ(loaded_sector_col, 3);
  EXPECT_EQ(UnitAt(41, 14, 0), rifles);
}

// A person opens the world from the start window's list, and after the first production phase picks
// Alvar's line in the objectives report: the window moves round the seam to hold it in its centre sector,
// and the map shows its hex.
TEST_F(DemoWorld, ADetailLineOfTheObjectivesReportRecentresTheWindowRoundTheSeam) {
  OpenWorldFromTheList();
  ASSERT_TRUE(Form1.Loaded());
  ASSERT_EQ(scenario_type, 2);
  CollectWorldProduction();
  current_nation = 1;
  SendKey(*Form1, vbKeyF1 + 3);
  ASSERT_TRUE(Form17.Loaded());
  ObjectivesWindow& report = *Form17;
  ClickControl(*report.Label9[0]);
  int alvar = -1;
  for (int row = 0; row < report.List1->ListCount(); ++row) {
    const int k = report.List1->ItemData(row);
    if (k >= 1 && k <= world_objective_count && world_objective_xy(k, 0) == 18 && world_objective_xy(k, 1) == 10) alvar = row;
  }
  ASSERT_GE(alvar, 0);
  auto in_view = [](int x, int y) { return view_left <= x && x < view_left + view_columns && view_top <= y && y < view_top + view_rows; };
  Form1->Center_Hex(1, map_max_y);
  Form1->RedrawBuffers();
  ASSERT_FALSE(in_view(39, 10)) << view_left << "," << view_top << " " << view_columns << "x" << view_rows;
  SelectListItem(*report.List1, alvar);
  EXPECT_EQ(loaded_sector_col, 3);
  EXPECT_EQ(loaded_sector_row, 0);
  EXPECT_TRUE(in_view(39, 10)) << "window hex (39, 10) in view: " << view_left << "," << view_top;
}

// A new player's world game: opened from the start window's list, the deployment finished, the pointer
// over the map. Side 1's first turn finds the window's units on the map, each nation's first leaders
// beside its infantry with no message box, and the hex read-out gives the heights of the sector maps.
TEST_F(DemoWorld, SideOneFindsItsUnitsLeadersAndTheHeightsInItsFirstTurn) {
  OpenWorldFromTheList();
  ASSERT_TRUE(Form1.Loaded());
  ASSERT_TRUE(Form6.Loaded());
  const int rifles = UnitNamed("Alvar Rifles"), patrol = UnitNamed("Narrow Sea Patrol");
  EXPECT_EQ(UnitAt(20, 14, 0), rifles) << "on the map of the first window from the opening";
  EXPECT_EQ(UnitAt(83, 30, -2), patrol) << "beyond the window, in world coordinates";
  const int units = unit_count;
  ClickControl(*Form6->Label4);
  MouseMoveOn(*Form1->Picture1, 300, 200);
  ASSERT_EQ(turn, 1);
  ASSERT_EQ(current_side, 1);
  EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes()[0].prompt;
  EXPECT_EQ(UnitAt(20, 14, 0), rifles);
  int leaders = 0;
  for (int u = units + 1; u <= unit_count; ++u)
    leaders += unit_table(u, UnitField::clss) == 20 && unit_table(u, UnitField::side) == 1 && unit_table(u, UnitField::status) == 0;
  EXPECT_EQ(leaders, 2) << "Alvora's and Corvenia's, with their infantry";
  // The mountains of Alvora's west stand at level 5 in the world source; the sea at level 0.
  EXPECT_NE(HexDescriptionText(22, 5, 0).find("Elev: 5"), std::string::npos) << HexDescriptionText(22, 5, 0);
  EXPECT_NE(HexDescriptionText(1, 1, 0).find("Elev: 0"), std::string::npos) << HexDescriptionText(1, 1, 0);
}

// A nation whose infantry all stands outside the loaded window gets its first leaders with that
// infantry, in its world hex, off the window, and no message box.
TEST_F(DemoWorld, LeadersJoinTheirInfantryOutsideTheWindow) {
  OpenWorldFromTheList();
  ASSERT_TRUE(Form1.Loaded());
  Form6.Unload();
  sector_col = 1;  // world columns 22 to 84: Belmark's grenadiers at (20, 32) lie outside it
  LoadWorldSector();
  const int grenadiers = UnitNamed("Belmarch Grenadiers");
  ASSERT_EQ(UnitAt(20, 32, -2), grenadiers);
  const int units = unit_count;
  turn = 1;
  current_side = 2;
  current_nation = 2;
  RunLeaderPhase();
  EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes()[0].prompt;
  int belmark = 0, drusia = 0;
  for (int u = units + 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::clss) != 20) continue;
    if (unit_table(u, UnitField::nation) == 2) {
      ++belmark;
      EXPECT_EQ(unit_table(u, UnitField::status), -2);
      EXPECT_EQ(unit_table(u, UnitField::mapx), 20);
      EXPECT_EQ(unit_table(u, UnitField::mapy), 32);
    }
    if (unit_table(u, UnitField::nation) == 4) {
      ++drusia;
      EXPECT_EQ(unit_table(u, UnitField::status), 0) << "Drusia's garrison stands in the window";
    }
  }
  EXPECT_EQ(belmark, 1);
  EXPECT_EQ(drusia, 1);
  // Back on the first window the leader stands with the grenadiers.
  turn = 2;
  sector_col = 0;
  LoadWorldSector();
  EXPECT_EQ(unit_table(grenadiers, UnitField::status), 0);
  int with_them = 0;
  for (int u = units + 1; u <= unit_count; ++u)
    with_them += unit_table(u, UnitField::nation) == 2 && unit_table(u, UnitField::status) == 0 &&
                 unit_table(u, UnitField::mapx) == 20 && unit_table(u, UnitField::mapy) == 32;
  EXPECT_EQ(with_them, 1);
}

TEST_F(DemoWorld, ADamagedWorldOrAUnitBeyondItStopsTheStartNamingTheFile) {
  const std::string oob = FileText(folder_.Path() + "/scenario/world.oob");
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* file;
  } cases[] = {
      {"a unit beyond the world's last column",
       [&] { WriteWholeFile(GamePath("\\scenario\\world.oob"), std::string(oob).replace(oob.find("Patrol\",83"), 10, "Patrol\",85")); },
       "world.oob"},
      {"a world of two sector rows", [] { WriteWorldDescription(3, 1, 21, 20); }, "world.dat"},
      {"a missing sector map", [] { DeleteFile(GamePath("\\worldsectors\\0201.map")); }, "0201.map"},
  };
  for (const Case& c : cases) {
    ResetTestHooks();
    WriteWholeFile(GamePath("\\scenario\\world.oob"), oob);
    WriteWorldDescription(3, 2, 21, 20);
    CopyDemoFiles(folder_.Path(), {"worldsectors/0201.map"});
    c.damage();
    EXPECT_FALSE(Form4->Start_Scenario("world.scn")) << c.name;
    ASSERT_EQ(ShownBoxes().size(), 1u) << c.name;
    EXPECT_NE(ShownBoxes()[0].prompt.find(c.file), std::string::npos) << c.name << ": " << ShownBoxes()[0].prompt;
    EXPECT_FALSE(folder_.Exists("world/s0000.map")) << c.name;
  }
}

TEST_F(DemoWorld, ASavedWorldGameOpensAgainWithItsWindowUnitsAndWorldTables) {
  ASSERT_NO_FATAL_FAILURE(PlayOnToTurnTwoInTheSecondWindow());
  const int tanks = UnitNamed("Tessin Armour");
  ASSERT_EQ(unit_table(tanks, UnitField::status), 0);
  world_objectives(3, WorldObjectiveField::owner) = 4;
  world_control_map(20, 20) = 3;
  const std::string path = GamePath("\\sav\\world_turn2.sav");
  ASSERT_TRUE(SaveRunningGame(path));

  EndDemoGame();
  ForgetWorld();
  ShowStartWindowAtFirstStart();
  OnModalShown([](Form& window) { window.Unload(); });
  Form4->LoadSavedGame(path);
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << box.prompt;
  EXPECT_EQ(scenario_type, 2);
  EXPECT_EQ(map_file, "s0100.map");
  EXPECT_EQ(loaded_sector_col, 1);
  EXPECT_EQ(world_max_x, 84);
  EXPECT_EQ(world_objective_count, 17);
  EXPECT_EQ(world_objectives(3, WorldObjectiveField::owner), 4);
  EXPECT_EQ(world_control_map(20, 20), 3);
  EXPECT_EQ(unit_table(tanks, UnitField::mapx), 4);
  EXPECT_EQ(unit_table(tanks, UnitField::mapy), 21);
  EXPECT_EQ(LookUpHexName(4, 20).substr(0, 6), "Tessin");
  sector_col = 0;
  LoadWorldSector();  // the window changes as in the game that was saved
  EXPECT_EQ(unit_table(tanks, UnitField::mapx), 25);
  EXPECT_EQ(unit_table(tanks, UnitField::status), 0);
}

// A sector map may hold any objective kind in its objective layer (the map editor marks none above 3):
// a world whose sector map holds such a kind takes it into its world objectives, saves the game, opens
// the save again from the start window with the kind kept, and the computer plays side 1's turn on. The
// kinds: 20, and 200, which a signed byte would read as -56.
class DemoWorldObjectiveKind : public DemoWorld, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(AboveThree, DemoWorldObjectiveKind, testing::Values(20, 200));

TEST_P(DemoWorldObjectiveKind, AnObjectiveKindAboveThreeOfASectorMapIsSavedReopenedAndPlayedOn) {
  const int kind = GetParam();
  // The first objective hex of sector (0, 0) inside the world gets the kind, in the map and its control file.
  const std::string map_path = folder_ / "worldsectors/0000.map";
  std::string map = FileText(map_path);
  int16_t sizes[2] = {};
  std::memcpy(sizes, map.data() + 10, sizeof sizes);
  const size_t columns = static_cast<size_t>(sizes[0]) + 1, hexes = columns * (static_cast<size_t>(sizes[1]) + 1);
  const size_t kinds_at = 14 + 10 * hexes;  // the objective-kind plane of the control layers
  size_t hex = columns + 1;
  while (hex < hexes && (map[kinds_at + hex] == 0 || hex % columns == 0)) ++hex;
  ASSERT_LT(hex, hexes);
  map[kinds_at + hex] = static_cast<char>(kind);
  WriteFileText(map_path, map);
  const std::string control_path = folder_ / "worldsectors/0000.ctl";
  std::string control = FileText(control_path);
  ASSERT_EQ(control.size(), 2 * hexes);
  control[hexes + hex] = static_cast<char>(kind);
  WriteFileText(control_path, control);
  // Sector (0, 0)'s hex (x, y) is world hex (x, y).
  const int x = static_cast<int>(hex % columns), y = static_cast<int>(hex / columns);
  const auto kind_at_hex = [x, y] {
    for (int k = 1; k <= world_objective_count; ++k)
      if (world_objective_xy(k, 0) == x && world_objective_xy(k, 1) == y)
        return int{world_objectives(k, WorldObjectiveField::objective_kind)};
    return -1;
  };

  ASSERT_NO_FATAL_FAILURE(StartTheWorldInItsSecondTurn());
  EXPECT_EQ(kind_at_hex(), kind);
  std::filesystem::create_directories(folder_ / "sav");
  const std::string save = "kind" + std::to_string(kind) + ".sav";
  ASSERT_TRUE(SaveRunningGame(GamePath("\\sav\\" + save)));
  EndDemoGame();
  ForgetWorld();
  ShowStartWindowAtFirstStart();
  OnModalShown([](Form& window) { window.Unload(); });
  OpenFromTheStartWindowList(save);
  OnModalShown(nullptr);
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << box.prompt;
  ASSERT_TRUE(Form1.Loaded());
  EXPECT_EQ(kind_at_hex(), kind);
  ASSERT_EQ(current_side, 1);
  const int16_t turn_opened = turn;
  SetInstantMode(true);
  HandTheExpeditionToTheComputer();
  SetInstantMode(false);
  EXPECT_TRUE(current_side != 1 || turn > turn_opened) << "side 1's turn is over";
  EXPECT_EQ(kind_at_hex(), kind);
}

// A saved world game whose places lie outside the world (4 sector columns of 21 columns, 3 sector rows of
// 20 rows: windows begin at sector row 0 only) is refused from the start window, naming the file and the
// value: a sector column of 32767 would open wrapped to column 3 with every unit off the map. A world
// objective on a sector's last column or row lies in that sector: a record naming the next is refused,
// one naming it opens.
TEST_F(DemoWorld, ASavedWorldGameWithAPlaceOutsideTheWorldIsRefusedNamingIt) {
  ASSERT_NO_FATAL_FAILURE(PlayOnToTurnTwoInTheSecondWindow());
  // A unit off the window, in world coordinates, and one on it.
  int away = 0;
  for (int u = unit_count; u >= 1; --u)
    if (unit_table(u, UnitField::status) == -2 && unit_table(u, UnitField::strength) > 0) away = u;
  const int tanks = UnitNamed("Tessin Armour");
  ASSERT_GT(away, 0);
  ASSERT_EQ(unit_table(tanks, UnitField::status), 0);
  ASSERT_TRUE(SaveRunningGame(GamePath("\\sav\\world_turn2.sav")));
  EndDemoGame();
  ForgetWorld();
  ShowStartWindowAtFirstStart();
  MapSet map;
  const SavedGame saved = DecodeSavedGame(GamePath("\\sav\\world_turn2.sav"),
                                          ReadWholeFile(GamePath("\\sav\\world_turn2.sav")), GameFolderSources(), map);
  const int hex_x = saved.world_objective_xy(0, 3), hex_y = saved.world_objective_xy(1, 3);
  struct Case {
    std::function<void(SavedGame&)> damage;
    std::string fault;
  };
  const Case cases[] = {
      {[](SavedGame& g) { g.sector_col = 32767; }, "the sector column is 32767, outside 0 to 3"},
      {[](SavedGame& g) { g.sector_col = -1; }, "the sector column is -1, outside 0 to 3"},
      {[](SavedGame& g) { g.sector_row = 1; }, "the sector row is 1, outside 0 to 0"},
      {[&](SavedGame& g) { g.unit_table(away, UnitField::mapx) = 85; },
       "unit " + std::to_string(away) + "'s world column is 85, outside 0 to 84"},
      {[](SavedGame& g) { ++g.world_objectives(WorldObjectiveField::sector_col, 3); },
       "world objective 3's sector column is " + std::to_string((hex_x - 1) / 21 + 1) + ", but its hex (" +
           std::to_string(hex_x) + ", " + std::to_string(hex_y) + ") lies in sector column " +
           std::to_string((hex_x - 1) / 21)},
      // On a sector's last column or row the hex still lies in that sector, not the next.
      {[](SavedGame& g) { MoveWorldObjective(g, 3, 21, 10, 1, 0); },
       "world objective 3's sector column is 1, but its hex (21, 10) lies in sector column 0"},
      {[](SavedGame& g) { MoveWorldObjective(g, 3, 63, 20, 2, 1); },
       "world objective 3's sector row is 1, but its hex (63, 20) lies in sector row 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    SavedGame damaged = saved;
    c.damage(damaged);
    WriteWholeFile(GamePath("\\sav\\outside.sav"), EncodeSavedGame(damaged));
    const size_t shown = ShownBoxes().size();
    OpenFromTheStartWindowList("outside.sav");
    ASSERT_EQ(ShownBoxes().size(), shown + 1);
    const std::string& message = ShownBoxes().back().prompt;
    for (const std::string& text : {GamePath("\\sav\\outside.sav"), c.fault})
      EXPECT_NE(message.find(text), std::string::npos) << message;
    EXPECT_FALSE(Form1.Loaded());
    EXPECT_TRUE(Form4.Loaded());
  }
  // An objective on the last column and the last row of the sector its record names: the save opens.
  SavedGame sound = saved;
  MoveWorldObjective(sound, 3, 84, 20, 3, 0);
  WriteWholeFile(GamePath("\\sav\\last_column.sav"), EncodeSavedGame(sound));
  const size_t shown = ShownBoxes().size();
  OnModalShown([](Form& window) { window.Unload(); });
  OpenFromTheStartWindowList("last_column.sav");
  OnModalShown(nullptr);
  for (size_t b = shown; b < ShownBoxes().size(); ++b) ADD_FAILURE() << ShownBoxes()[b].prompt;
  EXPECT_TRUE(Form1.Loaded());
  EXPECT_EQ(world_objective_xy(3, 0), 84);
  EXPECT_EQ(world_objectives(3, WorldObjectiveField::sector_col), 3);
}

// A saved world game whose world objectives hold a value that means nothing is refused, with a message
// naming the file and the value, and the start window stays: an owner or a home nation beyond the five
// nations of the set (an objective held for no side would leave every side a "Major victory" at the
// game's end), a sector or a hex outside the world. (Any objective kind opens: DemoWorldObjectiveKind.)
TEST_F(DemoWorld, ASavedWorldGameWithObjectivesThatMeanNothingIsRefused) {
  ASSERT_NO_FATAL_FAILURE(StartTheWorldInItsSecondTurn());
  ASSERT_EQ(nation_count, 5);
  const SavedGame saved = CaptureSavedGame();
  ASSERT_GE(saved.world_objective_count, 3);
  EndDemoGame();
  ForgetWorld();
  ShowStartWindowAtFirstStart();
  const struct {
    int field;  // a field of the world objective, or -1 and -2 for its world column and row
    int value;
    const char* fault;
  } cases[] = {
      {WorldObjectiveField::owner, 255, "world objective 3's owner is 255, outside 0 to 5"},
      {WorldObjectiveField::home_nation, 6, "world objective 3's home nation is 6, outside 0 to 5"},
      {WorldObjectiveField::sector_col, 4, "world objective 3's sector column is 4, outside 0 to 3"},
      {WorldObjectiveField::sector_row, 3, "world objective 3's sector row is 3, outside 0 to 2"},
      {-1, 85, "world objective 3's world column is 85, outside 1 to 84"},
      {-2, 0, "world objective 3's world row is 0, outside 1 to 60"},
  };
  std::filesystem::create_directories(folder_ / "sav");
  const std::string path = GamePath("\\sav\\world_objectives.sav");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    SavedGame game = saved;
    if (c.field >= 0) game.world_objectives(c.field, 3) = static_cast<uint8_t>(c.value);
    else game.world_objective_xy(-c.field - 1, 3) = static_cast<int16_t>(c.value);
    WriteWholeFile(path, EncodeSavedGame(game));
    const size_t shown = ShownBoxes().size();
    OpenFromTheStartWindowList("world_objectives.sav");
    ASSERT_EQ(ShownBoxes().size(), shown + 1);
    const std::string& message = ShownBoxes().back().prompt;
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    EXPECT_FALSE(Form1.Loaded());
    EXPECT_TRUE(Form4.Loaded());
    EXPECT_EQ(unit_count, 0);
  }
}

TEST_F(DemoWorld, TheLastTurnOfCrossingAtVelmEndsInALossAndAMinorVictory) {
  CopyDemoFiles(folder_.Path(), {"sav/velm_last_turn.sav"});
  std::vector<std::string> results;
  OnModalShown([&](Form& window) {
    if (auto* message = dynamic_cast<MessageWindow*>(&window)) {
      const std::string text = message->Label2->Caption();
      if (text.find(": ") != std::string::npos) results.push_back(text);
    }
    window.Unload();
  });
  Form4->LoadSavedGame(GamePath("\\sav\\velm_last_turn.sav"));
  ASSERT_EQ(turn, last_turn);
  // The reinforcements due in turns 2 and 3 stand on the map by the last turn, in their hexes' stacks,
  // and none shares a hex with an enemy (the relief came on round the raiders that hold its entry hex).
  auto place = [](int u, int field) { return unit_table(u, field); };
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::strength) <= 0 || unit_table(u, UnitField::EnterTurn) > turn) continue;
    EXPECT_EQ(unit_table(u, UnitField::status), 0) << "unit " << u << " has not come on";
    EXPECT_TRUE(IsUnitInHexStack(u, place(u, UnitField::surface_or_air), place(u, UnitField::mapx), place(u, UnitField::mapy)))
        << "unit " << u;
    for (int v = 1; v < u; ++v) {
      if (unit_table(v, UnitField::strength) <= 0 || unit_table(v, UnitField::status) != 0 ||
          place(v, UnitField::mapx) != place(u, UnitField::mapx) || place(v, UnitField::mapy) != place(u, UnitField::mapy))
        continue;
      EXPECT_NE(AtWar(place(u, UnitField::nation), place(v, UnitField::nation)), 1) << "units " << v << " and " << u;
    }
  }
  Form1->EndTurn();
  EXPECT_EQ(results, (std::vector<std::string>{"Alvoran Armour Force: Loss", "Belmark River Command: Minor Victory"}));
}

}  // namespace
