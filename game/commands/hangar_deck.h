#pragma once
// What the hangar deck window does to the tables: the aircraft on a carrier's deck, launching one of
// them onto the carrier's hex, and putting a unit aboard a rail transport.

#include <cstdint>
#include <vector>

// The aircraft on carrier c's deck, in the order of its chain (the last landed first); empty when the
// carrier has no row of hangar_table.
std::vector<int16_t> DeckAircraft(int16_t c);
// Launches aircraft a from carrier c's deck: the other aircraft are chained back in reverse order, and a
// comes onto the carrier's hex (air chain), on the map, with no carrier. Nothing when a is not on c's
// deck.
void LaunchAircraft(int16_t c, int16_t a);
// Puts unit u aboard transport C: u leaves its hex, is carried (status -1) by C, names C as its vehicle
// (carrier and mounted_on) and comes first in C's load, the units C carried before behind it.
void LoadUnitAboardTransport(int16_t C, int16_t u);
