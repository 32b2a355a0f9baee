#pragma once
// Procedures of the map command interface that other parts of the game call: showing a hex on the
// maps, the command chain, and the orders menu.

#include <cstdint>

// Shows hex (x, y) on every open map: its stack in the panel, the map centred on it and redrawn, and
// the hex marked with the blue hex.
void ShowHexOnMaps(int16_t x, int16_t y);
// Marks on the map every unit under the selected leader or headquarters.
void HighlightCommandChain();
// Opens the orders menu (modeless) in mode `kind` for the active unit.
void ShowOrdersMenu(int16_t kind);
// Closes the orders menu when it is open.
void UnloadOrdersMenu();
