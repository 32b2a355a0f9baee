// The saved-game reader under any bytes: a file is read whole or refused naming itself, never a crash,
// a hang or a table sized by a count the file cannot back. The map set and the nations are those of the
// demo's saved battle, so the seeds (the demo's saves) are read to their end.

#include <string>

#include "game/data/saved_game.h"
#include "game/data/tables.h"
#include "platform/runtime/data_file_error.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// The demo battle's map (24 x 18 hexes), its set's nations and the highest unit class of the demo data.
constexpr int kDemoMaxX = 23, kDemoMaxY = 17, kDemoNations = 5, kDemoLastClass = 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ForgetShownMessages();
  const std::string path = WriteInputFile("sav/input.sav", data, size);
  last_class_index = kDemoLastClass;
  SavedGameSources sources;
  sources.map_set = [](const SavedGame&) {
    MapSet map;
    map.max_x = kDemoMaxX;
    map.max_y = kDemoMaxY;
    return map;
  };
  sources.nations = [](const SavedGame&) { return kDemoNations; };
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    MapSet map;
    const SavedGame game = DecodeSavedGame(path, bytes, sources, map);
    // What was read is whole: it encodes again without a fault.
    EncodeSavedGame(game);
  } catch (const DataFileError& error) {
    RequireNamesFile(error.what(), path);
  }
  return 0;
}
