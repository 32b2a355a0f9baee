#pragma once
// The map editor started in a benchmark's folder with a 300 x 300 map of random tiles, a few objectives
// and railways, so that every layer of the view and every grid of the files has something in it.

#include "bench/mapeditor/editor_folder.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/new_map.h"
#include "platform/forms/test_hooks.h"

// Starts the editor and makes the large map; its place is <folder>\large.map.
inline void StartWithALargeMap(const EditorFolder& folder) {
  UseInstantWaitsAndSeed(1);
  Form1->Show();
  ed_map_max_x = ed_map_max_y = 299;
  map_file_name = "large.map";
  map_path = folder / "large.map";
  random_tiles_on = -1;
  current_tile = 1;
  CreateNewMap();
  for (int x = 0; x <= 299; x += 3)
    for (int y = 0; y <= 299; y += 4) {
      ed_control_map(x, y, 0) = static_cast<uint8_t>(1 + x % 5);
      ed_control_map(x, y, 1) = static_cast<uint8_t>(y % 3);
      ed_terrain_map(x, y, 1 + y % 6) = 2;
    }
}
