#pragma once
// Values of the Bitmap Utility's tools that live for the whole run of the map editor, also while
// the window is closed.

#include <cstddef>
#include <cstdint>
#include <vector>

// Colour-to-terrain painting mode of the bitmap-to-map conversion: -1 on, 0 off.
extern int16_t bitmap_convert_on;
// Map edit mode (clicks on the picture edit the hex under them): 1 on, 0 off.
extern int16_t bitmap_map_edit_on;
// Colour replacement armed for the next click on the picture: -1 armed, 0 not.
extern int16_t replace_colour_on;
// The replacement colour typed in "New Colour Values": red, green, blue; empty until a value is typed.
extern std::vector<uint8_t> new_colour;
// Which pixels' hexes the last conversion gave a terrain (1), indexed (x, y); empty before any.
struct ConvertedPixels {
  int width = 0;                // pixels across (0..width - 1)
  int height = 0;               // pixels down
  std::vector<uint8_t> marks;   // width * height marks, x fastest
  // True when (x, y) lies inside the marks.
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // The mark of (x, y).
  uint8_t operator()(int x, int y) const { return marks[static_cast<std::size_t>(y) * width + x]; }
  // The mark of (x, y), to set.
  uint8_t& operator()(int x, int y) { return marks[static_cast<std::size_t>(y) * width + x]; }
  // Re-creates the marks for `new_width` x `new_height` pixels, all 0.
  void ReDim(int new_width, int new_height) {
    width = new_width;
    height = new_height;
    marks.assign(static_cast<std::size_t>(new_width) * static_cast<std::size_t>(new_height), 0);
  }
};
// The conversion marks of the last bitmap-to-map conversion, (0..W, 0..H) for a picture of W x H pixels.
extern ConvertedPixels pixel_converted;
