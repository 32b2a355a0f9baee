#pragma once
// The computer's unit task dispatcher and attack helpers.

#include <cstdint>

// cur_unit attacks the target chosen for it.
void AttackChosenTarget();
