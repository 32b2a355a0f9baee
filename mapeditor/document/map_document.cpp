#include "mapeditor/document/map_document.h"

#include <random>

int16_t ed_map_max_x = 0;
int16_t ed_map_max_y = 0;

VbTable<uint8_t> ed_terrain_map;
VbTable<int16_t> ed_tile_map;
VbTable<uint8_t> ed_control_map;
VbTable<uint8_t> ed_original_owner;
VbTable<int16_t> ed_deployment_nation;
VbTable<int16_t> ed_land_mass;
VbTable<uint8_t> ed_elevation_map;
VbTable<int16_t> ed_objective_path;

int16_t ed_objective_count = 0;
VbTable<int16_t> ed_objectives(0, 5);

std::string map_file_name;
std::string map_path;
std::string hex_names_ndx_path;
std::string hex_names_str_path;
std::string import_set_path;
std::string import_oob_path;
uint64_t map_identity = 0;
std::string map_saved_path;
int16_t ed_map_version = 570;
bool map_edited = false;

std::string chosen_file_path;
std::string bitmap_path;
std::string background_bitmap_path;
std::string file_dialog_ext;
int16_t file_dialog_mode = 0;
std::string file_dialog_folder;

void DimensionMapGrids() {
  const int x = ed_map_max_x, y = ed_map_max_y;
  ed_terrain_map.Redim(x, y, 6);
  ed_tile_map.Redim(x, y);
  ed_control_map.Redim(x, y, 1);
  ed_original_owner.Redim(x, y);
  ed_deployment_nation.Redim(x, y);
  ed_land_mass.Redim(x, y);
  ed_elevation_map.Redim(x, y);
  ed_objective_path.Redim(x, y);
}

void BeginAnotherMap(const std::string& file) {
  // Drawn from the system rather than counted, so that no map of another run of the editor (whose
  // snapshot may still lie in the program folder) has the same number.
  std::random_device source;
  map_identity = (static_cast<uint64_t>(source()) << 32) ^ source();
  map_saved_path = file;
}
