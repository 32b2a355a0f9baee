#pragma once
// A scenario's order of battle (.oob): its sides, the nations that take part with their production,
// side and counter tiles, every unit with its place and state, the scenario's length and its start date.
// An item text file whose comment lines are items of their own, one thing a line. Two layouts are read:
// the game's own, and the one the map editor writes when it imports another wargame's set, known by the
// heading of its unit lines (twelve items a unit, without listing number, commander or class, and the
// imported scenario's values in sections of their own after the units).

#include <cstdint>
#include <string>
#include <vector>

// One nation line of an order of battle.
struct OrderOfBattleNation {
  int16_t nation = 0;      // nation number, 1 to nation_count
  std::string name;        // the nation's name in this scenario
  float production = 0;    // production factor
  uint8_t side = 0;        // side it moves with; 0 not in play
  int16_t tile = 0;        // counter tile number, from 1
};

// One unit line of an order of battle, the values as written.
struct OrderOfBattleUnit {
  std::string name;          // "" or blanks: named after its equipment
  bool random_x = false;     // mapx was "?": a column of the edge hex drawn for the scenario
  bool random_y = false;     // mapy was "?": a row of that edge hex
  int16_t mapx = 0;          // hex column
  int16_t mapy = 0;          // hex row
  int16_t strength = 0;      // strength in factors
  int16_t entrenchment = 0;  // tenths of a level
  int16_t side = 0;          // 1 to the side count
  int16_t nation = 0;        // 1 to nation_count
  int16_t uRec = 0;          // equipment record
  int16_t exp = 0;           // experience times 100
  int16_t EnterTurn = 0;     // arrival turn, -1 at once
  int16_t trans1 = 0;        // partner of a vehicle and rider pair (unit index)
  int16_t trans2 = 0;        // first unit it carries (stored when 1 or more)
  int16_t cmdr = 0;          // its commander (unit index)
  int16_t clss = 0;          // its unit class, in place of the equipment's
  bool class_of_equipment = false;  // the line names no class (an imported one): the equipment's own
};

// What an order-of-battle file holds, read whole and checked before any table changes.
struct OrderOfBattle {
  std::vector<std::string> side_names;         // sides 1 to S
  std::vector<OrderOfBattleNation> nations;    // the nation lines in file order
  std::vector<OrderOfBattleUnit> units;        // units 1 to U in file order
  int16_t last_turn = 0;                       // number of turns
  uint8_t start_day = 0;                       // 1 to 31
  uint8_t start_month = 0;                     // 1 to 12
  int16_t start_year = 0;                      // the year
  double turn_length = 0;                      // days or minutes per turn
  float first_turn_multiplier = 0;             // production multiplier of the first turn
};

// Limits an order of battle is checked against: the nations of the equipment set, the unit classes,
// and the map its units stand on (no map: positions are world coordinates and are not checked).
struct OrderOfBattleLimits {
  int nations = 0;       // nation numbers run 1 to this
  int last_class = 20;   // unit classes run 0 to this
  bool check_map = true; // positions must lie on the map below
  int max_x = 0;         // highest column of the map
  int max_y = 0;         // highest row of the map
};

// Reads an order-of-battle file of either layout. A line with more or fewer items than its layout gives
// it (counts that do not match the lines among them), a heading of the imported layout that is not its
// own, a number item that is no number, and a value outside its field (a nation, side, class or unit
// link that names nothing, a hex off the map, a date that is no date, a unit without strength, a
// negative entrenchment, production or first-turn multiplier) throw DataFileError naming the file, the
// line and the fault.
OrderOfBattle ReadOrderOfBattleFile(const std::string& path, const OrderOfBattleLimits& limits);
// Sets unit a up from its order-of-battle line as a scenario start does, its equipment record already
// loaded (`equipment_record` holds the words of item.uRec): the line's values, a copy of the record, the
// words the unit table carries (initiative, range, layer, move mode and rate, fuel and ammunition
// capacity), full fuel and ammunition, the line's class, off the map until it arrives. The fields it
// does not name (the morale state, the order's hex ...) keep the 0 of a new table. The unit's name and
// hex are the caller's.
void SetUpOrderOfBattleUnit(int16_t a, const OrderOfBattleUnit& item);
// Puts an order of battle into the game as a scenario start does: sides, nations, units with their
// equipment copies and names (file 16), the date, home codes, postures, wars and alliances, national
// stocks and transport records.
void ApplyOrderOfBattle(const OrderOfBattle& oob);
// The limits for reading the order of battle of the scenario being started into the loaded tables.
OrderOfBattleLimits CurrentOrderOfBattleLimits();
