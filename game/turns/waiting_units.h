#pragma once
// The arrival of units waiting off the map: the units placed when a game opens or its deployment
// ends, and the reinforcements of each side's turn, which go round enemies holding their entry hex.

#include <cstdint>

// Places the waiting units (off the map, with strength) whose turn has come: mode 0 those of sides played
// by a person, 1 those of computer-played sides, 2 every side's, each carrying no load that stands apart
// from it; then the tank riders of the side to move that arrived mount their vehicles again.
void PlaceWaitingUnits(int16_t mode);
// Brings onto the map every waiting unit of the side to move whose entry turn is this turn, each
// nation of the side its own; "Re-inforcements have arrived." when any came.
void ArriveReinforcements();
// Where waiting unit u comes onto the map from its entry hex (x, y): the hex itself when no enemy
// heads its ground stack; on the map's edge a walk along the edge (each step to either side at random)
// to the first hex with no enemy at its head, at most once round the edge; inland the nearest such
// hex. False, with (x, y) as it was, when there is none: the unit then waits a turn.
bool FindEntryHex(int16_t u, int16_t& x, int16_t& y);
