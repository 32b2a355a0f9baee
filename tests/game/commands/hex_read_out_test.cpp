// The texts of the hex read-out under the mouse, built on a small world: the description of a port, an
// airfield, a city, a controlled hex with and without an objective, a hex of a sectored world and a
// damaged hex; the facing words; which unit of a hex is shown and which is the fire target; and how far
// the hover's fire estimate reaches.

#include "game/commands/hex_read_out.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace UnitField;

// These codes go into layer 0 of terrain_map and also index terrain_names. Code 0, used in the
// reach cases below for open sea, has no constant.
constexpr int kPort = 14, kAirfield = 6, kCity = 5, kClear = 1;

// A 6 x 6 world of clear hexes at elevation 0 held by nobody; nations 1 Alvora (the player's), 2 Belmark
// (at war with it), 3 Corvenia (allied) and 4 Drusia (neutral); the bomb-damage file open.
class HexReadOut : public testing::Test {
 protected:
  // Runs before each test, and again for every case of the description test. It sets each value
  // the texts depend on, so a case only states what differs from a plain, uncontrolled hex.
  void SetUp() override {
    MakeSmallWorld(6, 6, {{}, {0, 5, 2, 2}}, 4, 2);
    const char* names[] = {"", "Alvora", "Belmark", "Corvenia", "Drusia"};
    // Starts at 1 because nation 0 means nobody. The empty first entry of the array keeps its
    // index equal to the nation number.
    for (int n = 1; n <= 4; ++n) NationRecord.name(n) = names[n];
    NationRecord.side(2) = 2;
    NationRecord.side(4) = 0;
    SetAtWar(1, 2);
    // Cleared in both directions, so Drusia is neither at war nor allied with Alvora and its hexes
    // read "Neutral".
    alliance_matrix(1, 4) = alliance_matrix(4, 1) = 0;
    elevation_map.Redim(map_max_x, map_max_y);
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        terrain_map.Cell(x, y, 0) = kClear;
        // Elevations are stored with 127 as zero. The read-out subtracts it, so 130 in a later
        // case shows as 3 and 120 as -7.
        elevation_map(x, y) = 127;
      }
    terrain_names.Redim(19);
    terrain_names(kClear) = "Clear";
    terrain_names(kCity) = "City";
    terrain_names(kAirfield) = "Airfield";
    terrain_names(kPort) = "Port";
    objectives.Redim(2, 5);
    objective_count = 2;
    current_side = 1;
    current_nation = 1;
    // A battle opened by an earlier test may have left its supply rules behind; these texts have none.
    Supply_Rules = 0;
    // The damage cases write to this file through WriteBombDamage, so it has to exist before a
    // case's arrange step runs.
    CreateBombDamageFile();
  }
  // Besides running after each test, this is called between the description cases, so it must
  // reset whatever global a case may change. A new case that touches another global needs its
  // reset added here.
  void TearDown() override {
    CloseAllFiles();
    EraseAllGameTables();
    terrain_names.Erase();
    unit_count = side_count = objective_count = 0;
    current_side = current_nation = 0;
    Naval_Transport = 0;
    Supply_Rules = Rail_Movement_Rule = Prestige_Production = New_Unit_Placement = 0;
    // While the sector values are set, the description starts with a world hex in brackets. Left
    // over, they would change the first line of every later text.
    world_sectors = sector_col = sector_row = sector_width = sector_height = world_sector_max_col = world_max_x = 0;
    cur_layer_air = 0;
  }
  TempGameFolder folder_;
};

// One row of the description test: arrange changes the fresh world, then x, y and objective go to
// HexDescriptionText. An objective of 0 means the hex has none, and text is the exact result with
// \r between its lines.
struct TextCase {
  const char* what;
  std::function<void()> arrange;
  int x, y, objective;
  const char* text;
};

TEST_F(HexReadOut, DescriptionOfAHex) {
  const std::vector<TextCase> cases = {
      {"a port: the naval transports left, after owned is raised to the number in use, and the rail moves", [] {
         terrain_map.Cell(2, 3, 0) = kPort;
         control_map.Cell(2, 3, 0) = 1;
         // Three transports in use against one owned raises owned to 3, so 3 - 3 leaves "NvTr: 0".
         // The rail moves are 5 - 3 = 2.
         SideRecord.naval_transport_owned(1) = 1;
         SideRecord.naval_transport_used(1) = 3;
         NationRecord.rail_points(1) = 5;
         NationRecord.rail_moves_used(1) = 3;
       }, 2, 3, 0, "(2,3 ) Port\rNvTr: 0 RR: 2\rAlvora Elev: 0"},
      {"a port under the naval transport rule 1 and the rail units' rule", [] {
         // The middle line stays in the text even when it is empty, hence the two \r in a row.
         // With no controller, the last line starts at the elevation.
         terrain_map.Cell(2, 3, 0) = kPort;
         Naval_Transport = 1;
         Rail_Movement_Rule = 1;
       }, 2, 3, 0, "(2,3 ) Port\r\rElev: 0"},
      {"an airfield of the side: air transports left and, with production, the controller's fuel", [] {
         terrain_map.Cell(4, 1, 0) = kAirfield;
         control_map.Cell(4, 1, 0) = 1;
         // 4 owned less 1 used gives "AirTr: 3".
         SideRecord.air_transport_owned(1) = 4;
         SideRecord.air_transport_used(1) = 1;
         NationRecord.fuel_stock(1) = 250;
         Prestige_Production = 1;
       }, 4, 1, 0, "(4,1 ) Airfield\rAirTr: 3 Fuel: 250\rAlvora Elev: 0"},
      {"an enemy airfield shows no fuel", [] {
         terrain_map.Cell(4, 1, 0) = kAirfield;
         control_map.Cell(4, 1, 0) = 2;
         // The production rule is on here as well, so it is the enemy controller that keeps the
         // fuel out of the text.
         Prestige_Production = 1;
       }, 4, 1, 0, "(4,1 ) Airfield\rAirTr: 0\rBelmark Enemy Elev: 0"},
      {"a city of the rail points' rule, held by an ally, high up", [] {
         terrain_map.Cell(1, 1, 0) = kCity;
         control_map.Cell(1, 1, 0) = 3;
         NationRecord.rail_points(3) = 4;
         elevation_map(1, 1) = 130;
       }, 1, 1, 0, "(1,1 ) City\rRR: 4\rCorvenia Allied Elev: 3"},
      {"a neutral hex, low down", [] {
         control_map.Cell(0, 5, 0) = 4;
         elevation_map(0, 5) = 120;
       }, 0, 5, 0, "(0,5 ) Clear\r\rDrusia Neutral Elev: -7"},
      {"a home objective of the new-unit placement rule", [] {
         control_map.Cell(3, 3, 0) = 1;
         objectives(1, 2) = 1;
         // Column 4 holds the objective's home nation. It matches nation 1, which controls the
         // hex, so the text says "(H)".
         objectives(1, 4) = 1;
         New_Unit_Placement = 1;
       }, 3, 3, 1, "(3,3 ) Clear\r\rAlvora (H) Elev: 0"},
      {"a conquered objective names its home nation", [] {
         control_map.Cell(3, 3, 0) = 1;
         objectives(2, 2) = 1;
         // The home nation is now 2 while nation 1 holds the hex, which adds Belmark in brackets
         // and "(Conq)".
         objectives(2, 4) = 2;
         New_Unit_Placement = 1;
       }, 3, 3, 2, "(3,3 ) Clear\r\rAlvora [ Belmark ] (Conq) Elev: 0"},
      {"a controlled hex without an objective counts as home", [] {
         control_map.Cell(3, 3, 0) = 2;
         New_Unit_Placement = 1;
       }, 3, 3, 0, "(3,3 ) Clear\r\rBelmark (H) Enemy Elev: 0"},
      {"a hex whose links the bombs cut", [] {
         control_map.Cell(5, 5, 0) = 2;
         // Together with the next case this puts the threshold above 199 and no higher than 210.
         WriteBombDamage(5, 5, 210);
       }, 5, 5, 0, "(5,5 ) Clear\r\rBelmark Enemy Damage 210 Elev: 0"},
      {"lighter damage is not shown", [] {
         control_map.Cell(5, 5, 0) = 2;
         WriteBombDamage(5, 5, 199);
       }, 5, 5, 0, "(5,5 ) Clear\r\rBelmark Enemy Elev: 0"},
      {"a hex of a sectored world: its world hex and its controller", [] {
         world_sectors = 9;
         world_sector_max_col = 2;
         world_max_x = 30;
         sector_col = 1;
         sector_row = 2;
         sector_width = 10;
         sector_height = 8;
         // The world hex is the sector's number times its size plus the local hex: 1 * 10 + 3 = 13
         // and 2 * 8 + 4 = 20.
         control_map.Cell(3, 4, 0) = 1;
       }, 3, 4, 0, "(3,4) [13,20 ] Alvora Clear\r\rAlvora Elev: 0"},
      {"the world's columns wrap round", [] {
         world_sectors = 9;
         world_sector_max_col = 2;
         world_max_x = 30;
         // Column 3 * 10 + 5 = 35 lies past world_max_x, and 35 - 30 = 5 is shown. sector_row is
         // still 0, so the row stays 0.
         sector_col = 3;
         sector_width = 10;
         sector_height = 8;
       }, 5, 0, 0, "(5,0) [5,0 ] Clear\r\rElev: 0"},
  };
  for (const TextCase& c : cases) {
    // The first pass undoes the fixture's own SetUp, later ones the case before. The order
    // matters: SetUp does not reset the sector values or most of the rule switches itself.
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(HexDescriptionText(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), static_cast<int16_t>(c.objective)), c.text)
        << c.what;
  }
  // The port's read-out left the side owning the transports it uses.
  TearDown();
  SetUp();
  terrain_map.Cell(2, 3, 0) = kPort;
  SideRecord.naval_transport_used(1) = 3;
  // Called for its side effect, with the text ignored: building a port's description writes the
  // raised count back to SideRecord.
  HexDescriptionText(2, 3, 0);
  EXPECT_EQ(SideRecord.naval_transport_owned(1), 3);
}

// Facings 1 to 6 run clockwise from south-east. Values on either side, tested with -1, 0 and 7,
// give an empty word.
TEST(HexReadOutWords, FacingWords) {
  const char* words[] = {"", "SE", "S", "SW", "NW", "N", "NE", ""};
  for (int16_t vca = 0; vca <= 7; ++vca) EXPECT_EQ(FacingWord(vca), words[vca]) << vca;
  EXPECT_EQ(FacingWord(-1), "");
}

// The hovered unit follows the layer shown; the fire target is the head that is not the player's.
TEST_F(HexReadOut, TheHoveredUnitAndTheFireTarget) {
  // Replaces the fixture's world with four units: 1 is own ground, 2 enemy ground, 3 own air and 4
  // enemy air.
  MakeSmallWorld(3, 3, {{}, {0, 5, 2, 2}, {1, 5, 1, 1}, {1, 5, 2, 2}}, 2, 2);
  current_side = 1;
  struct Case {
    // g and a are the first units of the hex's ground and air stacks, 0 for an empty stack. Layer
    // 0 shows the ground and -1 the air.
    int16_t g, a, layer, unit, target;
  };
  const Case cases[] = {
      {1, 4, 0, 1, 4},  // own ground, enemy air: the aircraft is the target
      {2, 3, 0, 2, 2},  // enemy ground, own air
      {2, 3, -1, 3, 2},
      {1, 3, 0, 1, 1},  // both own: the layer shown decides
      {1, 3, -1, 3, 3},
      {2, 4, -1, 4, 4},  // both enemy
      {2, 0, -1, 2, 2},  // a lone head is both
      {0, 4, 0, 4, 4},
      {0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    cur_layer_air = c.layer;
    // Both start at -1, a value no case expects, so an output left unwritten fails even for the
    // empty hex, where 0 is due.
    int16_t u = -1, t = -1;
    HoveredUnitAndTarget(c.g, c.a, u, t);
    EXPECT_EQ(u, c.unit) << c.g << "/" << c.a << " layer " << c.layer;
    EXPECT_EQ(t, c.target) << c.g << "/" << c.a << " layer " << c.layer;
  }
}

// The hover's reach: the class range raised to the weapon range, and its exceptions.
TEST_F(HexReadOut, TheReachOfTheFireEstimate) {
  class_ranges.Redim(20, 20);
  // A flat 2 for every pair of classes, firer first and target second, so any other reach in the
  // cases comes from a rule and not from the table.
  for (int a = 0; a <= 20; ++a)
    for (int b = 0; b <= 20; ++b) class_ranges(a, b) = 2;
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> firer, target;
    // Pairs of equipment word and value, written to the firer's column of unit_equipment.
    std::vector<std::pair<int, int>> firer_words;
    int terrain;
    // The expected reach in hexes; -1 means that the firer cannot fire at the target at all.
    int reach;
  };
  const std::vector<Case> cases = {
      {"a tank: its class range", {{clss, 1}, {weapon_range, 1}}, {{clss, 0}}, {}, kClear, 2},
      {"a gun of longer range", {{clss, 4}, {weapon_range, 5}}, {{clss, 0}}, {}, kClear, 5},
      {"infantry with small arms doubles it", {{clss, 0}, {weapon_range, 1}}, {{clss, 0}}, {{2, 3}}, kClear, 4},
      {"a unit that moved reaches next to it", {{clss, 4}, {weapon_range, 5}, {moved, 1}}, {{clss, 0}}, {}, kClear, 1},
      {"torpedoes reach a ship next to it", {{clss, 9}, {mission, 5}}, {{clss, 12}, {move_mode, 6}}, {}, 0, 1},
      {"and nothing else", {{clss, 9}, {mission, 5}}, {{clss, 1}}, {}, kClear, -1},
      {"a tactical bomber does not reach an aircraft", {{clss, 9}}, {{clss, 8}, {surface_or_air, 1}}, {}, kClear, -1},
      {"a submarine off the open sea is within the weapon range", {{clss, 1}, {weapon_range, 0}}, {{clss, 11}}, {}, kPort, 1},
      {"at sea its class range holds", {{clss, 1}, {weapon_range, 3}}, {{clss, 11}}, {}, 0, 3},
  };
  for (const Case& c : cases) {
    // A new world for each case, so that fields such as moved or mission do not carry over to the
    // next firer.
    MakeSmallWorld(4, 4, {{}, {0, 5, 2, 2}}, 2, 2);
    SetUnitFields(1, {{clss, 0}});
    for (const auto& [field, value] : c.firer) unit_table(1, field) = static_cast<int16_t>(value);
    for (const auto& [field, value] : c.target) unit_table(2, field) = static_cast<int16_t>(value);
    for (const auto& [word, value] : c.firer_words) unit_equipment(word, 1) = static_cast<int16_t>(value);
    // The terrain goes under the target's hex, the one passed to HoverFireReach. The submarine
    // cases depend on it: in a port the reach is 1, below the table's 2, while at sea it is the
    // larger of 2 and 3.
    terrain_map.Cell(2, 2, 0) = static_cast<uint8_t>(c.terrain);
    EXPECT_EQ(HoverFireReach(1, 2, 2, 2), c.reach) << c.what;
  }
  // 255 in the table bars the pair of classes. It must win over the weapon range of 4, which would
  // otherwise raise the reach.
  class_ranges(3, 0) = 255;
  SetUnitFields(1, {{clss, 3}, {weapon_range, 4}, {moved, 0}, {mission, 0}});
  SetUnitFields(2, {{clss, 0}});
  EXPECT_EQ(HoverFireReach(1, 2, 2, 2), -1) << "a class that cannot fire at the target's";
  class_ranges.Erase();
}

// The debug window's lines of a hex: its links, route value, land mass, sight, zones and damage.
TEST_F(HexReadOut, TheDebugReadOut) {
  // Layers 1 to 6 hold the links across the six hexsides, printed as one digit each: 1 in the
  // first and 2 in the last read "100002".
  terrain_map.Cell(2, 2, 1) = 1;
  terrain_map.Cell(2, 2, 6) = 2;
  maze.Redim(map_max_x, map_max_y);
  maze(2, 2) = 7;
  land_mass.Redim(map_max_x, map_max_y);
  land_mass(2, 2) = 3;
  recon_map.Redim(1, map_max_x, map_max_y);
  recon_map(1, 2, 2) = 1;
  zoc_map(0, 2, 2) = 1;
  // Damage of 40 is printed here, although the player's description leaves out even 199.
  WriteBombDamage(2, 2, 40);
  EXPECT_EQ(DebugHexText(2, 2),
            "\rRoad Hexsides: 100002\rMaze: 7:\rLM(3)\rRecon Value 1\r\r ground ZoC:1\r air ZoC:0\rBomb Damage: 40\r");
  objectives(1, 0) = 2;
  objectives(1, 1) = 2;
  objectives(1, 2) = 2;
  objectives(1, 3) = 2;
  // The home nation is 1 while the owner is 2, which gives the "Not home Nation hex" line.
  objectives(1, 4) = 1;
  objectives(1, 5) = 4;
  control_map.Cell(2, 2, 1) = 2;
  SideRecord.name(2) = "South";
  obj_status.Redim(2);
  obj_pss.Redim(2);
  obj_status(1) = 3;
  EXPECT_EQ(DebugObjectiveText(1, 2, 2),
            "\rObjective InfoObj #: 1\rPrimary\rOwner Belmark\rside South\rControlled Territory: Not home Nation hex.\r"
            "Controlled 4 turns.\rObjStatus 3\rObjPSS 0\r3: Valid supply source.\r");
}

}  // namespace
