#pragma once
// The computer's unit task dispatcher and attack helpers.

#include <cstdint>

// cur_unit attacks the target chosen for it.
void AttackChosenTarget();
// The attack-target finder: target, target hex, three measures and a status, all left as they are.
void FindAttackTargetStub(int16_t& target, int16_t& x, int16_t& y, int16_t& first_measure, int16_t& second_measure,
                          int16_t& third_measure, int16_t& status);
// cur_unit fires at the first suitable visible enemy: adjacent at once, in weapon range after a to-hit roll.
void AiFireAtVisibleEnemy();
// firer := the ready unit of the side that would do the most against `target` (0 when none), with the
// firer's and the target's words of its estimate; the two hex arguments are not touched.
void ChooseBestFirerAgainst(int16_t target, int16_t& firer, int16_t& x, int16_t& y, int16_t& firer_value,
                            int16_t& result_value);
