#pragma once
// Twips, the unit of window positions and sizes: 15 twips make one pixel.

// Twips in one pixel.
inline constexpr int kTwipsPerPixel = 15;

// A length in twips as whole pixels (to the nearest, halves to even).
int TwipsToPixels(int twips);
// A length in pixels as twips.
int PixelsToTwips(int pixels);
// The screen's width and height in pixels (1920 by 1080 when no screen can be asked).
int ScreenWidthPixels();
int ScreenHeightPixels();
// The screen's width and height in twips.
int ScreenWidthTwips();
int ScreenHeightTwips();
// Where windows may stand on the screen, in pixels: the screen less its task bars.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
ScreenRect FreeScreenAreaPixels();
