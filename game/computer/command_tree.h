#pragma once
// The computer's chain of command over its units.

#include <cstdint>

// Gives the units of current_nation their commanders for the turn.
void BuildAiCommandTree();
