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
// The left edge, in twips, of a window `width` twips wide that is wanted at `left`: moved back from the
// screen's right edge as far as it must to stand on the screen whole, never past its left edge.
int OnScreenLeft(int left, int width);
