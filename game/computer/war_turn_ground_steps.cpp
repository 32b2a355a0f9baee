#include "game/computer/war_turn_ground_steps.h"

#include "game/computer/ai_step_log.h"
#include "game/computer/move_primitives.h"
#include "game/computer/unit_orders.h"
#include "game/movement/map_facts.h"
#include "game/movement/threat_assessment.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiHeadquartersGroups() { NoteAiStep("AiHeadquartersGroups"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiRiderVehicles() { NoteAiStep("AiRiderVehicles"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiHoldTheCities() { NoteAiStep("AiHoldTheCities"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiLocalAttacks(int32_t) { NoteAiStep("AiLocalAttacks"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiWeakenedUnits() { NoteAiStep("AiWeakenedUnits"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiEngageTheEnemy() { NoteAiStep("AiEngageTheEnemy"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiSeizeEnemyHexes() { NoteAiStep("AiSeizeEnemyHexes"); }

void AiArtilleryAirDefence() {
  NoteAiStep("AiArtilleryAirDefence");
  const int16_t count = unit_count;
  for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
    const int u = cur_unit;
    if (unit_table(u, UnitField::clss) != 4 || unit_table(u, UnitField::nation) != current_nation ||
        unit_table(u, UnitField::moved) != 0 || unit_table(u, UnitField::status) < 0 ||
        unit_table(u, UnitField::EnterTurn) > turn || unit_table(u, UnitField::strength) <= 0 ||
        unit_table(u, UnitField::fired) != 0)
      continue;
    int16_t placed = 0;
    MoveAttachedAirDefence(cur_unit, placed);
  }
}

void AiFindTargets() {
  NoteAiStep("AiFindTargets");
  EnemyFireCache fire_answers;
  const int16_t count = unit_count;
  for (int16_t u = 1; u <= count; ++u) {
    auto f = [u](int field) { return unit_table(u, field); };
    const int x = f(UnitField::mapx), y = f(UnitField::mapy);
    const int order = f(UnitField::order);
    if (f(UnitField::side) != current_side || f(UnitField::strength) <= 0 || f(UnitField::moved) != 0 ||
        f(UnitField::fired) != 0 || f(UnitField::ammo) <= 0 || f(UnitField::status) < 0 || f(UnitField::EnterTurn) > turn ||
        f(UnitField::clss) == 16 || f(UnitField::clss) == 20 || order == 1 || order == 5 || order >= 10 ||
        f(UnitField::move_rate) <= 0 || (UnitEquipmentWord(u, 2) <= 0 && UnitEquipmentWord(u, 3) <= 0) ||
        f(UnitField::surface_or_air) != 0 || !OnMap(x, y) || control_map(x, y, 1) != 0)
      continue;
    cur_unit = u;
    AiUnitOrders();
  }
}

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiLeaders() { NoteAiStep("AiLeaders"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiEmptyTransports() { NoteAiStep("AiEmptyTransports"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiFinalFirePass() { NoteAiStep("AiFinalFirePass"); }
