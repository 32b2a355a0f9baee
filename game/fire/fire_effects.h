#pragma once
// The visible traces of fire on the map picture: the line from firer to target and the drawn explosion
// of scenarios of type 10.

#include <cstdint>

// Where hex (x, y)'s centre lies on the main map picture now.
void HexCentreOnPicture(int16_t x, int16_t y, int32_t& px, int32_t& py);
// Draws a black line on the map picture from the centre of hex 1 to the centre of hex 2.
void DrawFireLine(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// Five growing filled circles of one random colour scheme over hex (x, y), each shown for a moment;
// then the map picture is restored from the back buffer.
void DrawExplosionEffect(int16_t x, int16_t y);
