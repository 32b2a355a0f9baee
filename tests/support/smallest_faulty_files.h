#pragma once
// The smallest files that show a value a reader once took though it means nothing: an order of battle
// of one side, one nation and one unit, and a foreign scenario of the map editor's import with no hexes
// and at most one unit, each with one value out of its meaning. The readers' damaged-file tables open
// them and read the message; the fuzz targets of those readers take them among their seeds.

#include <cstdint>
#include <string>
#include <vector>

// One faulty file whole, with the texts the reader's message must hold (besides the file's name).
struct SmallestFaultyFile {
  const char* what;
  std::string bytes;
  std::vector<std::string> message;
};

// An order of battle of the game's layout with one side, nation and unit (rifles at 5,5), whose values
// (in the order of the file) are those given.
inline std::string SmallestOrderOfBattle(const std::string& production = "1", const std::string& strength = "10",
                                         const std::string& entrenchment = "0", const std::string& multiplier = "1") {
  return "* Movement sequences or sides\r\n1\r\n* sequence/side names\r\n\"Alvora\"\r\n"
         "* Total number of nations in the scenario\r\n1\r\n"
         "* Nation Number-Nation name-production-move sequence-strength tile-id number\r\n1,\"Alvora\"," +
         production + ",1,7\r\n* number of starting units in scenario\r\n1\r\n"
         "* unit name-mapx-mapy-strength-entrenchment-side-nation-uRec-exp-EnterTurn-trans1-trans2-cmdr-clss\r\n"
         "1,\"Rifles\",5,5," + strength + "," + entrenchment + ",1,1,1,100,0,0,0,0,0\r\n"
         "* Scenario Turns\r\n10\r\n* Day Month Year\r\n1,6,1944\r\n* unknown byte\r\n0\r\n"
         "* Days or minutes per turn\r\n1\r\n* first turn multiplier\r\n" + multiplier + "\r\n";
}

// The same order of battle in the layout the map editor's import writes (its unit without a name).
inline std::string SmallestImportedOrderOfBattle() {
  return "* number of sequences or sides\r2\r\n* sequence/side names\rAlvora\r\nBelmark\r\n"
         "* Total number of nations in the scenario\r2\r"
         "* Nation Number-Nation name-production-move sequence-strength tile-id number\r1,Alvora,0,1,7\r2,Belmark,0,2,9\r"
         "* number of starting units in scenario\r1\r\n"
         "* unit name-mapx-mapy-strength-entrenchment-side-nation-unit type-experience-turn of entry-trans1-trans2\r" +
         std::string(20, ' ') + ",5,5,10,0,1,1,1,100,0,0,0\r\n"
         "* Side 1 Nations Available\r\n 1, 0, 0, 0, 0, 0\r\n* Side 2 Nations Available\r\n 2, 0, 0, 0, 0, 0\r\n"
         "* 6 unknown bytes\r\n 0, 0, 0, 0, 0, 0\r\n* Side 1 max Core units\r\n 0\r\n* Side 1 max Aux units\r\n 0\r\n"
         "* Side 2 Max Core units\r\n 0\r\n* Side 2 max Aux units\r\n 0\r\n* Scenario Turns\r\n 10\r\n"
         "* Day Month Year\r\n 1, 6,1944\r\n* unknown byte\r\n 0\r\n* Days per turn\r\n 1\r\n"
         "* Side 1 prestige pool\r\n 0\r\n* Side 2 prestige pool\r\n 0\r\n* Side 1 prestige interval\r\n 0\r\n"
         "* Side 2 prestige interval\r\n 0\r\n* 4 unknown bytes\r\n 0, 0, 0, 0\r\n* Side 1 prestige\r\n 0\r\n"
         "* Side 2 prestige\r\n 0\r\n* Side 1 Air transport available\r\n 0\r\n* Side 2 Air transport available\r\n 0\r\n"
         "* Side 1 Naval transport available\r\n 0\r\n* Side 2 Naval transport available\r\n 0\r\n"
         "* 8 unknown bytes\r\n 0, 0, 0, 0, 0, 0, 0, 0\r\n* first turn multiplier\r1";
}

// The order of battle's values that mean nothing: a unit without strength, a negative entrenchment,
// negative production (a nation would book it) and a negative first-turn multiplier.
inline const std::vector<SmallestFaultyFile>& SmallestOrderOfBattleFaults() {
  static const std::vector<SmallestFaultyFile> files = {
      {"a unit of strength 0", SmallestOrderOfBattle("1", "0"), {"line 12, item 20: a strength is 0, outside 1 to 32767"}},
      {"an entrenchment of -50", SmallestOrderOfBattle("1", "10", "-50"),
       {"line 12, item 21: an entrenchment is -50, outside 0 to 32767"}},
      {"a nation's production of -1.25", SmallestOrderOfBattle("-1.25"),
       {"line 8, item 10: a production factor is -1.25, below 0"}},
      {"a first-turn multiplier of -7", SmallestOrderOfBattle("1", "10", "0", "-7"),
       {"line 22, item 42: the first-turn multiplier is -7, below 0"}},
  };
  return files;
}

// A foreign scenario of sides Alvora and Belmark, no victory or deployment hexes (D = 1) and, when
// `unit_type` is not below 0, one unit of that type at foreign hex 1,1: 140 bytes, and 14 more for the
// unit. `byte` (counted from 1) is set to `value`, a 16-bit value when `int16`.
inline std::string SmallestForeignScenario(int byte = 0, int value = 0, bool int16 = false, int unit_type = -1) {
  std::string bytes(139, '\0');
  bytes[0] = 1;            // side 1's first nation
  bytes[1] = 2;            // side 2's first nation
  bytes[21] = 10;          // turns
  bytes[22] = 1;           // day
  bytes[23] = 6;           // month
  bytes[24] = 44;          // year less 1900
  bytes[26] = 1;           // days per turn
  bytes[37] = bytes[38] = '\xFF';  // the victory list ends at once
  bytes[117] = 1;          // D
  if (unit_type >= 0) {
    const char unit[14] = {static_cast<char>(unit_type & 0xFF), static_cast<char>(unit_type >> 8), 0, 0, 1, 0, 0, 1, 0,
                           1, 0, 10, 0, 0};
    bytes.append(unit, sizeof unit);
  }
  if (byte >= 1) {
    bytes[static_cast<size_t>(byte - 1)] = static_cast<char>(value & 0xFF);
    if (int16) bytes[static_cast<size_t>(byte)] = static_cast<char>((value >> 8) & 0xFF);
  }
  return bytes;
}

// The foreign scenario's values that mean nothing to the game the import writes them for (it wrote
// "14, 13,1943" and "Days per turn 0" from such a set), and a unit type beyond the demo's foreign
// equipment file of 23 records, which it wrote with a blank name.
inline const std::vector<SmallestFaultyFile>& SmallestForeignScenarioFaults() {
  static const std::vector<SmallestFaultyFile> files = {
      {"a thirteenth month", SmallestForeignScenario(24, 13), {"the start month 13 (byte 24) is not within 1 to 12"}},
      {"a month 0", SmallestForeignScenario(24, 0), {"the start month 0 (byte 24) is not within 1 to 12"}},
      {"a day 32", SmallestForeignScenario(23, 32), {"the start day 32 (byte 23) is not within 1 to 31"}},
      {"a day 0", SmallestForeignScenario(23, 0), {"the start day 0 (byte 23) is not within 1 to 31"}},
      {"turns of 0 days", SmallestForeignScenario(27, 0), {"the days per turn 0 (byte 27) is not within 1 to 255"}},
      {"0 turns", SmallestForeignScenario(22, 0), {"the number of turns 0 (byte 22) is not within 1 to 255"}},
      {"a negative prestige pool", SmallestForeignScenario(28, -1, true),
       {"side 1's prestige pool -1 (byte 28) is not within 0 to 32767"}},
      {"a negative prestige", SmallestForeignScenario(126, -5, true),
       {"side 2's prestige -5 (byte 126) is not within 0 to 32767"}},
      {"a unit type beyond the equipment file", SmallestForeignScenario(0, 0, false, 40),
       {"unit 1 (byte 140) has the unit type 40, beyond the 23 records of ", "/data/mordelix.eqp"}},
  };
  return files;
}
