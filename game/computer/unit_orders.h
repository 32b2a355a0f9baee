#pragma once
// The computer opponent's orders for one unit, which the automatic move of the key T borrows: its
// orders, its resupply, the layer it acts on and a move toward a hex.

#include <cstdint>

// The computer's orders for the active unit cur_unit: fire at a target in reach, else move toward a
// goal chosen by its class; carriers, class-18 units and headquarters are left alone.
void AiUnitOrders();
// Sends the active unit to refuel, rearm or take replacements (airfield, carrier, depot), or supplies it
// in place.
void AiResupplyUnit();
// maze_kind := 0; cur_layer_air := -1 when the active unit is an air unit, else 0.
void NoteActiveUnitAirborne();
