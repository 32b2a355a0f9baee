#pragma once
// The production phase of a game turn: the nations earn production from the objectives (cities and
// ports) they have held three turns or more, and part of it goes into their fuel and ammunition stocks.

#include <cstdint>

// Fuel an oil objective held three turns or more adds to its controller's stock each turn.
inline constexpr int kOilFuel = 150;

// The index of nation n's fuel and ammunition stocks: its side in a battle (scenario type 0), which
// keeps its stocks by side, else the nation itself; -1 when the stock tables do not reach it.
int NationalStockIndex(int nation);

// The production nation `holder` earns from objective `objective` this turn (its value, less its bomb
// damage, times the production factor of its home nation; half of that when the holder is not that home
// nation, or the holder's own factor at the half rate when the home nation is no nation of the game).
double ObjectiveProduction(int objective, int holder);

// Once per game turn (and once before turn 1): each nation's production and points, its stocks, the
// research phase, the computer's budgets and the repair of bomb damage. A battle at turn 0 only sets the
// sides' production factors from their income; the world map collects its production over its windows.
void RunProductionPhase();

// The end of the production count, on a battle map or over the world's windows: before turn 1 the
// points are scaled by the opening factor, which is then 1; the refunds of disbanded units held back two
// turns (`Disband_Option` 2) come in; the computer nations' points are split into their budgets.
void FinishNationsPoints();
