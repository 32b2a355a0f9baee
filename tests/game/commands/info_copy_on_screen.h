#pragma once
// The unit info window's text and its copy on the map, read off the whole screen as a person sees them:
// where the window prints its black letters, and whether the map's white copy stands under them.

#include "game/commands/main_map_window.h"
#include "game/commands/unit_info_window.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"

// The window's letters and how many of them have a letter of the copy under them.
struct InfoCopyOnScreen {
  int letters = 0;  // the cores of the window's black letters, in pixels
  int covered = 0;  // those of them with the copy's white under them once the window is put aside
};

// Reads the window's letters within its inner area (where the toolkit has it on the screen), hides the
// window to see the map under it, and shows it again.
// On a desktop the screen shows a change only once the window manager has done it and the windows it
// exposed have painted: each grab waits for that.
inline InfoCopyOnScreen ReadInfoCopyOnScreen() {
  UnitInfoWindow& info = *Form7;
  DoEvents();
  WaitForWindowManager();
  const AreaOnScreen inner = InnerAreaOnScreen(info);
  const Screenshot with_window = GrabWholeScreen();
  info.Hide();
  for (int k = 0; k < 3; ++k) DoEvents();
  WaitForWindowManager();
  const Screenshot under = GrabWholeScreen();
  info.Show();
  DoEvents();
  WaitForWindowManager();
  auto channel = [](int32_t colour, int shift) { return (colour >> shift) & 0xFF; };
  InfoCopyOnScreen read;
  for (int y = inner.top; y < inner.top + inner.height; ++y)
    for (int x = inner.left; x < inner.left + inner.width; ++x) {
      const int32_t shown = with_window.Pixel(x, y);
      if (shown < 0 || channel(shown, 0) >= 0x40 || channel(shown, 8) >= 0x40 || channel(shown, 16) >= 0x40) continue;
      ++read.letters;
      const int32_t copy = under.Pixel(x, y);
      read.covered += copy >= 0 && channel(copy, 0) > 0xC0 && channel(copy, 8) > 0xC0 && channel(copy, 16) > 0xC0 ? 1 : 0;
    }
  return read;
}
