#pragma once
// The map editor's tool and display switches: what a click on the map does, and what the view
// shows. Switches are -1 for on and 0 for off, toggled by bitwise negation.

#include <cstdint>

// The tile that clicks place.
extern int16_t current_tile;
// The hex last clicked (the hex-name buttons and the paste act on it).
extern int16_t sel_x;
extern int16_t sel_y;
// The current tool: 0 tiles and hexsides, 1 deployment, 2 control, 3 objective path.
extern int16_t edit_mode;
// Automatic tile choice from the neighbours.
extern int16_t auto_tile_on;
// Placing a random tile of the chosen tile's terrain.
extern int16_t random_tiles_on;
// The hexside tool clears sides instead of setting them.
extern int16_t clear_sides_on;
// Clicks set the elevation instead of the tile.
extern int16_t elevation_mode_on;
// Hexside drawing: its mode, the side picked on the strip, and the kind (1 road, 2 railroad).
extern int16_t side_mode;
extern int16_t side_number;
extern int16_t side_kind;
// The elevation level the elevation mode sets.
extern int16_t elevation_value;
// Bulk commands cover the entire map (-1) or the visible area (0).
extern int16_t area_entire_map;
// The copy rectangle that Shift + left clicks choose: columns copy_left..copy_right and rows
// copy_top..copy_bottom, every one -1 while none is chosen (so column and row 0 can be chosen).
extern int16_t copy_left;
extern int16_t copy_right;
extern int16_t copy_top;
extern int16_t copy_bottom;
// The shift state of the last key event (1 Shift, 2 Ctrl, 4 Alt, summed).
extern int16_t shift_state;
// The tile whose hexes are highlighted in the view (-1 none).
extern int16_t highlight_tile;
// Control flags are shown on road hexes too.
extern int16_t show_road_control;
// Hex outlines drawn over the map.
extern int16_t ed_hex_outlines_on;
// Grid lines drawn over the map, and their spacing.
extern int16_t grid_on;
extern int16_t grid_width;
extern int16_t grid_height;
// What control clicks set: controller, original owner, objective kind, and hex (0) or area (1) mode.
extern int16_t chosen_controller;
extern int16_t chosen_original_owner;
extern int16_t chosen_objective_kind;
extern int16_t control_area_mode;
// Size in hexes of the map section picture.
extern int16_t section_width;
extern int16_t section_height;
// -1 while the jump map window is open.
extern int16_t jump_map_open;
// Colour of the view box on the jump map (0 black or 0xFFFFFF white).
extern int32_t view_box_colour;

// Sets every switch above to its value after start-up (the start-up then sets the few it changes).
void ResetEditingState();

// True once a Shift + left click has chosen a copy rectangle (and no right click has cleared it).
bool CopyRectangleSet();
// Forgets the copy rectangle.
void ClearCopyRectangle();
// A Shift + left click at hex (x, y): the first one chooses that hex; later ones move the left and top
// edges outward, and the right and bottom edges out to the click or, for a click strictly inside, in
// to it.
void UpdateCopyRectangle(int16_t x, int16_t y);
