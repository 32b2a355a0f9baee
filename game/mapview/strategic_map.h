#pragma once
// The strategic map: a small picture of the whole map, kept in the main window's hidden picture box
// `Form1.Picture2`, on which objective flags, the flags of one overlay and the unit marks of the display
// filter are drawn. The strategic view window shows it scrolled; the display options window chooses its
// unit marks. The base picture is the scenario's one-pixel-per-hex picture (the loaded world window's
// in a world game); it is read from its file once and kept in memory, so that every redraw starts again
// from the plain picture without reading the disk.

#include <cstdint>
#include <string>

#include "platform/draw/surface.h"

// Codes of `display_filter` (game/mapview/map_view.h): what `Form1.ZoomMap` marks.
namespace DisplayFilter {
enum : int16_t {
  normal = 0,          // objectives, own depots, every seen unit, other sides' marks
  core_units = 100,    // as normal for the map (the unit cycling offers core units only)
  unit_class = 300,    // 300 + a unit class: the units of that class
  depots = 318,        // supply depots, for one redraw
  leaders = 320,       // leaders
  air_units = 400,     // air units and air carriers
  naval_units = 401,   // naval units
  ground_units = 402,  // own ground units and every seen unit of other sides
  unit_state = 500,    // 500 to 508: own units in one state (not moved, moved, ... damaged)
  division = 600,      // own units under the current unit's commander
  all_units = 700,     // every unit on the map, seen or not
};
}

// Overlay modes of `Form1.ZoomFlags`.
namespace FlagOverlay {
enum : int16_t {
  enemy_objectives = -5,     // objectives held by nations at war with the current nation
  captured_home = -4,        // the side's home objectives held by another nation
  oil_resources = -3,        // oil resources with their holders' flags
  placement_hexes = -2,      // where a bought unit may be placed, drawn on the strategic view itself
  none = -1,                 // the plain picture
  objectives = 0,            // every objective's flag
  // 1 and above: a nation's home objectives and its seen units
};
}

// Whole pixels per column of the strategic picture (zoom_column_step rounded), at least 1.
int ZoomColumnPixels();
// Whole pixels per row of the strategic picture (zoom_row_step rounded), at least 1.
int ZoomRowPixels();
// The corner of hex (x, y) on the strategic picture where the marks placed by hex number stand: the
// column and the row times the whole pixels a hex, so the column and the row themselves on a picture of
// a pixel a hex.
void ZoomHexCorner(int x, int y, int32_t& px, int32_t& py);
// The middle of hex (x, y)'s cell on the strategic picture: its cell point plus half a whole cell.
void ZoomMarkerPoint(int16_t x, int16_t y, int32_t& px, int32_t& py);
// Draws nation n's tiny flag (9 x 9), scaled to w x h, with its top-left at (x, y) of `target`.
void DrawTinyFlag(Surface& target, int x, int y, int nation, int w = 9, int h = 9);
// Draws the black 6 x 6 square of a unit seen only through hindering terrain at (x, y) of `target`.
void DrawContactMark(Surface& target, int x, int y);

// The strategic picture's file: the program folder, the scenario folder and the scenario's picture
// name; when the picture is not there, the scenario folder the map set was found in.
std::string StrategicPicturePath();
// Forgets the base picture kept in memory and the fault reported about it, so that the next load
// reads the file again and names a missing one again (a new game).
void ForgetStrategicPicture();
