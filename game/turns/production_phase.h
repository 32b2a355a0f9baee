#pragma once
// The production phase of a game turn: the nations earn production from the objectives they hold.

// Once per game turn (and once before turn 1): each nation's production, its stocks, its research and
// the repair of bomb damage.
void RunProductionPhase();
