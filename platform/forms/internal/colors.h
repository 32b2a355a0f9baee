#pragma once
// Colour values of the game (0x00BBGGRR, or a system colour 0x800000nn) as toolkit colours.

#include <QColor>

#include <cstdint>

// The toolkit colour of a game colour value; system colours come from the application palette.
QColor ToQColor(int32_t colour);
// The game colour value (0x00BBGGRR) of a pixel of a toolkit image.
int32_t FromQRgb(QRgb pixel);
// The game colour value (0x00BBGGRR) of a toolkit colour.
int32_t FromQColor(const QColor& colour);
// The contrast ratio of two toolkit colours (platform/draw/contrast.h).
double ContrastRatio(const QColor& a, const QColor& b);
// The nearest shade of `colour` that contrasts at least `least` with `background` (platform/draw/contrast.h).
QColor ReadableShade(const QColor& colour, const QColor& background, double least);
