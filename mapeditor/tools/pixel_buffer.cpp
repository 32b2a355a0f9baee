#include "mapeditor/tools/pixel_buffer.h"

#include <algorithm>
#include <cstring>

PixelBuffer pixel_bits;

void PixelBuffer::ReDim(int new_channels, int new_width, int new_height) {
  channels = std::max(0, new_channels);
  width = std::max(0, new_width);
  height = std::max(0, new_height);
  bytes.assign(static_cast<size_t>(channels) * width * height, 0);
}

int32_t PixelBuffer::ColourAt(int x, int y) const {
  return RGB((*this)(kRedChannel, x, y), (*this)(kGreenChannel, x, y), (*this)(kBlueChannel, x, y));
}

void PixelBuffer::SetColourAt(int x, int y, int32_t colour) {
  (*this)(kRedChannel, x, y) = static_cast<uint8_t>(RedOf(colour));
  (*this)(kGreenChannel, x, y) = static_cast<uint8_t>(GreenOf(colour));
  (*this)(kBlueChannel, x, y) = static_cast<uint8_t>(BlueOf(colour));
}

void ClampToByte(int32_t& value) {
  if (value > 255) {
    value = 255;
  } else if (value < 0) {
    value = 0;
  }
}

// A bitmap's rows may be longer than their pixels (rows padded to a word, as 24-bit bitmaps of odd
// width are): each row is taken at its own stride, so no row runs into the next one's place.
PixelBuffer PixelsFromRows(std::vector<uint8_t> rows, const BitmapDescription& description) {
  PixelBuffer pixels;
  pixels.channels = std::max(0, description.bits_per_pixel / 8);
  pixels.width = std::max(0, description.width);
  pixels.height = std::max(0, description.height);
  const size_t row_pixels = static_cast<size_t>(pixels.channels) * pixels.width;
  const size_t stride = std::max<size_t>(row_pixels, std::max(0, description.width_bytes));
  if (stride == row_pixels && rows.size() == row_pixels * pixels.height) {
    pixels.bytes = std::move(rows);  // rows without padding are the buffer as they stand
    return pixels;
  }
  pixels.ReDim(pixels.channels, pixels.width, pixels.height);
  for (int y = 0; y < pixels.height && y * stride + row_pixels <= rows.size(); ++y)
    std::memcpy(pixels.bytes.data() + y * row_pixels, rows.data() + y * stride, row_pixels);
  return pixels;
}

std::vector<uint8_t> RowsFromPixels(const PixelBuffer& pixels, int row_bytes) {
  const size_t row_pixels = static_cast<size_t>(pixels.channels) * pixels.width;
  const size_t stride = std::max<size_t>(row_pixels, std::max(0, row_bytes));
  if (stride == row_pixels) return pixels.bytes;
  std::vector<uint8_t> rows(stride * pixels.height, 0);
  for (int y = 0; y < pixels.height; ++y)
    std::memcpy(rows.data() + y * stride, pixels.bytes.data() + y * row_pixels, row_pixels);
  return rows;
}

PixelBuffer ReadSurfacePixels(const Surface& surface) {
  PixelBuffer pixels;
  ReadSurfacePixels(surface, pixels);
  return pixels;
}

void ReadSurfacePixels(const Surface& surface, PixelBuffer& pixels) {
  const BitmapDescription description = surface.Description();
  const int channels = description.bits_per_pixel / 8;
  if (description.width_bytes > channels * description.width) {
    pixels = PixelsFromRows(surface.GetBitmapBits(channels), description);
    return;
  }
  // Rows without padding are the buffer's layout: the bits go straight into its storage.
  surface.GetBitmapBits(pixels.bytes, channels);
  pixels.channels = channels;
  pixels.width = description.width;
  pixels.height = description.height;
  if (pixels.bytes.size() != static_cast<size_t>(channels) * description.width * description.height)
    pixels.ReDim(channels, description.width, description.height);
}

void WriteSurfacePixels(const PixelBuffer& pixels, Surface& surface) {
  const BitmapDescription description = surface.Description();
  if (pixels.width == description.width && pixels.channels == description.bits_per_pixel / 8) {
    if (description.width_bytes <= pixels.channels * pixels.width) {
      surface.SetBitmapBits(pixels.bytes, pixels.channels);
    } else {
      surface.SetBitmapBits(RowsFromPixels(pixels, description.width_bytes), pixels.channels);
    }
    return;
  }
  // A buffer of another shape (a picture replaced since it was read): its pixels go where they lie.
  if (!pixels.HasColourChannels()) return;
  for (int y = 0; y < std::min(pixels.height, description.height); ++y)
    for (int x = 0; x < std::min(pixels.width, description.width); ++x)
      surface.SetPixel(x, y, pixels.ColourAt(x, y));
}
