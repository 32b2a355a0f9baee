#include "game/turns/airfield_lists.h"

VbTable<int16_t> side_airfields;

// STAND-IN: the turn sequence lists the side's airfields; until then the list is empty.
void ListSideAirfields() { side_airfields.Redim(0); }

// STAND-IN: the turn sequence follows the owners of the airfields.
void RefreshAirfieldOwners() {}
