#pragma once
// Small pixel buffers for the picture tools' tests: a row of known colours, or rows of them.

#include <cstdint>
#include <vector>

#include "mapeditor/tools/pixel_buffer.h"

// A buffer of 4 bytes a pixel holding `rows` of colours (0x00BBGGRR), every fourth byte `extra`.
inline PixelBuffer PixelsOf(const std::vector<std::vector<int32_t>>& rows, uint8_t extra = 0) {
  PixelBuffer pixels;
  pixels.ReDim(4, rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x) {
      pixels.SetColourAt(x, y, rows[y][x]);
      pixels(3, x, y) = extra;
    }
  return pixels;
}

// The colours of a buffer, row by row.
inline std::vector<std::vector<int32_t>> ColoursOf(const PixelBuffer& pixels) {
  std::vector<std::vector<int32_t>> rows(pixels.height, std::vector<int32_t>(pixels.width));
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x) rows[y][x] = pixels.ColourAt(x, y);
  return rows;
}

// The colour one pixel becomes under `rule`, as a one-pixel buffer.
template <typename Rule>
int32_t OnePixelThrough(int32_t colour, Rule rule) {
  PixelBuffer pixels = PixelsOf({{colour}});
  rule(pixels);
  return pixels.ColourAt(0, 0);
}
