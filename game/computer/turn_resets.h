#pragma once
// The computer's turn resets, per-class tallies, income and order display.

#include <cstdint>
#include <vector>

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

// The per-class tallies that the strategy choice compares (index = unit class 0..last_class_index).
extern std::vector<int32_t> ai_class_tally_a;
extern std::vector<int32_t> ai_class_tally_b;
// Empties both tallies, sized for the classes of the reference data.
void ResetClassTallies();
