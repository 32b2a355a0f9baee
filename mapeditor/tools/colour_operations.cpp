#include "mapeditor/tools/colour_operations.h"

#include <array>

int16_t colour_divisor = 4;

int16_t EffectiveColourDivisor(int16_t& divisor) {
  if (divisor == 0) divisor = 4;
  return divisor;
}

void KeepStrongestChannelRule(PixelBuffer& pixels) {
  // Three tests in turn, each on what the earlier ones left.
  ForEachPixelColour(pixels, [](uint8_t& red, uint8_t& green, uint8_t& blue) {
    if (blue >= red && blue >= green) red = green = 0;
    if (green >= red && green >= blue) red = blue = 0;
    if (red >= green && red >= blue) green = blue = 0;
  });
}

void ReduceColoursRule(PixelBuffer& pixels, int divisor) {
  if (divisor == 0) return;
  // One division per channel value instead of one per channel of every pixel.
  std::array<uint8_t, 256> reduced;
  for (int v = 0; v < 256; ++v) reduced[v] = static_cast<uint8_t>(v / divisor * divisor);
  ForEachPixelColour(pixels, [&reduced](uint8_t& red, uint8_t& green, uint8_t& blue) {
    red = reduced[red];
    green = reduced[green];
    blue = reduced[blue];
  });
}

void ExtremeContrastRule(PixelBuffer& pixels) {
  ForEachPixelColour(pixels, [](uint8_t& red, uint8_t& green, uint8_t& blue) {
    for (uint8_t* channel : {&red, &green, &blue}) *channel = *channel < 127 ? 0 : 255;
  });
}
