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
// Buys a unit of ai_buy_class (by the purchase mix ai_submode) and places it at or near (x, y), which
// an air unit's airfield replaces; result is 1 bought, 0 nothing, -2 no entry hex, -3 no row of the class.
void AiBuyAndPlaceUnit(int16_t& x, int16_t& y, int16_t& result);
