#pragma once
// Procedures of the map command interface that other parts of the game call: the command overlays,
// the command chain, the automatic move and the orders menu.
//
// An overlay is a fresh `maze` holding 1 in the lit hexes and 0 elsewhere, with a `range_limit`: the
// movement-range buffer draws the hexes whose value lies from 1 to range_limit light, the rest dark.

#include <cstdint>
#include <utility>
#include <vector>

// Marks on the map every unit under the selected leader or headquarters (or, for another unit, its
// group); may clear cur_unit (see CommandChainHexes).
void HighlightCommandChain();
// The hexes HighlightCommandChain marks for unit u, in order: a leader or a commanding unit, then its
// subordinates down to five levels below it; for another unit, the units of its group.
std::vector<std::pair<int16_t, int16_t>> CommandChainHexes(int16_t u);
// Lights the hexes of the batteries the active unit can call on, in the movement-range buffer.
void MarkSupportingArtillery();
// The overlay of MarkSupportingArtillery without the redraw: `maze` afresh, 1 at each battery (class 4
// or 6) of the side to move that is on the map, has arrived and lies within 30 hexes of the active unit
// when it has a radio, else within 1.
void MarkBatteriesInReach();
// Lights the hexes within the active unit's weapon range (choosing a fire mission's target); the buffer
// shown is not changed.
void BuildFireRangeOverlay();
// The hover's pre-test of a strike by `firer` on `target`; always 1.
int16_t TestUnitStrikeRange(int16_t firer, int16_t target);
// Lets the computer's unit logic move the active unit once; it then carries order 13 (skip this turn).
// Nothing happens without an active unit.
void AutoMoveActiveUnit();
// The defend order (11) for unit u at its own hex; a single-man leader (strength 1, command level 1 or
// more) passes it down to its subordinates other than leaders and to theirs, each at its own hex. On a
// world map every order hex is kept in world coordinates.
void GiveDefendOrder(int16_t u);
// Opens the orders menu (modeless) in mode `kind` for the active unit.
void ShowOrdersMenu(int16_t kind);
// Closes the orders menu when it is open.
void UnloadOrdersMenu();
