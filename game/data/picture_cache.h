#pragma once
// Pictures of the game folder that the panels draw again and again, each read from its file once and
// kept: the large unit pictures of the stack panel and the aircraft of the flight deck.

#include <cstdint>
#include <string>

#include "platform/draw/surface.h"

// The picture of a game path ("\bmp\plane.bmp"), read at the first request and kept for the run; an empty
// surface when the file is missing or cannot be read. Pictures are kept per program folder.
const Surface& CachedPicture(const std::string& game_path);
// The large picture of a unit type: "\icons\" + the number in four digits + ".bmp" (7 gives 0007.bmp),
// or "\icons\none.bmp" when that picture is missing.
const Surface& BigIconPicture(int16_t number);
// Forgets every kept picture (the next request reads its file again).
void ClearPictureCache();
