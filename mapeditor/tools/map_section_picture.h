#pragma once
// The map section picture: a stretch of the map, from the first visible hex, drawn tile by tile at full
// tile size into map.bmp of the program folder (key F6).

#include <string>

#include "platform/draw/surface.h"

// Key F6: asks for the section's size in hexes ("Map to Bitmap"), draws the section from the view's
// first hex and writes it as map.bmp of the program folder, through a temporary file. A section that
// reaches past the map or makes too large a picture, a canvas that cannot be made and a file that
// cannot be written are each told as they are; no file is written then.
void SaveMapSectionBitmap();

// Why a section of `width` x `height` hexes from hex (left, top) cannot be drawn ("" when it can): a
// side of more than 32767 pixels, or a last column or row beyond the map.
std::string MapSectionFault(int left, int top, int width, int height);
// The canvas the section is drawn on. It keeps its size after a run, so that the next run of the same
// size reuses its memory; a run that fails leaves it at 1 x 1 pixel.
extern Surface section_canvas;
// Draws the section onto `canvas`, made `width` x ed_column_step by `height` x ed_row_step pixels and
// black where no tile lies: each hex's shape cut out with the hex mask and its tile painted in, even
// columns half a row lower, as the main view draws a hex's tile. The section must pass
// MapSectionFault. False (the canvas left empty) when there was no memory for it.
bool DrawMapSection(int left, int top, int width, int height, Surface& canvas);
