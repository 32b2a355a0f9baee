#pragma once
// The computer's budgets: how its nations split their production points between reserve, aircraft
// and ships.

// For every nation the computer commands strategically with 11 production points or more: a tenth of
// the points goes to its reserve budget, and its air and naval purchase budgets are set. Sets
// current_nation as it goes.
void SplitAiProductionBudget();
// Plans the first turn's purchases of current_nation from its points.
void AiPlanPurchases();
