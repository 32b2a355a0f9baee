#pragma once
// Where windows and controls stand on the screen, as a person sees them, for the tests of where
// windows open.

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/test_hooks.h"
#include "platform/forms/window_frame.h"
#include "platform/runtime/twips.h"

// A rectangle of the screen in pixels; its right and bottom lie just outside it.
struct ScreenBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  // True when the two share a pixel.
  bool Overlaps(const ScreenBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  // True when `other` lies wholly inside this one.
  bool Holds(const ScreenBox& other) const {
    return left <= other.left && top <= other.top && other.right <= right && other.bottom <= bottom;
  }
};

// Where a control stands on the screen.
inline ScreenBox OnScreen(const Control& control) {
  return {control.ScreenLeft(), control.ScreenTop(), control.ScreenLeft() + control.Width(),
          control.ScreenTop() + control.Height()};
}

// Where a window stands on the screen with its frame, found from one of its own controls (not one in a
// frame or picture box): the frame is as thick at the right and the bottom as at the left.
inline ScreenBox OnScreen(const Form& window, const Control& inside) {
  const int inner_left = inside.ScreenLeft() - inside.Left();
  const int inner_top = inside.ScreenTop() - inside.Top();
  const int frame = inner_left - window.Left() / kTwipsPerPixel;
  return {window.Left() / kTwipsPerPixel, window.Top() / kTwipsPerPixel, inner_left + window.ScaleWidth() + frame,
          inner_top + window.ScaleHeight() + frame};
}

// Where a window stands on the screen with the frame and title bar the desktop gives it.
inline ScreenBox FramedOnScreen(const Form& window) {
  const AreaOnScreen inner = InnerAreaOnScreen(window);
  const WindowFrame frame = FrameReportedOf(window);
  return {inner.left - frame.left, inner.top - frame.top, inner.left + inner.width + frame.right,
          inner.top + inner.height + frame.bottom};
}

// The whole screen.
inline ScreenBox Screen() { return {0, 0, ScreenWidthPixels(), ScreenHeightPixels()}; }
