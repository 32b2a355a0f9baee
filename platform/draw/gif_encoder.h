#pragma once
// The bytes of a .gif file holding a surface's picture.

#include <cstdint>
#include <vector>

class Surface;

// Encodes the picture as a single-image .gif with a 256-entry colour table: its own colours when it
// has at most 256, else each colour reduced to the nearest of 6 x 7 x 6 evenly spaced levels.
std::vector<uint8_t> EncodeGif(const Surface& surface);
