#pragma once
// The airfield table: every airfield hex of the map with the side that holds it, and the list of the
// side to move's airfields that the air rules read.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// Element 0 the number n of the side's airfields, elements 1..n their rows of `airfields`.
extern VbTable<int16_t> side_airfields;

// Rebuilds `side_airfields`: the rows held by current_side, in row order; while a game is being opened
// (current_side 0) the rows whose hex current_nation controls.
void ListSideAirfields();
// Rebuilds `airfields` and airfield_count from the airfield hexes (terrain kind 6), column by column,
// each row holding the side of the hex's controller, the hex and 3 turns held.
void BuildAirfieldTable();
// Gives each airfield the side of its hex's controller.
void RefreshAirfieldOwners();
// Gives the first airfield at (x, y) to `side` (nothing when none is there), then rebuilds the side's
// list.
void SetAirfieldOwner(int16_t x, int16_t y, int16_t side);
