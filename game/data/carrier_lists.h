#pragma once
// The carriers of the side to move.

// Rebuilds the list of the side's carriers.
void ListFriendlyCarriers();
// Rebuilds the carrier deck table from the unit table, every deck empty.
void BuildCarrierList();
