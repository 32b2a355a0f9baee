#include "game/movement/objective_searches.h"

#include "game/computer/city_lists.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"

// STAND-IN: the nearest objective searches come with the computer's hex searches. Until then only kind
// 13 is answered (a port of the side to move, held more than two turns, on the same sea), which the
// sea-port query falls back on; every other kind finds nothing.
void FindNearestOwnObjective(int16_t x, int16_t y, int16_t kind, int16_t& objective) {
  constexpr int kPortTerrain = 14;
  objective = 0;
  int best = map_max_x + map_max_y;
  for (int k = 1; kind == 13 && k <= own_objective_count && k <= own_objectives.Upper(); ++k) {
    const int o = own_objectives(k);
    if (o < 1 || o > objectives.Upper(1)) continue;
    const int16_t ox = objectives(o, ObjectiveField::x), oy = objectives(o, ObjectiveField::y);
    if (!OnMap(ox, oy) || objectives(o, ObjectiveField::owner_side) != current_side ||
        objectives(o, ObjectiveField::turns_held) <= 2 || terrain_map(ox, oy, 0) != kPortTerrain ||
        ShareSeaRegion(ox, oy, x, y) != 1)
      continue;
    const int d = HexDistance(x, y, ox, oy);
    if (d < best) {
      best = d;
      objective = static_cast<int16_t>(o);
    }
  }
  dialog_answer = static_cast<int16_t>(best);
}
