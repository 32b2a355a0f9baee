#pragma once
// The reference tables of the game folder that the start window and the game's lifetime rules touch.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// (column, weapon row): the weapons table of the "default" set; row 0 holds no weapon.
extern VbTable<int16_t> weapons_table;

// Reads the list colours of \graphics\colors.txt.
void LoadColorsFile();
// Erases every reference table, as the start window's Quit does.
void FreeReferenceTables();
