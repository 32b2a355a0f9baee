// The forward bases the computer arranges for aircraft that have nowhere to act from.

#include <algorithm>

#include "game/computer/forward_bases.h"
#include "game/computer/ai_tallies.h"
#include "game/computer/buy_and_place.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/equipment_choice.h"
#include "game/computer/move_primitives.h"
#include "game/computer/forward_bases.h"
#include "game/computer/naval_helpers.h"
#include "game/computer/purchase_weights.h"
#include "game/computer/turn_resets.h"
#include "game/computer/unit_moves.h"
#include "game/computer/unit_tasks.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/hex_queries.h"
#include "game/movement/objective_searches.h"
#include "game/movement/route_field.h"
#include "game/movement/sea_routes.h"

using namespace Naval;

namespace {

constexpr int kNoAirfield = 1000;
constexpr int kClearTerrain = 1;
constexpr int kPlacementCityKind = 2, kPortOnSameSeaKind = 5;
constexpr int kEngineerBuyPoints = 200;
// The purchase mix the engineer request names: none of the equipment choice's mixes, so it buys nothing.
constexpr uint8_t kEngineerRequestMix = 4;

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

// A table not yet dimensioned, or a class outside it, reads as 0 instead of being indexed.
int32_t TallyOf(const VbTable<int32_t>& tally, int clss) {
  return tally.Dimensions() == 1 && clss >= 0 && clss <= tally.Upper() ? tally(clss) : 0;
}

int WeightOf(int nation, int clss) {
  return purchase_weights.Dimensions() == 2 && nation >= 0 && nation <= purchase_weights.Upper(1) && clss >= 0 &&
                 clss <= purchase_weights.Upper(2)
             ? purchase_weights(nation, clss)
             : 0;
}

bool ValidNation(int n) { return n >= 0 && n <= NationRecord.production_points.Upper(); }

// Puts the nation's production points back on every way out of the carrier purchase, whatever it spent.
class LentNavalBudget {
 public:
  explicit LentNavalBudget(int nation) : nation_(nation), kept_(NationRecord.production_points(nation)) {
    // The old points are already kept by the initialiser list, so the naval budget can take their
    // place. With a budget of 500 and a purchase of 300, the destructor returns 200 to the naval
    // budget and restores the points as they were.
    NationRecord.production_points(nation_) = NationRecord.naval_budget(nation_);
  }
  ~LentNavalBudget() {
    const int32_t left = NationRecord.production_points(nation_);
    // The budget has 16 bits: a negative rest becomes 0 and one above 32767 is cut to that.
    NationRecord.naval_budget(nation_) = static_cast<int16_t>(Clamp(left, 0, INT16_MAX));
    NationRecord.production_points(nation_) = kept_;
  }
  // A copy would run the destructor twice and write the budgets back a second time.
  LentNavalBudget(const LentNavalBudget&) = delete;
  LentNavalBudget& operator=(const LentNavalBudget&) = delete;

 private:
  int nation_;
  int32_t kept_;
};

// Step 1: an own airfield near the target makes the target that airfield, and the aircraft detours by
// an own port on its sea. A side without such a port leaves the aircraft where it is.
void DetourByPort(int16_t u, int16_t& tx, int16_t& ty) {
  const int d0 = Distance(tx, ty, X(u), Y(u));
  int16_t airfield = 0;
  const int da = NearestOwnAirfield(tx, ty, airfield);
  // The airfield must lie within half the aircraft's range of the target and be nearer to it than
  // the aircraft is. With max_fuel 20 and the aircraft 15 hexes away, an airfield at 8 passes and
  // one at 11 does not.
  if (da == kNoAirfield || da > F(u, UnitField::max_fuel) / 2 || da >= d0 || airfield < 1) return;
  // These are the caller's variables: the airfield stays the target of the later steps even if no
  // port or route is found below.
  tx = airfields(airfield, AirfieldField::x);
  ty = airfields(airfield, AirfieldField::y);
  int16_t port = 0;
  FindNearestOwnObjective(X(u), Y(u), kPortOnSameSeaKind, port);
  if (port < 1 || port > objective_count) return;
  const int16_t px = objectives(port, ObjectiveField::x), py = objectives(port, ObjectiveField::y);
  {
    // The route test is made from the port itself: only the recorded hex moves, and it is put back.
    const int16_t ox = X(u), oy = Y(u);
    F(u, UnitField::mapx) = px;
    F(u, UnitField::mapy) = py;
    int16_t rx = px, ry = py, result = 0;
    cur_unit = u;
    SolveNavalRoute(rx, ry, result);
    F(u, UnitField::mapx) = ox;
    F(u, UnitField::mapy) = oy;
    if (result <= 0) return;
  }
  if (Distance(X(u), Y(u), px, py) > 1) AiMoveUnitTo(u, px, py);
  cur_unit = u;
}

// The strength of the aircraft of carrier c that can reach it on their fuel.
int AirGroupStrength(int c) {
  int sum = 0;
  for (int a = 1; a <= unit_count; ++a)
    if (F(a, UnitField::cmdr) == c && TargetType(a) == kAirTarget && F(a, UnitField::strength) > 0 &&
        UnitDistance(a, c) <= F(a, UnitField::fuel))
      sum += F(a, UnitField::strength);
  return sum;
}

// Step 3: the carrier of the side nearest to w with deck room for u; 0 when none.
int16_t ChooseCarrier(int16_t u, int wx, int wy) {
  int best = 1000;
  int16_t chosen = 0;
  for (int c = 1; c <= unit_count; ++c) {
    if (F(c, UnitField::clss) != kCarrier || F(c, UnitField::side) != current_side) continue;
    const int n = F(c, UnitField::nation);
    // Carriers of a nation whose ai_posture is 0 are left alone, even on the same side.
    if (n < 0 || n > NationRecord.ai_posture.Upper() || NationRecord.ai_posture(n) == 0) continue;
    const int strength = F(c, UnitField::strength);
    // Full strength or exactly 10 will do: 8 of 8 and 10 of 15 pass, 9 of 10 does not.
    if (strength != F(c, UnitField::full_strength) && strength != 10) continue;
    if (F(c, UnitField::status) < 0 || F(c, UnitField::fuel) <= F(c, UnitField::max_fuel) / 4.0) continue;
    if (F(c, UnitField::moved) != 0) continue;
    const int d = Distance(X(c), Y(c), wx, wy);
    // The cheap distance test comes first, as the deck test below scans the whole unit list. Among
    // equally near carriers the lowest index wins.
    if (d >= best) continue;
    int16_t capacity = 0, used = 0, free = 0;
    GetFlightDeckLoad(static_cast<int16_t>(c), capacity, used, free);
    // Two separate limits: the strength of the air group assigned to the carrier and within reach
    // of it must be below capacity, and the free room must exceed the strength of u, so an
    // aircraft of 10 needs 11.
    if (AirGroupStrength(c) < capacity && free > F(u, UnitField::strength)) {
      chosen = static_cast<int16_t>(c);
      best = d;
    }
  }
  return chosen;
}

void BringCarrier(int16_t u, int16_t c, int16_t wx, int16_t wy, int sx, int sy) {
  if (F(c, UnitField::moved) != 0 || (wx == X(u) && wy == Y(u))) return;
  if (StackHead(ground_stack.Table(), wx, wy) != 0) {
    int16_t remaining = 0;
    AiStepFromHex(wx, wy, 0, 0, remaining);
  }
  if (ShareSeaRegion(X(c), Y(c), static_cast<int16_t>(sx), static_cast<int16_t>(sy)) == 1) {
    // Without a naval route the maze is marked as none, and the move is still ordered.
    if (!NavalRouteFound(c, wx, wy)) maze_kind = MazeKind::none;
    AiMoveUnitTo(c, wx, wy);
  }
  cur_unit = u;
}

// Step 4: a carrier bought with the naval budget at the own port on the walker's sea nearest the target.
void BuyCarrier(int16_t u, int16_t tx, int16_t ty, int sx, int sy) {
  const int nation = F(u, UnitField::nation);
  if (nation != current_nation || !ValidNation(nation)) return;
  // No carrier is bought while the submarine count in tally b is behind that in tally a, for
  // example 3 against 4.
  if (TallyOf(ai_class_tally_b, kSubmarine) < TallyOf(ai_class_tally_a, kSubmarine)) return;
  if (WeightOf(nation, kCarrier) <= 0) return;
  int16_t row = 0, clss = kCarrier, equipment = 0, best = 0, cost = 0;
  ChooseEquipmentOfCategory(row, clss, equipment, best, cost);
  if (NationRecord.naval_budget(nation) <= cost) return;
  // From here on, each return hands the budget back through the destructor.
  LentNavalBudget lent(nation);
  if (NationRecord.production_points(nation) <= cost || WeightOf(nation, kCarrier) <= 0) return;
  // The starting value is also a limit: a port map_max_x or more hexes from the target is not
  // chosen.
  int best_distance = map_max_x;
  int16_t port = 0;
  for (int i = 1; i <= own_objective_count && i <= own_objectives.Upper(); ++i) {
    const int o = own_objectives(i);
    if (o < 1 || o > objective_count || objectives(o, ObjectiveField::home_nation) != current_nation) continue;
    int16_t ox = objectives(o, ObjectiveField::x), oy = objectives(o, ObjectiveField::y);
    if (Terrain(ox, oy) != kPortTerrain || ShareSeaRegion(ox, oy, static_cast<int16_t>(sx), static_cast<int16_t>(sy)) != 1)
      continue;
    if (ZoneAt(0, ox, oy) != 0) continue;
    int stack = 0;
    SumStackStrengthInHex(ox, oy, stack);
    if (stack > stack_limit) continue;
    const int d = Distance(ox, oy, tx, ty);
    if (d < best_distance) best_distance = d, port = static_cast<int16_t>(o);
  }
  if (port == 0) return;
  int16_t px = objectives(port, ObjectiveField::x), py = objectives(port, ObjectiveField::y);
  // The aircraft must be able to reach the port, with the distance strictly below its max_fuel.
  if (Distance(px, py, X(u), Y(u)) >= F(u, UnitField::max_fuel)) return;
  ai_buy_class = kCarrier;
  int16_t result = 0;
  AiBuyAndPlaceUnit(px, py, result);
  cur_unit = u;
}

// Step 5: the first clear hex of the box between the aircraft and the target that lies within its fuel
// of the target; one sharing the aircraft's column or row summons no one.
void SummonEngineerNear(int16_t u, int16_t tx, int16_t ty) {
  const int f = F(u, UnitField::max_fuel), ux = X(u), uy = Y(u);
  // The box runs from the aircraft toward the target for f hexes on each axis, cut to the map.
  // With f = 6, an aircraft at 10 and a target at 20 give 10 to 16; the reverse gives 14 to 20.
  const int x0 = Clamp(ux < tx ? ux : ux - f, 0, map_max_x), x1 = Clamp(ux < tx ? ux + f : ux, 0, map_max_x);
  const int y0 = Clamp(uy < ty ? uy : uy - f, 0, map_max_y), y1 = Clamp(uy < ty ? uy + f : uy, 0, map_max_y);
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) {
      if (Terrain(x, y) != kClearTerrain || Distance(x, y, tx, ty) >= f) continue;
      if (x != ux && y != uy) {
        int16_t hx = static_cast<int16_t>(x), hy = static_cast<int16_t>(y), unused = 6;
        AiSummonNearestEngineer(hx, hy, unused);
        cur_unit = u;
      }
      return;
    }
}

}  // namespace

// The steps run in a fixed order and share the target, which the port detour may replace. A walk
// toward it then decides whether a carrier is of use, and the engineer is summoned whatever came
// of that. The called steps change cur_unit, so the aircraft is held in u and set again after
// them.
void AiArrangeForwardBase(int16_t x, int16_t y) {
  const int16_t u = cur_unit;
  if (!IsGameUnit(u)) return;
  const int f = F(u, UnitField::max_fuel);
  const int16_t start_x = X(u), start_y = Y(u);
  int16_t tx = x, ty = y;
  DetourByPort(u, tx, ty);

  int16_t direction = 0;
  GetHexDirection(X(u), Y(u), tx, ty, direction);
  int16_t wx = start_x, wy = start_y;
  int sx = 0, sy = 0, water = 0;
  bool walked_all = true;
  for (int step = 1; step <= f; ++step) {
    StepToNeighbourHex(wx, wy, direction);
    // At the map's edge the walk is held on the border instead of leaving the map.
    wx = static_cast<int16_t>(Clamp(wx, 0, map_max_x));
    wy = static_cast<int16_t>(Clamp(wy, 0, map_max_y));
    if (Terrain(wx, wy) == kSeaTerrain) {
      sx = wx;
      sy = wy;
      water = LandMass(wx, wy);
    } else if (water > 0) {
      // Land after water ends the walk, because the far shore is within range and no carrier is
      // sought.
      walked_all = false;
      break;
    }
  }
  // The last step was then on sea, so (wx, wy) equals (sx, sy). With f = 4, land, sea, sea, sea
  // qualifies; land, sea, land does not, nor does a walk wholly over land.
  if (walked_all && water > 0) {
    const int16_t c = ChooseCarrier(u, wx, wy);
    if (c == 0)
      BuyCarrier(u, tx, ty, sx, sy);
    else
      BringCarrier(u, c, wx, wy, sx, sy);
  }
  cur_unit = u;
  SummonEngineerNear(u, tx, ty);
  cur_unit = u;
}

void AiSummonNearestEngineer(int16_t& x, int16_t& y, int16_t&) {
  int best = 9000;
  int16_t engineer = 0;
  for (int e = 1; e <= unit_count; ++e) {
    if (UnitEquipmentWord(e, kEngineerWord) <= 0 || F(e, UnitField::side) != current_side) continue;
    const int status = F(e, UnitField::status);
    if (status != 0 && status != -1) continue;
    const int ship = F(e, UnitField::carrier);
    // A carried engineer takes over its ship's hex first, so that the distance below is measured
    // from where the ship is now.
    if (status == -1 && IsGameUnit(ship) && (X(e) != X(ship) || Y(e) != Y(ship))) {
      F(e, UnitField::mapx) = X(ship);
      F(e, UnitField::mapy) = Y(ship);
    }
    const int d = Distance(X(e), Y(e), x, y);
    if (d < best) best = d, engineer = static_cast<int16_t>(e);
  }
  const int16_t kept = cur_unit;
  if (engineer != 0) {
    const int16_t ship = F(engineer, UnitField::carrier);
    // An engineer aboard a ship cannot be sent by itself, so the ship gets the order.
    const int16_t mover = F(engineer, UnitField::status) == -1 && IsGameUnit(ship) ? ship : engineer;
    cur_unit = mover;
    // The nearest engineer is chosen without regard to moved. If its mover has already moved,
    // nothing is sent, and the return below still rules out a purchase.
    if (F(mover, UnitField::moved) == 0) MoveUnitTowardTarget(mover, x, y);
    cur_unit = kept;
    return;
  }
  // The request is made only when the active unit belongs to current_nation, whose points are
  // tested next; exactly kEngineerBuyPoints is not enough.
  if (!IsGameUnit(kept) || F(kept, UnitField::nation) != current_nation || !ValidNation(current_nation)) return;
  int16_t city = 0;
  FindNearestOwnObjective(x, y, kPlacementCityKind, city);
  if (city < 1 || city > objective_count || NationRecord.production_points(current_nation) <= kEngineerBuyPoints)
    return;
  // The mix is a global shared with other purchases, so it is changed for this one call and then
  // put back.
  const uint8_t kept_mix = ai_submode;
  ai_buy_class = 0;
  ai_submode = kEngineerRequestMix;
  int16_t cx = objectives(city, ObjectiveField::x), cy = objectives(city, ObjectiveField::y), result = 0;
  AiBuyAndPlaceUnit(cx, cy, result);
  ai_submode = kept_mix;
  cur_unit = kept;
}
