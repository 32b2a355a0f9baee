#pragma once
// Fire missions: a battery's standing order to fire on a hex an observer watches, landed at the start
// of each of its side's turns.

#include <cstdint>

// The last step of the leader phase: every battery of the side to move with a fire mission (order 41
// to 49), strength and arrived, fires it when it has ammunition and stands on the map. A target its
// observer cannot see drifts up to six hexes in one random direction; a mission without a valid
// observer, ammunition or place on the map is cleared.
void LandFireMissions();
// Where a battery's mission lands: the explosion at the hex, then (not for smoke) one small-arms roll
// per battery factor against each ground unit of the hex at half the gun's fire power; area fire rolls
// at a quarter and also strikes six random neighbours.
void ResolveFireMissionImpact(int16_t x, int16_t y, int16_t firer);
