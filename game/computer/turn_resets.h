#pragma once
// The computer's turn resets, per-class tallies, income and order display.

#include <cstdint>

#include <string>

#include "game/computer/ai_tallies.h"
#include "platform/runtime/vb_table.h"

// Before the garrison phase: frees every mark but 1 and 9, then reserves (7) each free unit of
// current_nation that must stay where it is (no move, no fuel, aircraft and warships, an empty naval
// transport, in a hostile zone, under a commander, under strength outside battles, an airfield's
// five-factor guard, a foreign home objective under partisans, an objective guard with an enemy unit
// within 12 rings or foot and air defence on an airfield objective).
void AiResetUnitMoveFlags();
// Drops the hold-objective order (5) of each free unit of current_nation whose objective another unit
// on the same order already holds, and an order without a target; engineering objects are done (1).
void AiCheckMissionUnits();
// Holds (3) the free aircraft of current_nation within 1 hex of one of the side's airfields; runs
// cur_unit over the units.
void AiHoldAircraftOnLowFuel();
// Puts current_nation's reserve into its points, lets the garrison purchases spend them, and returns
// what they left of the reserve to the reserve. ai_submode is kept.
void AiCollectIncome();
// The income's last step: what the points gained since `points_before` goes back into current_nation's
// reserve, up to the 32767 the reserve holds; the rest stays in the points.
void ReturnUnspentReserve(int32_t points_before);
// The order text of unit u: "No Orders", "Def:", "Att:", "Tr:", "Gd:", "Inf:" (others nothing), then
// " this hex." or the objective's column "," row, then " /" and its commander's number.
std::string AiOrderText(int16_t u);
// In debug mode 13: every computer-played unit on the map shows its order text in place of its name
// (shown_unit_names.h) until debug mode ends; the name file is not touched.
void ShowAiOrders();
// A per-nation call of the war turn that has no effect.
void AiNationStub(int16_t nation);

// The per-class tallies that the strategy choice compares (class 0..last_class_index); tally b is
// ai_tallies.h's.
extern VbTable<int32_t> ai_class_tally_a;
// A per-class work table that several steps fill for their own use.
extern VbTable<int32_t> ai_tally_scratch;
// Empties both tallies and the work table, sized for the classes of the reference data.
void ResetClassTallies();
