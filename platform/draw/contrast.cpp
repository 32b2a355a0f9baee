#include "platform/draw/contrast.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/colour.h"

namespace {

// `colour` moved `step` 255ths of the way to the grey `end` (0 black, 255 white).
int32_t Towards(int32_t colour, int end, int step) {
  const auto channel = [&](int c) { return c + (end - c) * step / 255; };
  return RGB(channel(RedOf(colour)), channel(GreenOf(colour)), channel(BlueOf(colour)));
}

}  // namespace

double RelativeLuminance(int32_t colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(RedOf(colour)) + 0.7152 * linear(GreenOf(colour)) + 0.0722 * linear(BlueOf(colour));
}

double ContrastRatio(int32_t a, int32_t b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int32_t ReadableShade(int32_t colour, int32_t background, double least) {
  colour &= 0xFFFFFF;
  if (ContrastRatio(colour, background) >= least) return colour;
  // Step by step towards black and towards white: the first shade that reads is the nearest.
  for (int step = 1; step <= 255; ++step) {
    const int32_t darker = Towards(colour, 0, step), lighter = Towards(colour, 255, step);
    const double dark = ContrastRatio(darker, background), light = ContrastRatio(lighter, background);
    if (dark >= least || light >= least) return dark >= light ? darker : lighter;
  }
  return colour;  // not reached: black or white reads on any background
}
