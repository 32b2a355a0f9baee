#include "game/computer/ai_step_log.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/computer/air_strikes.h"

// STAND-IN: the computer's air orders find escorts; until then no fighter escorts.
void FindEscortFighter(int16_t, int16_t, int16_t&, int16_t& escort) { escort = 0; }

// STAND-IN: the computer's air orders send fighter cover; until then none goes.
void AiSendFighterCover(int16_t, int16_t, int16_t&, int16_t&) { NoteAiStep("AiSendFighterCover"); }

// STAND-IN: the computer's air orders fly the strike; until then nothing flies and no escort is named.
void CallAirStrikeOnHex(int16_t, int16_t, int16_t, int16_t&, int16_t& escort) {
  NoteAiStep("CallAirStrikeOnHex");
  escort = 0;
}

// STAND-IN: the computer's air orders bring this query; meanwhile it answers as they will, by a plain
// walk over the units.
void FindNearestEnemyAirUnit(int16_t x, int16_t y, int16_t& distance, int16_t& unit) {
  int limit = map_max_x + map_max_y;
  for (int u = 1; u <= unit_count; ++u) {
    const int nation = unit_table(u, UnitField::nation);
    if (nation < 0 || nation > war_matrix.Upper(1) || current_nation < 0 || current_nation > war_matrix.Upper(2) ||
        war_matrix(nation, current_nation) != 1)
      continue;
    if (unit_table(u, UnitField::move_mode) != 5 || unit_table(u, UnitField::strength) <= 0 ||
        unit_table(u, UnitField::status) < 0)
      continue;
    int16_t d = 0;
    DistanceInHexes(x, y, unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy), d);
    if (d <= limit) {
      limit = d;
      unit = static_cast<int16_t>(u);
    }
  }
  distance = static_cast<int16_t>(limit);
}
