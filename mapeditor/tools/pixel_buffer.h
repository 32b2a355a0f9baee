#pragma once
// The Bitmap Utility's pixel buffer: a picture's bytes indexed (channel, x, y), channel fastest,
// with its reading from and writing back to a picture's bitmap.

#include <cstdint>
#include <vector>

#include "platform/draw/surface.h"

// Channels of a pixel in the buffer.
inline constexpr int kBlueChannel = 0;   // first byte of a pixel
inline constexpr int kGreenChannel = 1;  // second byte
inline constexpr int kRedChannel = 2;    // third byte (a fourth, where there is one, is carried along)

// A picture's pixel bytes: element (c, x, y) at c + channels * x + channels * width * y, rows from the
// top down with no gap between them, whatever the row length of the bitmap they came from.
struct PixelBuffer {
  int channels = 0;            // bytes per pixel (4 or 3 for the pictures the tools take)
  int width = 0;               // pixels across
  int height = 0;              // pixels down
  std::vector<uint8_t> bytes;  // channels * width * height bytes

  // Re-creates the buffer with the bounds (0..channels - 1, 0..width - 1, 0..height - 1), all zero.
  void ReDim(int new_channels, int new_width, int new_height);
  // True when the buffer holds no pixel.
  bool Empty() const { return bytes.empty(); }
  // True when (x, y) is a pixel of the buffer.
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // True when the pixels have the blue, green and red bytes every tool works on.
  bool HasColourChannels() const { return channels >= 3; }
  // The byte of channel c at (x, y).
  uint8_t& operator()(int c, int x, int y) { return bytes[Offset(c, x, y)]; }
  // The byte of channel c at (x, y).
  uint8_t operator()(int c, int x, int y) const { return bytes[Offset(c, x, y)]; }
  // The colour (0x00BBGGRR) of the pixel at (x, y).
  int32_t ColourAt(int x, int y) const;
  // Sets the red, green and blue bytes of the pixel at (x, y) from a colour (0x00BBGGRR).
  void SetColourAt(int x, int y, int32_t colour);

 private:
  size_t Offset(int c, int x, int y) const {
    return static_cast<size_t>(c) + static_cast<size_t>(channels) * (static_cast<size_t>(x) +
                                    static_cast<size_t>(width) * static_cast<size_t>(y));
  }
};

// The one pixel buffer of the map editor's picture tools: the working copy of the picture a tool
// works on, read anew or taken as it stands, as each tool says.
extern PixelBuffer pixel_bits;

// Runs `rule`(red, green, blue) on the three colour bytes of every pixel, row by row (nothing when
// the pixels have no colour bytes).
template <typename Rule>
void ForEachPixelColour(PixelBuffer& pixels, Rule rule) {
  if (!pixels.HasColourChannels()) return;
  const size_t step = static_cast<size_t>(pixels.channels);
  for (size_t pixel = 0; pixel + step <= pixels.bytes.size(); pixel += step)
    rule(pixels.bytes[pixel + kRedChannel], pixels.bytes[pixel + kGreenChannel],
         pixels.bytes[pixel + kBlueChannel]);
}

// Clamps a value to a byte's range in place: above 255 becomes 255, below 0 becomes 0.
void ClampToByte(int32_t& value);

// The pixels of a bitmap's bits, which hold `description.width_bytes` bytes a row (the stride, at
// least bits per pixel / 8 times the width); a short `rows` fills only the whole rows it holds.
PixelBuffer PixelsFromRows(std::vector<uint8_t> rows, const BitmapDescription& description);
// The bits of a bitmap of `row_bytes` bytes a row holding the buffer's pixels (padding bytes 0).
std::vector<uint8_t> RowsFromPixels(const PixelBuffer& pixels, int row_bytes);
// Reads the bits of a picture's bitmap, at the bytes per pixel of its bitmap description.
PixelBuffer ReadSurfacePixels(const Surface& surface);
// The same into `pixels`, re-created at the picture's bounds, reusing its storage.
void ReadSurfacePixels(const Surface& surface, PixelBuffer& pixels);
// Writes the buffer into a picture's bitmap in one block (a buffer of another size fills what it covers).
void WriteSurfacePixels(const PixelBuffer& pixels, Surface& surface);
