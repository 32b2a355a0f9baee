#pragma once
// The computer opponent's lists of the objectives it holds and the objectives it aims at.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// Objectives whose owner side is current_side, in the order the searches visit them.
extern VbTable<int16_t> own_objectives;
// Number of entries of `own_objectives`.
extern int16_t own_objective_count;
// Objectives of other sides that current_nation targets.
extern VbTable<int16_t> hostile_objectives;
// Number of entries of `hostile_objectives`.
extern int16_t hostile_objective_count;

// Sets each objective's owner side from its owner nation and rebuilds both lists for current_nation.
void BuildAiCityLists();
