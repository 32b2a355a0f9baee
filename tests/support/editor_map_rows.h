#pragma once
// Small map-editor maps drawn as text, one string a row (y), one character a column (x), on the tiles of
// the MapEditorFolder sheet:
//   '.' sea (tile 0)        '#' clear land (tile 1)     'r' clear land with a road tile (tile 8)
//   'c' city (tile 7)       'a' airfield (tile 13)      'p' port (tile 12)
// With the main window loaded the map is made as File > New makes it (names, view, pixel table);
// without it only the grids are dimensioned. Terrain and tile follow the character; nothing else is set,
// and no objective list is left from an earlier map.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/new_map.h"
#include "platform/runtime/paths.h"

namespace editor_map_rows {

// The terrain kind and tile of a map character.
struct HexKind {
  uint8_t terrain;
  int16_t tile;
};
inline HexKind KindOf(char c) {
  switch (c) {
    case '.': return {0, 0};
    case '#': return {1, 1};
    case 'r': return {1, 8};
    case 'c': return {5, 7};
    case 'a': return {6, 13};
    case 'p': return {14, 12};
    default: throw std::invalid_argument(std::string("no hex kind for '") + c + "'");
  }
}

// Drops the objective list, as the editor holds none when it starts: a list left by another map would
// name hexes this one may not have.
inline void ForgetObjectiveList() {
  ed_objective_count = 0;
  ed_objectives.Redim(0, 5);
}

// Makes the map the rows draw (every row as long as the first), with no objective list.
inline void MakeMap(const std::vector<std::string>& rows) {
  ForgetObjectiveList();
  ed_map_max_x = static_cast<int16_t>(rows.at(0).size() - 1);
  ed_map_max_y = static_cast<int16_t>(rows.size() - 1);
  if (Form1.Loaded()) {
    map_path = GamePath("\\newmap.map");
    map_file_name = "newmap.map";
    current_tile = 1;
    random_tiles_on = 0;
    CreateNewMap();
  } else {
    DimensionMapGrids();
  }
  for (int y = 0; y <= ed_map_max_y; ++y)
    for (int x = 0; x <= ed_map_max_x; ++x) {
      const HexKind kind = KindOf(rows[y].at(x));
      ed_terrain_map(x, y, 0) = kind.terrain;
      ed_tile_map(x, y) = kind.tile;
    }
}

// A map of one kind of hex.
inline void MakeUniformMap(int columns, int rows, char c) {
  MakeMap(std::vector<std::string>(rows, std::string(columns, c)));
}

}  // namespace editor_map_rows
