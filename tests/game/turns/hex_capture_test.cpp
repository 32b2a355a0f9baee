// Hex capture on four nations: Alvora (the capturer) and Estrava share side 1, Belmark holds side 2,
// Corvenia stands alone on its own side 6 (A = 2), at peace with everyone. The capturing unit stands
// on hex (3, 2), the objective's hex when the case has one; the map's control file lies beside the map.

#include "game/turns/hex_capture.h"

#include <gtest/gtest.h>

#include "game/data/reference_files.h"
#include "game/data/world_map.h"
#include "game/turns/airfield_lists.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/paths.h"
#include "tests/support/politics_world.h"

namespace {

constexpr int kX = 3, kY = 2;

class HexCapture : public PoliticsWorld {
 protected:
  void SetUp() override {
    PoliticsWorld::SetUp();
    history_file = "war";
    scenario_folder = "\\scenario\\";
    map_file = "capture.map";
    scenario_file = "capture.scn";
  }
  void TearDown() override {
    ForgetMapTimeControl();
    scenario_folder.clear();
    map_file.clear();
    scenario_file.clear();
    PoliticsWorld::TearDown();
  }

  // The world with the hex held by `previous`, map-time controlled by `map_time`, of terrain `terrain`
  // and, with `kind` above 0, an objective of that kind owned by `previous` whose home code is
  // `home_code`. Alvora's side is played by the computer; every nation holds 10 victory points.
  void MakeCapture(int previous, int map_time, int kind, int home_code, int terrain = 1) {
    Make({{"Alvora", 1}, {"Estrava", 1}, {"Belmark", 2}, {"Corvenia", 6}}, 2, {{0, 5, 1}, {0, 5, 1}});
    Place(1, kX, kY);
    SideRecord.computer(1) = 1;
    for (int n = 1; n <= 4; ++n) {
      NationRecord.victory_points(n) = 10;
      NationRecord.home_code(n) = static_cast<int16_t>(10 * n);
      NationRecord.political_leader(n) = 1;
    }
    control_map.Cell(kX, kY, 0) = static_cast<uint8_t>(previous);
    control_map.Cell(kX, kY, 1) = static_cast<uint8_t>(kind);
    terrain_map.Cell(kX, kY, 0) = static_cast<uint8_t>(terrain);
    terrain_map.Cell(0, 5, 0) = 6;  // another airfield, held by nobody
    objective_count = kind > 0 ? 1 : 0;
    objectives.Redim(objective_count, 5);
    if (kind > 0) {
      objectives(1, ObjectiveField::x) = kX;
      objectives(1, ObjectiveField::y) = kY;
      objectives(1, ObjectiveField::owner) = static_cast<int16_t>(previous);
      objectives(1, ObjectiveField::owner_side) = NationRecord.side(previous);
      objectives(1, ObjectiveField::home_nation) = static_cast<int16_t>(home_code);
      objectives(1, ObjectiveField::turns_held) = 7;
    }
    BuildAirfieldTable();
    std::string control(72, '\0');
    control[kX + 6 * kY] = static_cast<char>(map_time);
    folder.Write("scenario/capture.ctl", control);
    ForgetMapTimeControl();
  }

  // The capture turn the computer opponent's memory holds for objective 1 (0 none).
  int MemoryTurn() const {
    if (!folder.Exists("ai/capture.scn")) return 0;
    BinaryFile file(GamePath("\\ai\\capture.scn"));
    return file.GetInt16(2);
  }
};

TEST_F(HexCapture, TheHexTheObjectiveThePointsTheAirfieldsAndTheLogFollowTheCapture) {
  struct Case {
    const char* name;
    int previous, map_time, kind, home_code, terrain;
    int controller, owner, points_alvora, points_previous, airfield_side;  // airfield_side -1: no airfield
    const char* log;  // the history log afterwards
    int memory;       // the capture turn recorded for the computer opponent
  } cases[] = {
      {"enemy hex", 3, 3, 0, 0, 1, 1, 0, 10, 10, -1, "", 0},
      {"hex of an ally when the map was made", 3, 2, 0, 0, 1, 2, 0, 10, 10, -1, "", 0},
      {"enemy objective", 3, 3, 2, 30, 1, 1, 1, 12, 8, -1,
       "\"Alvora captures hex ( 3, 2) Belmark- 2: Alvora + 2\"\r\n", 5},
      {"objective of an allied home nation", 3, 3, 1, 20, 1, 2, 2, 11, 9, -1,
       "\"Alvora captures hex ( 3, 2) Belmark- 1: Alvora + 1\"\r\n", 0},
      {"neutral objective", 4, 4, 3, 40, 1, 1, 1, 12, 7, -1,
       "\"Alvora captures hex ( 3, 2) Corvenia- 3: Alvora + 3\"\r\n", 5},
      {"enemy airfield", 3, 3, 0, 0, 6, 1, 0, 10, 10, 1, "", 0},
      {"airfield objective going back to its allied home nation", 3, 3, 1, 20, 6, 2, 2, 11, 9, 1,
       "\"Alvora captures hex ( 3, 2) Belmark- 1: Alvora + 1\"\r\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeCapture(c.previous, c.map_time, c.kind, c.home_code, c.terrain);
    folder.Write("history/war.log", "");
    std::filesystem::remove(folder / "ai/capture.scn");
    CaptureHex(1);
    EXPECT_EQ(control_map(kX, kY, 0), c.controller);
    if (c.kind > 0) {
      EXPECT_EQ(objectives(1, ObjectiveField::owner), c.owner);
      EXPECT_EQ(objectives(1, ObjectiveField::owner_side), 1);
      EXPECT_EQ(objectives(1, ObjectiveField::turns_held), 0);
    }
    EXPECT_EQ(NationRecord.victory_points(1), c.points_alvora);
    EXPECT_EQ(NationRecord.victory_points(c.previous), c.points_previous);
    EXPECT_EQ(Log("history/war.log"), c.log);
    EXPECT_EQ(MemoryTurn(), c.memory);
    if (c.airfield_side >= 0) {
      ASSERT_EQ(airfield_count, 2);
      EXPECT_EQ(airfields(2, AirfieldField::side), c.airfield_side);  // (0, 5) comes first, column by column
      EXPECT_EQ(side_airfields(0), 1);
      EXPECT_EQ(side_airfields(1), 2);
    }
    // Taking a neutral's hex is a declaration of war.
    EXPECT_EQ(war_matrix(1, c.previous), 1);
  }
}

TEST_F(HexCapture, ARunningTreatyForbidsTheCapture) {
  MakeCapture(3, 3, 2, 30);
  war_matrix(1, 3) = war_matrix(3, 1) = 0;
  treaty_until_turn(1, 3) = treaty_until_turn(3, 1) = 6;
  CaptureHex(1);
  EXPECT_EQ(control_map(kX, kY, 0), 3);
  EXPECT_EQ(objectives(1, ObjectiveField::owner), 3);
  EXPECT_EQ(NationRecord.victory_points(1), 10);
  EXPECT_EQ(war_matrix(1, 3), 0);
  EXPECT_FALSE(folder.Exists("history/war.log"));
}

TEST_F(HexCapture, ABattleMovesNoPointsAndWritesNoLine) {
  MakeCapture(3, 3, 2, 30);
  scenario_type = 0;
  CaptureHex(1);
  EXPECT_EQ(objectives(1, ObjectiveField::owner), 1);
  EXPECT_EQ(NationRecord.victory_points(1), 10);
  EXPECT_EQ(NationRecord.victory_points(3), 10);
  EXPECT_FALSE(folder.Exists("history/war.log"));
}

TEST_F(HexCapture, APlayersUnitInANeutralsHexGoesToWarOrIsInterned) {
  for (int answer : {vbNo, vbYes}) {
    SCOPED_TRACE(answer == vbYes ? "yes" : "no");
    MakeCapture(4, 4, 1, 40);
    SideRecord.computer(1) = 0;
    questions.clear();
    confirmation_answers = {answer == vbYes};
    CaptureHex(1);
    ASSERT_EQ(questions.size(), 1u);
    if (answer == vbNo) {
      EXPECT_EQ(unit_table(1, UnitField::strength), 0);
      EXPECT_EQ(control_map(kX, kY, 0), 4);
      EXPECT_EQ(objectives(1, ObjectiveField::owner), 4);
      EXPECT_EQ(war_matrix(1, 4), 0);
    } else {
      EXPECT_EQ(unit_table(1, UnitField::strength), 5);
      EXPECT_EQ(control_map(kX, kY, 0), 1);
      EXPECT_EQ(objectives(1, ObjectiveField::owner), 1);
      EXPECT_EQ(war_matrix(1, 4), 1);
      EXPECT_EQ(NationRecord.victory_points(1), 11);  // no point lost for the player's own declaration
    }
  }
}

TEST_F(HexCapture, TheControlFileIsReadOnceAndShortFilesCountAsUncontrolled) {
  MakeCapture(3, 2, 0, 0);
  EXPECT_EQ(MapTimeController(kX, kY), 2);
  // Kept in memory: a changed file is not read again until the map's control is forgotten.
  folder.Write("scenario/capture.ctl", std::string(72, '\3'));
  EXPECT_EQ(MapTimeController(kX, kY), 2);
  ForgetMapTimeControl();
  EXPECT_EQ(MapTimeController(kX, kY), 3);
  folder.Write("scenario/capture.ctl", std::string(5, '\3'));
  ForgetMapTimeControl();
  EXPECT_EQ(MapTimeController(4, 0), 3);
  EXPECT_EQ(MapTimeController(kX, kY), 0);
  std::filesystem::remove(folder / "scenario/capture.ctl");
  ForgetMapTimeControl();
  EXPECT_EQ(MapTimeController(kX, kY), 0);
  // A map name climbing out of the game folder reads as no file.
  map_file = "..\\..\\capture.map";
  EXPECT_EQ(MapTimeController(kX, kY), 0);
}

TEST_F(HexCapture, TheEarliestCaptureTurnIsKept) {
  MakeCapture(3, 3, 2, 30);
  RecordObjectiveCaptureTurn(1);
  turn = 8;
  RecordObjectiveCaptureTurn(1);
  EXPECT_EQ(MemoryTurn(), 5);
  turn = 3;
  RecordObjectiveCaptureTurn(1);
  EXPECT_EQ(MemoryTurn(), 3);
}

TEST_F(HexCapture, ADemolitionObjectBringsTheLikeObjectsBehindItOver) {
  MakeCapture(3, 3, 0, 0);
  generic_build4 = 77;
  unit_table(2, UnitField::nation) = 3;
  unit_table(2, UnitField::side) = 2;
  unit_table(1, UnitField::uRec) = unit_table(2, UnitField::uRec) = 77;
  UnlinkUnitFromHex(1);
  Place(2, kX, kY);
  Place(1, kX, kY);  // unit 1 heads the chain, unit 2 follows it
  CaptureHex(1);
  EXPECT_EQ(unit_table(2, UnitField::nation), 1);
  EXPECT_EQ(unit_table(2, UnitField::side), 1);
  generic_build4 = 0;
}

TEST_F(HexCapture, TheWorldMapFollowsTheHexAndOnlyAnObjectiveItHolds) {
  MakeCapture(3, 3, 0, 0);
  // A world of 20 x 10 hexes; the loaded window starts at world column 6, row 4.
  world_max_x = 19;
  world_max_y = 9;
  sector_col = 2, sector_width = 3, sector_row = 1, sector_height = 4;
  world_control_map.Redim(world_max_x, world_max_y);
  world_objective_count = 2;
  world_objectives.Redim(world_objective_count, 6);
  world_objectives(2, WorldObjectiveField::turns_held) = 9;
  std::string index(2 * 20 * 10, '\0');
  auto SetIndex = [&index](int wx, int wy, int k) { index[static_cast<size_t>(2 * (wx + wy * 20))] = static_cast<char>(k); };
  SetIndex(3 + 6, 2 + 4, 2);
  SetIndex(4 + 6, 2 + 4, 7);  // names a world objective the table does not hold
  folder.Write("world/mobjective.ndx", index);
  control_map.Cell(kX, kY, 0) = 1;
  control_map.Cell(kX + 1, kY, 0) = 1;
  UpdateWorldObjectiveOwner(kX, kY);
  UpdateWorldObjectiveOwner(kX + 1, kY);
  EXPECT_EQ(world_control_map(9, 6), 1);
  EXPECT_EQ(world_control_map(10, 6), 1);
  EXPECT_EQ(world_objectives(2, WorldObjectiveField::owner), 1);
  EXPECT_EQ(world_objectives(2, WorldObjectiveField::turns_held), 0);
  world_control_map.Erase();
  world_objectives.Erase();
  world_objective_count = 0;
  world_max_x = world_max_y = sector_col = sector_width = sector_row = sector_height = 0;
}

}  // namespace
