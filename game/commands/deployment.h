#pragma once
// Deployment before play: the hexes where a side's units may be placed, the list of its units that
// deploy now, and the placing of the units the player left at their scenario hexes. The deployment
// window (`Form6`, deployment_window.h) runs these rules.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// Fresh `maze` with 1 at every hex held by a nation of `side` (the scenario's deployment hexes among
// them), the route solvers told that the field is no longer theirs.
void MarkDeployableHexes(int16_t side);
// Holds every rider of a vehicle of `side` for deployment with its partner (status -3: the commanding
// unit names it as its partner) and lists the side's units that arrive at once and are not held:
// element 0 the number n, elements 1..n the units in unit order.
void ListDeployableUnits(int16_t side, VbTable<int16_t>& list);
// Prepares side `which`'s view of the map for deployment: its objectives marked, only its own units
// spotted, the sight layer cleared but for its units' hexes and its empty hexes, which are marked.
void PrepareDeploymentView(int16_t which);
// Places side `which`'s units that arrive by now and still wait: each at its own hex, and each held
// rider at its partner's hex, which mounts it. A unit's load link is kept while the load is aboard.
void PlaceRemainingUnits(int16_t which);
// Ends deployment: every waiting unit whose turn has come is placed, every unit not yet turned faces the
// nearest enemy, the deployment marks leave the map, and the deployment words and the side to move go
// back to 0 for the first turn.
void EndDeployment();
