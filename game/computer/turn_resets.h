#pragma once
// The computer's turn resets, per-class tallies, income and order display.

#include <cstdint>

#include "game/computer/ai_tallies.h"
#include "platform/runtime/vb_table.h"

// Frees the units of current_nation the computer reserved earlier in the turn.
void AiResetUnitMoveFlags();
// Checks the units of current_nation that are out on a mission.
void AiCheckMissionUnits();
// Holds the aircraft of current_nation near their airfields while fuel runs low.
void AiHoldAircraftOnLowFuel();
// Turns the reserve of current_nation into purchases at the turn's end.
void AiCollectIncome();
// Shows the orders the computer gave (a debugging display).
void ShowAiOrders();
// A per-nation call of the war turn that has no effect.
void AiNationStub(int16_t nation);

// The per-class tallies that the strategy choice compares (class 0..last_class_index); tally b is
// ai_tallies.h's.
extern VbTable<int32_t> ai_class_tally_a;
// Empties both tallies, sized for the classes of the reference data.
void ResetClassTallies();
