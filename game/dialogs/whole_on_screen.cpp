/*
 * Measures a shown window with its frame in whole pixels, clamps its top left corner to the
 * screen, and moves it only when that corner changes.
 */
#include "game/dialogs/whole_on_screen.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/window_frame.h"
#include "platform/runtime/twips.h"

void KeepWholeOnScreen(Form& window) {
  // The frame first: asking for it brings the window's place up to date with it.
  const WindowFrame frame = FrameOf(window);
  const int outer_width = window.Width() / kTwipsPerPixel + frame.left + frame.right;
  const int outer_height = window.Height() / kTwipsPerPixel + frame.top + frame.bottom;
  const int left = window.Left() / kTwipsPerPixel, top = window.Top() / kTwipsPerPixel;
  const int screen_width = ScreenWidthTwips() / kTwipsPerPixel, screen_height = ScreenHeightTwips() / kTwipsPerPixel;
  // The inner max keeps the upper bound from going below 0, as std::clamp requires: 1100 pixels on
  // a 1024 screen give 0, so the left edge stands at 0.
  const int whole_left = std::clamp(left, 0, std::max(0, screen_width - outer_width));
  const int whole_top = std::clamp(top, 0, std::max(0, screen_height - outer_height));
  if (whole_left != left || whole_top != top)
    window.Move(whole_left * kTwipsPerPixel, whole_top * kTwipsPerPixel, window.Width(), window.Height());
}
