#include "game/movement/computer_route_fields.h"

#include <algorithm>
#include <vector>

#include "game/movement/ground_path.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/movement/route_field.h"

namespace {

constexpr int kSea = 0, kPort = 14;
constexpr int kAirMode = 5, kNavalMode = 6, kRailMode = 9;
constexpr int kTargetTypeWord = 9;

int Field(int u, int field) { return unit_table(u, field); }

int LandMassAt(int x, int y) {
  return land_mass.Dimensions() == 2 && x >= 0 && y >= 0 && x <= land_mass.Upper(1) && y <= land_mass.Upper(2)
             ? land_mass(x, y)
             : 0;
}

// A treaty between two nations holds while its turn is not 0 and not yet passed.
bool LiveTreaty(int a, int b) {
  if (a < 0 || b < 0 || treaty_until_turn.Dimensions() != 2 || a > treaty_until_turn.Upper(1) ||
      b > treaty_until_turn.Upper(2))
    return false;
  const int until = treaty_until_turn(a, b);
  return until != 0 && until >= turn;
}

// A ship standing ashore, or a land unit standing at sea, can be given no field.
bool FailsStartCheck(int u) {
  const int x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
  if (!OnMap(x, y)) return true;
  const int here = terrain_map(x, y, 0);
  if (Field(u, UnitField::move_mode) == kNavalMode) return here != kSea && here != kPort;
  return Field(u, UnitField::surface_or_air) == 0 && here == kSea;
}

// The rule of the unit's move mode for the hexes it may not cross on the way to target (tx, ty): true
// for a hex the field blocks (-2). An aircraft is never blocked.
class MoveModeBlocks {
 public:
  MoveModeBlocks(int u, int tx, int ty)
      : air_(Field(u, UnitField::surface_or_air) != 0),
        mode_(Field(u, UnitField::move_mode)),
        nation_(Field(u, UnitField::nation)),
        own_water_(LandMassAt(Field(u, UnitField::mapx), Field(u, UnitField::mapy))),
        target_land_(LandMassAt(tx, ty)),
        target_holder_(control_map(tx, ty, 0)) {}

  bool operator()(int x, int y) const {
    if (air_ || mode_ == kAirMode) return false;
    const int holder = control_map(x, y, 0);
    if (mode_ == kNavalMode) return LandMassAt(x, y) != own_water_;
    if (mode_ == kRailMode) return Allied(holder, nation_) != 1;
    return terrain_map(x, y, 0) == kSea || LandMassAt(x, y) != target_land_ ||
           (holder != 0 && Allied(current_nation, holder) == 0 && AtWar(current_nation, holder) == 0 &&
            !LiveTreaty(nation_, target_holder_));
  }

 private:
  bool air_;
  int mode_, nation_, own_water_, target_land_, target_holder_;
};

// Breadth-first rings from the target (1) until the unit's hex holds a value or a ring adds nothing;
// each hex is judged by the move mode's blocks when a ring first reaches it (-2 blocked), so only the
// rings walked are judged; the unit's own hex is never blocked, so that it can be reached even where a
// rule would block it. Hexes no ring reached stay 0 (unreached), as a walk down the field reads them.
int16_t FloodRingsFromTarget(int u, int tx, int ty) {
  const int ux = Field(u, UnitField::mapx), uy = Field(u, UnitField::mapy);
  const MoveModeBlocks blocked(u, tx, ty);
  field_target_x = static_cast<int16_t>(tx);
  field_target_y = static_cast<int16_t>(ty);
  maze(tx, ty) = 1;
  std::vector<std::pair<int16_t, int16_t>> ring{{static_cast<int16_t>(tx), static_cast<int16_t>(ty)}}, next;
  for (int number = 1; !ring.empty() && maze(ux, uy) <= 0; ++number) {
    next.clear();
    for (const auto& [x, y] : ring)
      for (int16_t d = 1; d <= 6; ++d) {
        int16_t nx = x, ny = y;
        StepToNeighbourHex(nx, ny, d);
        nx = static_cast<int16_t>(std::min<int>(std::max<int>(nx, 0), map_max_x));
        ny = static_cast<int16_t>(std::min<int>(std::max<int>(ny, 0), map_max_y));
        if (maze(nx, ny) != 0) continue;
        if ((nx != ux || ny != uy) && blocked(nx, ny)) {
          maze(nx, ny) = -2;
          continue;
        }
        maze(nx, ny) = static_cast<int16_t>(number + 1);
        next.emplace_back(nx, ny);
      }
    ring.swap(next);
  }
  return maze(ux, uy);
}

// The target distance field of tag `kind`; false (nothing changed) when the unit can have none.
bool DistanceField(int16_t x, int16_t y, int16_t kind, int16_t& result) {
  const int u = cur_unit;
  if (!IsGameUnit(u) || !OnMap(x, y) || FailsStartCheck(u)) return false;
  const int ux = Field(u, UnitField::mapx), uy = Field(u, UnitField::mapy);
  const int type = UnitEquipmentWord(u, kTargetTypeWord);
  if (type == 3 && ShareSeaRegion(x, y, static_cast<int16_t>(ux), static_cast<int16_t>(uy)) != 1) return false;
  if ((type == 0 || type == 1) && LandMassAt(ux, uy) != LandMassAt(x, y)) return false;
  StartRouteField(kind);
  result = FloodRingsFromTarget(u, x, y);
  return true;
}

}  // namespace

// STAND-IN: the computer route fields' issue builds the three fields; this one already follows the
// target distance rule (start check, sea region and land mass, the move mode's blocks, the rings from
// the target), without the debug mode's caption.
void BuildTargetDistanceField(int16_t& x, int16_t& y, int16_t& result) {
  result = -1;
  int16_t value = 0;
  if (DistanceField(x, y, MazeKind::distance_flood, value)) result = value;
}

// STAND-IN: until the boxed cost field with its zone and terrain penalties is built, the target distance
// field stands in for it under the boxed field's tag (the margin is not read), so that a move finds a
// route the same way.
void BuildBoxedCostField(int16_t& x, int16_t& y, int16_t) {
  int16_t value = 0;
  DistanceField(x, y, MazeKind::boxed_costs, value);
}

// STAND-IN: until the approach field with its fire zones is built, the target distance field stands in
// for it under the approach tag; its steps still keep out of stacks without room (the walk of tag 4).
void BuildApproachField(int16_t x, int16_t y, int16_t& result) {
  int16_t value = 0;
  if (!IsGameUnit(cur_unit) || !OnMap(x, y) || FailsStartCheck(cur_unit)) return;
  if (DistanceField(x, y, MazeKind::approach, value)) {
    result = value;
  } else {
    StartRouteField(MazeKind::approach);
    result = 0;
  }
}
