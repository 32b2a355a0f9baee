#pragma once
// Procedures of the map command interface that other parts of the game call: the command chain and
// the orders menu.

#include <cstdint>

// Marks on the map every unit under the selected leader or headquarters.
void HighlightCommandChain();
// Opens the orders menu (modeless) in mode `kind` for the active unit.
void ShowOrdersMenu(int16_t kind);
// Closes the orders menu when it is open.
void UnloadOrdersMenu();
