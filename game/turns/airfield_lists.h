#pragma once
// The airfields of the side to move, and who holds each airfield.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// Element 0 the number n of the side's airfields, elements 1..n their rows of `airfields`.
extern VbTable<int16_t> side_airfields;

// Rebuilds `side_airfields` for current_side.
void ListSideAirfields();
// Rebuilds `airfields` and airfield_count from the airfield hexes (terrain kind 6), column by column,
// each row holding the side of the hex's controller, the hex and 3 turns held.
void BuildAirfieldTable();
// Gives each airfield the side of its hex's controller.
void RefreshAirfieldOwners();
