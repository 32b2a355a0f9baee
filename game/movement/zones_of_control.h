#pragma once
// Zones of control: seen enemy units hold their own hex and the neighbours they could enter, in the
// ground layer (0) or the air layer (1) of `zoc_map`. The zone slows and stops the side to move; it is
// rebuilt at the start of each side's turn, grows as units are revealed and is mended around an
// eliminated unit.

#include <cstdint>

// Rebuilds `zoc_map` for current_nation: the zones of every spotted unit at war with it on a seen hex.
void BuildZoneOfControlMap();
// Marks in `layer` the zone of `unit` standing at (x, y): the hex itself and each neighbour on the map
// whose terrain its move mode can enter (ground condition 0).
void MarkUnitZoneOfControl(int16_t layer, int16_t x, int16_t y, int16_t unit);
// Clears `layer` at (x, y) and at each of its neighbours on the map.
void ClearZoneOfControlAt(int16_t layer, int16_t x, int16_t y);
// Marks again, in both layers, the zones of the units at war with current_nation at the top of the
// stacks of the seen hexes within two columns and two rows of (x, y), spotted or not.
void RefreshZoneOfControl(int16_t x, int16_t y);
