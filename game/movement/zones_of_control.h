#pragma once
// Zones of control of the ground and air units.

// Rebuilds `zoc_map` for current_nation.
void BuildZoneOfControlMap();
