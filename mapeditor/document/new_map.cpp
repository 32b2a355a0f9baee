#include "mapeditor/document/new_map.h"

#include <algorithm>

#include "mapeditor/autotile/tile_lists.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/hex_name_files.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/jump_map_window.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

namespace {

// The file name at the end of a path.
std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Deletes a name file of the new map, closing its file number first when it is open on it.
void DeleteNameFile(const std::string& path, int number) {
  if (!FileExists(path)) return;
  CloseFile(number);
  DeleteFile(path);
}

}  // namespace

std::string MapSizeFault(int max_x, int max_y) {
  const auto fault = [](const char* what, int value) -> std::string {
    if (value < 0) return std::string(what) + " " + std::to_string(value) + " leaves the map without hexes.";
    if (value > kLargestMapIndex)
      return std::string(what) + " " + std::to_string(value) + " is larger than the editor can hold (" +
             std::to_string(kLargestMapIndex) + " at most).";
    return {};
  };
  std::string text = fault("A map width of", max_x);
  if (text.empty()) text = fault("A map height of", max_y);
  return text;
}

std::string FreeMapPath(const std::string& path) {
  if (!FileExists(path)) return path;
  const std::string base = WithoutLastCharacters(path, 4), extension = LastCharacters(path, 4);
  for (int n = 1;; ++n) {
    const std::string candidate = base + std::to_string(n) + extension;
    if (!FileExists(candidate)) return candidate;
  }
}

void FillNewMap() {
  DimensionMapGrids();
  ed_elevation_map.Fill(127);
  // Written straight into the grids' storage (column fastest, the terrain's layer 0 its first plane), as
  // a map may have millions of hexes.
  uint8_t* kinds = ed_terrain_map.data();
  int16_t* tiles = ed_tile_map.data();
  const size_t row = static_cast<size_t>(ed_map_max_x) + 1, hexes = row * (static_cast<size_t>(ed_map_max_y) + 1);
  if (random_tiles_on != -1 || TerrainOfTile(current_tile) == 0) {
    // No tile is drawn: every hex alike.
    std::fill_n(kinds, hexes, static_cast<uint8_t>(TerrainOfTile(current_tile)));
    std::fill_n(tiles, hexes, current_tile);
  } else {
    // Column by column, as the random tiles are drawn.
    for (int x = 0; x <= ed_map_max_x; ++x)
      for (int y = 0; y <= ed_map_max_y; ++y) {
        if (TerrainOfTile(current_tile) != 0) randomtile();
        kinds[row * y + x] = static_cast<uint8_t>(TerrainOfTile(current_tile));
        tiles[row * y + x] = current_tile;
      }
  }
  BuildHexPixelTable();
}

void CreateNewMap() {
  if (const std::string fault = MapSizeFault(ed_map_max_x, ed_map_max_y); !fault.empty()) {
    ed_map_max_x = static_cast<int16_t>(ed_tile_map.Upper(1));
    ed_map_max_y = static_cast<int16_t>(ed_tile_map.Upper(2));
    MsgBox(AsSentence(fault) + " The map in memory is kept.", vbOKOnly + vbExclamation);
    return;
  }
  // The new map's name files are made afresh, so they must not be those of a map saved before.
  if (map_path.empty()) map_path = GamePath("\\" + map_file_name);
  map_path = FreeMapPath(map_path);
  map_file_name = FileNameOf(map_path);
  Form1->SetCaption("Main: editing " + map_file_name);

  hex_names_ndx_path = WithoutLastCharacters(map_path, 3) + "ndx";
  DeleteNameFile(hex_names_ndx_path, kHexNameIndexFileNumber);
  hex_names_str_path = WithoutLastCharacters(map_path, 3) + "str";
  DeleteNameFile(hex_names_str_path, kHexNameFileNumber);
  CreateHexNameFiles();

  FillNewMap();
  BeginAnotherMap("");
  Unload(Form5);
  Form5->DrawStrategicMap();
  // File > New starts the view at column and row 1, which a map no wider or higher than the view
  // cannot scroll away from: its first column or row stayed out of reach.
  FitScrollBarsToTheMap();
  Form1->RedrawBuffers();
  map_edited = false;
}
