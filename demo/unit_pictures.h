#pragma once
// The demo unit pictures: the icon sheet and its mask, unit-size symbols, strength counters
// (factors and nation tiles), flags in three sizes and medals.

#include <string>

#include "demo/demo_picture.h"

// Icons a row of the demo icon sheet, and its rows.
inline constexpr int kIconsPerRow = 20;
inline constexpr int kIconRows = 24;
// The icon sheet: cell n at column n mod 20, row n \ 20, 60 x 50 each, black around each symbol.
DemoPicture DrawIconSheet();
// The name of cell n of the icon sheet as the icon names file gives it (at most 20 characters): the
// colour row's nation (or "Neutral") and the symbol, "II" for the heavy-framed rows.
std::string IconCellName(int cell);
// The icon names file (icons.str) of the sheet: one 20-byte blank-padded name a cell.
std::string IconNamesFileBytes();
// One nation-tile picture: 20 strength counters of 16 x 12 in two rows (ordinary, then core units).
DemoPicture DrawCounterRows(uint32_t colour, uint32_t digits, uint32_t core_colour, uint32_t core_digits);

// Writes every unit picture below `target`, and the icon sheet's names beside it. Returns an empty string or what could not be written.
std::string WriteUnitPictures(const std::string& target);
