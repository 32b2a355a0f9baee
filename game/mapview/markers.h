#pragma once
// Markers and animations drawn over the map: explosions, the cross-hair, the blue hex, the hex outlines
// burnt into the tile sheets and the weather overlay. The markers and animations go straight onto the
// map picture, so the next copy from a back buffer takes them off again; the outlines and the weather go
// into the buffers. The window's own procedures of these are declared with MainMapWindow.

#include <cstdint>

// -1 while hex outlines are burnt into the terrain tile sheets.
extern int16_t hex_outlines_on;

// The destroyed-unit animation over hex (x, y): the hex redrawn without the unit, the explosion sound
// where the hex lies outside the move's sight copy, then seven frames on the map picture.
void AnimateHexExplosion(int16_t x, int16_t y);

// The overlay a hex's weather value calls for: 0 none, 1 cloud, 2 rain, 3 snow.
int WeatherOverlayOf(int weather_value);
