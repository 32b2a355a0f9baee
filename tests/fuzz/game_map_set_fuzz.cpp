// The game's map set under any bytes, one file at a time (the target's name picks which): the map file,
// its elevation file, its hex-name index or names, or the map's control file. The set is read and
// checked as a scenario start reads it, put into the game's grids, every hex's name looked up, the
// terrain layers read again as the bomb repair does, and every hex's controller at the map's making
// read as a capture reads it. A set is taken whole or refused naming its file; never a crash or a hang.

#include <map>
#include <string>

#include "game/data/game_state.h"
#include "game/data/map_set.h"
#include "game/data/scenario_file.h"
#include "game/data/tables.h"
#include "game/turns/hex_capture.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_numbers.h"
#include "tests/fuzz/fuzz_game_folder.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// The nations of the demo set and the terrain kinds of its terrain table.
constexpr int kDemoNations = 5;
constexpr int kDemoTerrainKinds = 20;

const std::string& FuzzedFile() {
  static const std::map<std::string, std::string> files = {
      {"game_map_set", "scenario/velmarch.map"},     {"game_map_elevation", "scenario/velmarch.lev"},
      {"game_hex_index", "scenario/velmarch.ndx"},   {"game_hex_names", "scenario/velmarch.str"},
      {"game_map_control", "scenario/velmarch.ctl"},
  };
  static const std::string& file = [] () -> const std::string& {
    const auto found = files.find(DRAVEX_FUZZ_TARGET);
    if (found == files.end()) StopFuzzing(std::string("No map set file is fuzzed by ") + DRAVEX_FUZZ_TARGET + ".");
    return found->second;
  }();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UseDemoGameFolder();
  ForgetShownMessages();
  const std::string path = WriteInputFile(FuzzedFile(), data, size);
  scenario_folder = "\\scenario\\";
  map_file = "velmarch.map";
  scenario_type = 0;
  dialog_kind = 0;
  try {
    MapSet map = ReadMapSet("\\scenario\\", "velmarch.map", kDemoNations, kDemoTerrainKinds);
    ApplyMapSet(map);
    for (int16_t x = 0; x <= map_max_x; ++x)
      for (int16_t y = 0; y <= map_max_y; ++y) {
        if (LookUpHexName(x, y).size() > 20) StopFuzzing("A hex name is longer than its 20 characters.");
        MapTimeController(x, y);
      }
    ReloadMapHexLayers();
  } catch (const DataFileError& error) {
    RequireNamesFile(error.what(), FuzzFolder());
  }
  RequireShownMessagesNameTheirFiles();
  CloseAllFiles();
  EraseAllGameTables();
  return 0;
}
