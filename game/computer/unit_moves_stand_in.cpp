#include "game/computer/unit_moves.h"

#include "game/computer/unit_tasks.h"
#include "game/data/tables.h"
#include "game/movement/map_facts.h"

// STAND-IN: the computer moves give the full routing (rail, naval, amphibious, embarking); meanwhile the
// unit is handed to the plain computer move toward the hex.
void MoveUnitTowardTarget(int16_t unit, int16_t x, int16_t y) {
  if (!IsGameUnit(unit)) return;
  AiMoveUnitTo(unit, x, y);
}

// STAND-IN: the computer moves close with the unit's chosen target; meanwhile the unit stays where it is,
// which its callers read as "did not leave its hex".
void AiCloseWithEnemy(int16_t unit) { (void)unit; }
