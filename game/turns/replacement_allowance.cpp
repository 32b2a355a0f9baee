/*
 * Decides in three separate branches (land, naval, air) whether cur_unit may take one more
 * strength factor, then prices that factor and checks it against the nation's production points.
 * Land units lose allowance as hostile neighbours increase, ships need a port with bomb damage
 * below 200, and aircraft depend on strength and experience alone. The replacement commands read
 * both results straight after the call and treat an allowance of 0 or less as a refusal.
 */
#include "game/turns/replacement_allowance.h"

#include <algorithm>

#include "game/data/game_state.h"
#include "game/data/move_modes.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_queries.h"
#include "platform/runtime/numbers.h"

namespace {

// Equipment word 22: the unit's purchase value.
constexpr int kCostWord = 22;
// Terrain kinds where replacements still come through with enemies all around.
constexpr int kCity = 5;
constexpr int kPort = 14;

bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }

// The hostile hexes around a surface unit: neighbours held by nations at war with current_nation, and
// an aircraft of another side over its own hex.
int HostileNeighbours(int16_t x, int16_t y) {
  int16_t cx = x, cy = y, value = 0, found = 0;
  FindHexByCondition(cx, cy, 1, 1, value, found);
  int n = found;
  const int top_air = air_stack(x, y);
  // The range test comes first because the stack value is used as a row of unit_table.
  if (top_air > 0 && top_air <= unit_count && unit_table(top_air, UnitField::side) != current_side) ++n;
  return n;
}

}  // namespace

void MaxReplacementsAllowed(int16_t& MaxAllowed, int16_t EorR, int16_t& ppf) {
  const int u = cur_unit;
  if (unit_equipment(kCostWord, u) == 0) unit_equipment(kCostWord, u) = 1;
  const int strength = unit_table(u, UnitField::strength);
  const int full_strength = unit_table(u, UnitField::full_strength);
  const int experience_cap = unit_table(u, UnitField::exp) / 100;
  const int layer = unit_table(u, UnitField::surface_or_air);
  const int move_mode = unit_table(u, UnitField::move_mode);
  const int16_t x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
  // A unit off the map stands on no terrain and has no neighbours.
  const bool on_map = OnMap(x, y);
  // The -1 matches no terrain kind, so a ship off the map fails the port test.
  const int terrain = on_map ? terrain_map(x, y, 0) : -1;

  const int cap = std::min(full_strength, 10);
  int allowed = 0;
  ppf = 0;

  if (layer == 0 && move_mode != MoveMode::naval) {
    if (strength < cap) {
      const int n = on_map ? HostileNeighbours(x, y) : 0;
      if (n == 0) {
        allowed = cap - strength;
      } else if (n == 1) {
        allowed = cap - strength - 1;
      } else if (n == 2) {
        // This can go negative: strength 9 of 10 gives -1, which callers read as none.
        const int d = cap - strength - 2;
        allowed = d > 1 ? static_cast<int>(DivideRounded(d, 4)) : d;
      } else {
        allowed = terrain == kPort || terrain == kCity ? 1 : 0;
      }
    } else {
      // With experience 230 and a cap of 10, strength 11 may still grow and 12 may not.
      allowed = EorR == kEliteReplacement && strength >= 10 && strength < cap + experience_cap ? 1 : 0;
    }
  }
  if (layer == 0 && move_mode == MoveMode::naval) {
    bool undamaged_port = false;
    if (terrain == kPort) {
      ReadBombDamage(x, y);
      undamaged_port = bomb_damage < 200;
    }
    if (!undamaged_port) {
      MaxAllowed = 0;
      return;
    }
    allowed = strength < cap || strength < cap + experience_cap ? 1 : 0;
  }
  if (move_mode == MoveMode::air) allowed = strength < cap ? cap - strength : strength < cap + experience_cap ? 1 : 0;

  // From here only the sign of the branch results matters: a gap of 5 also ends as 1.
  allowed = std::min(allowed, 1);

  // The division by ten drops the remainder first: value 125 gives 12, so 9 points regular and 18
  // elite.
  int price = unit_equipment(kCostWord, u) / 10 * EorR;
  price = static_cast<int>(Int(price * 0.75));
  // A price of at least 1 also keeps the division by ppf below valid.
  if (price < 1) price = 1;
  ppf = ClampToInt16(price);

  const int32_t points = NationRecord.production_points(unit_table(u, UnitField::nation));
  if (points < static_cast<int64_t>(ppf) * allowed) allowed = static_cast<int>(points / ppf);
  MaxAllowed = ClampToInt16(allowed);
}
