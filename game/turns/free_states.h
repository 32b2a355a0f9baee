#pragma once
// Free states: a computer-led nation that holds most of the home objectives of a nation it is at peace
// with, while that nation's enemies stand on them, may set it up as a state of its own again: the
// objectives go back, the nation makes peace with the declarer and takes its side or stands beside it.

#include <cstdint>

// For current_nation (computer-led): looks at every nation it is at peace with and declares those whose
// home objectives it holds, enemies standing among them, free states (one roll of ten per nation looked
// at; a 1 declares).
void DeclareFreeStates();
// Declarer c sets nation f up as a free state: f's home objectives held by c go back to f, f's troops in
// hexes of its allies pass to them, f makes peace with c, allies with c's allies and takes c's alliance
// side (or, c standing alone, stands alone beside c in c's wars); relations between the two become 10.
void TransferObjectivesToFreeState(const int16_t& f, const int16_t& c);
