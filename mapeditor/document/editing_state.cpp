/*
 * Holds the editor's tool, selection and display state as plain globals that the windows read and
 * write directly. ResetEditingState puts start values back, and three functions keep the copy
 * rectangle. Its four edges are set together by the first click and cleared together, with -1 for
 * an edge not chosen.
 */
#include "mapeditor/document/editing_state.h"

int16_t current_tile = 0;
int16_t sel_x = 0;
int16_t sel_y = 0;
int16_t edit_mode = 0;
int16_t auto_tile_on = 0;
int16_t random_tiles_on = 0;
int16_t clear_sides_on = 0;
int16_t elevation_mode_on = 0;
int16_t side_mode = 0;
int16_t side_number = 0;
int16_t side_kind = 1;
int16_t elevation_value = 0;
int16_t area_entire_map = 0;
int16_t copy_left = -1;
int16_t copy_right = -1;
int16_t copy_top = -1;
int16_t copy_bottom = -1;
int16_t shift_state = 0;
int16_t highlight_tile = -1;
int16_t show_road_control = -1;
int16_t ed_hex_outlines_on = 0;
int16_t grid_on = 0;
int16_t grid_width = 15;
int16_t grid_height = 15;
int16_t chosen_controller = 0;
int16_t chosen_original_owner = 0;
int16_t chosen_objective_kind = 0;
int16_t control_area_mode = 0;
int16_t section_width = 75;
int16_t section_height = 75;
int16_t jump_map_open = 0;
int32_t view_box_colour = 0;

// These values repeat the initialisers above, so a new start value has to be changed in both
// places.
void ResetEditingState() {
  current_tile = sel_x = sel_y = 0;
  edit_mode = auto_tile_on = random_tiles_on = clear_sides_on = elevation_mode_on = 0;
  side_mode = side_number = 0;
  side_kind = 1;
  elevation_value = area_entire_map = 0;
  ClearCopyRectangle();
  shift_state = 0;
  highlight_tile = -1;
  // Here -1 means on, while for highlight_tile it means no tile.
  show_road_control = -1;
  ed_hex_outlines_on = grid_on = 0;
  grid_width = grid_height = 15;
  chosen_controller = chosen_original_owner = chosen_objective_kind = control_area_mode = 0;
  section_width = section_height = 75;
  view_box_colour = 0;
}

bool CopyRectangleSet() { return copy_left >= 0 && copy_top >= 0 && copy_right >= 0 && copy_bottom >= 0; }

void ClearCopyRectangle() { copy_left = copy_right = copy_top = copy_bottom = -1; }

// From no rectangle, a click at (4, 6) chooses that hex; (10, 9) widens it to columns 4..10, rows
// 6..9; (7, 2) then gives columns 4..7, rows 2..9.
void UpdateCopyRectangle(int16_t x, int16_t y) {
  // Each edge sees the edges set before it. An edge not yet chosen is -1 rather than 0, so that a
  // rectangle can start at column or row 0 and a click there is not taken for "not chosen".
  if (copy_left < 0 || x < copy_left) copy_left = x;
  if (copy_top < 0 || y < copy_top) copy_top = y;
  if (copy_right < 0 || x > copy_right) copy_right = x;
  if (copy_bottom < 0 || y > copy_bottom) copy_bottom = y;
  // Both comparisons are strict, so a click on an edge column leaves the columns alone.
  if (copy_left < x && x < copy_right) copy_right = x;
  if (copy_top < y && y < copy_bottom) copy_bottom = y;
}
