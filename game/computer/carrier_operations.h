#pragma once
// The computer's carrier operations: each carrier's air group is formed, its bombers strike enemy
// warships and its fighters enemy aircraft, the carrier keeps within reach of its aircraft, goes to a
// base when it needs one or hunts the nearest enemy warship, and aircraft at their carrier land on deck.

#include <cstdint>

// The whole step for current_side ("Air Strikes", "moving Aircraft Carriers", "CV Air Recovery").
// ai_phase is 10 meanwhile and 0 afterwards; cur_layer_air is left at 0.
void AiRunCarrierOperations();
// "Air Strikes": the carrier groups' bomber strikes on warships and fighter strikes on aircraft. Leaves
// cur_unit at unit_count + 1.
void AiRunCarrierAirStrikes();
// Moves carrier c, within its move this turn, to the hex that all of its airborne aircraft can reach
// and that lies farthest from the nearest enemy surface unit.
void AiPositionCarrierForRecovery(int16_t c);
// Measures each carrier aircraft's distance to its carrier; nothing is kept or changed.
void MeasureCarrierAirDistances();
