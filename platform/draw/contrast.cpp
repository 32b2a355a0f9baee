#include "platform/draw/contrast.h"

#include <algorithm>
#include <array>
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
  // A channel's linear light, worked out once for each of its 256 values: the checks of what a window
  // shows ask it for every pixel of a picture.
  static const std::array<double, 256> linear = [] {
    std::array<double, 256> values{};
    for (int channel = 0; channel < 256; ++channel) {
      const double c = channel / 255.0;
      values[static_cast<size_t>(channel)] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return values;
  }();
  const auto of = [](int channel) { return linear[static_cast<size_t>(channel & 0xFF)]; };
  return 0.2126 * of(RedOf(colour)) + 0.7152 * of(GreenOf(colour)) + 0.0722 * of(BlueOf(colour));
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
