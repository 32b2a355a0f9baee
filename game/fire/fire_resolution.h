#pragma once
// A unit's fire or assault against another, and the removal of a destroyed unit.

#include <cstdint>

// Resolves the firer's fire or assault against the target in `mode` (below 10 carried out: mode 2 when
// the target was revealed during the current move, 0 otherwise; 10 and above only assessed). Sets
// no_undo. Callers of a carried-out fire read only the firer's strength afterwards.
void ResolveFire(int16_t& firer, int16_t& target, int16_t& mode);
// Takes the unit out of play: strength 0 and off its hex.
void EliminateUnit(int16_t& unit);
