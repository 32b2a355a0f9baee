#pragma once
// The end-of-side unit upkeep: when a side ends its turn, every unit of it on the map is reset, repaired,
// resupplied, dug in, fuelled or landed, and takes the hex it stands in. The main map window's
// `FinalPhase` walks the units and tells the players of empty reserves (`famsg`); both are in
// game/turns/unit_upkeep.cpp with the upkeep of one unit.

#include <cstdint>

// The value of UnitRecord.reserved61 that marks a unit the incremental rule will not resupply again
// this turn (full, or the stocks could not help); the supply button greys on it. The side's final phase
// clears it.
inline constexpr int16_t kResupplyDoneMark = -1;

// The upkeep of the unit cur_unit at the end of its side's turn (the caller passes units of current_side
// on the map with strength left).
void ProcessEndOfTurnUnits();
// Shows hex (x, y) on the maps to draw the player's eye to it; nothing in instant mode.
void ShowHexUnlessInstant(int16_t x, int16_t y);
