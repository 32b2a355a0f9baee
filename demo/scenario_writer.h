#pragma once
// A scenario of the demo world built in memory and written as the game's scenario files: the scenario
// file (.scn), its order of battle (.oob) and its companions: relations (.pol), home codes (.hcd),
// special rules (.spr), bonus points (.ppt) and unit slots (.scr). The benchmarks write their large scenario with it.

#include <cstdint>
#include <string>
#include <vector>

// One nation line of the order of battle.
struct DemoScenarioNation {
  int number = 0;          // nation number in the nations file
  std::string name;        // its name
  double production = 0;   // production factor
  int side = 0;            // its side, 0 not in play
  int tile = 0;            // counter tile number (from 1)
};

// One unit line of the order of battle; links are unit numbers (from 1), 0 none.
struct DemoScenarioUnit {
  std::string name;             // up to 20 characters, "" to take the equipment's name
  std::string mapx = "0";       // column, or "?" for the scenario's edge hex
  std::string mapy = "0";       // row, or "?"
  int strength = 0;             // factors
  int entrenchment = 0;         // tenths of a level
  int side = 0;                 // 1 to the number of sides
  int nation = 0;               // nation number
  int equipment = 0;            // equipment record number
  int exp = 0;                  // experience times 100
  int enter_turn = -1;          // arrival turn, -1 at once
  int trans1 = 0;               // the partner of a vehicle and rider pair
  int trans2 = 0;               // the first unit it carries
  int cmdr = 0;                 // its commander
  int clss = 0;                 // its unit class
};

// One scheduled bonus of the scenario's bonus-points file (.ppt).
struct DemoBonus {
  int turn = 0;       // the turn it is given on
  int nation = 0;     // the nation it goes to (when its side is to move)
  double points = 0;  // the points added
};

// One record of the scenario's unit-slot file (.scr): from its turn on, a side's slots.
struct DemoSlots {
  int turn = 0;  // the turn the slots are given on (at the start of the side's turn)
  int side = 0;  // the side given them
  int core = 0;  // core unit slots
  int aux = 0;   // auxiliary unit slots
};

// A whole scenario.
struct DemoScenario {
  std::string scenario_path;      // the .scn to write, full path
  std::string map_file;           // item 1
  std::string picture_file;       // item 2
  std::string oob_file;           // item 3, written beside the .scn (or in `oob_folder`) unless `write_oob` is false
  bool write_oob = true;          // false for a copy that uses another scenario's order of battle
  std::string oob_folder;         // "" beside the .scn; else the folder (ending in '/') of the map it is read beside
  std::string weather = "clear";  // item 5
  std::string ground = "dry";     // item 7
  std::string zone = "moderate";  // item 9
  bool politics = false;          // item 11
  int type = 0;                   // item 13: 0 battle, 1 campaign map, 2 world
  std::string equipment_set = "default";  // item 14
  std::vector<std::string> sides;         // side names, side 1 first
  std::vector<DemoScenarioNation> nations;
  std::vector<DemoScenarioUnit> units;    // unit 1 first
  int turns = 10;                         // the last turn
  int day = 1, month = 1, year = 1947;    // the start date
  double turn_length = 1;                 // days per turn
  double first_turn_multiplier = 1;       // production multiplier of the first turn
  std::vector<std::vector<int>> relations;            // (i, j) for nations 1..n, written when not empty
  int relation_nations = 0;                           // n, the nations file's count, for the relations file
  std::vector<std::pair<int, int>> home_codes;        // (nation, code), written when not empty
  std::vector<int> rules;                             // special rules, written when not empty
  std::vector<DemoBonus> bonuses;                     // scheduled bonus points, written when not empty
  std::vector<DemoSlots> slots;                       // unit slots given, written when not empty
};

// Writes the scenario's files; returns "" or a message naming what could not be written.
std::string WriteDemoScenario(const DemoScenario& scenario);
// The text of its order of battle.
std::string OrderOfBattleText(const DemoScenario& scenario);
