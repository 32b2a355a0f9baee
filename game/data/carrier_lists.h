#pragma once
// The carriers of the side to move.

#include <cstdint>

// Rebuilds the list of the side's carriers.
void ListFriendlyCarriers();
// Rebuilds the carrier deck table from the unit table, every deck empty.
void BuildCarrierList();
// Gives every naval unit the move rate of its equipment again (a naval transport that of its side's
// transport type), after the naval and air rules changed during a game.
void RefreshNavalMoveValues();
// Retires the row of a lost carrier from the deck table; the aircraft on its deck are lost with it.
void RemoveCarrierFromList(int16_t carrier);
