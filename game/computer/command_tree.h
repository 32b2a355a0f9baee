#pragma once
// The computer's chain of command over the units of the side to move.

#include <cstdint>

// True for a command unit: its equipment copy's word 25 (animation) is 10.
bool IsCommandUnit(int16_t u);
// Works out the command level of each command unit of current_side (one above the units it commands),
// gives each headquarters (class 20) that commands nobody up to four free foot or towed units of the
// side, and cuts every link to a commander of another side (a carried unit so cut is eliminated).
// Leaves the chain's trace in message_text; uses cur_unit as its loop variable.
void BuildAiCommandTree();
