#pragma once
// The turn of a computer nation at peace: research from its reserve, a fresh posture, artillery and
// units to its own objectives, units home from neutral ground, refits, and purchases from its points and
// its air and naval budgets. On a world map the map-bound steps run once for each 3 x 3 window of
// sectors that holds a world objective of the nation.

// Plays the peace turn of current_nation (of current_side), which is at war with nobody.
void RunAiPeaceTurn();
