#pragma once
// Colours as the data files write them: one 32-bit number 0x00BBGGRR (red in the low byte).

#include <cstdint>

// A colour from its red, green and blue parts (each 0..255).
constexpr int32_t RGB(int red, int green, int blue) {
  return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
// The red part (0..255) of a colour.
constexpr int RedOf(int32_t colour) { return colour & 0xFF; }
// The green part (0..255) of a colour.
constexpr int GreenOf(int32_t colour) { return (colour >> 8) & 0xFF; }
// The blue part (0..255) of a colour.
constexpr int BlueOf(int32_t colour) { return (colour >> 16) & 0xFF; }

// The colour returned for a pixel asked for outside a surface.
constexpr int32_t kInvalidColour = -1;
