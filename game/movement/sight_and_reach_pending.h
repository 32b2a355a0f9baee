#pragma once
// STAND-IN: the sight and reach issue brings these with its range, queries and sight; until it lands
// they are declared here and answer as it promises in the least way.

#include <cstdint>

// The tag of the solver that filled `maze` last.
extern int16_t maze_kind;
// The movement range of cur_unit into `maze`, with range_limit and cur_layer_air.
void ComputeMovementRange(int16_t flag);
// 1 when the unit carries assault boats.
int16_t HasAssaultBoats(int16_t unit);
// 1 when (x, y) or a neighbour on the map is an airfield.
int16_t IsAirfieldAtOrAdjacent(int16_t x, int16_t y);
