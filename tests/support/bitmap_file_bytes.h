#pragma once
// Picture files built byte by byte, so a test can hold exactly the layout it needs (palettes, padded
// rows of odd widths) whatever the drawing layer would write.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw/colour.h"

// Appends a 16-bit value, low byte first.
inline void PutLittleEndian16(std::vector<uint8_t>& out, int value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}
// Appends a 32-bit value, low byte first.
inline void PutLittleEndian32(std::vector<uint8_t>& out, int value) {
  PutLittleEndian16(out, value & 0xFFFF);
  PutLittleEndian16(out, (value >> 16) & 0xFFFF);
}

// A .bmp file built byte by byte. `pixels` are rows from the top: palette indexes for 1 and 8 bits,
// colours (0x00BBGGRR) for 24 and 32 bits.
inline std::vector<uint8_t> BmpBytes(int bits, const std::vector<int32_t>& palette,
                              const std::vector<std::vector<int>>& pixels) {
  const int width = static_cast<int>(pixels[0].size()), height = static_cast<int>(pixels.size());
  const int stride = (width * bits + 31) / 32 * 4;
  const int offset = 14 + 40 + 4 * static_cast<int>(palette.size());
  std::vector<uint8_t> out = {'B', 'M'};
  PutLittleEndian32(out, offset + stride * height);
  PutLittleEndian32(out, 0);
  PutLittleEndian32(out, offset);
  PutLittleEndian32(out, 40);
  PutLittleEndian32(out, width);
  PutLittleEndian32(out, height);  // positive: rows stored from the bottom up
  PutLittleEndian16(out, 1);
  PutLittleEndian16(out, bits);
  PutLittleEndian32(out, 0);
  PutLittleEndian32(out, stride * height);
  PutLittleEndian32(out, 2835);
  PutLittleEndian32(out, 2835);
  PutLittleEndian32(out, static_cast<int>(palette.size()));
  PutLittleEndian32(out, 0);
  for (const int32_t colour : palette) {
    out.insert(out.end(), {static_cast<uint8_t>(BlueOf(colour)),
                           static_cast<uint8_t>(GreenOf(colour)),
                           static_cast<uint8_t>(RedOf(colour)), 0});
  }
  for (int y = height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(stride, 0);
    for (int x = 0; x < width; ++x) {
      const int value = pixels[y][x];
      if (bits == 1) {
        if (value) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      } else if (bits == 8) {
        row[x] = static_cast<uint8_t>(value);
      } else {
        uint8_t* pixel = &row[x * bits / 8];
        pixel[0] = static_cast<uint8_t>(BlueOf(value));
        pixel[1] = static_cast<uint8_t>(GreenOf(value));
        pixel[2] = static_cast<uint8_t>(RedOf(value));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

// The same file as the bytes of a string, as TemporaryFolder::Write takes them.
inline std::string BmpFileText(int bits, const std::vector<int32_t>& palette,
                               const std::vector<std::vector<int>>& pixels) {
  const std::vector<uint8_t> bytes = BmpBytes(bits, palette, pixels);
  return std::string(bytes.begin(), bytes.end());
}
