/*
 * Turns a scenario's text file and its companion files into the game's settings and tables.
 * Reading is kept apart from applying: the scenario file is parsed whole into a ScenarioFile
 * record, and a second step copies that record into the globals. Companion files are found by
 * swapping the extension of scenario_file, so that name must be set first. The home codes also
 * need nation_count, and the .spr pass needs the units already in their table.
 */
#include "game/data/scenario_file.h"

#include <cctype>

#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/reference_reader.h"
#include "game/data/tables.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/paths.h"

std::string scenario_file;
std::string map_file;
std::string strategic_map_file;
std::string oob_file;

namespace {

// The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
// char can hold.
std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A name that a scenario file gives for a file or folder of the game folder: it must lie below the
// folder it is looked up in, so a name that climbs out ("..\") or is a whole path of its own ("\x",
// "C:\x") is a fault of the file that gives it.
std::string CheckedName(ReferenceReader& file, const std::string& what) {
  const std::string name = file.Text();
  const bool rooted = !name.empty() && (name[0] == '\\' || name[0] == '/');
  // A colon is refused anywhere in the name, not just after a drive letter.
  if (rooted || name.find(':') != std::string::npos || !StaysInsideProgramFolder(name))
    file.Fail(what + " \"" + name + "\" leads outside the game folder");
  return name;
}

}  // namespace

// Any value but 0, 1, 2 and 10 is played as 1, so 7 and -1 both give 1.
int16_t PlayedScenarioType(int value) {
  constexpr int kDrawnExplosions = 10;
  return static_cast<int16_t>(value == 0 || value == 1 || value == 2 || value == kDrawnExplosions ? value : 1);
}

// Items are taken by position, so this order must match the one ExportedScenarioText writes.
ScenarioFile ReadScenarioFile(const std::string& path) {
  ReferenceReader file(path);
  ScenarioFile scenario;
  scenario.map_file = CheckedName(file, "the map file name");
  scenario.strategic_map_file = CheckedName(file, "the strategic map picture's name");
  scenario.oob_file = CheckedName(file, "the order-of-battle file name");
  file.SkipLabel();
  scenario.weather_word = file.Text();
  file.SkipLabel();
  scenario.ground_word = file.Text();
  file.SkipLabel();
  scenario.zone_word = file.Text();
  file.SkipLabel();
  scenario.politics_word = file.Text();
  file.SkipLabel();
  scenario.scenario_type = PlayedScenarioType(file.Number("the scenario type", -32768, 32767));
  // A file may end here; ApplyScenarioFile then falls back to the "default" equipment set.
  if (file.AtEnd()) return scenario;
  scenario.has_equipment_set = true;
  scenario.equipment_set = CheckedName(file, "the equipment set");
  if (file.AtEnd()) return scenario;
  if (LowerCase(file.Text()) == "hex_scale") {
    scenario.has_hex_scale = true;
    scenario.hex_scale = static_cast<int16_t>(file.Number("the hex scale", 0, 32767));
  }
  return scenario;
}

void ApplyScenarioFile(const ScenarioFile& scenario) {
  map_file = scenario.map_file;
  strategic_map_file = scenario.strategic_map_file;
  oob_file = scenario.oob_file;
  // A word's place in its list is its code, so "rain" stores 2 in weather through the reference.
  // ExportedScenarioText holds the same lists in the same order; change both together. An unlisted
  // word leaves the setting as it was.
  const struct {
    const std::vector<std::string> words;
    const std::string& word;
    int16_t& value;
  } choices[] = {{{"clear", "overcast", "rain", "snow"}, scenario.weather_word, weather},
                 {{"dry", "muddy", "frozen"}, scenario.ground_word, ground_condition},
                 {{"desert", "moderate", "arctic", "tropical"}, scenario.zone_word, weather_zone}};
  for (const auto& choice : choices)
    for (size_t i = 0; i < choice.words.size(); ++i)
      if (choice.word == choice.words[i]) choice.value = static_cast<int16_t>(i);
  // "variable" has no zone code: it turns on the weather rules and weather_zone keeps its value.
  if (scenario.zone_word == "variable") Weather_Rules = 1;
  politics = scenario.politics_word == "true" ? -1 : 0;
  scenario_type = scenario.scenario_type;
  equipment_set = scenario.has_equipment_set ? scenario.equipment_set : "default";
  if (scenario.has_hex_scale) hex_scale = scenario.hex_scale;
  // Catches a 0 from the file as well as one left in the global when the file names no scale.
  if (hex_scale == 0) hex_scale = 1;
}

// The extension comes without a dot, because cutting three characters keeps it: "east.scn" with
// "hcd" gives "east.hcd".
std::string ScenarioCompanionPath(const std::string& extension) {
  const std::string& folder = scenario_home_folder.empty() ? scenario_folder : scenario_home_folder;
  const std::string base = scenario_file.size() >= 3 ? scenario_file.substr(0, scenario_file.size() - 3) : scenario_file;
  return GamePath(folder + base + extension);
}

std::string ReadScenarioTitle(const std::string& path) {
  if (!FileExists(path)) return {};
  ItemReader reader(path);
  return reader.AtEnd() ? std::string() : reader.ReadText();
}

// Reads what HomeCodeText writes: nation 3 with home code 5 is "3,0,5", the middle item being
// skipped. The nation's range lets the caller index its table directly. A count of 0 or less gives
// no entries.
std::vector<std::pair<int16_t, int16_t>> ReadHomeCodeFile(const std::string& path, int nations) {
  ReferenceReader file(path);
  const int count = file.Number("the number of home codes", -32768, 32767);
  file.SkipLabel();
  std::vector<std::pair<int16_t, int16_t>> entries;
  for (int i = 1; i <= count; ++i) {
    const auto nation = static_cast<int16_t>(file.Number("a nation number", 1, nations));
    file.SkipLabel();
    const auto code = static_cast<int16_t>(file.Number("a home code", 0, nations));
    entries.emplace_back(nation, code);
  }
  return entries;
}

void LoadScenarioHcdFile() {
  const std::string path = ScenarioCompanionPath("hcd");
  std::vector<std::pair<int16_t, int16_t>> entries;
  // Read before the table is resized, so an exception here leaves the old codes standing.
  if (FileExists(path)) entries = ReadHomeCodeFile(path, nation_count);
  NationRecord.home_code.Redim(nation_count);
  // Each nation starts as its own home code, since the file lists just the exceptions; a later
  // entry for the same nation wins.
  for (int i = 1; i <= nation_count; ++i) NationRecord.home_code(i) = static_cast<int16_t>(i);
  for (const auto& [nation, code] : entries) NationRecord.home_code(nation) = code;
}

VbTable<int16_t> ReadRelationsFile(const std::string& path, int nations) {
  const std::string bytes = ReadWholeFile(path);
  // Two bytes per ordered pair: 3 nations need 18. Extra bytes are ignored.
  const size_t needed = 2 * static_cast<size_t>(nations) * static_cast<size_t>(nations);
  if (bytes.size() < needed)
    throw DataFileError(path, std::to_string(bytes.size()) + " bytes, where " + std::to_string(nations) + " x " +
                                  std::to_string(nations) + " relations take " + std::to_string(needed));
  VbTable<int16_t> table(nations, nations);
  size_t at = 0;
  // Row by row, low byte first, as RelationsBytes writes them: bytes 44 and 1 give 300.
  for (int i = 1; i <= nations; ++i)
    for (int j = 1; j <= nations; ++j, at += 2)
      table(i, j) = static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
  return table;
}

// Without the file nothing changes. Each "1" read before a "-1" or the end sets fired to 6 for the
// units not on side 1; other items are passed over.
void ApplyScenarioSprFile() {
  const std::string path = ScenarioCompanionPath("spr");
  if (!FileExists(path)) return;
  ItemReader reader(path);
  while (!reader.AtEnd()) {
    const std::string item = reader.ReadText();
    if (item == "-1") return;
    if (item != "1") continue;
    for (int u = 1; u <= unit_count; ++u)
      if (unit_table(u, UnitField::side) != 1) unit_table(u, UnitField::fired) = 6;
  }
}
