/*
 * Searches for a shade of a text colour that reaches a wanted contrast with its background,
 * scoring each candidate by a ratio of weighted, linearised channel brightness.
 */
#include "platform/draw/colour.h"

#include <algorithm>
#include <cmath>

double RelativeLuminance(int32_t colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(RedOf(colour)) + 0.7152 * linear(GreenOf(colour)) + 0.0722 * linear(BlueOf(colour));
}

double ContrastRatio(int32_t a, int32_t b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // The added 0.05 keeps the divisor above zero for black, and max over min makes the argument
  // order irrelevant.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int32_t NearestReadableShade(int32_t text, int32_t background, double least) {
  if (ContrastRatio(text, background) >= least) return text;
  // Each channel moved the same share of its way toward black or toward white keeps the colour's hue.
  const auto toward = [text](int end, int step) {
    // At step 51, a fifth of the way, channel 200 becomes 160 toward black or 211 toward white.
    const auto channel = [&](int c) { return c + static_cast<int>(std::lround((end - c) * step / 255.0)); };
    return RGB(channel(RedOf(text)), channel(GreenOf(text)), channel(BlueOf(text)));
  };
  for (int step = 1; step < 255; ++step) {
    const int32_t darker = toward(0, step), lighter = toward(255, step);
    const double dark = ContrastRatio(darker, background), light = ContrastRatio(lighter, background);
    // When both shades qualify at the same step the stronger contrast wins, and a tie goes to the
    // darker.
    if (dark >= least || light >= least) return dark >= light ? darker : lighter;
  }
  // Step 255 would be pure black or white, so the better one is returned here, even if it falls
  // short of `least`.
  return ContrastRatio(RGB(0, 0, 0), background) >= ContrastRatio(RGB(255, 255, 255), background) ? RGB(0, 0, 0)
                                                                                                  : RGB(255, 255, 255);
}
