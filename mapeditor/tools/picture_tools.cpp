/*
 * Rewrites or averages picture bytes held in a PixelBuffer, and cuts a Surface into square bitmap
 * files. The buffer rules touch no bitmap themselves, so a caller moves the pixels in and out;
 * they leave pixels of fewer than three channels unprocessed. The cutting settles its number
 * widths once for the whole picture, then copies, names and saves one piece at a time until a save
 * fails.
 */
#include "mapeditor/tools/picture_tools.h"

#include <algorithm>

#include "platform/draw/blit.h"
#include "platform/runtime/numbers.h"

void MakeSpriteMaskRule(PixelBuffer& pixels) {
  ForEachPixelColour(pixels, [](uint8_t& red, uint8_t& green, uint8_t& blue) {
    const uint8_t mask = (red == 0 && green == 0 && blue == 0) ? 255 : 0;
    red = green = blue = mask;
  });
}

PixelBuffer ShrinkToHalfRule(const PixelBuffer& pixels) {
  PixelBuffer shrunk;
  shrunk.ReDim(pixels.channels, pixels.width, pixels.height);
  if (!pixels.HasColourChannels()) return shrunk;
  for (int j = 0; j < pixels.width; j += 2) {
    // At an odd width the last block is one pixel wide: width 5 gives j = 4 and right = 4, so
    // count drops to 2, or to 1 in an odd corner.
    const int right = std::min(j + 1, pixels.width - 1);
    for (int i = 0; i < pixels.height; i += 2) {
      const int bottom = std::min(i + 1, pixels.height - 1);
      const int count = (right - j + 1) * (bottom - i + 1);
      for (const int c : {kRedChannel, kGreenChannel, kBlueChannel}) {
        int sum = 0;
        for (int x = j; x <= right; ++x)
          for (int y = i; y <= bottom; ++y) sum += pixels(c, x, y);
        shrunk(c, j / 2, i / 2) = static_cast<uint8_t>(DivideRounded(sum, count));
      }
    }
  }
  return shrunk;
}

void ReplaceColourRule(PixelBuffer& pixels, int32_t old_colour, int32_t new_colour) {
  ForEachPixelColour(pixels, [&](uint8_t& red, uint8_t& green, uint8_t& blue) {
    if (red != RedOf(old_colour) || green != GreenOf(old_colour) || blue != BlueOf(old_colour)) return;
    red = static_cast<uint8_t>(RedOf(new_colour));
    green = static_cast<uint8_t>(GreenOf(new_colour));
    blue = static_cast<uint8_t>(BlueOf(new_colour));
  });
}

int SectorNumberDigits(int highest) {
  int digits = 1;
  // For 100 the rest goes 100, 10, 1, giving three digits; a negative number counts as 0.
  for (int rest = std::max(0, highest); rest >= 10; rest /= 10) ++digits;
  return std::max(2, digits);
}

std::string SectorPieceName(int column, int row, int column_digits, int row_digits) {
  auto padded = [](int number, int digits) {
    std::string text = std::to_string(number);
    return std::string(static_cast<size_t>(std::max(0, digits - static_cast<int>(text.size()))), '0') + text;
  };
  return padded(column, column_digits) + padded(row, row_digits) + ".bmp";
}

// Numbers of more than two digits once took only their last two, so the 101st piece across wrote
// over the first: the numbers of one picture all get the width its highest number needs instead.
std::string SaveSectorPieces(const Surface& picture, const std::string& folder) {
  // The loops below include the picture's far edge, so the plain quotient is the highest number:
  // width 600 gives columns 0, 1 and 2.
  const int column_digits = SectorNumberDigits(picture.Width() / kSectorSize);
  const int row_digits = SectorNumberDigits(picture.Height() / kSectorSize);
  Surface piece(kSectorSize, kSectorSize);
  for (int x = 0; x <= picture.Width(); x += kSectorSize) {
    for (int y = 0; y <= picture.Height(); y += kSectorSize) {
      // The same piece serves every round; uncleared, an edge piece would keep the previous
      // piece's pixels where the picture ends.
      piece.Clear(0);
      BitBlt(piece, 0, 0, kSectorSize, kSectorSize, picture, x, y, SRCCOPY);
      const std::string path =
          folder + "/" + SectorPieceName(x / kSectorSize, y / kSectorSize, column_digits, row_digits);
      if (!piece.SaveBmp(path)) return piece.LastError();
    }
  }
  return "";
}
