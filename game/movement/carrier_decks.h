#pragma once
// The decks of the aircraft carriers: aircraft that land on a carrier leave the map, are refuelled and
// rearmed, and ride with it until their side's next turn puts them back at the carrier's hex.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// The carrier rows (row 0..n, value 0..2): element (0, 0) holds n; row i holds the carrier (0 a free
// row), the first aircraft on its deck (chained through UnitRecord.next_unit, the last landed first) and
// its deck capacity in strength points.
extern VbTable<int16_t> hangar_table;

// The deck of carrier c: capacity := its row's capacity; used := the strength of the aircraft on its
// deck; free := capacity - used. Without a row, used is 0 and capacity stays as the caller passed it.
// An aircraft whose chain link names itself ends the chain there.
void GetFlightDeckLoad(int16_t c, int16_t& capacity, int16_t& used, int16_t& free);
// Lands aircraft a on carrier c when the deck has room for its strength: refuelled, rearmed, marked
// moved, off the map and first on the deck. Without room an aircraft without fuel gets 1 fuel point.
// Either way the current move can no longer be undone.
void LandAircraftOnCarrier(int16_t a, int16_t c);
// Puts every aircraft on the decks of current_side's carriers that are on the map back at its
// carrier's hex, the first landed on top.
void ReleaseCarrierDeckAircraft();
