#pragma once
// The standing go-to orders: units of the side that were told to go to a hex and defend or attack there.

// Moves every unit of the side to move with a standing go-to order one turn's way toward its target,
// and clears the skip orders of the turn.
void ExecuteGoToOrders();
