#include "game/computer/naval_depots.h"

#include <utility>
#include <vector>

#include "game/commands/show_hex.h"
#include "game/computer/ai_phase.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/buy_and_place.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/naval_helpers.h"
#include "game/computer/unit_moves.h"
#include "game/computer/unit_tasks.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/reference_files.h"
#include "game/movement/hex_queries.h"
#include "game/movement/mounting.h"
#include "game/movement/supply_flood.h"
#include "game/purchase/purchase_lists.h"
#include "platform/forms/pump.h"

using namespace Naval;

namespace {

constexpr int kBlockSize = 20;
constexpr int kAttempts = 3;
constexpr int kMinimumPoints = 6;
constexpr int kFloodAbove = 20;
constexpr int16_t kDepotMovePhase = 607;
constexpr uint8_t kRowMix = 3;
constexpr int kClassWord = 1, kMoveModeWord = 16;

int SupplyAt(int x, int y) {
  return x >= 0 && y >= 0 && x <= supply_map.Upper(1) && y <= supply_map.Upper(2) ? supply_map(x, y) : 0;
}
bool InField(int x, int y) { return SupplyAt(x, y) >= 1 && SupplyAt(x, y) <= depot_fuel_max; }
bool InsideRim(int x, int y) { return SupplyAt(x, y) >= 1 && SupplyAt(x, y) <= depot_fuel_max - 1; }
bool NavalDepot(int u) { return F(u, UnitField::clss) == kDepot && TargetType(u) == kNavalTarget; }
bool GroundDepot(int u) { return F(u, UnitField::clss) == kDepot && (TargetType(u) == 0 || TargetType(u) == 1); }
bool OwnSide(int u) { return F(u, UnitField::side) == current_side; }
int ObjX(int o) { return objectives(o, ObjectiveField::x); }
int ObjY(int o) { return objectives(o, ObjectiveField::y); }
bool OwnObjective(int o) { return objectives(o, ObjectiveField::owner_side) == current_side; }
bool SupplySource(int o) {
  const int s = o >= 0 && o <= obj_status.Upper() ? obj_status(o) : 0;
  return s >= 1 && s <= 254;
}
int Unbounded() { return map_max_x + map_max_y; }

bool ChainHas(int x, int y, bool (*test)(int)) {
  for (int u = StackHead(ground_stack.Table(), x, y), guard = 0; u != 0 && guard <= unit_count; u = F(u, UnitField::next_unit), ++guard)
    if (test(u)) return true;
  return false;
}

int16_t NavalDepotRow() {
  for (int r = 1; r <= purchase_count && r <= purchase_list.Upper(2); ++r)
    if (purchase_list(kClassWord, r) == kDepot && purchase_list(kMoveModeWord, r) == kNavalMode)
      return static_cast<int16_t>(r);
  return 0;
}

void FloodFrom(int16_t u) {
  int16_t x = X(u), y = Y(u);
  FloodSupplyMap(x, y, depot_fuel_max);
}

// Step 1: naval depots never count more than they hold, and refuel inside the field.
void TrimAndRefuel() {
  for (int u = 1; u <= unit_count; ++u) {
    if (!OwnSide(u) || !NavalDepot(u)) continue;
    if (F(u, UnitField::full_strength) > F(u, UnitField::strength)) F(u, UnitField::full_strength) = F(u, UnitField::strength);
    if (SupplyAt(X(u), Y(u)) > 0 && F(u, UnitField::fuel) < F(u, UnitField::move_rate))
      F(u, UnitField::fuel) = F(u, UnitField::max_fuel);
  }
}

// The nearest naval depot inside the field (not on its rim) that can sail to ship s; equals: the later.
int16_t ProviderFor(int s) {
  int best = Unbounded();
  int16_t chosen = 0;
  for (int d = 1; d <= unit_count; ++d) {
    if (TargetType(d) != kNavalTarget || F(d, UnitField::clss) != kDepot || F(d, UnitField::strength) < 1) continue;
    if (F(d, UnitField::status) < 0 || !OwnSide(d) || F(d, UnitField::moved) != 0 || F(d, UnitField::supply) <= 0) continue;
    if (!InsideRim(X(d), Y(d)) || ShareSeaRegion(X(d), Y(d), X(s), Y(s)) != 1) continue;
    const int distance = UnitDistance(s, d);
    if (distance <= best) best = distance, chosen = static_cast<int16_t>(d);
  }
  return chosen;
}

// Step 2: the first ship out of supply of each block of 20 by 20 hexes, and every carrier, draws up to
// three depots.
void SupplyShips() {
  const int bx = map_max_x / kBlockSize, by = map_max_y / kBlockSize;
  std::vector<bool> block(static_cast<size_t>((bx + 1) * (by + 1)), false);
  for (int s = 1; s <= unit_count; ++s) {
    if (TargetType(s) != kNavalTarget || !OwnSide(s) || F(s, UnitField::status) < 0 || F(s, UnitField::supply) >= 0)
      continue;
    const int cx = X(s) / kBlockSize, cy = Y(s) / kBlockSize;
    if (cx < 0 || cy < 0 || cx > bx || cy > by) continue;
    const size_t b = static_cast<size_t>(cy * (bx + 1) + cx);
    if (F(s, UnitField::clss) != kCarrier && block[b]) continue;
    block[b] = true;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
      const int16_t d = ProviderFor(s);
      if (d == 0) break;
      if (!NavalRouteFound(d, X(s), Y(s))) continue;
      AiMoveUnitTo(d, X(s), Y(s));
      const int value = SupplyAt(X(d), Y(d));
      if (F(d, UnitField::moved) == 1 && value > kFloodAbove && value <= depot_fuel_max) FloodFrom(d);
    }
  }
}

// A source port is refused while an enemy aircraft could reach it on half its fuel, unless own air
// defence stands beside it. Every aircraft of the table counts, wherever it is.
bool PortUnderAirThreat(int m) {
  int16_t count = 0, defender = 0;
  const int16_t kept = cur_unit;
  cur_unit = 0;
  FindFriendlyUnitOfClassNear(static_cast<int16_t>(ObjX(m)), static_cast<int16_t>(ObjY(m)), 1, kAirDefence, count, defender);
  cur_unit = kept;
  if (defender != 0) return false;
  for (int a = 1; a <= unit_count; ++a)
    if (AtWar(F(a, UnitField::nation), current_nation) == 1 && TargetType(a) == kAirTarget &&
        Distance(X(a), Y(a), ObjX(m), ObjY(m)) <= F(a, UnitField::max_fuel) / 2.0)
      return true;
  return false;
}

bool OwnNavalDepotIn(int x, int y) {
  return ChainHas(x, y, [](int u) { return TargetType(u) == kNavalTarget && F(u, UnitField::clss) == kDepot && OwnSide(u); });
}

// True when a neighbour of m and a neighbour of p lie on the same water body (or land area).
bool NeighboursShareRegion(int mx, int my, int px, int py) {
  for (int16_t a = 1; a <= 6; ++a) {
    int16_t ax = static_cast<int16_t>(mx), ay = static_cast<int16_t>(my);
    StepToNeighbourHex(ax, ay, a);
    if (!OnMap(ax, ay)) continue;
    for (int16_t b = 1; b <= 6; ++b) {
      int16_t qx = static_cast<int16_t>(px), qy = static_cast<int16_t>(py);
      StepToNeighbourHex(qx, qy, b);
      if (OnMap(qx, qy) && LandMass(ax, ay) == LandMass(qx, qy)) return true;
    }
  }
  return false;
}

// Step 3: an own port outside the field gets the nearest naval depot that can sail there, or one bought
// at the nearest supplied port when that is nearer.
void SupplyPorts(int16_t depot_row) {
  for (int p = 1; p <= objective_count; ++p) {
    const int px = ObjX(p), py = ObjY(p);
    if (!OwnObjective(p) || Terrain(px, py) != kPortTerrain || InField(px, py)) continue;
    int d_depot = Unbounded();
    int16_t depot = 0;
    for (int u = 1; u <= unit_count; ++u) {
      if (!OwnSide(u) || F(u, UnitField::clss) != kDepot || F(u, UnitField::status) < -1 || F(u, UnitField::strength) < 1)
        continue;
      if (F(u, UnitField::move_mode) != kNavalMode || F(u, UnitField::fuel) < F(u, UnitField::move_rate)) continue;
      if (F(u, UnitField::moved) != 0 || !InsideRim(X(u), Y(u)) || ShareSeaRegion(px, py, X(u), Y(u)) != 1) continue;
      const int distance = Distance(px, py, X(u), Y(u));
      if (distance < d_depot) d_depot = distance, depot = static_cast<int16_t>(u);
    }
    if (current_nation >= 0 && current_nation <= NationRecord.production_points.Upper() &&
        NationRecord.production_points(current_nation) < kMinimumPoints)
      NationRecord.production_points(current_nation) = kMinimumPoints;
    int d_source = Unbounded();
    int16_t source = 0;
    for (int m = 1; m <= objective_count; ++m) {
      const int mx = ObjX(m), my = ObjY(m);
      if (!OwnObjective(m) || !SupplySource(m) || SupplyAt(mx, my) != 1 || Terrain(mx, my) != kPortTerrain) continue;
      const int distance = Distance(px, py, mx, my);
      if (distance >= d_source) continue;
      if (PortUnderAirThreat(m) || OwnNavalDepotIn(mx, my) || !NeighboursShareRegion(mx, my, px, py)) continue;
      d_source = distance;
      source = static_cast<int16_t>(m);
    }
    if (depot != 0 && d_depot < d_source && NavalRouteFound(depot, static_cast<int16_t>(px), static_cast<int16_t>(py))) {
      AiMoveUnitTo(depot, static_cast<int16_t>(px), static_cast<int16_t>(py));
      if (F(depot, UnitField::moved) == 1) FloodFrom(depot);
      F(depot, UnitField::moved) = 1;
      continue;
    }
    if (source == 0) continue;
    const uint8_t kept_mix = ai_submode;
    ai_buy_target = depot_row;
    ai_submode = kRowMix;
    ai_buy_class = kDepot;
    int16_t sx = static_cast<int16_t>(ObjX(source)), sy = static_cast<int16_t>(ObjY(source)), result = 0;
    AiBuyAndPlaceUnit(sx, sy, result);
    ai_submode = kept_mix;
  }
}

// A depot of the generic depot equipment for the objective's owner, split off at (x, y). `depot_record`
// holds that equipment's record once read (the placement reads it again for the name and the rest).
void SplitDepot(int owner, int16_t x, int16_t y, VbTable<int16_t>& depot_record) {
  current_nation = static_cast<int16_t>(owner);
  std::vector<int16_t> scratch(static_cast<size_t>(unit_table.Upper(2)) + 1);
  for (int f = 0; f <= unit_table.Upper(2); ++f) scratch[static_cast<size_t>(f)] = unit_table(0, f), unit_table(0, f) = 0;
  if (depot_record.empty()) {
    LoadEquipmentRecord(generic_depot);
    depot_record = equipment_record;
  }
  for (int w = 1; w <= 30 && w <= depot_record.Upper(); ++w)
    if (UnitFieldOfEquipmentWord(w) <= unit_table.Upper(2)) unit_table(0, UnitFieldOfEquipmentWord(w)) = depot_record(w);
  unit_table(0, UnitField::clss) = kDepot;
  unit_table(0, UnitField::uRec) = generic_depot;
  unit_table(0, UnitField::nation) = static_cast<int16_t>(owner);
  unit_table(0, UnitField::side) = owner >= 0 && owner <= NationRecord.side.Upper() ? NationRecord.side(owner) : current_side;
  unit_table(0, UnitField::EnterTurn) = turn;
  CreateUnitFromCopy(0, generic_depot, 0, x, y, 1);
  for (int f = 0; f <= unit_table.Upper(2); ++f) unit_table(0, f) = scratch[static_cast<size_t>(f)];
  if (owner >= 0 && owner <= NationRecord.ai_posture.Upper() && NationRecord.ai_posture(owner) == 0) {
    ShowHexOnMaps(x, y);
    DoEvents();
  }
}

bool DepotInChain(int u) { return F(u, UnitField::clss) == kDepot; }

bool fast_rim_searches = true;

// A ground depot that may be sent to the rim hex on water body `water`.
bool RimDepotCandidate(int u, int water) {
  return OwnSide(u) && F(u, UnitField::strength) >= 1 && GroundDepot(u) && F(u, UnitField::status) >= -1 &&
         F(u, UnitField::moved) == 0 && LandMass(X(u), Y(u)) == water && SupplyAt(X(u), Y(u)) > 0;
}
// The parts of a source objective's test that never change during the step (its status and the field).
bool SuppliedSource(int m) { return SupplySource(m) && SupplyAt(ObjX(m), ObjY(m)) > 0; }

// What step 4 may choose from, gathered once instead of at every rim hex: the side's ground depots (a
// unit's side, class and equipment stay through the step; the list is gathered again when a unit is made)
// and the supplied source objectives (neither their status nor the field changes in the step). Every
// entry is still tested in full at each rim hex, in index order, as the scan of the whole tables tests it.
struct RimChoices {
  std::vector<int16_t> depots, sources;
  int gathered_count = -1;

  void Refresh() {
    if (gathered_count == unit_count) return;
    gathered_count = unit_count;
    depots.clear();
    for (int u = 1; u <= unit_count; ++u)
      if (OwnSide(u) && GroundDepot(u)) depots.push_back(static_cast<int16_t>(u));
  }
  void GatherSources() {
    for (int m = 1; m <= objective_count; ++m)
      if (SuppliedSource(m)) sources.push_back(static_cast<int16_t>(m));
  }
};

// The nearest ground depot for rim hex (x, y) (only a strictly nearer one replaces the best): 0 when none.
int16_t NearestRimDepot(int x, int y, const RimChoices& choices, int& best) {
  const int water = LandMass(x, y);
  best = Unbounded();
  int16_t depot = 0;
  auto weigh = [&](int u) {
    if (!RimDepotCandidate(u, water)) return;
    const int distance = Distance(x, y, X(u), Y(u));
    if (distance < best) best = distance, depot = static_cast<int16_t>(u);
  };
  if (fast_rim_searches) {
    for (int16_t u : choices.depots) weigh(u);
  } else {
    for (int u = 1; u <= unit_count; ++u) weigh(u);
  }
  return depot;
}

// The nearest supply objective for rim hex (x, y) with open links and no depot in its hex: 0 when none.
int16_t NearestRimSource(int x, int y, const RimChoices& choices, int& best) {
  best = Unbounded();
  int16_t source = 0;
  auto weigh = [&](int m) {
    if (!OwnObjective(m) || !SuppliedSource(m)) return;
    const int mx = ObjX(m), my = ObjY(m);
    const int distance = Distance(x, y, mx, my);
    if (distance >= best) return;
    if (HexHasOpenLinks(static_cast<int16_t>(mx), static_cast<int16_t>(my)) != 1 || ChainHas(mx, my, DepotInChain)) return;
    best = distance;
    source = static_cast<int16_t>(m);
  };
  if (fast_rim_searches) {
    for (int16_t m : choices.sources) weigh(m);
  } else {
    for (int m = 1; m <= objective_count; ++m) weigh(m);
  }
  return source;
}

bool FieldCoversMap() {
  return supply_map.Dimensions() == 2 && supply_map.Upper(1) == map_max_x && supply_map.Upper(2) == map_max_y;
}

// The hexes of the field's outer ring (value depot_fuel_max) in the order of the step's walk, columns
// and then rows, read straight from the grid (of the map's size): the field does not change in the step.
std::vector<std::pair<int16_t, int16_t>> RimHexes() {
  std::vector<std::pair<int16_t, int16_t>> hexes;
  const int16_t* const field = supply_map.data();
  const size_t columns = static_cast<size_t>(map_max_x) + 1;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y)
      if (field[static_cast<size_t>(x) + columns * static_cast<size_t>(y)] == depot_fuel_max)
        hexes.emplace_back(static_cast<int16_t>(x), static_cast<int16_t>(y));
  return hexes;
}

// Step 4: each rim hex on own ground draws the nearest ground depot, or a depot split off at the nearest
// supply objective when that is nearer.
void ExtendRimOnLand() {
  RimChoices choices;
  if (fast_rim_searches) choices.GatherSources();
  VbTable<int16_t> depot_record;
  auto visit = [&](int x, int y) {
    const int controller = control_map(x, y, 0);
    if (controller < 1 || controller > NationRecord.side.Upper() || NationRecord.side(controller) != current_side) return;
    if (fast_rim_searches) choices.Refresh();
    int d_depot = 0, d_source = 0;
    const int16_t depot = NearestRimDepot(x, y, choices, d_depot);
    const int16_t source = NearestRimSource(x, y, choices, d_source);
    if (depot != 0 && d_depot <= d_source) {
      if (d_depot > 0) MoveUnitTowardTarget(depot, static_cast<int16_t>(x), static_cast<int16_t>(y));
      return;
    }
    if (source == 0) return;
    SplitDepot(objectives(source, ObjectiveField::owner), static_cast<int16_t>(ObjX(source)),
               static_cast<int16_t>(ObjY(source)), depot_record);
    // The new depot may take the place of a unit that fell: the side's depots are gathered anew.
    choices.gathered_count = -1;
  };
  if (fast_rim_searches && FieldCoversMap()) {
    for (const auto& [x, y] : RimHexes()) visit(x, y);
    return;
  }
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y)
      if (SupplyAt(x, y) == depot_fuel_max) visit(x, y);
}

// Step 5: a naval depot outside the field sails along one of its six straight lines to the field's
// outer edge at sea.
void ReturnDepotsToField() {
  for (int v = 1; v <= unit_count; ++v) {
    if (!OwnSide(v) || F(v, UnitField::clss) != kDepot || F(v, UnitField::strength) < 1 || F(v, UnitField::status) < 0)
      continue;
    if (InField(X(v), Y(v)) || TargetType(v) != kNavalTarget) continue;
    bool done = false;
    for (int16_t direction = 1; direction <= 6 && !done; ++direction) {
      int16_t wx = X(v), wy = Y(v);
      for (int step = 1; step <= depot_fuel_max && !done; ++step) {
        StepToNeighbourHex(wx, wy, direction);
        if (!OnMap(wx, wy) || Terrain(wx, wy) != kSeaTerrain || SupplyAt(wx, wy) != depot_fuel_max) continue;
        ai_phase = kDepotMovePhase;
        if (NavalRouteFound(static_cast<int16_t>(v), wx, wy)) AiMoveUnitTo(static_cast<int16_t>(v), wx, wy);
        ai_phase = 0;
        done = F(v, UnitField::moved) > 0;
      }
    }
  }
}

}  // namespace

void SetFastRimSearches(bool on) { fast_rim_searches = on; }

void AiHandleNavalDepots() {
  // The war turn's tests count the side-wide steps that ran.
  NoteAiStep("AiHandleNavalDepots");
  const int16_t kept_nation = current_nation;
  const int16_t depot_row = NavalDepotRow();
  TrimAndRefuel();
  SupplyShips();
  SupplyPorts(depot_row);
  ExtendRimOnLand();
  ReturnDepotsToField();
  current_nation = kept_nation;
}
