// Draws the two roads of crossing_roads.h across each other in the map editor, on a program folder
// holding the demo's tile sheet, tables and learnt patterns, as a person draws them: the straight road
// picked on the tile sheet, auto-tiling turned on, each hex of the road clicked in turn, then the hex
// where they cross clicked again. The map is saved with the editor's save for the game's suite, which
// moves a unit along the roads; "done.txt" names the map written.
//
// Usage: map_editor_road_writer <folder> <demo game folder>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/new_map.h"
#include "platform/draw/surface.h"
#include "platform/forms/application.h"
#include "platform/forms/test_hooks.h"
#include "tests/exchange/crossing_roads.h"
#include "tests/exchange/writer_folders.h"
#include "tests/support/demo_sheet_drawing.h"
#include "tests/support/temp_game_folder.h"

namespace {

int Fail(const std::string& what) {
  std::fprintf(stderr, "map_editor_road_writer: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: map_editor_road_writer <folder> <demo game folder>");
  namespace fs = std::filesystem;
  using namespace demo_sheet_drawing;
  const fs::path folder = fs::absolute(argv[1]), demo = fs::absolute(argv[2]);
  if (const std::string fault = EmptyWriterFolder(folder); !fault.empty()) return Fail(fault);

  StartHeadlessApplication(argc, argv);
  TempGameFolder program_folder;  // the editor's own folder while it runs
  if (const std::string fault = CopyDemoTrees(demo, program_folder.Path(), {"data", "default", "mapedit", "flags", "bmp"});
      !fault.empty())
    return Fail(fault);
  Surface sheet;
  if (!sheet.Load(program_folder / "bmp/mapl.bmp")) return Fail("the demo tile sheet could not be read");
  Form1->Show();
  // A new map of clear ground at the size the editor starts with, its files named for the exchange.
  map_file_name = crossing_roads::kMapFile;
  map_path = (folder / crossing_roads::kMapFile).string();
  current_tile = 1;
  CreateNewMap();

  for (const crossing_roads::Road& road : crossing_roads::kRoads) {
    const int tile = TileShowing(sheet, {road.direction, Opposite(road.direction)}, {});
    if (tile < 0 || !PickWithAutoTile(tile)) return Fail("no straight road to pick toward " + std::to_string(road.direction));
    ClickHexes(Line({road.x, road.y}, road.direction, road.hexes));
  }
  ClickHex({crossing_roads::kCrossingX, crossing_roads::kCrossingY});

  if (!Form1->SaveMap()) return Fail(map_path + " was not saved");
  // The only box expected is the start-up's note on the random tables.
  const auto& boxes = ShownBoxes();
  if (boxes.size() != 1) return Fail("unexpected message: " + boxes.back().prompt);
  std::ofstream(folder / "done.txt", std::ios::binary) << crossing_roads::kMapFile << "\n";
  map_edited = false;
  Form1->Unload();
  return 0;
}
