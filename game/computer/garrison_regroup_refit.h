#pragma once
// The computer's garrison, regroup and refit phases.

#include <cstdint>

// Regroups the divisions of the side.
void RegroupPhase();
// Refits worn units.
void RefitPhase();
// Guards the hexes of the home nation.
void AiHomeNationHexes();
// Leaves garrisons on conquered hexes.
void AiGarrisonConqueredHexes();
// Regroups one division toward (x, y).
void RegroupDivisionPhase(int16_t headquarters, int16_t x, int16_t y);
// Around a port (x, y): a ring search out to `radius` sends idle land and naval units to empty hexes.
void AiPlacementPhaseE(int16_t x, int16_t y, int16_t radius);
