#pragma once
// A scenario's files: the scenario file (.scn) that names its map set and order of battle and sets its
// weather, politics, kind and equipment set, and its companions beside it: the description (.txt), the
// relations between nations (.pol), the home codes (.hcd) and the special rules (.spr). A companion's
// name is the scenario file's name less its last three characters plus the companion's extension.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/vb_table.h"

// Name of the scenario file being played, as the start window listed it.
extern std::string scenario_file;
// Name of its map file (.map), in the scenario folder.
extern std::string map_file;
// Name of its strategic map picture, in the scenario folder.
extern std::string strategic_map_file;
// Name of its order-of-battle file (.oob), in the scenario folder.
extern std::string oob_file;

// What a scenario file holds, read whole before any table changes. Names are kept as written.
struct ScenarioFile {
  std::string map_file;            // item 1
  std::string strategic_map_file;  // item 2
  std::string oob_file;            // item 3
  std::string weather_word;        // item 5: "clear", "overcast", "rain", "snow"
  std::string ground_word;         // item 7: "dry", "muddy", "frozen"
  std::string zone_word;           // item 9: "desert", "moderate", "arctic", "tropical", "variable"
  std::string politics_word;       // item 11: "true" turns politics on
  int16_t scenario_type = 0;       // item 13, as the game plays it (PlayedScenarioType)
  bool has_equipment_set = false;  // item 14 is present
  std::string equipment_set;       // item 14
  bool has_hex_scale = false;      // items 15 ("hex_scale") and 16 are present
  int16_t hex_scale = 0;           // item 16
};

// The scenario type a game plays by, from the value a scenario file or saved game holds: 0 (a battle), 1
// (a scenario of the campaign maps), 2 (the world) and 10 (a campaign-map scenario whose explosions are
// drawn as rings of fire) stand as they are; any other value plays as 1.
int16_t PlayedScenarioType(int value);

// Reads a scenario file. A file of fewer than 13 items, a number item that is no number or does not
// fit, or a name (map, picture, order of battle, equipment set) that would lead outside the program
// folder throws DataFileError naming the file and the fault.
ScenarioFile ReadScenarioFile(const std::string& path);
// Puts a scenario file's values into the game: the file names, the weather, ground and zone words that
// the game knows (others leave the value in force), politics, the kind of scenario, the equipment set
// ("default" when the file names none) and the map scale (0 becomes 1; kept when the file gives none).
void ApplyScenarioFile(const ScenarioFile& scenario);

// The full path of the playing scenario's companion with extension `extension` ("pol"), in the folder
// where the scenario file was found (scenario_folder before a scenario has started).
std::string ScenarioCompanionPath(const std::string& extension);
// The first item of a description file: the scenario's title; "" when the file is missing or empty.
std::string ReadScenarioTitle(const std::string& path);

// The entries (nation, home code) of a home-code file, each checked against `nations` nations; a short
// or malformed file, or a number naming no nation, throws DataFileError.
std::vector<std::pair<int16_t, int16_t>> ReadHomeCodeFile(const std::string& path, int nations);
// Re-creates `NationRecord.home_code` with each nation its own code, then applies the scenario's
// home-code file when it has one. A damaged file throws DataFileError and leaves the codes as before.
void LoadScenarioHcdFile();

// The relations (nation i toward nation j, both 1..nations) of a relations file, as a table
// (0..nations, 0..nations); a file shorter than nations x nations values throws DataFileError.
VbTable<int16_t> ReadRelationsFile(const std::string& path, int nations);

// When the scenario has a special-rules file: reads its rule numbers up to "-1" or the end; rule 1
// keeps every unit not of side 1 from firing (`UnitRecord.fired` 6). Other items are passed over.
void ApplyScenarioSprFile();
