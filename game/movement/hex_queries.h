#pragma once
// Questions about hexes and units that the map view, the moves and the computer opponent ask.

#include <cstdint>

// The distance from (x, y) to the nearest airfield of the side to move (`side_airfields`, first of
// equals); airfield := its row of `airfields`, 0 and a distance of 1000 when the side has none.
int16_t NearestOwnAirfield(int16_t x, int16_t y, int16_t& airfield);
// The distance from (x, y) to the nearest allied carrier whose free deck holds the current unit;
// carrier := that carrier, 0 and a distance of 1000 when none has room. `side` is not read.
int16_t NearestCarrierWithRoom(int16_t side, int16_t x, int16_t y, int16_t& carrier);
