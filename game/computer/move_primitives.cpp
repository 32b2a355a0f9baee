/*
 * Carries out short computer moves in which one unit must often get out of another's way. A caller
 * picks a neighbour hex from distance, terrain, stacking room and road links, has AiStepFromHex
 * empty the hex if needed, and then orders the move. Whether a move happened is not returned: it
 * is read back from the unit's moved field, which decides between the next fallback and stopping.
 * The range, room and attack helpers work on the shared cur_unit, so it is set just before they
 * are called and restored on exit by KeepCurUnit.
 */
#include "game/computer/move_primitives.h"

#include "game/computer/ai_phase.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/garrison_regroup_refit.h"
#include "game/computer/ground_phases.h"
#include "game/computer/keep_cur_unit.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_tasks.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/mapview/map_view.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/movement/movement_range.h"
#include "game/movement/route_field.h"

namespace {

constexpr int kArtillery = 4;
constexpr int kAntiAircraft = 5;
constexpr int kAirDefence = 6;
constexpr int kLeader = 20;

int16_t Field(int u, int field) { return unit_table(u, field); }

// The strength of all units of the ground stack of (x, y).
int GroundStackStrength(int x, int y) {
  int sum = 0;
  // The visitor returns false for each unit so that the walk goes on to the end of the chain and
  // the sum covers the whole stack.
  AnyUnitInChain(ground_stack(x, y), [&sum](int v) {
    sum += unit_table(v, UnitField::strength);
    return false;
  });
  return sum;
}

// The strength that SumStackStrengthInHex gives for (x, y).
int StackStrength(int x, int y) {
  int16_t hx = static_cast<int16_t>(x), hy = static_cast<int16_t>(y);
  int sum = 0;
  SumStackStrengthInHex(hx, hy, sum);
  return sum;
}

bool Linked(int x, int y) { return HexHasOpenLinks(static_cast<int16_t>(x), static_cast<int16_t>(y)) == 1; }

// A nation number outside the table counts as not played by the computer; the range tests must
// stay ahead of the table read.
bool ComputerPlayed(int nation) {
  return nation >= 0 && nation <= NationRecord.ai_posture.Upper() && NationRecord.ai_posture(nation) > 0;
}

// True when the head of the stack is an unmoved, mobile unit of the side to move that the computer
// plays: the computer can move it out of the way.
bool MovableOwnHead(int head) {
  // IsGameUnit comes first so that the fields are read only for a valid unit number.
  return IsGameUnit(head) && Field(head, UnitField::side) == current_side && Field(head, UnitField::moved) == 0 &&
         Field(head, UnitField::move_rate) > 0 && ComputerPlayed(Field(head, UnitField::nation));
}

// Looks only at terrain against the unit's move mode; stacking and links are tested separately by
// the callers.
bool Passable(int unit, int x, int y) {
  return MoveCost(terrain_map(x, y, 0), Field(unit, UnitField::move_mode), 0) != kImpassableCost;
}

bool RiverHex(int x, int y) {
  const int t = terrain_map(x, y, 0);
  return t == 2 || t == 11 || t == 12;
}

// The distance from (x, y) to the nearest enemy within 6 rings, -1 when none.
int EnemyDistance(int x, int y) {
  int16_t hx = static_cast<int16_t>(x), hy = static_cast<int16_t>(y), distance = -1, radius = 6, unit = 0;
  FindEnemyAtOrNearHex(hx, hy, distance, radius, unit);
  return distance;
}

// What became of a unit asked to step off a hex.
enum class StepOff { kStays, kMoved, kNotMoved };

// Unit u steps off (x, y) to the best hex of its range: kStays when it has none, else kMoved or
// kNotMoved as the executor left its `UnitRecord.moved`.
StepOff StepOffHex(int16_t u, int16_t x, int16_t y, int16_t avoid_x, int16_t avoid_y) {
  // ComputeMovementRange is given no unit, so cur_unit must name the stepping unit before
  // range_limit and maze are filled for it.
  cur_unit = u;
  ComputeMovementRange(0);
  if (range_limit <= 0) return StepOff::kStays;
  const int limit = range_limit;
  const int strength = Field(u, UnitField::strength);
  int from_enemy = -1;
  if (ai_phase == 4) {
    from_enemy = EnemyDistance(x, y);
    // With no enemy found the bar becomes 7, one more than the 6 rings searched, so a hex with an
    // enemy at distance 6 passes (6 <= 7), while a hex with none gives -1 and fails the d >= 0
    // test.
    if (from_enemy <= 0) from_enemy = 7;
  }
  bool have = false;
  int best_x = 0, best_y = 0;
  // Rings past the map's farthest hex hold none to step to.
  const int rings = std::min(limit, FarthestMapRing(x, y));
  for (int ring = 1; ring <= rings; ++ring)
    WalkHexRing(x, y, ring, RingOrder::kStepThenVisit, [&](int16_t hx, int16_t hy) {
      if ((hx == avoid_x && hy == avoid_y) || !OnMap(hx, hy)) return false;
      // A maze value from 1 to limit marks a hex within reach. The unit's own strength counts
      // towards the limit: were stack_limit 10, a stack of 7 would take a unit of 3 but not one of
      // 4.
      if (maze(hx, hy) < 1 || maze(hx, hy) > limit || StackStrength(hx, hy) + strength > stack_limit) return false;
      bool better = false;
      if (ai_phase == 4) {
        const int d = EnemyDistance(hx, hy);
        // from_enemy keeps its starting value during the walk, so a later hex that meets it
        // replaces an earlier one, even one closer to the enemy.
        better = d >= 0 && d <= from_enemy;
      }
      // The tests are alternatives without rank: passing one is enough to replace the best hex. A
      // hex off the river thus displaces a river hex even with a lower control value, and the
      // order of the walk matters. When no test passes, the earlier hex, from the same or a nearer
      // ring, stays.
      if (!have) better = true;
      if (have && control_map(hx, hy, 1) > control_map(best_x, best_y, 1)) better = true;
      if (have && control_map(hx, hy, 0) != 0 && control_map(best_x, best_y, 0) == 0) better = true;
      if (have && RiverHex(best_x, best_y) && !RiverHex(hx, hy)) better = true;
      if (better) {
        have = true;
        best_x = hx;
        best_y = hy;
      }
      return false;
    });
  // A best hex in column or row 0 counts as no hex, and the unit stays.
  if (!have || best_x == 0 || best_y == 0) return StepOff::kStays;
  maze_kind = 0;
  AiMoveUnitTo(u, static_cast<int16_t>(best_x), static_cast<int16_t>(best_y));
  return Field(u, UnitField::moved) != 0 ? StepOff::kMoved : StepOff::kNotMoved;
}

}  // namespace

void StepUnitTowardHex(int16_t unit, int16_t x, int16_t y) {
  if (!IsGameUnit(unit)) return;
  KeepCurUnit keep;
  cur_unit = unit;
  const int ux = Field(unit, UnitField::mapx), uy = Field(unit, UnitField::mapy);
  // If the unit already stands on (x, y), d0 is 0, no neighbour can be nearer, and the function
  // ends without a move.
  const int d0 = HexDistance(ux, uy, x, y);
  const int strength = Field(unit, UnitField::strength);
  auto neighbour = [&](int16_t direction, int16_t& nx, int16_t& ny) {
    nx = static_cast<int16_t>(ux);
    ny = static_cast<int16_t>(uy);
    StepToNeighbourHex(nx, ny, direction);
    // OnMap must come first, because Passable reads terrain_map at the hex.
    return OnMap(nx, ny) && HexDistance(nx, ny, x, y) < d0 && Passable(unit, nx, ny);
  };
  bool found = false;
  int16_t to_x = 0, to_y = 0;
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx, ny;
    if (!neighbour(direction, nx, ny)) continue;
    if (GroundStackStrength(nx, ny) + strength <= stack_limit && Linked(nx, ny)) {
      found = true;
      to_x = nx;
      to_y = ny;
    }
  }
  if (!found)
    for (int16_t direction = 1; direction <= 6; ++direction) {
      int16_t nx, ny;
      if (!neighbour(direction, nx, ny)) continue;
      // An overfull hex remains a candidate if its head can be moved, since AiStepFromHex may
      // clear it before the unit enters.
      if (GroundStackStrength(nx, ny) + strength > stack_limit && !MovableOwnHead(ground_stack(nx, ny))) continue;
      if (!found) {
        found = true;
        to_x = nx;
        to_y = ny;
        continue;
      }
      // The two preferences apply one after the other, so neither outranks the other. If direction
      // 1 is linked but occupied and direction 2 is empty but unlinked, direction 2 wins; a
      // linked, occupied hex in direction 3 would then take the choice back.
      if (Linked(nx, ny) && !Linked(to_x, to_y)) {
        to_x = nx;
        to_y = ny;
      }
      if (ground_stack(nx, ny) == 0 && ground_stack(to_x, to_y) != 0) {
        to_x = nx;
        to_y = ny;
      }
    }
  if (!found) return;
  if (ground_stack(to_x, to_y) != 0) {
    int16_t remaining = 0;
    // Clearing is tried for an occupied hex even when it has room. The avoid hex (0, 0) excludes
    // nothing, as StepOffHex never settles on column or row 0. The move below is ordered whatever
    // remains.
    AiStepFromHex(to_x, to_y, 0, 0, remaining);
  }
  AiMoveUnitTo(unit, to_x, to_y);
}

void AiStepFromHex(int16_t x, int16_t y, int16_t avoid_x, int16_t avoid_y, int16_t& remaining) {
  // Off the map, remaining keeps the caller's value, so the caller must initialise it.
  if (!OnMap(x, y)) return;
  const int head = ground_stack(x, y);
  if (head == 0) {
    remaining = 0;
    return;
  }
  if (!IsGameUnit(head) || Field(head, UnitField::side) != current_side || !ComputerPlayed(Field(head, UnitField::nation)))
    return;
  KeepCurUnit keep;
  // The attack pass: each unit of the hex first tries to take an enemy hex or attack its target.
  for (int u = head, steps = 0; IsGameUnit(u) && steps <= unit_count; ++steps) {
    // The next unit is read before acting, because an attack or advance can take this unit out of
    // the chain and change its link. The step count bounds the walk if the chain changes under it.
    const int next = Field(u, UnitField::next_unit);
    cur_unit = static_cast<int16_t>(u);
    SeizeBestEnemyHexInReach();
    // A unit that has already moved to seize a hex does not attack as well.
    if (Field(u, UnitField::moved) == 0) AttackChosenTarget();
    u = next;
  }
  // The step pass: after each unit that moves off, the walk starts again from the head of the hex.
  for (int u = ground_stack(x, y), steps = 0; IsGameUnit(u) && steps <= 2 * unit_count; ++steps) {
    if (Field(u, UnitField::moved) != 0 || Field(u, UnitField::move_rate) <= 0 || Field(u, UnitField::side) != current_side) {
      u = Field(u, UnitField::next_unit);
      continue;
    }
    const int next = Field(u, UnitField::next_unit);
    const StepOff result = StepOffHex(static_cast<int16_t>(u), x, y, avoid_x, avoid_y);
    // The unit is still unmoved and on the hex, so starting again from the head would choose it
    // again; the pass ends and the units behind it stay too.
    if (result == StepOff::kNotMoved) break;
    u = result == StepOff::kStays ? next : ground_stack(x, y);
  }
  remaining = ground_stack(x, y);
}

// Tries three ways in order and stops once the unit has moved: a linked hex beside both units, the
// nearest linked hex, and finally changing places with the artillery's move.
void AiStepToBestNeighbour(int16_t unit, int16_t artillery) {
  if (!IsGameUnit(unit) || !IsGameUnit(artillery)) return;
  KeepCurUnit keep;
  const int ux = Field(unit, UnitField::mapx), uy = Field(unit, UnitField::mapy);
  const int ax = Field(artillery, UnitField::mapx), ay = Field(artillery, UnitField::mapy);
  const int strength = Field(unit, UnitField::strength);
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = static_cast<int16_t>(ux), ny = static_cast<int16_t>(uy);
    StepToNeighbourHex(nx, ny, direction);
    // The hex must touch both units, so a unit three or more hexes from the artillery finds none
    // here and falls through to the search for the nearest linked hex.
    if (!OnMap(nx, ny) || HexDistance(nx, ny, ax, ay) != 1 || !Linked(nx, ny)) continue;
    const int head = ground_stack(nx, ny);
    // The hex is cleared only when the unit would not fit, and never when artillery heads the
    // stack.
    if (StackStrength(nx, ny) + strength > stack_limit && MovableOwnHead(head) &&
        Field(head, UnitField::clss) != kArtillery) {
      int16_t remaining = 0;
      AiStepFromHex(nx, ny, 0, 0, remaining);
    }
    // HexHasRoomAmongAllies takes no unit, so cur_unit must name the one that wants to enter.
    cur_unit = unit;
    if (HexHasRoomAmongAllies(nx, ny, 0) == 1) {
      AiMoveUnitTo(unit, nx, ny);
      break;
    }
  }
  if (Field(unit, UnitField::moved) > 0) return;
  cur_unit = unit;
  int16_t lx = 0, ly = 0, distance = 0;
  FindNearestLinkedHex(lx, ly, static_cast<int16_t>(Field(unit, UnitField::mapx)),
                       static_cast<int16_t>(Field(unit, UnitField::mapy)), distance);
  if (distance > 0) {
    AiMoveUnitTo(unit, lx, ly);
    if (Field(unit, UnitField::moved) > 0) return;
  }
  if (Field(artillery, UnitField::moved) != 0 || Field(unit, UnitField::moved) != 0 ||
      Field(artillery, UnitField::move_rate) < 1)
    return;
  // Last resort: the artillery moves onto the road net beside it, and the unit takes its old hex.
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = static_cast<int16_t>(ax), ny = static_cast<int16_t>(ay);
    StepToNeighbourHex(nx, ny, direction);
    if (!OnMap(nx, ny) || !Linked(nx, ny) || ground_stack(nx, ny) != 0) continue;
    cur_unit = artillery;
    AiMoveUnitTo(artillery, nx, ny);
    // The old hex is free for the unit only once the artillery has really left; ax and ay were
    // read before that move and still name it.
    if (Field(artillery, UnitField::moved) == 1) {
      cur_unit = unit;
      AiMoveUnitTo(unit, static_cast<int16_t>(ax), static_cast<int16_t>(ay));
    }
    break;
  }
}

// Units stepped by the second pass are not reported: placed stays 0, and a later call finds them
// once they stand on a linked hex.
void MoveAttachedAirDefence(int16_t artillery, int16_t& placed) {
  placed = 0;
  if (!IsGameUnit(artillery)) return;
  auto attached = [artillery](int i) {
    const int clss = Field(i, UnitField::clss);
    return Field(i, UnitField::cmdr) == artillery && Field(i, UnitField::status) >= 0 &&
           Field(i, UnitField::strength) >= 1 && Field(i, UnitField::side) == Field(artillery, UnitField::side) &&
           (clss == kAntiAircraft || clss == kAirDefence);
  };
  for (int i = 1; i <= unit_count; ++i)
    if (attached(i) && Linked(Field(i, UnitField::mapx), Field(i, UnitField::mapy))) {
      placed = static_cast<int16_t>(i);
      return;
    }
  for (int i = 1; i <= unit_count; ++i)
    if (attached(i) && Field(i, UnitField::moved) == 0 && !Linked(Field(i, UnitField::mapx), Field(i, UnitField::mapy)))
      AiStepToBestNeighbour(static_cast<int16_t>(i), artillery);
}

void AiMoveHqGroup(int16_t headquarters, int16_t x, int16_t y) {
  if (!IsGameUnit(headquarters)) return;
  KeepCurUnit keep;
  // The division regroups first, so that the headquarters follows its unit to where it stands
  // afterwards.
  RegroupDivisionPhase(headquarters, x, y);
  cur_unit = headquarters;
  for (int i = 1; i <= unit_count; ++i) {
    // Leaders, units yet to enter, and dead or inactive ones are passed over; if none is left, the
    // headquarters is not moved here.
    if (Field(i, UnitField::cmdr) != headquarters || Field(i, UnitField::clss) == kLeader ||
        Field(i, UnitField::EnterTurn) > turn || Field(i, UnitField::strength) <= 0 || Field(i, UnitField::status) < 0)
      continue;
    const int16_t ix = Field(i, UnitField::mapx), iy = Field(i, UnitField::mapy);
    if (Field(headquarters, UnitField::mapx) == ix && Field(headquarters, UnitField::mapy) == iy) {
      // Already in place, the headquarters is marked as moved without an order.
      unit_table(headquarters, UnitField::moved) = 1;
    } else {
      maze_kind = 0;
      AiMoveUnitTo(headquarters, ix, iy);
    }
    return;
  }
}
