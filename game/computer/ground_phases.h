#pragma once
// The computer's ground phases: attacks, advance, moving and objectives.

#include <cstdint>

// The units of the side fire at visible enemies in range.
void AiAttackPhase();
// The second attack phase.
void AiAttackPhaseTwo();
// Advances units toward the enemy.
void AiAdvancePhase();
// Moves the units of a nation whose strategy asks for it.
void AiMovingPhase();
// Sends units at the hostile objectives.
void GrabObjectivesPhase();
// cur_unit takes the best enemy hex it can reach.
void SeizeBestEnemyHexInReach();
