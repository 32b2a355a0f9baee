// A whole scenario start with one of its files under any bytes (the target's name picks which): the
// demo campaign scenario opened from the start window as a player opens it, reading its scenario file,
// the nations of its set, its map set (map, elevation, hex-name index and names), its order of battle,
// home codes and relations; then its special rules applied as the first turn does and every hex's name
// looked up. The scenario opens, or it is refused with a message naming a file of the game folder and
// the start window stays; never a crash, a hang or a table sized by a number a file holds.

#include <map>
#include <string>

#include "game/commands/main_map_window.h"
#include "game/data/map_set.h"
#include "game/data/scenario_file.h"
#include "game/data/tables.h"
#include "game/data/start_window.h"
#include "platform/forms/test_hooks.h"
#include "tests/fuzz/fuzz_game_folder.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/demo_file_damages.h"

namespace {

// The campaign scenario of the demo reads every kind of file a scenario has.
constexpr const char* kScenario = "estrava_campaign1.scn";

// The file each target replaces, below the program folder.
const std::string& FuzzedFile() {
  static const std::map<std::string, std::string> files = {
      {"scenario_start_scn", "scenario/dvqx/estrava_campaign1.scn"},
      {"scenario_start_map", "scenario/estrava_rising.map"},
      {"scenario_start_oob", "scenario/estrava_campaign1.oob"},
      {"scenario_start_hcd", "scenario/dvqx/estrava_campaign1.hcd"},
      {"scenario_start_pol", "scenario/dvqx/estrava_campaign1.pol"},
      {"scenario_start_spr", "scenario/dvqx/estrava_campaign1.spr"},
      {"scenario_start_ndx", "scenario/estrava_rising.ndx"},
      {"scenario_start_str", "scenario/estrava_rising.str"},
      {"scenario_start_lev", "scenario/estrava_rising.lev"},
      {"scenario_start_nations", "default/nations/nations.txt"},
  };
  static const std::string& file = [] () -> const std::string& {
    const auto found = files.find(DRAVEX_FUZZ_TARGET);
    if (found == files.end()) StopFuzzing(std::string("No scenario file is fuzzed by ") + DRAVEX_FUZZ_TARGET + ".");
    return found->second;
  }();
  return file;
}

}  // namespace

// The order of battle's damages that once passed its reader.
void WriteKnownCases(const std::string& corpus) {
  int n = 0;
  for (const TextDamage& damage : DemoOrderOfBattleDamages()) {
    if (FuzzedFile() != damage.file) continue;
    const std::string text = WithDamage(ReadDemoFolderFile(damage.file), damage);
    if (!text.empty()) WriteSeed(corpus, "known-" + std::to_string(++n), text);
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UseDemoGameFolder();
  ShowStartWindowForFuzzing();
  ClearSavesExcept("");
  WriteInputFile(FuzzedFile(), data, size);
  if (OpenFromStartList("scn", kScenario, "\\scenario\\dvqx\\")) {
    ApplyScenarioSprFile();
    for (int16_t x = 0; x <= map_max_x; ++x)
      for (int16_t y = 0; y <= map_max_y; ++y)
        if (LookUpHexName(x, y).size() > 20) StopFuzzing("A hex name is longer than its 20 characters.");
  } else {
    if (ShownBoxes().empty()) StopFuzzing("A scenario was neither opened nor refused with a message.");
    RequireShownMessagesNameTheirFiles();
  }
  EndOpenedGame();
  return 0;
}
