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
// The section drawn: `width` x ed_column_step by `height` x ed_row_step pixels, black where no tile
// lies; each hex's shape cut out with the hex mask and its tile painted in, even columns half a row
// lower, as the main view draws a hex's tile. The section must pass MapSectionFault; an empty surface
// means there was no memory for it.
Surface DrawMapSection(int left, int top, int width, int height);
