#include "game/computer/strike_and_engage_stand_ins.h"

#include "game/computer/ai_step_log.h"
#include "game/computer/unit_finders.h"
#include "game/movement/map_facts.h"

// STAND-IN: the computer's air orders find escorts; until then no fighter escorts.
void FindEscortFighter(int16_t, int16_t, int16_t&, int16_t& escort) { escort = 0; }

// STAND-IN: the computer's air orders send fighter cover; until then none goes.
void AiSendFighterCover(int16_t, int16_t, int16_t&, int16_t&) { NoteAiStep("AiSendFighterCover"); }

// STAND-IN: the computer's air orders fly the strike; until then nothing flies and no escort is named.
void CallAirStrikeOnHex(int16_t, int16_t, int16_t, int16_t&, int16_t& escort) {
  NoteAiStep("CallAirStrikeOnHex");
  escort = 0;
}

// STAND-IN: the computer's moves engage the enemy; until then the unit stays and only the distance to the
// nearest enemy within 16 hexes is told.
void AiEngageNearestEnemy(int16_t& x, int16_t& y, int16_t& result) {
  result = -1;
  if (IsGameUnit(cur_unit)) {
    int16_t distance = -1, unit = 0;
    FindNearestEnemyUnit(unit_table(cur_unit, UnitField::mapx), unit_table(cur_unit, UnitField::mapy), distance, 16,
                         unit);
    result = distance;
  }
  x = 0;
  y = 0;
}
