// The item-text files that one reader reads whole, one target per file (the target's name picks the
// reader): the reference tables, a scenario's description, its scenario file and companions and its
// order of battle. A reader either fills its tables or refuses the file with a message naming it, never
// a crash, a table index out of bounds, or a hang.

#include <functional>
#include <map>
#include <string>

#include "game/data/equipment_lists.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/order_of_battle.h"
#include "game/data/reference_files.h"
#include "game/data/scenario_file.h"
#include "game/data/start_files.h"
#include "platform/runtime/data_file_error.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/demo_file_damages.h"
#include "tests/support/smallest_faulty_files.h"

namespace {

// Terrain kinds, the highest class and the nations of the demo tables, which the readers of dependent
// tables take.
constexpr int kTerrainCount = 20;
constexpr int kLastClass = 20;
constexpr int kNations = 4;

struct Reader {
  const char* file;                                   // where the game reads it, below the program folder
  std::function<std::string(const std::string&)> read;  // reads it; "" or a message to check
};

const std::map<std::string, Reader>& Readers() {
  static const std::map<std::string, Reader> readers = {
      {"classes", {"data/classes.txt", [](const std::string& p) { ReadClassesFile(p); return std::string(); }}},
      {"terrain", {"data/terrain.txt", [](const std::string& p) { ReadTerrainFile(p); return std::string(); }}},
      {"movecost",
       {"data/movecost.txt", [](const std::string& p) { ReadMoveCostFile(p, kTerrainCount); return std::string(); }}},
      {"movemode", {"data/movemode.txt", [](const std::string& p) { ReadMoveModeFile(p); return std::string(); }}},
      {"flags_xy", {"flags.xy", [](const std::string& p) { ReadFlagOffsetFile(p); return std::string(); }}},
      {"bigicons", {"data/bigicons.txt", [](const std::string& p) { ReadBigIconsFile(p); return std::string(); }}},
      {"months", {"data/months.txt", [](const std::string& p) { ReadMonthsFile(p); return std::string(); }}},
      {"weather", {"weather.txt", [](const std::string& p) { ReadWeatherFile(p); return std::string(); }}},
      {"cmbtmod",
       {"data/cmbtmod.txt",
        [](const std::string& p) { ReadCombatModifierFile(p, kTerrainCount, kLastClass); return std::string(); }}},
      {"research", {"data/rd.csv", [](const std::string& p) { ReadResearchFile(p, kLastClass); return std::string(); }}},
      {"small_arms", {"data/sa.csv", [](const std::string& p) { ReadSmallArmsFile(p); return std::string(); }}},
      {"armour_piercing", {"data/AP_TK.csv", [](const std::string& p) { ReadArmourPiercingFile(p); return std::string(); }}},
      {"weapons",
       {"default/equipment/weapons_table.csv",
        [](const std::string& p) { ReadWeaponsTableFile(p); return std::string(); }}},
      {"generic",
       {"default/equipment/generic.eqs", [](const std::string& p) { ReadGenericEquipmentFile(p); return std::string(); }}},
      {"equipment_list",
       {"default/equipment/basic.eqs", [](const std::string& p) { ReadEquipmentListFile(p); return std::string(); }}},
      {"colors", {"graphics/colors.txt", [](const std::string& p) { ReadColorsFile(p); return std::string(); }}},
      {"hex_info", {"data/hex_info.txt", [](const std::string&) { return ReadHexInfoFile(); }}},
      {"description",
       {"scenario/fuzz.txt", [](const std::string&) {
         scenario_folder = "\\scenario\\";
         return ReadFileDescription("scn", "fuzz.scn").fault;
       }}},
      {"scenario", {"scenario/fuzz.scn", [](const std::string& p) { ReadScenarioFile(p); return std::string(); }}},
      {"home_codes", {"scenario/fuzz.hcd", [](const std::string& p) { ReadHomeCodeFile(p, kNations); return std::string(); }}},
      {"relations", {"scenario/fuzz.spr", [](const std::string& p) { ReadRelationsFile(p, kNations); return std::string(); }}},
      {"order_of_battle",
       {"scenario/fuzz.oob", [](const std::string& p) {
         const OrderOfBattle oob = ReadOrderOfBattleFile(p, {kNations, kLastClass, true, 299, 299});
         // What the reader lets in means something to the rules.
         for (const OrderOfBattleUnit& unit : oob.units)
           if (unit.strength < 1 || unit.entrenchment < 0) StopFuzzing(p + ": a unit without strength or dug in below 0");
         for (const OrderOfBattleNation& nation : oob.nations)
           if (!(nation.production >= 0)) StopFuzzing(p + ": a production factor below 0");
         if (!(oob.first_turn_multiplier >= 0)) StopFuzzing(p + ": a first-turn multiplier below 0");
         return std::string();
       }}},
  };
  return readers;
}

const Reader& ChosenReader() {
  static const Reader& reader = [] () -> const Reader& {
    const auto found = Readers().find(DRAVEX_FUZZ_TARGET);
    if (found == Readers().end()) StopFuzzing(std::string("No reference table is called ") + DRAVEX_FUZZ_TARGET + ".");
    return found->second;
  }();
  return reader;
}

}  // namespace

// The known cases of each reader: the order of battle's smallest files in both layouts and those with a
// value that once passed, and the hostile lists that once passed the equipment list's reader.
void WriteKnownCases(const std::string& corpus) {
  const std::string target = DRAVEX_FUZZ_TARGET;
  if (target == "equipment_list")
    WriteSeed(corpus, "known-longer-than-a-purchase-list", EquipmentListOfLength(kMostListedEquipment + 1, 1));
  if (target != "order_of_battle") return;
  WriteSeed(corpus, "smallest.oob", SmallestOrderOfBattle());
  WriteSeed(corpus, "smallest_imported.oob", SmallestImportedOrderOfBattle());
  int n = 0;
  for (const SmallestFaultyFile& file : SmallestOrderOfBattleFaults())
    WriteSeed(corpus, "known-" + std::to_string(++n), file.bytes);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ForgetShownMessages();
  const Reader& reader = ChosenReader();
  const std::string path = WriteInputFile(reader.file, data, size);
  try {
    if (const std::string fault = reader.read(path); !fault.empty()) RequireNamesFile(fault, path);
  } catch (const DataFileError& error) {
    RequireNamesFile(error.what(), path);
  }
  return 0;
}
