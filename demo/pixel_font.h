#pragma once
// A small 3 x 5 pixel font, so that the generator's captions and counter numbers are crisp at the
// tiny sizes the game draws them and look the same on every machine.

#include <cstdint>
#include <string>

#include "demo/demo_picture.h"

// Width in pixels of `text` at `scale` (4 x scale a character, less the last gap).
int PixelTextWidth(const std::string& text, int scale = 1);
// Draws `text` (letters in capitals, digits, a few signs) with its top-left corner at (x, y).
void DrawPixelText(DemoPicture& canvas, int x, int y, const std::string& text, uint32_t colour, int scale = 1);
// Draws `text` centred in the box (x, y, width, height).
void DrawPixelTextCentred(DemoPicture& canvas, int x, int y, int width, int height, const std::string& text,
                          uint32_t colour, int scale = 1);
