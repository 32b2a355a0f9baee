#pragma once
// The carriers of the side to move.

// Rebuilds the list of the side's carriers.
void ListFriendlyCarriers();
// Rebuilds the carrier deck table from the unit table, every deck empty.
void BuildCarrierList();
// Gives every naval unit the move rate of its equipment again (a naval transport that of its side's
// transport type), after the naval and air rules changed during a game.
void RefreshNavalMoveValues();
