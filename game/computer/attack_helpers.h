#pragma once
// The computer's unit task dispatcher and attack helpers: one unit's task against a target, the attack
// on the chosen target, the fire at a visible enemy, and the choice of a firer against a target.

#include <cstdint>

#include "game/computer/ai_phase.h"

// cur_unit's task against `target` and the hex (target_x, target_y): an artillery bombardment, a
// fighter's intercept, a bomber's strike, an objective holder's or a ground unit's close-in fire; with
// a target not at war, status -3 moves cur_unit only, else the target (a friendly unit) gets its orders.
// `second_measure` is weighed against the target's strength; `first_measure` and `third_measure` are not
// read. A target that is dead or off the map, or a hex off the map, is no task. cur_unit and ai_phase
// are the caller's again afterwards.
void RunUnitAiTask(int16_t target, int16_t target_x, int16_t target_y, int16_t first_measure, int16_t second_measure,
                   int16_t third_measure, int16_t status);
// cur_unit asks the target finders for target_unit and its hex, moves there when a finder named a hex,
// and fires at a visible enemy; a target_unit that is dead or not at war with it is no target.
void AttackChosenTarget();
// cur_unit (with ammunition) fires at the first enemy it sees that is spotted, in sight and not riding:
// at once when adjacent, else within weapon range after a to-hit roll against the estimate. The scan
// ends once it has fired (`fired` above 0).
void AiFireAtVisibleEnemy();
// firer := the ready unit of current_side (computer-played, in good order, unfired, full strength, with
// ammunition) whose estimate against `target` is best (the last of the positive ones; in a battle a
// result of 0 counts), with a clear line of sight and a class that may fire at the target's; ships only
// for ships by level bombers. 0 when none, and the target's times_targeted becomes 1. Changes no other
// unit; `unused_a` and `unused_b` are not touched.
void ChooseBestFirerAgainst(int16_t target, int16_t& firer, int16_t& unused_a, int16_t& unused_b,
                           int16_t& firer_value, int16_t& result_value);
// The attack-target finder: every argument keeps the value it came with.
void FindAttackTargetStub(int16_t& target, int16_t& x, int16_t& y, int16_t& first_measure, int16_t& second_measure,
                          int16_t& third_measure, int16_t& status);
// The finder of a target near a centre hex: every argument keeps the value it came with.
void FindTargetNearHexStub(int16_t& target, int16_t& x, int16_t& y, int16_t& measure, int16_t& centre_x,
                           int16_t& centre_y);
