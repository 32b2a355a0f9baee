#pragma once
// Units riding other units: which transport of a hex can take a unit aboard, mounting and
// dismounting, and new units made as copies of others.

#include <cstdint>

// transport := a ground transport (class 15) in unit u's hex that can take it aboard: its own
// transport first, then a mount, then any empty transport with the strength to carry it; 0 when none.
void FindTransportToMount(int16_t u, int16_t& transport);
// Unloads what the unit carries onto its hex (a mount's rider gets its partner back in trans1); a unit
// that carries nothing mounts a ground transport of its hex. The current unit is unchanged.
void MountDismount(int16_t unit);
// Builds a new unit from the source unit (or from the scratch unit 0, whose equipment, side and nation
// the caller sets first) with `strength` factors, places it on hex (x, y) and makes it the current unit.
void CreateUnitFromCopy(int16_t source, int16_t equipment, int16_t unused, int16_t x, int16_t y, int16_t strength);
