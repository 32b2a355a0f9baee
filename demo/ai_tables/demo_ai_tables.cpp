// demo_ai_tables GAME_FOLDER: writes the objective distance tables of the demo map (scenario\velmarch.ai)
// with the map editor's own code, as "Build AI Tables" writes them beside the map, so that the folder
// holds one of every file the editors read.

#include <cstdio>
#include <string>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/geometry_files.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/map_file_set.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/tools/land_masses.h"
#include "mapeditor/tools/objective_tables.h"
#include "platform/forms/application.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/paths.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: demo_ai_tables GAME_FOLDER\n");
    return 2;
  }
  StartHeadlessApplication(argc, argv);
  SetProgramFolder(argv[1]);
  // What the editor reads before a map: its hex geometry, tile sheet and tile table (its main window is
  // not started, as that makes a new map with files of its own).
  map_path = GamePath("\\scenario\\velmarch.map");
  if (const std::string fault = ReadEditorHexInfo(); !fault.empty()) {
    std::fprintf(stderr, "demo_ai_tables: %s\n", fault.c_str());
    return 1;
  }
  Form2->Show();
  LoadTileTypes();
  try {
    MapSetContents contents = ReadMapSetFiles(map_path);
    PutMapSetIntoDocument(contents);
    if (!NumberLandMasses(ed_land_mass)) throw DataFileError(map_path, "has too many land masses");
    BuildObjectiveList();
    WriteObjectiveTables(ObjectiveTablesPath());
  } catch (const DataFileError& error) {
    std::fprintf(stderr, "demo_ai_tables: %s\n", error.what());
    return 1;
  }
  for (const ShownBox& box : ShownBoxes()) std::fprintf(stderr, "demo_ai_tables: %s\n", box.prompt.c_str());
  if (!ShownBoxes().empty()) return 1;
  return 0;
}
