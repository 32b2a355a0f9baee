#pragma once
// Questions about hexes and units that the map view, the moves, the button bar and the computer
// opponent ask.

#include <cstdint>

// The distance from (x, y) to the nearest airfield of the side to move (`side_airfields`, first of
// equals); airfield := its row of `airfields`, 0 and a distance of 1000 when the side has none.
int16_t NearestOwnAirfield(int16_t x, int16_t y, int16_t& airfield);
// The distance from (x, y) to the nearest allied carrier (`friendly_carriers`) whose free deck holds the
// current unit; carrier := that carrier, 0 and a distance of 1000 when none has room. `side` is not read.
int16_t NearestCarrierWithRoom(int16_t side, int16_t x, int16_t y, int16_t& carrier);

// Tests a numbered condition at (x, y) and the hexes around it up to `radius`; `found` and `value` give
// the answer, and x, y may be moved to the hex found. The conditions the button bar and the replacement
// allowance ask (all at radius 1):
//   1  found := the hostile hexes around: an enemy aircraft over the hex when cur_unit flies, plus each
//      neighbour whose first unit of the layer shown (cur_layer_air) belongs to a nation at war with
//      current_nation;
//   6  found := 1 when an allied naval transport (class 17) that carries nothing and has not moved
//      stands in the hex or next to it;
//   40 found := 1 when a neighbouring sea or port hex is empty or held by a nation allied with
//      current_nation; x, y move to the one with the weakest stack;
//   47 found := 1 when a rail transport of current_side (class 15, move mode 9) carrying nothing
//      stands in the hex or next to it.
void FindHexByCondition(int16_t& x, int16_t& y, int16_t radius, int16_t condition, int16_t& value,
                        int16_t& found);
