#pragma once
// The computer's garrison, regroup and refit phases.

#include <cstdint>

// Regroups the divisions of the side.
void RegroupPhase();
// Refits the damaged units of current_nation: carriers under own aircraft, ships from the naval budget
// (what they leave stays in it), artillery, tanks and fighters with the reserve lent (and handed back),
// then every small unit, then every ground unit that has neither moved nor fired.
void RefitPhase();
// True when step `step` (1 carriers, 2 ships, 3 artillery, 4 tanks and fighters, 6 small units, 7 ground
// units) of the refit takes `unit` as it stands now.
bool RefitStepTakes(int step, int16_t unit);
// Guards the hexes of the home nation.
void AiHomeNationHexes();
// Leaves garrisons on conquered hexes.
void AiGarrisonConqueredHexes();
// Around a port at (x, y): rings of `radius`, then 3 less while above 6 and while the ring before sent
// a unit, send idle land units to empty land hexes and ships to empty sea; own units met are held.
// dialog_kind above 0 examines only every dialog_kind-th step of each ring side.
void AiPlacementPhaseE(int16_t x, int16_t y, int16_t radius);
// Regroups one division toward (x, y).
void RegroupDivisionPhase(int16_t headquarters, int16_t x, int16_t y);
