#pragma once
// Procedures of the map command interface that other parts of the game call: the command chain and
// the orders menu.

#include <cstdint>

// Marks on the map every unit under the selected leader or headquarters.
void HighlightCommandChain();
// Lights the hexes of the batteries the active unit can call on.
void MarkSupportingArtillery();
// Lights the hexes within the active unit's weapon range (choosing a fire mission's target).
void BuildFireRangeOverlay();
// The hover's pre-test of a strike by `firer` on `target`; always 1.
int16_t TestUnitStrikeRange(int16_t firer, int16_t target);
// Lets the computer's unit logic move the active unit once.
void AutoMoveActiveUnit();
// Opens the orders menu (modeless) in mode `kind` for the active unit.
void ShowOrdersMenu(int16_t kind);
// Closes the orders menu when it is open.
void UnloadOrdersMenu();
