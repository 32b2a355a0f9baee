#pragma once
// The arrival of units waiting off the map: the units placed when a game opens or its deployment
// ends, and the reinforcements of each side's turn, which go round enemies holding their entry hex and
// hexes with no room for them.

#include <cstdint>

// Places the waiting units (off the map, with strength) whose turn has come: mode 0 those of sides played
// by a person, 1 those of computer-played sides, 2 every side's, each carrying no load that stands apart
// from it; then the tank riders of the side to move that arrived mount their vehicles again.
void PlaceWaitingUnits(int16_t mode);
// Brings onto the map every waiting unit of the side to move whose entry turn is this turn, each
// nation of the side its own, facing the nearest enemy, where one EntryHexSearch of the pass puts it (a
// unit that no hex of the map takes waits a turn); "Re-inforcements have arrived." when any came.
void ArriveReinforcements();
// Turns unit u, on the map, toward the nearest unit of a nation at war with its own: its covered arc
// (vca) takes that direction and its counter faces it. With no enemy on the map it keeps its facing.
void FaceNearestEnemy(int16_t u);
// Every unit on the map that has not turned yet (covered arc 0) faces the nearest enemy, as a game's
// forces stand when its first turn begins: a gun's first shot is not fired outside its covered arc.
void FaceTheEnemyAtTheStart();
