#pragma once
// The computer opponent's orders for one unit, which the automatic move of the key T borrows: its
// orders, its resupply, the layer it acts on and a move toward a hex.

#include <cstdint>

// The computer's orders for the active unit cur_unit: fire at a target in reach, else move toward a
// goal chosen by its class; carriers, class-18 units and headquarters are left alone.
void AiUnitOrders();
// The logistics of the active unit (unit_resupply.cpp): by its move mode, supplies or replacements
// where it stands, a trip to an airfield, a carrier or a port, withdrawal, holding it, or - only when
// the caller set ai_phase 99 - disbanding a weak ground unit caught in a zone of control. ai_phase is
// given back as it was.
void AiResupplyUnit();
// Disbands `unit` for the computer: the refund of the disband window goes into its nation's delayed
// refund (row 1), and the unit is eliminated.
void AiDisbandUnit(int16_t unit);
// maze_kind := 0; cur_layer_air := -1 when the active unit is an air unit, else 0.
void NoteActiveUnitAirborne();
