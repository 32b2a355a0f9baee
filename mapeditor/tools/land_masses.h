#pragma once
// Land masses: every connected area of land hexes and every connected area of sea hexes gets a number
// of its own, which the map file keeps and the objective distance tables stay within. Land areas are
// numbered 1..K in the order their first hex comes column by column; sea areas follow from K' + 2 (K'
// is K, or 1 for a map without land), K' + 1 left unused.

#include <cstdint>
#include <functional>

#include "platform/runtime/vb_table.h"

// The highest number a land or sea area can have: the numbers are 16-bit.
inline constexpr int kMostLandMasses = 32767;

// Numbers the areas of the current map into `numbers` (re-dimensioned to the map), flooding one area at
// a time. `column_done` (when given) hears the column each scan has finished. False, with `numbers` as
// it was, when the map has more areas than 16-bit numbers can hold.
bool NumberLandMasses(VbTable<int16_t>& numbers, const std::function<void(int column)>& column_done = {});
// "Determine Separate Land Masses": numbers the areas into ed_land_mass with the wait pointer over the
// map and the scanned column in the progress label; a map with too many areas is refused with a message.
void FindLandMasses();
