/*
 * Sends single units of the computer player toward a hex or into contact with an enemy. The main
 * entry clears old marks, weighs distance, land mass and transports, then hands over to a ground,
 * sea or air path that tries several routes in turn. Results travel through shared state: the
 * `moved` word tells whether a try worked, move_blocker names the unit in the way, and maze with
 * maze_kind holds the route field the next move follows. So a field must be built, or maze_kind
 * cleared, before the move that relies on it, and cur_unit is set again after other units were
 * handled.
 */
#include "game/computer/unit_moves.h"

#include <algorithm>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/city_lists.h"
#include "game/computer/keep_cur_unit.h"
#include "game/computer/move_primitives.h"
#include "game/computer/unit_tasks.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/movement/computer_routes.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/link_fields.h"
#include "game/movement/map_facts.h"
#include "game/movement/move_executor.h"
#include "game/movement/movement_range.h"
#include "game/movement/objective_searches.h"
#include "game/movement/rail_movement.h"
#include "game/movement/route_field.h"
#include "game/movement/sea_routes.h"
#include "game/turns/airfield_lists.h"
#include "game/turns/history_log.h"
#include "platform/forms/message_box.h"

namespace {

constexpr int kTargetTypeWord = 9;
constexpr int kAirTarget = 2;
constexpr int kNavalTarget = 3;
constexpr int kNavalTransport = 17;
constexpr int kAirMoveMode = MoveMode::air;
constexpr int kNavalMoveMode = MoveMode::naval;
constexpr int kSea = 0;
constexpr int kPort = 14;
// The marks live in the unit's `moved` word, where 0 means still free to act. Some tests below ask
// for mark 1 alone and others for anything above 0, so a held unit (3) passes the first kind as
// not moved and the second as settled.
constexpr int16_t kMovedMark = 1;
constexpr int16_t kHeldMark = 3;
constexpr int16_t kReservedMark = 7;
constexpr int16_t kTowardTargetPhase = 7;
// The landing test of the hex searches: a hex where a transport's load can go ashore.
constexpr int16_t kLandingCondition = 64;
// Empty hexes near the enemy, for a unit closing in during a move chosen by the force assessment.
constexpr int16_t kEmptyHexNearEnemyCondition = 51;
constexpr int16_t kForceAssessmentPhase = 4;

int16_t& F(int u, int field) { return unit_table(u, field); }
int16_t UnitX(int u) { return unit_table(u, UnitField::mapx); }
int16_t UnitY(int u) { return unit_table(u, UnitField::mapy); }
int DistanceTo(int u, int x, int y) { return HexDistance(UnitX(u), UnitY(u), x, y); }
// The bounds test comes first because callers pass hexes that may lie off the map, which then
// count as unlinked.
bool Linked(int x, int y) {
  return OnMap(x, y) && HexHasOpenLinks(static_cast<int16_t>(x), static_cast<int16_t>(y)) == 1;
}
int Terrain(int x, int y) { return OnMap(x, y) ? terrain_map(x, y, 0) : -1; }
// A hex outside the table gives 0, so two such hexes compare as the same land mass.
int LandMass(int x, int y) {
  return x >= 0 && y >= 0 && land_mass.Dimensions() == 2 && x <= land_mass.Upper(1) && y <= land_mass.Upper(2)
             ? land_mass(x, y)
             : 0;
}
int NationValue(const VbTable<int16_t>& table, int nation) {
  return nation >= 0 && nation <= table.Upper() ? table(nation) : 0;
}
int SideValue(const VbTable<int16_t>& table, int side) { return side >= 0 && side <= table.Upper() ? table(side) : 0; }

// A fault that should never happen on a sound map. While the computer plays nobody may be there to
// close a box, so the text goes to the event log instead.
void ReportFoundBug() {
  constexpr const char* kText = "please report that you found a bug.";
  if (computer_busy == -1) {
    AppendEventLog(kText);
    return;
  }
  MsgBox(kText, vbOKOnly);
}

// The ground strength standing on (x, y), as the stacking tests count it.
int GroundStackStrengthAt(int x, int y) {
  // The layer word is shared, so it is switched to the ground layer for the sum and put back
  // before returning; otherwise later code would work on the wrong layer.
  const int16_t saved_layer = cur_layer_air;
  cur_layer_air = 0;
  int16_t hx = static_cast<int16_t>(x), hy = static_cast<int16_t>(y);
  int sum = 0;
  SumStackStrengthInHex(hx, hy, sum);
  cur_layer_air = saved_layer;
  return sum;
}

// True when the controller of (x, y) is a nation that neither side of the war counts: not the acting
// nation, not allied with it, not at war with it, and bound by no treaty that holds this turn.
bool NeutralWithoutTreaty(int x, int y) {
  if (!OnMap(x, y)) return false;
  const int c = control_map(x, y, 0);
  if (c <= 0 || c == current_nation) return false;
  if (Allied(c, current_nation) == 1 || AtWar(c, current_nation) == 1) return false;
  const bool in_table = treaty_until_turn.Dimensions() == 2 && c <= treaty_until_turn.Upper(1) &&
                        current_nation >= 0 && current_nation <= treaty_until_turn.Upper(2);
  const int until = in_table ? treaty_until_turn(c, current_nation) : 0;
  // The last turn of a treaty still counts as bound: with until = 12 the hex is barred from turn
  // 13 on, not on turn 12. An entry of 0 means no treaty.
  return until == 0 || until < turn;
}

// Moves `unit` toward (x, y) on the route field in `maze` (a fresh route when maze_kind is none).
// Afterwards move_blocker names only a unit that stopped this move: when no move is made at all (no
// route, or the unit already there) the word would still name whatever stopped an earlier one.
void MoveNotingBlocker(int16_t unit, int16_t x, int16_t y) {
  move_blocker = 0;
  AiMoveUnitTo(unit, x, y);
}

// Moves `unit` to (x, y) from a fresh route.
void FreshMove(int16_t unit, int16_t x, int16_t y) {
  maze_kind = MazeKind::none;
  MoveNotingBlocker(unit, x, y);
}

// True for mark 1 alone; a unit held with 3 or reserved with 7 counts as not moved and may be
// tried again.
bool Moved(int u) { return F(u, UnitField::moved) == kMovedMark; }

// The units the blocker chain has asked to make way during one move. A unit that was asked once and
// could not go is not asked again, so two units that stand in each other's way cannot take turns
// forever.
class BlockerChain {
 public:
  // The list starts with the moving unit itself, so a blocker that is in turn stopped by that unit
  // cannot send the chain back to it.
  explicit BlockerChain(int16_t unit) : tried_{unit} {}
  bool Tried(int16_t b) const { return std::find(tried_.begin(), tried_.end(), b) != tried_.end(); }
  // Asks blocker b, once, to move toward (x, y) along the field in `maze`: its mark is cleared unless it
  // has moved. True when it moved.
  bool Ask(int16_t b, int16_t x, int16_t y) {
    if (!IsGameUnit(b) || Tried(b)) return false;
    // Recorded before the move, so the unit counts as tried even when it cannot go.
    tried_.push_back(b);
    if (F(b, UnitField::moved) != kMovedMark) F(b, UnitField::moved) = 0;
    if (F(b, UnitField::moved) != 0) return false;
    cur_unit = b;
    AiMoveUnitTo(b, x, y);
    return Moved(b);
  }

 private:
  std::vector<int16_t> tried_;
};

// When the unit did not get away and an own unit stands in its way, that hex is cleared and the move
// to (x, y) is tried once more.
void ClearBlockerHexAndRetry(int16_t unit, int16_t x, int16_t y) {
  if (Moved(unit) || move_blocker <= 0 || !IsGameUnit(move_blocker)) return;
  // The step away is handed the blocker's hex and not its number, then the unit that was stopped
  // becomes cur_unit again for its second try.
  int16_t remaining = 0;
  AiStepFromHex(UnitX(move_blocker), UnitY(move_blocker), x, y, remaining);
  cur_unit = unit;
  if (F(unit, UnitField::moved) == kHeldMark) F(unit, UnitField::moved) = 0;
  FreshMove(unit, x, y);
}

// The hex of the base FindBaseForUnitNear gives on the unit's way to (x, y); (x, y) unchanged when none.
void TakeBaseOnTheWay(int16_t unit, int16_t& x, int16_t& y) {
  int16_t base = 0;
  FindBaseForUnitNear(x, y, base, unit);
  // Index 0 means no base was found; the range test also keeps a bad index from reading outside
  // the objectives table.
  if (base < 1 || base > objectives.Upper(1)) return;
  x = objectives(base, ObjectiveField::x);
  y = objectives(base, ObjectiveField::y);
}

int LandingHexesAround(int x, int y) {
  // Works on copies because the finder writes the hex it finds into its coordinate arguments; only
  // the count in found is wanted here.
  int16_t hx = static_cast<int16_t>(x), hy = static_cast<int16_t>(y), value = 0, found = 0;
  FindHexByCondition(hx, hy, 1, kLandingCondition, value, found);
  return found;
}

// Tries the ways over land in order: onto the road net, across water, by rail, by a distant base,
// and last straight for the target. Each later step runs only when the earlier ones left the unit
// without a settling mark. d0 stays the distance to the first target even after x and y were
// replaced by a base.
void MoveGroundUnit(int16_t unit, int16_t x, int16_t y, int d0) {
  // The first target is kept because the crossing step may overwrite x and y with a base, while
  // the long-distance step further down has to search from the real destination.
  const int16_t first_x = x, first_y = y;
  const int ux = UnitX(unit), uy = UnitY(unit);
  const bool same_land = LandMass(ux, uy) == LandMass(x, y);
  if (same_land && !Linked(ux, uy)) {
    int16_t lx = -1, ly = -1, distance = 0;
    FindNearestLinkedHex(lx, ly, static_cast<int16_t>(ux), static_cast<int16_t>(uy), distance);
    maze_kind = MazeKind::none;
    if (distance > 0) {
      AiMoveUnitTo(unit, lx, ly);
      // Any mark ends the turn's effort here, a hold included; a unit left at 0 goes on to the
      // other ways.
      if (F(unit, UnitField::moved) > 0) return;
    }
  }
  if (!same_land) {
    if (Naval_Transport == 1) CallNearestNavalTransport(static_cast<int16_t>(ux), static_cast<int16_t>(uy));
    cur_unit = unit;
    if (d0 > 60) TakeBaseOnTheWay(unit, x, y);
    int16_t found = 0;
    SolveAmphibiousRoute(x, y, found);
    // Cleared so that, when no landing route exists, the blocker step below finds nothing to do
    // instead of chasing a blocker from an earlier move.
    move_blocker = 0;
    if (found > 0) MoveNotingBlocker(unit, x, y);
    MoveBlockersThenRetry(unit, x, y);
  }
  const int nation = F(unit, UnitField::nation);
  const int rate = F(unit, UnitField::move_rate);
  // Rail is worth a try beyond three turns of marching: with a rate of 6 the target must be at
  // least 19 hexes away. The nation must have rail moves left this turn and the unit must stand on
  // a linked hex.
  if (3 * rate < d0 && NationValue(NationRecord.rail_moves_used, nation) < NationValue(NationRecord.rail_points, nation) &&
      Linked(UnitX(unit), UnitY(unit))) {
    int16_t mode = 1, radius = 120;
    BuildTargetRouteField(mode, radius);
    // A value below 1 means the field did not reach the target, so the unit rides to the reached
    // hex nearest to it instead.
    if (OnMap(x, y) && maze(x, y) < 1) {
      // The field lies within radius + 1 rings of the unit: only that part of the box around the target
      // can hold a reached hex.
      const int reach = radius + 1;
      const int lo_x = std::max({x - d0, 0, UnitX(unit) - reach}), hi_x = std::min({x + d0, +map_max_x, UnitX(unit) + reach});
      const int lo_y = std::max({y - d0, 0, UnitY(unit) - reach}), hi_y = std::min({y + d0, +map_max_y, UnitY(unit) + reach});
      // Starting at d0 rules out a ride that ends no nearer than the unit started. With d0 = 40, a
      // reached hex 40 from the target is refused and one at 39 is taken; on a tie the first hex
      // found stays.
      int best = d0;
      int16_t rx = -1, ry = -1;
      for (int hx = lo_x; hx <= hi_x; ++hx)
        for (int hy = lo_y; hy <= hi_y; ++hy) {
          if (maze(hx, hy) <= 0) continue;
          const int d = HexDistance(hx, hy, x, y);
          if (d < best) {
            best = d;
            rx = static_cast<int16_t>(hx);
            ry = static_cast<int16_t>(hy);
          }
        }
      if (rx >= 0) {
        RailMoveUnitToHex(unit, rx, ry);
        cur_unit = unit;
        if (F(unit, UnitField::moved) > 0) {
          // A ride held up by another unit is tried once more as an ordinary move to the same
          // railhead. The function then ends whether or not that worked.
          if (F(unit, UnitField::moved) == kHeldMark && move_blocker > 0) {
            F(unit, UnitField::moved) = 0;
            FreshMove(unit, rx, ry);
          }
          return;
        }
      }
    } else if (OnMap(x, y)) {
      RailMoveUnitToHex(unit, x, y);
      cur_unit = unit;
    }
  }
  // Beyond ten turns of marching an intermediate base comes first: at rate 6 this starts at 61
  // hexes. Without a base bx and by stay at the first target and the move heads there.
  if (!Moved(unit) && 10 * rate < d0) {
    int16_t bx = first_x, by = first_y;
    TakeBaseOnTheWay(unit, bx, by);
    FreshMove(unit, bx, by);
    ClearBlockerHexAndRetry(unit, bx, by);
  }
  if (!Moved(unit)) {
    int16_t found = 0;
    SolveAmphibiousRoute(x, y, found);
    // When the solver succeeded its field is left in place for the move to follow; otherwise the
    // kind is cleared so that the move works out its own route.
    if (found < 1) maze_kind = MazeKind::none;
    MoveNotingBlocker(unit, x, y);
    ClearBlockerHexAndRetry(unit, x, y);
    // After the last try a stuck unit is marked as moved, so callers that look for a mark treat it
    // as settled.
    if (!Moved(unit)) F(unit, UnitField::moved) = kMovedMark;
  }
}

// Handles two cases. When the target is farther than one move, the transport follows the landing
// route or makes room where it is. Within one move it looks for the hex in reach that has the most
// landing hexes around it without losing ground toward the target.
void MoveNavalTransport(int16_t unit, int16_t x, int16_t y, int d0) {
  const int ux = UnitX(unit), uy = UnitY(unit);
  if (F(unit, UnitField::move_rate) < d0) {
    int16_t found = 0;
    SolveAmphibiousRoute(x, y, found);
    if (found > 0) AiMoveUnitTo(unit, x, y);
    if (!Moved(unit)) {
      for (int16_t direction = 1; direction <= 6; ++direction) {
        int16_t nx = static_cast<int16_t>(ux), ny = static_cast<int16_t>(uy);
        StepToNeighbourHex(nx, ny, direction);
        if (!OnMap(nx, ny) || Terrain(nx, ny) == kSea || ground_stack(nx, ny) != 0) continue;
        // Putting the load ashore here is a branch the game leaves unwritten: it is named (in the event
        // log while the computer plays) and the transport makes room instead.
        ShowNoCodeYet(unit, nx, ny);
        break;
      }
    }
    cur_unit = unit;
    if (!Moved(unit)) FindFreeHexNearUnit();
    return;
  }
  // The transport already has a landing hex beside it, so it moves only along a landing route and
  // stays put when there is none.
  if (LandingHexesAround(ux, uy) > 0) {
    int16_t found = 0;
    SolveAmphibiousRoute(x, y, found);
    if (found > 0) AiMoveUnitTo(unit, x, y);
    return;
  }
  // The phase is dropped for the range computation; MoveUnitTowardTarget puts the caller's phase
  // back at its end.
  ai_phase = 0;
  ComputeMovementRange(1);
  const int limit = range_limit;
  // Cells from 1 to limit are within this turn's reach; 0 or less means not reached.
  if (OnMap(x, y) && maze(x, y) >= 1 && maze(x, y) <= limit) {
    FreshMove(unit, x, y);
    if (Moved(unit)) return;
    cur_unit = unit;
    // The attempted move replaced the field, so the range is built again before the hexes in reach
    // are collected.
    ComputeMovementRange(1);
  }
  // The hexes in reach first, scored afterwards: the landing count must not disturb the field it reads.
  std::vector<std::pair<int16_t, int16_t>> in_reach;
  const int lo_x = std::max(ux - limit, 1), hi_x = std::min(ux + limit, +map_max_x);
  const int lo_y = std::max(uy - limit, 1), hi_y = std::min(uy + limit, +map_max_y);
  for (int hx = lo_x; hx <= hi_x; ++hx)
    for (int hy = lo_y; hy <= hi_y; ++hy)
      if (maze(hx, hy) >= 1 && maze(hx, hy) <= limit) in_reach.emplace_back(hx, hy);
  // A hex must be no worse than the current choice on both counts. With d0 = 8 the start is 0
  // landings at distance 7; after a hex with 2 landings at 5, one with 4 landings at 6 is refused
  // and another with 2 at 5 replaces it.
  int best_score = 0, best_distance = d0 - 1;
  int16_t to_x = -1, to_y = -1;
  for (const auto& [hx, hy] : in_reach) {
    const int score = LandingHexesAround(hx, hy);
    const int d = HexDistance(hx, hy, x, y);
    if (score >= best_score && d <= best_distance) {
      best_score = score;
      best_distance = d;
      to_x = hx;
      to_y = hy;
    }
  }
  if (to_x >= 0) FreshMove(unit, to_x, to_y);
}

}  // namespace

void MoveBlockersThenRetry(int16_t unit, int16_t x, int16_t y) {
  BlockerChain chain(unit);
  // Runs only when the unit itself is still unmoved and a valid blocker that has not moved this
  // turn stands in the way; otherwise nothing is cleared or retried.
  if (!Moved(unit) && move_blocker > 0 && IsGameUnit(move_blocker) && !Moved(move_blocker)) {
    F(unit, UnitField::moved) = 0;
    // Follows the chain backwards. If unit 5 is stopped by 8 and 8 by 9, then 8 is asked and
    // stays, move_blocker now names 9, and 9 is asked; once one of them moves, the loop ends and
    // unit 5 tries again.
    for (int16_t b = move_blocker; b > 0;) {
      if (chain.Ask(b, x, y)) break;
      const int16_t next = move_blocker;
      if (next < 1 || chain.Tried(next)) break;
      b = next;
    }
    cur_unit = unit;
    AiMoveUnitTo(unit, x, y);
  }
  // The retry may have met a different blocker. That one gets its turn unless it was already
  // asked, and the unit tries again only if it went.
  if (!Moved(unit) && move_blocker > 0) {
    const int16_t b = move_blocker;
    F(unit, UnitField::moved) = 0;
    if (chain.Ask(b, x, y)) {
      cur_unit = unit;
      AiMoveUnitTo(unit, x, y);
    } else {
      const int16_t nb = move_blocker;
      if (nb > 0 && IsGameUnit(nb) && !Moved(nb)) chain.Ask(nb, x, y);
    }
  }
  cur_unit = unit;
}

void MoveUnitTowardTarget(int16_t unit, int16_t x, int16_t y) {
  if (!IsGameUnit(unit) || F(unit, UnitField::move_rate) < 0) return;
  KeepCurUnit keep;
  const int16_t saved_phase = ai_phase;
  cur_unit = unit;
  // Called code can read the phase to tell that a move toward a target is under way; it is
  // restored after the lambda.
  ai_phase = kTowardTargetPhase;
  if (F(unit, UnitField::moved) != kMovedMark) F(unit, UnitField::moved) = 0;
  const int ux = UnitX(unit), uy = UnitY(unit);
  const int d0 = DistanceTo(unit, x, y);
  const int target_type = UnitEquipmentWord(unit, kTargetTypeWord);
  const int clss = F(unit, UnitField::clss);
  const int strength = F(unit, UnitField::strength);

  // The steps sit in a lambda so that each can return early and still reach the restoring of the
  // phase and the clearing of the reserve mark below.
  [&] {
    // True skips the one-hex step onto a linked neighbour. For ground units that is the case on a
    // hex with a controller, for ships when they are transports or bound for port or sea.
    bool road_first = false;
    if (target_type < kAirTarget) road_first = OnMap(ux, uy) && control_map(ux, uy, 0) != 0;
    else if (target_type == kNavalTarget)
      road_first = clss == kNavalTransport || Terrain(x, y) == kPort || Terrain(x, y) == kSea;
    if (!road_first) {
      int16_t lx = -1, ly = -1, distance = 0;
      FindNearestLinkedHex(lx, ly, static_cast<int16_t>(ux), static_cast<int16_t>(uy), distance);
      // Only a link right next to the unit is taken, and that step is the whole move; the target
      // waits for a later call.
      if (distance == 1) {
        AiMoveUnitTo(unit, lx, ly);
        return;
      }
    }
    const int side = F(unit, UnitField::side);
    // Another land mass needs a free transport: with 3 owned and 3 in use the unit stays where it
    // is.
    if (LandMass(x, y) != LandMass(ux, uy) &&
        SideValue(SideRecord.naval_transport_used, side) >= SideValue(SideRecord.naval_transport_owned, side))
      return;
    if (d0 < F(unit, UnitField::move_rate)) {
      // Next to the target, a move that would overfill the hex is not started. With 25 standing
      // there, a strength of 10 and a limit of 30, the sum of 35 stops the unit.
      if (d0 < 2 && OnMap(x, y) && ground_stack(x, y) != 0 && GroundStackStrengthAt(x, y) + strength > stack_limit)
        return;
      if (NeutralWithoutTreaty(x, y)) return;
    }
    if (target_type < kAirTarget) {
      MoveGroundUnit(unit, x, y, d0);
    } else if (target_type == kAirTarget) {
      int16_t tx = x, ty = y;
      // The target is beyond the fuel left, so the aircraft heads for an airfield on the way;
      // without one it still sets out for the target.
      if (F(unit, UnitField::fuel) < d0) TakeBaseOnTheWay(unit, tx, ty);
      AiMoveUnitTo(unit, tx, ty);
    } else if (target_type == kNavalTarget) {
      int16_t tx = x, ty = y;
      if (3 * F(unit, UnitField::move_rate) < d0) TakeBaseOnTheWay(unit, tx, ty);
      if (clss == kNavalTransport) {
        MoveNavalTransport(unit, tx, ty, d0);
      } else {
        int16_t found = 0;
        SolveNavalRoute(tx, ty, found);
        move_blocker = 0;
        if (found > 0) MoveNotingBlocker(unit, tx, ty);
        // move_blocker was cleared just before, so a value here means this very move was stopped,
        // and the ship is done for the turn.
        if (move_blocker > 0) F(unit, UnitField::moved) = kMovedMark;
      }
    }
  }();

  ai_phase = saved_phase;
  // The reserve mark has a meaning only during the toward-target phase. A nested call leaves it
  // for the outer one; the outermost call clears it so the unit can still act.
  if (F(unit, UnitField::moved) == kReservedMark && ai_phase != kTowardTargetPhase) F(unit, UnitField::moved) = 0;
}

void CallNearestNavalTransport(int16_t x, int16_t y) {
  KeepCurUnit keep;
  int best = map_max_x + map_max_y;
  int16_t transport = 0;
  for (int16_t i = 1; i <= unit_count; ++i) {
    // Passes over units of other sides or classes, loaded transports, those not yet on the map or
    // without strength, nations not run by the computer, and transports that already carry a mark.
    if (F(i, UnitField::side) != current_side || F(i, UnitField::clss) != kNavalTransport ||
        F(i, UnitField::trans2) != 0 || F(i, UnitField::EnterTurn) > turn || F(i, UnitField::status) < -1 ||
        F(i, UnitField::strength) < 1 || NationValue(NationRecord.ai_posture, F(i, UnitField::nation)) < 1 ||
        F(i, UnitField::moved) != 0)
      continue;
    const int d = DistanceTo(i, x, y);
    if (d < best) {
      best = d;
      transport = i;
    }
  }
  if (transport == 0 || F(transport, UnitField::moved) != 0) return;
  int16_t port = 0;
  FindNearestOwnObjective(x, y, 5, port);
  if (port < 1 || port > objectives.Upper(1)) return;
  cur_unit = transport;
  FreshMove(transport, objectives(port, ObjectiveField::x), objectives(port, ObjectiveField::y));
}

void FindBaseForUnitNear(int16_t x, int16_t y, int16_t& objective, int16_t unit) {
  objective = 0;
  // An invalid unit number falls back on cur_unit, and the search gives up with 0 if that is no
  // unit either.
  const int16_t u = IsGameUnit(unit) ? unit : cur_unit;
  if (!IsGameUnit(u)) return;
  const int d0 = DistanceTo(u, x, y);
  const int mode = F(u, UnitField::move_mode);
  const int clss = F(u, UnitField::clss);
  if (mode == kAirMoveMode) {
    int best = d0;
    // Slot 0 of the list holds the number of airfields, and the entries start at 1.
    const int count = side_airfields.Dimensions() == 1 && side_airfields.Upper() >= 0 ? side_airfields(0) : 0;
    for (int k = 1; k <= count && k <= side_airfields.Upper(); ++k) {
      const int a = side_airfields(k);
      if (a < 1 || a > airfields.Upper(1)) continue;
      const int ax = airfields(a, AirfieldField::x), ay = airfields(a, AirfieldField::y);
      const int d = HexDistance(ax, ay, x, y);
      // The airfield nearest the target wins among those the fuel reaches. With fuel 20, one 15
      // from the unit and 50 from the target loses to one 18 away and 44 from the target.
      if (F(u, UnitField::fuel) >= DistanceTo(u, ax, ay) && d < best) {
        objective = FindObjectiveAt(static_cast<int16_t>(ax), static_cast<int16_t>(ay));
        best = d;
      }
    }
    return;
  }
  if (mode == kNavalMoveMode && clss != kNavalTransport) {
    int best = d0;
    // With the target 120 away a port must lie within 69 hexes of it, and among such ports the one
    // nearest the ship wins. At 50 hexes or less no port can pass.
    const int limit = d0 - 50;
    const int here = Terrain(UnitX(u), UnitY(u));
    if (here != kSea && here != kPort) ReportFoundBug();
    for (int o = 1; o <= objective_count && o <= objectives.Upper(1); ++o) {
      const int16_t ox = objectives(o, ObjectiveField::x), oy = objectives(o, ObjectiveField::y);
      if (Terrain(ox, oy) != kPort || ShareSeaRegion(ox, oy, x, y) != 1) continue;
      const int from_unit = DistanceTo(u, ox, oy);
      if (HexDistance(ox, oy, x, y) < limit && from_unit < best) {
        objective = static_cast<int16_t>(o);
        best = from_unit;
      }
    }
    return;
  }
  // Naval transports use this branch too, along with the ground units. Again the saving decides
  // who qualifies and the distance from the unit decides who wins; at 25 hexes or less nothing
  // qualifies.
  int best = d0;
  const int limit = d0 - 25;
  for (int k = 1; k <= own_objective_count && k <= own_objectives.Upper(); ++k) {
    const int o = own_objectives(k);
    if (o < 1 || o > objectives.Upper(1)) continue;
    const int ox = objectives(o, ObjectiveField::x), oy = objectives(o, ObjectiveField::y);
    const int from_unit = DistanceTo(u, ox, oy);
    if (HexDistance(ox, oy, x, y) < limit && from_unit < best) {
      objective = static_cast<int16_t>(o);
      best = from_unit;
    }
  }
}

void AiCloseWithEnemy(int16_t unit) {
  if (!IsGameUnit(unit)) return;
  KeepCurUnit keep;
  cur_unit = unit;
  // A target hex that no finder set is no destination.
  int16_t tx = -1, ty = -1;
  // A unit that has fired looks for no new target. target_unit may then still name an old one, but
  // tx and ty stay at -1 and the map test below stops the move.
  if (F(unit, UnitField::fired) == 0) {
    int16_t first = 0, second = 0, third = 0, status = 0;
    FindAttackTargetStub(target_unit, tx, ty, first, second, third, status);
  }
  if (target_unit > 0 && IsGameUnit(target_unit)) {
    if (AtWar(F(target_unit, UnitField::nation), current_nation) == 1 && OnMap(tx, ty) &&
        !(UnitX(unit) == tx && UnitY(unit) == ty))
      AiMoveUnitTo(unit, tx, ty);
    if (Moved(unit)) return;
  }

  const int ux = UnitX(unit), uy = UnitY(unit);
  int16_t to_x = -1, to_y = -1;
  // Takes the first free neighbour with a link; without one, the last free neighbour in direction
  // order remains the choice.
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = static_cast<int16_t>(ux), ny = static_cast<int16_t>(uy);
    StepToNeighbourHex(nx, ny, direction);
    if (!OnMap(nx, ny) || MoveCost(Terrain(nx, ny), F(unit, UnitField::move_mode), 0) == kImpassableCost ||
        ground_stack(nx, ny) != 0)
      continue;
    to_x = nx;
    to_y = ny;
    if (Linked(nx, ny)) break;
  }
  if (to_x >= 0) {
    AiMoveUnitTo(unit, to_x, to_y);
    if (F(unit, UnitField::moved) > 0) return;
  }
  if (F(unit, UnitField::side) != current_side) return;

  // Below strength 10 in a hostile zone, getting away comes before taking ground.
  if (ZoneAt(0, UnitX(unit), UnitY(unit)) != 0 && F(unit, UnitField::strength) < 10) {
    cur_unit = unit;
    RetreatUnitToSafety();
    if (Moved(unit)) return;
  }
  if (ai_phase == kForceAssessmentPhase) {
    int16_t hx = UnitX(unit), hy = UnitY(unit), value = 0, found = 0;
    cur_unit = unit;
    FindHexByCondition(hx, hy, 1, kEmptyHexNearEnemyCondition, value, found);
    if (found > 0) {
      FreshMove(unit, hx, hy);
      if (Moved(unit)) return;
    }
  }
  cur_unit = unit;
  ComputeMovementRange(0);
  const int limit = range_limit;
  const int cx = UnitX(unit), cy = UnitY(unit);
  int best = limit + 1;
  int16_t chosen_x = -1, chosen_y = -1;
  for (int hx = std::max(cx - limit, 0); hx <= std::min(cx + limit, +map_max_x); ++hx)
    for (int hy = std::max(cy - limit, 0); hy <= std::min(cy + limit, +map_max_y); ++hy) {
      if (maze(hx, hy) < 1 || maze(hx, hy) > limit) continue;
      const int d = HexDistance(hx, hy, cx, cy);
      if (d < best) {
        best = d;
        chosen_x = static_cast<int16_t>(hx);
        chosen_y = static_cast<int16_t>(hy);
      }
      // A hex with a higher value in this layer replaces the choice whatever its distance.
      // chosen_x is tested before it serves as an index.
      if (control_map(hx, hy, 1) > 0 && chosen_x >= 0 && control_map(hx, hy, 1) > control_map(chosen_x, chosen_y, 1)) {
        best = d;
        chosen_x = static_cast<int16_t>(hx);
        chosen_y = static_cast<int16_t>(hy);
      }
    }
  if (chosen_x >= 0) FreshMove(unit, chosen_x, chosen_y);
}
