// The map editor's readers of another wargame's set under any bytes: the input is read as a set file
// and as a scenario file; each is read or refused naming itself, what a reader lets in stays within the
// limits it was given, and its order of battle can be written.

#include <string>

#include "mapeditor/tools/foreign_files.h"
#include "mapeditor/tools/foreign_order_of_battle.h"
#include "platform/runtime/data_file_error.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/smallest_faulty_files.h"

namespace {

// The records of the demo's foreign equipment file.
constexpr int kEquipmentRecords = 23;

// The demo set's limits: the demo sheet's tiles, its five nations, the largest map the editor holds and
// the demo's foreign equipment file.
ForeignLimits DemoLimits() {
  ForeignLimits limits;
  limits.largest_max_x = 1998;
  limits.largest_max_y = 1999;
  limits.max_tile = 127;
  limits.nations = 5;
  limits.map_max_x = 19;
  limits.map_max_y = 14;
  limits.equipment_records = kEquipmentRecords;
  limits.equipment_file = "data/mordelix.eqp";
  return limits;
}

void ReadAsSet(const std::string& path, ForeignLimits& limits) {
  try {
    const ForeignSet set = ReadForeignSet(path, limits);
    const size_t hexes = static_cast<size_t>(set.max_x + 1) * static_cast<size_t>(set.max_y + 1);
    if (set.max_x < 0 || set.max_x > limits.largest_max_x || set.max_y < 0 || set.max_y > limits.largest_max_y ||
        set.roads.size() != hexes || set.owners.size() != hexes || set.tiles.size() != hexes)
      StopFuzzing("A set came in with a size outside its limits.");
    for (size_t hex = 0; hex < hexes; ++hex)
      if (set.owners[hex] > limits.nations || set.tiles[hex] < 0 || set.tiles[hex] > limits.max_tile)
        StopFuzzing("A set came in with an owner or tile outside its limits.");
    limits.map_max_x = set.max_x;
    limits.map_max_y = set.max_y;
  } catch (const DataFileError& error) {
    RequireNamesFile(error.what(), path);
  }
}

void ReadAsScenario(const std::string& path, const ForeignLimits& limits) {
  try {
    const ForeignScenario scenario = ReadForeignScenario(path, limits);
    const auto on_map = [&limits](int x, int y) {
      return x >= -1 && x <= limits.map_max_x && y >= 0 && y <= limits.map_max_y;
    };
    for (const auto& [x, y] : scenario.victory_hexes)
      if (!on_map(x, y)) StopFuzzing("A victory hex came in off the map.");
    for (const auto& [x, y] : scenario.deployment_hexes)
      if (!on_map(x, y)) StopFuzzing("A deployment hex came in off the map.");
    for (const ForeignUnitRecord& unit : scenario.units)
      if (!on_map(unit.x, unit.y) || unit.nation > limits.nations || unit.unit_type < 0 ||
          unit.unit_type >= kEquipmentRecords)
        StopFuzzing("A unit came in outside its limits.");
    if (scenario.scenario_turns < 1 || scenario.start_day < 1 || scenario.start_day > 31 || scenario.start_month < 1 ||
        scenario.start_month > 12 || scenario.days_per_turn < 1 || scenario.side1_prestige_pool < 0 ||
        scenario.side2_prestige_pool < 0 || scenario.side1_prestige < 0 || scenario.side2_prestige < 0)
      StopFuzzing("A scenario came in with a value out of its meaning.");
    const std::string text = ForeignOrderOfBattle(scenario, "");
    if (text.empty() || text.back() != '1') StopFuzzing("An order of battle was written without its end.");
  } catch (const DataFileError& error) {
    RequireNamesFile(error.what(), path);
  }
}

}  // namespace

// The smallest scenarios with a value that once passed the reader.
void WriteKnownCases(const std::string& corpus) {
  int n = 0;
  for (const SmallestFaultyFile& file : SmallestForeignScenarioFaults())
    WriteSeed(corpus, "known-" + std::to_string(++n), file.bytes);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ForgetShownMessages();
  ForeignLimits limits = DemoLimits();
  ReadAsSet(WriteInputFile("dvset/map12.set", data, size), limits);
  ReadAsScenario(WriteInputFile("dvset/game012.scn", data, size), limits);
  RequireShownMessagesNameTheirFiles();
  return 0;
}
