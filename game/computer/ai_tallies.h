#pragma once
// Tallies the computer's turn set-up keeps of its own forces.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// (class): how many units of each class the computer nation in play can use this turn; the amphibious
// route reads the naval transports (class 17), and an unsized table counts as none.
extern VbTable<int32_t> ai_class_tally_b;

// The entry of `unit_class`, 0 where the table holds none.
int32_t AiClassTally(int unit_class);
