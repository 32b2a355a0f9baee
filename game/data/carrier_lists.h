#pragma once
// The carriers of the side to move and the decks of the aircraft carriers.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// The carrier rows (row 0..n, column 0..2): element (0, 0) holds n; row i holds the carrier (0 a free
// row), the first aircraft on its deck (chained through UnitRecord.next_unit) and its deck capacity.
extern VbTable<int16_t> hangar_table;
// Element 0 the count n, elements 1..n the aircraft carriers (class 14, strength above 0) of nations
// allied with current_nation.
extern VbTable<int16_t> friendly_carriers;

// Rebuilds the list of the side's carriers.
void ListFriendlyCarriers();
// Rebuilds the carrier deck table from the unit table, every deck empty.
void BuildCarrierList();
// The deck of carrier c: capacity := its row's capacity; used := the strength of the aircraft on its
// deck; free := capacity - used. Without a row, used is 0 and capacity stays as the caller passed it.
void GetFlightDeckLoad(int16_t c, int16_t& capacity, int16_t& used, int16_t& free);
// Gives every naval unit the move rate of its equipment again (a naval transport that of its side's
// transport type), after the naval and air rules changed during a game.
void RefreshNavalMoveValues();
