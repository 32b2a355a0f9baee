#pragma once
// The banner that opens a side's turn.

// Shows the start-of-turn banner of the side to move: date, turn and side.
void StartTurnBanner();
