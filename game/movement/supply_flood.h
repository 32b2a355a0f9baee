#pragma once
// The supply flood: how far each hex lies from a supply source of the side to move, in `supply_map`.
// Values: -2 takes no part; below 1 no supply value yet (the grid starts at 0); 1 a source (a depot's
// or a supplied port's hex); above 1 one more than the best neighbour, four more again on rough ground
// that nobody controls. Readers take 1 to depot_fuel_max as within a depot's reach.

#include <cstddef>
#include <cstdint>

// Spreads supply values outward from the source (x, y) over `radius` rings, merging with the values
// already in the grid: a hex only ever takes a lower value or its first one. dialog_answer := 1 when the
// flood gave a first value to a hex holding an objective above kind 1 of the side to move, or a supply
// depot (class 18); else 0.
void FloodSupplyMap(int16_t& x, int16_t& y, int16_t radius);
// The same flood handling every hex of every pass: the reference the flood above is compared with.
void FloodSupplyMapByThePlainRules(int16_t x, int16_t y, int16_t radius);
// Forgets the marks the floods keep of the hexes they settled (they belong to the game open).
void ForgetSupplyFloodMarks();
// The bytes those marks hold.
size_t SupplyFloodRoom();
