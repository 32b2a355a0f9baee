#pragma once
// Rail movement. Under the option Rail_Movement_Rule 0 ("Rail Points") any unit may travel up to 60
// hexes along the links its allies hold while its nation has rail moves left this turn; under 1 ("Rail
// Units (stay on map)") units board the rail transports (class 15, move mode 9) standing beside them.

#include <cstdint>

// The rail command for cur_unit: under rule 0 lights the rail reach (the flood of radius 60, range 60);
// under rule 1 (not for air or naval transports) a ground transport flagged as carrying first sets its
// load down, and the empty rail transports of the side on and beside the unit's hex are marked. Then
// the map is redrawn and the next click is the rail click (rail_move_mode -1).
void ShowRailMoveRange();
// The rail reach from (x, y) within `radius` into `maze` (tagged 5): -2 closed to rail (sea, enemy or
// neutral ground, an enemy zone of control, land without links), -1 a dead end, 1 the start, n > 1 the
// link steps from the start plus 1. Allied cities and ports need no link. Timed in the map's read-out.
void FloodRailNetwork(int16_t x, int16_t y, int16_t radius);
// One rail move of `unit` to (x, y), for the rail click and the computer. An empty hex next door is one
// ordinary step. Under rule 0 the unit travels as a rail unit (move mode 9, rate and fuel 60, drawn with
// icon cell 0) along its own route and gets its own values back afterwards; a computer move counts a
// rail move of its nation. Under rule 1 the (rail) unit moves as the computer moves units. A unit that
// moved by rail may not fire this turn.
void RailMoveUnitToHex(int16_t unit, int16_t x, int16_t y);
