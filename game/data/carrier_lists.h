#pragma once
// The derived records of the naval forces: the rows of the carrier deck table (one per aircraft
// carrier), the list of the carriers the nation to move may use, and two repairs of the naval units
// after a game was reloaded or its naval rules changed.

#include <cstdint>

#include "game/movement/carrier_decks.h"
#include "platform/runtime/vb_table.h"

// Element 0 the count n, elements 1..n the aircraft carriers (class 14, strength above 0) of nations
// allied with current_nation, in unit order.
extern VbTable<int16_t> friendly_carriers;

// Rebuilds the list of the carriers current_nation may use.
void ListFriendlyCarriers();
// Gives carrier c a row of the deck table: the first free row, or a new one; an empty deck with the
// capacity (word 41) of the equipment record loaded just before.
void AddCarrierToList(int16_t c);
// Retires the row of a lost carrier: the aircraft on its deck are lost with it (strength 0).
void RemoveCarrierFromList(int16_t carrier);
// Rebuilds the carrier deck table from the unit table, every deck empty.
void BuildCarrierList();
// Gives the units carried by sea (class 17 on another class's equipment) their own equipment values back.
void RebuildEmbarkedTransports();
// Gives every naval unit the move rate of its equipment again (a naval transport that of its side's
// transport type), after the naval and air rules changed during a game.
void RefreshNavalMoveValues();
