#pragma once
// Fire results: a small-arms result spread over the ground units of a hex, and the strength losses
// through which every rule takes factors from a unit.

#include <cstdint>
#include <string>

// Applies `SmallArmsResult` `code` to the ground units of hex (x, y): riders dismount, each factor gets a
// die, the highest dice are hit by kills, casualties, morale or pin checks; broken or pinned factors
// split off into units of their own; then destroyed units leave and good-order riders climb back on.
// Report lines go to Form21's list. The current unit is the same afterwards.
void ApplyTacticalFireResult(int16_t x, int16_t y, int16_t code);
// Takes up to `loss` factors from the unit (never more than it has) and the same from the first unit of
// its load, counts them in the loss tables, and eliminates a unit left without strength. A unit already
// without strength is left alone.
void ApplyStrengthLoss(int16_t unit, int16_t loss);
// Counts `lost` factors of the unit (and a destroyed unit when its strength is below 1) in its nation's
// loss tables; a naval transport also under the class of what it carries.
void TallyLosses(int16_t unit, int16_t lost);

// Sets message_text to the line and adds it at the end of Form21's list.
void AddFireResultLine(const std::string& line);
