#pragma once
// The computer's air attack phase: the side's flak fires at aircraft, fighters on front airfields attack
// the nearest enemy, the other fighters hop from airfield to airfield toward the front, and fighters
// carried by transports are shipped toward the port nearest the front.

#include <cstdint>
#include <vector>

// Hop values per objective row (0..objective_count): 1 a front airfield (an enemy within half the fighter
// type's maximum fuel), 2 one flight from a front airfield, and so on; 0 not numbered or no own airfield.
using AirbaseHopMap = std::vector<int16_t>;

// Runs the phase for current_side; leaves ai_phase at 0 and debug_mode as it found it.
void AiAirAttackPhase();
// Numbers the side's airfield objectives for the fighter type of cur_unit (its maximum fuel).
void BuildAirbaseHopMap(AirbaseHopMap& hops);
// Moves cur_unit to the hex of its movement range this turn nearest (x, y); stack_limit is 10 meanwhile.
void AiAirAttackMove(int16_t x, int16_t y);
// Brings the nearest idle unit of `unit_class` to (x, y); with none, buys an air defence unit at the
// nearest own home city or port of the land mass. cur_unit is left on the unit sent.
void DirectAirUnitToTarget(int16_t x, int16_t y, int16_t unit_class);
