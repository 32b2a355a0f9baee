// The world files under any bytes, one file at a time (the target's name picks which): the world
// description world.dat, a sector map, and the world objective file mobj.dat (whose bytes are also read
// as a window file). Each is taken whole or refused naming its file; never a crash or a hang.

#include <string>

#include "game/data/world_files.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "tests/fuzz/fuzz_demo_folder.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/demo_file_damages.h"

namespace {

// The nations and terrain kinds of the demo set.
constexpr int kDemoNations = 5;
constexpr int kDemoTerrainKinds = 20;

WorldDescription DemoWorld() {
  WorldDescription world;
  world.max_col = 3;
  world.max_row = 2;
  world.width = 21;
  world.height = 20;
  return world;
}

void Check(const std::string& path, bool condition, const std::string& what) {
  if (!condition) StopFuzzing(path + ": accepted " + what);
}

}  // namespace

void WriteKnownCases(const std::string& corpus) {
  // A world objective file of two objectives and every kind of production value.
  WorldObjectiveFile file;
  file.count = 2;
  file.objectives.Redim(2, 6);
  file.xy.Redim(2, 1);
  file.xy(1, 0) = 5, file.xy(1, 1) = 5, file.xy(2, 0) = 84, file.xy(2, 1) = 60;
  file.objectives(2, 0) = 3, file.objectives(2, 1) = 2;
  file.home_values = {std::nullopt, 3, 400, 70000, std::nullopt, 1};
  file.objectives_held.Redim(2);
  WriteSeed(corpus, "mobj_two.dat", WorldObjectiveFileBytes(file));
  // A world description whose highest sector column is the largest number an item holds.
  WriteSeed(corpus, "known-largest-column.dat",
            "\"sector columns\",2147483647\r\n\"sector rows\",2\r\n\"sector width\",4\r\n\"sector height\",3\r\n");
  // A sector map one column wider than its world and than its own elevation file.
  const std::string wider = MapWithOneMoreColumn(ReadDemoFolderFile("worldsectors/0000.map"));
  if (!wider.empty()) WriteSeed(corpus, "known-wider-sector.map", wider);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UseDemoGameFolder();
  ForgetShownMessages();
  const std::string target = DRAVEX_FUZZ_TARGET;
  std::string path;
  try {
    if (target == "world_description") {
      path = WriteInputFile("world/world.dat", data, size);
      const WorldDescription world = ReadWorldDescription();
      Check(path, world.max_col >= 2 && world.max_row >= 2 && world.max_col <= 99 && world.max_row <= 99,
            "a world of too few or too many sectors");
      Check(path, world.width >= 1 && world.height >= 1 && world.WorldMaxX() <= 32767 && world.WorldMaxY() <= 32767 &&
                      3 * world.width <= 32767 && 3 * world.height <= 32767,
            "a world beyond the map tables");
    } else if (target == "world_sector") {
      path = WriteInputFile("worldsectors/0000.map", data, size);
      const MapSet map = ReadSectorMap(DemoWorld(), 0, 0, kDemoNations, kDemoTerrainKinds);
      Check(path, map.max_x == 21 && map.max_y == 20 && map.has_objectives, "a sector of another size");
    } else if (target == "world_objectives") {
      path = WriteInputFile("world/mobj.dat", data, size);
      const std::string bytes = ReadWholeFile(path);
      try {
        const WorldObjectiveFile file = ParseWorldObjectiveFile(path, bytes, kDemoNations, 2);
        Check(path, file.count >= 0 && file.objectives.Upper(1) == file.count && file.xy.Upper(1) == file.count &&
                        static_cast<int>(file.home_values.size()) == kDemoNations + 1,
              "tables of another size than their count");
        WorldObjectiveFileFitsWorld(file, DemoWorld());
        WorldObjectiveFileBytes(file);
      } catch (const DataFileError& error) {
        RequireNamesFile(error.what(), path);
      }
      ParseWorldWindow(path, bytes, DemoWorld(), kDemoNations, kDemoTerrainKinds);
    } else {
      StopFuzzing(std::string("No world file is fuzzed by ") + target + ".");
    }
  } catch (const DataFileError& error) {
    RequireNamesFile(error.what(), path.empty() ? FuzzFolder() : path);
  }
  RequireShownMessagesNameTheirFiles();
  return 0;
}
