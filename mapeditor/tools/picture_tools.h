#pragma once
// The picture rules of the Bitmap Utility: the sprite mask, the half-size copy, colour replacement
// and the cutting of a picture into numbered sector pieces.

#include <cstdint>
#include <string>

#include "mapeditor/tools/pixel_buffer.h"
#include "platform/draw/surface.h"

// Turns the pixels into a sprite's mask: pure black (the sprite's transparent background) becomes
// white, every other colour black.
void MakeSpriteMaskRule(PixelBuffer& pixels);
// A buffer of the same bounds holding the half-size picture at its top left: each block of 2 x 2
// pixels (fewer at the right and bottom edges) averaged per channel, halves to the even value; the
// rest, and every fourth byte, 0.
PixelBuffer ShrinkToHalfRule(const PixelBuffer& pixels);
// Replaces every pixel of exactly colour `old_colour` by `new_colour` (both 0x00BBGGRR).
void ReplaceColourRule(PixelBuffer& pixels, int32_t old_colour, int32_t new_colour);

// Width and height in pixels of one sector piece.
inline constexpr int kSectorSize = 300;
// Digits of the column or row numbers of the pieces, for the highest number: 2, or more when needed.
int SectorNumberDigits(int highest);
// The file name of the piece at (column, row): both numbers with leading zeros to their widths, then ".bmp".
std::string SectorPieceName(int column, int row, int column_digits, int row_digits);
// Cuts `picture` into pieces of kSectorSize square, one for every x = 0, 300, ... up to and including
// the width and y likewise, and saves each in `folder` under SectorPieceName (pixels beyond the
// picture black). Returns "" or the description of the first failure (pieces saved before it stay).
std::string SaveSectorPieces(const Surface& picture, const std::string& folder);
