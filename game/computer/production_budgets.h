#pragma once
// The computer's budgets and purchase plan: how its nations split their production points between
// reserve, aircraft and ships, the per-scenario plan file of capture turns, and the plan of a turn's
// purchases.

#include <cstdint>
#include <string>

// For every nation: a nation a person commands strategically gets its three budgets back into its
// points; a computer nation with more than 10 points sets a tenth aside as reserve, three tenths for
// aircraft when the map has airfields, and a naval share by its cities and ports. A budget never passes
// the 16-bit range: what does not fit stays in the points. current_nation is left as the caller had it.
void SplitAiProductionBudget();
// Moves a budget back into a nation's production points; what the points cannot hold in 32 bits stays in
// the budget.
void FoldBudget(int16_t& budget, int32_t& points);

// The plan file of the scenario (game folder + "\ai\" + scenario file name): one 16-bit word per
// objective, the earliest turn it changed hands in any game of the scenario, 0 never. Opens the file
// for the plan's reads (a missing or unusable file reads as no records) and closes it again.
void OpenAiPlanFile();
void CloseAiPlanFile();
// The record of objective n in the open plan file; 0 beyond its end, before objective 1 or with no file.
int16_t ReadAiPlanWord(int16_t n);

// What buying one unit of class `clss` under the current mix costs: the cheapest row under mix 0, the
// best-value row under any other mix; 0 when the class has no row.
int16_t PriceAiPurchaseMix(int16_t clss);

// The purchase plan of current_nation's turn: fortifications near hostile and threatened places, the
// artillery programme, garrisons for conquered objectives, and defenders for the cities the plan file
// marks as the first to fall.
void AiPlanPurchases();
// Garrison purchases for the objectives current_nation has conquered. The argument is not used.
void AiChooseObjectives(int16_t unused = 0);
