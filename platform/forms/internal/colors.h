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
