#pragma once
// Splitting strength factors off a unit into a unit of their own, and merging like units back.

#include <cstdint>

// The most factors that may be split off `unit`: its strength less the strength of the units it carries,
// or less 1 when it carries none.
int16_t MostFactorsToDetach(int16_t unit);
// Form1.Detach: splits n factors off `unit` into a new unit of the same equipment in its hex, paid for
// like a bought one; n = 0 first asks for the number in the message window. A number outside 1 to
// MostFactorsToDetach splits nothing, whoever gives it. Afterwards dialog_answer is the new unit, which
// carries nothing; it and the unit that was active may move and fire again; cur_unit is as before.
void Detach(int16_t n, int16_t unit);
// Form1.Combine: merges every like unit of the active unit's hex (same equipment, morale, moves and move
// marks, carrying nothing) into it, with the experience weighted by strength; nothing when it carries
// units.
void CombineLikeUnits();
