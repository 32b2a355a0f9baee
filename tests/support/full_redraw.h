#pragma once
// What the main map window's map picture shows, compared with a full redraw of the same view: however a
// view was reached (a scroll step, a unit picked up, a command that redraws a hex), a person sees the
// picture that drawing the whole view anew draws, units, flags and marks included.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/commands/main_map_window.h"
#include "game/mapview/map_view.h"
#include "platform/forms/test_hooks.h"

// The map picture as the screen shows it now.
inline Screenshot MapPictureOnScreen() { return GrabScreen(*Form1->Picture1); }

// Draws the current view whole, units drawn, and returns the map picture as the screen then shows it.
// The window goes on showing that drawing.
inline Screenshot FullRedrawOnScreen() {
  terrain_only = 0;
  Form1->RedrawBuffers();
  return MapPictureOnScreen();
}

// Success when `shown` and `drawn` are the same picture; else how many pixels differ and the rectangle
// holding them, in map picture pixels.
inline testing::AssertionResult SamePicture(const Screenshot& shown, const Screenshot& drawn) {
  if (shown.width != drawn.width || shown.height != drawn.height)
    return testing::AssertionFailure() << "pictures of " << shown.width << "x" << shown.height << " and "
                                       << drawn.width << "x" << drawn.height;
  size_t differ = 0;
  int left = shown.width, top = shown.height, right = -1, bottom = -1;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(shown.width) + static_cast<size_t>(x);
      if (shown.pixels[i] == drawn.pixels[i]) continue;
      ++differ;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  if (differ == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differ << " of " << shown.pixels.size() << " pixels differ, within (" << left
                                     << "," << top << ")-(" << right << "," << bottom << ")";
}

// Success when the map picture shows exactly what a full redraw of the same view, units drawn, shows;
// the failure names the view (first column and row, the buffer shown) and the differing pixels. The
// window shows the full redraw afterwards.
inline testing::AssertionResult ShowsAFullRedraw() {
  const Screenshot shown = MapPictureOnScreen();
  const int16_t left = view_left, top = view_top, buffer = show_range_buffer;
  const testing::AssertionResult same = SamePicture(shown, FullRedrawOnScreen());
  if (same) return same;
  return testing::AssertionFailure() << same.message() << " from a full redraw of the view at " << left << ","
                                     << top << (buffer == -1 ? " (range view)" : "");
}
