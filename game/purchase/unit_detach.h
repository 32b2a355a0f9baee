#pragma once
// Splitting strength factors off a unit into a unit of their own.

#include <cstdint>

// Takes n factors (n above 0, fewer than the unit has) from `unit` into a new unit of the same
// equipment in its hex; dialog_answer := the new unit. The new unit carries nothing; it and the
// current unit may move and fire again. The current unit is the same afterwards.
void Detach(int16_t n, int16_t unit);
