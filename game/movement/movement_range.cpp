#include "game/movement/movement_range.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/side_files.h"
#include "game/mapview/map_view.h"
#include "game/movement/computer_routes.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "game/movement/human_move.h"
#include "game/movement/route_field.h"
#include "game/purchase/engineer_abilities.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kAirMoveMode = MoveMode::air, kNavalMoveMode = MoveMode::naval, kLandOnlyMoveMode = MoveMode::mountain,
              kRailMoveMode = MoveMode::rail;
constexpr int kGroundTransportClass = 15;
// Words of the equipment copies the range reads.
constexpr int kTargetTypeWord = 9, kPortageWord = 20, kWeightWord = 37;
// Target types from this one on (air and naval) move one point a hex.
constexpr int kFirstAirOrNavalTarget = 2;
constexpr int kRoadTerrain = 5, kClearTerrain = 1;
constexpr int kSeaTerrain = 0;
constexpr int kDestroyedDamage = 200;
// A step cost from here on is no step.
constexpr int kNoStep = 999;
// The best cost of a step before any neighbour is tried: nothing found.
constexpr int kNothingFound = 1000;
// The neighbours a step comes from, in the order they are tried: north-east, south-east, south,
// south-west, north-west, north.
constexpr int16_t kNeighbourOrder[6] = {6, 1, 2, 3, 4, 5};
// For each place k of that order, the place of the opposite direction.
constexpr int kOppositeSlot[6] = {3, 4, 5, 0, 1, 2};

bool IsRiver(int terrain) { return terrain == 2 || terrain == 11 || terrain == 12; }

int Field(int u, int field) { return unit_table(u, field); }

// The terrain grid read flat, without the table's bounds checks: the callers keep to the map.
struct FlatTerrain {
  const uint8_t* cells = terrain_map.data();
  size_t width = static_cast<size_t>(map_max_x + 1);
  size_t layer = width * static_cast<size_t>(map_max_y + 1);
  // Layer `l` of hex (x, y): 0 the terrain kind, 1..6 the hexside links.
  int At(int x, int y, int l) const {
    return cells[static_cast<size_t>(x) + width * static_cast<size_t>(y) + layer * static_cast<size_t>(l)];
  }
};

// The terrain kind of a river hex (x, y) of kind `terrain` for a step into it: clear ground when an
// allied unit with assault boats holds it (an unallied unit higher in the stack hides the boats).
int RiverStepTerrain(int16_t x, int16_t y, int terrain, int mover_nation) {
  int kind = terrain;
  AnyUnitInChain(ground_stack(x, y), [&](int u) {
    if (Allied(Field(u, UnitField::nation), mover_nation) != 1) return true;
    if (HasAssaultBoats(static_cast<int16_t>(u)) == 1) {
      kind = kClearTerrain;
      return true;
    }
    return false;
  });
  return kind;
}

// The terrain kind of a step into (x, y) from its neighbour toward `direction`: a road when the two
// facing hexsides both hold a link, else the hex's own terrain (see RiverStepTerrain for a river). Met
// for each step a range prepares, so kept inline.
inline __attribute__((always_inline)) int StepTerrain(const FlatTerrain& grid, int16_t x, int16_t y,
                                                      int16_t direction, int16_t nx, int16_t ny, int mover_nation) {
  if (grid.At(x, y, direction) != 0 && grid.At(nx, ny, OppositeDirection(direction)) != 0) return kRoadTerrain;
  const int terrain = grid.At(x, y, 0);
  if (!IsRiver(terrain)) return terrain;
  return RiverStepTerrain(x, y, terrain, mover_nation);
}

// The cost of the step into (x, y) from a reached neighbour of value `from`, before the zone charge:
// `base` is the terrain's cost (or -1 for air and naval units, which pay one point a hex).
int StepCost(int base, int from, int allowance, int zone_here, int zone_there) {
  int charge = 0;
  if (zone_here == 1 && zone_there == 0) charge = allowance - from;  // entering a zone costs all that is left
  else if (zone_here == 1 && zone_there == 1) charge = allowance;     // zone to zone costs a whole allowance
  if (base < 0) return charge >= 2 ? charge : 1;
  return std::max(base, charge);
}

// The terrain part of a step's cost for a ground unit (254 is the whole allowance).
int TerrainStepCost(int terrain, int mode, int condition, int allowance) {
  const int cost = MoveCost(terrain, mode, condition);
  return cost == kAllRemainingCost ? allowance : cost;
}

// The unit being ranged and the values the rules read of it.
struct Mover {
  int unit = 0;
  int x = 0, y = 0;
  int nation = 0, side = 0;
  int mode = 0;
  int strength = 0;
  bool air_or_naval = false;  // target type 2 or more: a step costs one point
  int zone_layer = 0;         // the layer of zoc_map its steps read
};

Mover MoverOf(int u) {
  Mover m;
  m.unit = u;
  m.x = Field(u, UnitField::mapx);
  m.y = Field(u, UnitField::mapy);
  m.nation = Field(u, UnitField::nation);
  m.side = Field(u, UnitField::side);
  m.mode = Field(u, UnitField::move_mode);
  m.strength = Field(u, UnitField::strength);
  m.air_or_naval = UnitEquipmentWord(u, kTargetTypeWord) >= kFirstAirOrNavalTarget;
  m.zone_layer = cur_layer_air == -1 ? 1 : 0;
  return m;
}

bool Hostile(int other_unit, int nation) { return Allied(nation, Field(other_unit, UnitField::nation)) != 1; }

// The bomb damage of a box of hexes, read from the file in one piece (a byte per hex read one at a time
// costs a read of the file each). Outside a world game a hex's byte lies at x x (rows) + y, so the
// box's columns lie within the one stretch from its first hex to its last. `last_x`, `last_y` is the
// hex whose byte the rule read last (-1 for none): reading it once more afterwards leaves the damage
// byte and the file as the hex-by-hex reads would.
struct BoxBombDamage {
  int rows = 0;
  int64_t first = 0;
  std::string bytes;
  int last_x = -1, last_y = -1;

  static bool Usable() { return RouteFieldShortcuts() && scenario_type != 2; }
  BoxBombDamage(int bx0, int bx1, int by0, int by1) : rows(map_max_y + 1) {
    first = BombDamageOffset(bx0, by0);
    bytes = ReadBombDamageBytes(first, BombDamageOffset(bx1, by1) - first + 1);
  }
  uint8_t At(int x, int y) {
    last_x = x;
    last_y = y;
    return static_cast<uint8_t>(bytes[static_cast<size_t>(int64_t{x} * rows + y - first)]);
  }
};

// The grids the range reads hex by hex, read straight where they hold the loaded map (the terrain
// and control grids' layer 0, the stacks, the sight and zone layers, the route field), through the
// tables' own checks elsewhere. The rules that depend on a terrain kind or a controller alone are
// looked up once per value and call.
class RangeGrids {
 public:
  explicit RangeGrids(int zone_layer) : zone_layer_(zone_layer) {
    const int mx = map_max_x, my = map_max_y;
    straight_ = mx >= 0 && my >= 0 && terrain_map.Dimensions() == 3 && SizedToMap(terrain_map, 1) &&
                control_map.Dimensions() == 3 && SizedToMap(control_map, 1) && ground_stack.Dimensions() == 2 &&
                SizedToMap(ground_stack, 1) && recon_map.Dimensions() == 3 && recon_map.Upper(1) >= 1 &&
                SizedToMap(recon_map, 2) && zoc_map.Dimensions() == 3 && zoc_map.Upper(1) >= zone_layer &&
                SizedToMap(zoc_map, 2) && maze.Dimensions() == 2 && SizedToMap(maze, 1);
    if (!straight_) return;
    columns_ = static_cast<size_t>(mx) + 1;
    sight_layers_ = static_cast<size_t>(recon_map.Upper(1)) + 1;
    zone_layers_ = static_cast<size_t>(zoc_map.Upper(1)) + 1;
    terrain_ = terrain_map.data();
    control_ = control_map.data();
    ground_ = ground_stack.data();
    sight_ = recon_map.data();
    zone_ = zoc_map.data();
    field_ = maze.data();
  }
  int Terrain(int x, int y) const { return straight_ ? terrain_[At(x, y)] : terrain_map(x, y, 0); }
  int Controller(int x, int y) const { return straight_ ? control_[At(x, y)] : control_map(x, y, 0); }
  int Ground(int x, int y) const { return straight_ ? ground_[At(x, y)] : ground_stack(x, y); }
  bool Seen(int x, int y) const { return (straight_ ? sight_[1 + sight_layers_ * At(x, y)] : SightAt(1, x, y)) == 1; }
  // The zone layer of the mover's steps.
  int Zone(int x, int y) const {
    return straight_ ? zone_[static_cast<size_t>(zone_layer_) + zone_layers_ * At(x, y)] : ZoneAt(zone_layer_, x, y);
  }
  int16_t& Route(int x, int y) { return straight_ ? field_[At(x, y)] : maze(x, y); }
  // MoveCost(terrain, mode, 0) == kImpassableCost.
  bool Impassable(int terrain, int mode) {
    if (terrain < 0 || terrain > 255) return MoveCost(terrain, mode, 0) == kImpassableCost;
    int8_t& known = impassable_[static_cast<size_t>(terrain)];
    if (known < 0) known = static_cast<int8_t>(MoveCost(terrain, mode, 0) == kImpassableCost);
    return known == 1;
  }
  // A controller neither allied with nor at war with `nation` (0 for no controller).
  bool Neutral(int controller, int nation) {
    auto rule = [&] { return controller != 0 && Allied(nation, controller) != 1 && AtWar(nation, controller) != 1; };
    if (controller < 0 || controller > 255) return rule();
    int8_t& known = neutral_[static_cast<size_t>(controller)];
    if (known < 0) known = static_cast<int8_t>(rule());
    return known == 1;
  }

 private:
  size_t At(int x, int y) const { return static_cast<size_t>(x) + columns_ * static_cast<size_t>(y); }
  int zone_layer_;
  bool straight_ = false;
  size_t columns_ = 0, sight_layers_ = 0, zone_layers_ = 0;
  const uint8_t* terrain_ = nullptr;
  const uint8_t* control_ = nullptr;
  const int16_t* ground_ = nullptr;
  const uint8_t* sight_ = nullptr;
  const uint8_t* zone_ = nullptr;
  int16_t* field_ = nullptr;
  std::array<int8_t, 256> impassable_ = MinusOnes(), neutral_ = MinusOnes();
  static std::array<int8_t, 256> MinusOnes() {
    std::array<int8_t, 256> a;
    a.fill(-1);
    return a;
  }
};

// -2 when a rule of the unit's move mode forbids hex (x, y), else -1 (rail hexes handled apart).
// `damage`, when given, holds the bomb damage of every hex the rule may ask for.
int16_t ClassifyHex(const Mover& m, RangeGrids& grids, int x, int y, BoxBombDamage* damage = nullptr) {
  const bool seen = grids.Seen(x, y);
  const int terrain = grids.Terrain(x, y);
  const int controller = grids.Controller(x, y);
  const int ground = grids.Ground(x, y);
  switch (m.mode) {
    case kAirMoveMode: {
      const int top = air_stack(x, y);
      return seen && IsGameUnit(top) && Hostile(top, m.nation) ? -2 : -1;
    }
    case kNavalMoveMode: {
      if (MoveCost(terrain, kNavalMoveMode, 0) == kImpassableCost) return -2;
      if (!seen) return -1;
      const bool enemy = AnyUnitInChain(ground, [&](int u) {
        return Field(u, UnitField::spotted) >= 1 && Hostile(u, m.nation);
      });
      return enemy ? -2 : -1;
    }
    case kLandOnlyMoveMode:
      if (terrain == kSeaTerrain) return -2;
      if (seen && IsGameUnit(ground) && Hostile(ground, m.nation)) return -2;
      if (grids.Neutral(controller, m.nation) || ZoneAt(0, x, y) == 1) return -2;
      return -1;
    case kRailMoveMode: {
      if (ZoneAt(0, x, y) != 0) return -2;
      if (controller > NationRecord.side.Upper() || NationRecord.side(controller) != m.side) return -2;
      if (damage != nullptr) return damage->At(x, y) > kDestroyedDamage ? -2 : -1;
      ReadBombDamage(static_cast<int16_t>(x), static_cast<int16_t>(y));
      return bomb_damage > kDestroyedDamage ? -2 : -1;
    }
    default:
      if (grids.Impassable(terrain, m.mode)) return -2;
      if (seen && IsGameUnit(ground) && Hostile(ground, m.nation)) return -2;
      if (computer_busy == -1) {
        if (!seen && IsGameUnit(ground) && AtWar(Field(ground, UnitField::nation), current_nation) == 1) return -2;
        if (grids.Neutral(controller, m.nation)) return -2;
      }
      return -1;
  }
}

bool HasAnyHexsideLink(int x, int y) {
  for (int d = 1; d <= kTerrainLayerMax; ++d)
    if (terrain_map(x, y, d) != 0) return true;
  return false;
}

// The allowance of step 3: points left, lowered for a damaged ship, halved when reversing, halved and cut
// for a vehicle carrying a heavy rider, cut to the fuel. Lowers the unit's move rate for a damaged ship.
int16_t RangeAllowance(int u) {
  int rate = Field(u, UnitField::move_rate);
  const int strength = Field(u, UnitField::strength);
  if (Field(u, UnitField::move_mode) == kNavalMoveMode && strength < 10 && strength < Field(u, UnitField::full_strength))
    rate = std::max(1, rate - (10 - strength));
  int limit = rate - Field(u, UnitField::moves_used);
  if (reverse_move == 1) limit = static_cast<int>(DivideRounded(limit, 2));
  const int rider = Field(u, UnitField::trans2);
  if (Field(u, UnitField::clss) == kGroundTransportClass && rider > 0) {
    const int weight = UnitEquipmentWord(rider, kWeightWord);
    if (weight > 0) limit = static_cast<int>(DivideRounded(limit, 2));
    const int portage = UnitEquipmentWord(u, kPortageWord);
    if (weight > portage) limit -= weight - portage;
  }
  const int mode = Field(u, UnitField::move_mode);
  const bool uses_fuel = mode >= 0 && mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(mode) == 1;
  if (uses_fuel && Field(u, UnitField::fuel) < limit) limit = Field(u, UnitField::fuel);
  return ClampToInt16(limit);
}

// The box of the range: r columns and rows around the unit, cut to the map.
struct Box {
  int x0, x1, y0, y1;
  bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

Box BoxAround(int x, int y, int r) {
  return {std::max(0, x - r), std::min<int>(map_max_x, x + r), std::max(0, y - r), std::min<int>(map_max_y, y + r)};
}

// The relaxation of the range over a copy of the box in flat arrays. The rule walks rings around the
// unit, stepping back a ring whenever one changed, in passes out to the far corner's distance D, and
// grows D while a pass changed something and the corner is still unreached or dearer than D. Each pass
// ends only when every ring up to its reach is stable, and a step never costs less than nothing and
// never less for coming from a cheaper hex; so the field a pass leaves is the cheapest reach of every
// box hex within the pass's reach, by paths through such hexes (a cost of 1000 or more counting as no
// path), whatever the order the hexes were visited in. Here each pass finds that field at once by
// cheapest-first search, and the passes follow the same growing reach and stopping rule, so the field
// comes out the same hex for hex.
//
// Its lists keep their room from range to range (a range is worked out for unit after unit): each is
// filled or written before it is read.
struct RangeLists {
  std::vector<int> value, ring, best;
  std::vector<uint8_t> zone;
  std::unique_ptr<int[]> neighbour, base;
  size_t step_cells = 0;
};
RangeLists range_lists;

class RangeRelaxation {
 public:
  RangeRelaxation(const Mover& m, RangeGrids& grids, const Box& box, int allowance)
      : m_(m), grids_(grids), box_(box), allowance_(allowance) {
    // The grid holds the box and the ring of hexes around it (cut to the map): every neighbour of a box
    // hex that lies on the map is in it.
    gx0_ = std::max(0, box.x0 - 1);
    gy0_ = std::max(0, box.y0 - 1);
    const int gx1 = std::min<int>(map_max_x, box.x1 + 1), gy1 = std::min<int>(map_max_y, box.y1 + 1);
    width_ = gx1 - gx0_ + 1;
    const int height = gy1 - gy0_ + 1;
    const size_t cells = static_cast<size_t>(width_) * static_cast<size_t>(height);
    value_.assign(cells, 0);
    zone_.assign(cells, 0);
    // Left unset: only the steps of the box's hexes that are not closed are written, and only those
    // are read.
    if (range_lists.step_cells < cells) {
      range_lists.neighbour = std::make_unique_for_overwrite<int[]>(cells * 6);
      range_lists.base = std::make_unique_for_overwrite<int[]>(cells * 6);
      range_lists.step_cells = cells;
    }
    neighbour_ = range_lists.neighbour.get();
    base_ = range_lists.base.get();
    for (int y = gy0_; y <= gy1; ++y)
      for (int x = gx0_; x <= gx1; ++x) {
        const int i = Index(x, y);
        value_[static_cast<size_t>(i)] = grids.Route(x, y);
        zone_[static_cast<size_t>(i)] = static_cast<uint8_t>(grids.Zone(x, y) == 1);
      }
    // The terrain part of a step's cost by terrain kind and ground condition of the unit's mode, worked
    // out for the kinds the steps meet (kUnknownCost until then).
    costs_.fill(kUnknownCost);
    // A closed hex (-2) stays closed: it is never searched from, and no step into it is costed.
    for (int y = box.y0; y <= box.y1; ++y)
      for (int x = box.x0; x <= box.x1; ++x)
        if (value_[static_cast<size_t>(Index(x, y))] != -2) PrepareSteps(static_cast<int16_t>(x), static_cast<int16_t>(y));
  }

  // Step 8: passes out to a growing reach, each leaving the cheapest field within its reach.
  void Run(int corner_x, int corner_y) {
    int reach = HexDistance(corner_x, corner_y, m_.x, m_.y);
    const int corner = Index(corner_x, corner_y);
    ring_.assign(value_.size(), -1);
    int widest = 0;
    for (int y = box_.y0; y <= box_.y1; ++y)
      for (int x = box_.x0; x <= box_.x1; ++x) {
        const size_t i = static_cast<size_t>(Index(x, y));
        if (value_[i] != -2) {
          ring_[i] = HexDistance(x, y, m_.x, m_.y);
          widest = std::max(widest, ring_[i]);
        }
      }
    for (;;) {
      const bool pass_changed = CheapestWithin(reach);
      const int corner_value = value_[static_cast<size_t>(corner)];
      if (!pass_changed || (corner_value != -1 && corner_value <= reach)) break;
      // A pass reads no more than the hexes within its reach: once that takes in every open hex of the
      // box, a wider one finds the same field, changes nothing and ends the passes.
      if (reach >= widest) break;
      ++reach;
    }
    for (int y = box_.y0; y <= box_.y1; ++y)
      for (int x = box_.x0; x <= box_.x1; ++x) grids_.Route(x, y) = static_cast<int16_t>(value_[static_cast<size_t>(Index(x, y))]);
  }

 private:
  int Index(int x, int y) const { return (y - gy0_) * width_ + (x - gx0_); }

  void PrepareSteps(int16_t x, int16_t y) {
    const int i = Index(x, y);
    const int condition = GroundConditionAt(x, y);
    for (int k = 0; k < 6; ++k) {
      const int16_t direction = kNeighbourOrder[k];
      int16_t nx = x, ny = y;
      StepToNeighbourHex(nx, ny, direction);
      const size_t slot = static_cast<size_t>(i) * 6 + static_cast<size_t>(k);
      if (!OnMap(nx, ny)) {
        neighbour_[slot] = -1;
        continue;
      }
      neighbour_[slot] = Index(nx, ny);
      if (m_.air_or_naval) {
        base_[slot] = -1;
        continue;
      }
      const int terrain = StepTerrain(terrain_, x, y, direction, nx, ny, m_.nation);
      if (condition < 0 || condition > 2 || terrain < 0 || terrain > 255) {
        base_[slot] = TerrainStepCost(terrain, m_.mode, condition, allowance_);
        continue;
      }
      int& cost = costs_[static_cast<size_t>(terrain) * 3 + static_cast<size_t>(condition)];
      if (cost == kUnknownCost) cost = TerrainStepCost(terrain, m_.mode, condition, allowance_);
      base_[slot] = cost;
    }
  }

  // The cheapest reach of every box hex within `reach` rings of the unit (those whose value is -2 take
  // no part), searched cheapest first from the unit's own hex; -1 where no path costs less than 1000.
  // True when a value changed.
  bool CheapestWithin(int reach) {
    const int source = Index(m_.x, m_.y);
    // The ring runs 1 to reach: read less 1 and unsigned, one comparison. The unit's own hex is ring 0,
    // and a closed hex, outside the box, ring -1.
    const unsigned rings = static_cast<unsigned>(reach);
    auto member = [&](int i) { return static_cast<unsigned>(ring_[static_cast<size_t>(i)] - 1) < rings; };
    best_.assign(value_.size(), kNothingFound);
    best_[static_cast<size_t>(source)] = 0;
    // Every cost found lies below kNothingFound and no step costs less than nothing (the terrain's costs
    // and the allowance, which the box needs at 0 or more, are never below 0), so the hexes wait in one
    // bucket per cost, taken cheapest first: the cheapest reach comes out the same in any order.
    static std::vector<std::vector<int>> open(kNothingFound);
    open[0].push_back(source);
    int top = 0;
    for (int from = 0; from <= top; ++from) {
      std::vector<int>& bucket = open[static_cast<size_t>(from)];
      for (size_t b = 0; b < bucket.size(); ++b) {
        const int i = bucket[b];
        if (from != best_[static_cast<size_t>(i)]) continue;
        const size_t first = static_cast<size_t>(i) * 6;
        for (int k = 0; k < 6; ++k) {
          const int n = neighbour_[first + static_cast<size_t>(k)];
          if (n < 0 || !member(n)) continue;
          // The step into n from i: n's own slot toward i, the opposite direction.
          const size_t slot = static_cast<size_t>(n) * 6 + static_cast<size_t>(kOppositeSlot[k]);
          const int step = StepCost(base_[slot], from, allowance_, zone_[static_cast<size_t>(n)], zone_[static_cast<size_t>(i)]);
          if (step >= kNoStep || from + step >= best_[static_cast<size_t>(n)]) continue;
          best_[static_cast<size_t>(n)] = from + step;
          open[static_cast<size_t>(from + step)].push_back(n);
          top = std::max(top, from + step);
        }
      }
      bucket.clear();
    }
    bool changed = false;
    for (size_t i = 0; i < value_.size(); ++i) {
      if (!member(static_cast<int>(i))) continue;
      const int found = best_[i] < kNothingFound ? best_[i] : -1;
      changed = changed || found != value_[i];
      value_[i] = found;
    }
    return changed;
  }

  // No terrain's step costs this: the cost is not worked out yet.
  static constexpr int kUnknownCost = -1000000;
  const Mover& m_;
  RangeGrids& grids_;
  Box box_;
  int allowance_;
  FlatTerrain terrain_;
  std::array<int, 256 * 3> costs_;
  int gx0_ = 0, gy0_ = 0, width_ = 0;
  std::vector<int>& value_ = range_lists.value;
  std::vector<uint8_t>& zone_ = range_lists.zone;
  int* neighbour_ = nullptr;  // each hex's six neighbours' indices, -1 off the map
  int* base_ = nullptr;       // the terrain part of the step into the hex from each of them
  // Each box hex's distance from the unit, -1 outside the box and where closed.
  std::vector<int>& ring_ = range_lists.ring;
  std::vector<int>& best_ = range_lists.best;
};

}  // namespace

void ForgetRangeLists() { range_lists = RangeLists{}; }

size_t RangeListsRoom() {
  const RangeLists& room = range_lists;
  return (room.value.capacity() + room.ring.capacity() + room.best.capacity()) * sizeof(int) + room.zone.capacity() +
         room.step_cells * 6 * 2 * sizeof(int);
}

void ComputeMovementRange(int16_t flag) {
  const int u = cur_unit;
  const int16_t saved_rate = unit_table(u, UnitField::move_rate);
  cur_layer_air = static_cast<int16_t>(Field(u, UnitField::surface_or_air) != 0 ? -1 : 0);

  if (Field(u, UnitField::move_mode) == kAirMoveMode && Naval_Air_Rules == 1) {
    InitMovementRangeField();
    unit_table(u, UnitField::move_rate) = saved_rate;
    return;
  }

  range_limit = RangeAllowance(u);
  unit_table(u, UnitField::move_rate) = range_limit;
  const Mover m = MoverOf(u);
  const int r = range_limit;
  const Box box = BoxAround(m.x, m.y, r);
  const int corner_x = std::clamp<int>(m.x < map_max_x / 2 ? m.x + r : m.x - r, 0, map_max_x);
  const int corner_y = std::clamp<int>(m.y < map_max_y / 2 ? m.y + r : m.y - r, 0, map_max_y);

  StartRouteField(MazeKind::none);
  RangeGrids grids(m.zone_layer);
  const Box widened = BoxAround(m.x, m.y, r + 1);
  for (int y = widened.y0; y <= widened.y1; ++y)
    for (int x = widened.x0; x <= widened.x1; ++x) grids.Route(x, y) = -2;

  if (m.mode == kRailMoveMode && OnMap(m.x, m.y) && !HasAnyHexsideLink(m.x, m.y)) {
    unit_table(u, UnitField::move_rate) = saved_rate;
    return;
  }
  if (m.mode == kRailMoveMode && BoxBombDamage::Usable() && box.x0 <= box.x1 && box.y0 <= box.y1) {
    BoxBombDamage damage(box.x0, box.x1, box.y0, box.y1);
    for (int y = box.y0; y <= box.y1; ++y)
      for (int x = box.x0; x <= box.x1; ++x) grids.Route(x, y) = ClassifyHex(m, grids, x, y, &damage);
    if (damage.last_x >= 0) ReadBombDamage(static_cast<int16_t>(damage.last_x), static_cast<int16_t>(damage.last_y));
  } else {
    for (int y = box.y0; y <= box.y1; ++y)
      for (int x = box.x0; x <= box.x1; ++x) grids.Route(x, y) = ClassifyHex(m, grids, x, y);
  }
  if (OnMap(m.x, m.y)) maze(m.x, m.y) = 0;

  if (OnMap(m.x, m.y) && box.x0 <= box.x1 && box.y0 <= box.y1) {
    RangeRelaxation relaxation(m, grids, box, r);
    relaxation.Run(corner_x, corner_y);
  }

  // One step is always possible, whatever it costs.
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = static_cast<int16_t>(m.x), ny = static_cast<int16_t>(m.y);
    StepToNeighbourHex(nx, ny, direction);
    if (OnMap(nx, ny) && maze(nx, ny) > range_limit && maze(nx, ny) > 0) maze(nx, ny) = range_limit;
  }

  // Stacking: a full allied stack cannot be joined.
  if (flag == 0 || flag == 1) {
    const bool air = Field(u, UnitField::surface_or_air) != 0;
    // The box is empty for a negative allowance, and its first column may then lie past 32767.
    for (int y = box.y0; y <= box.y1; ++y)
      for (int x = box.x0; x <= box.x1; ++x) {
        if (maze(x, y) < 0 || (x == m.x && y == m.y)) continue;
        const int top = air ? air_stack(x, y) : ground_stack(x, y);
        if (!IsGameUnit(top) || Allied(Field(top, UnitField::nation), m.nation) != 1) continue;
        if (flag == 1 && Field(top, UnitField::moved) != 1) continue;
        if (flag == 1 && air) {
          maze(x, y) = -1;
          continue;
        }
        int16_t sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y);
        int sum = 0;
        SumStackStrengthInHex(sx, sy, sum);
        if (sum + m.strength > stack_limit) maze(x, y) = -1;
      }
  }
  unit_table(u, UnitField::move_rate) = saved_rate;
}

void ExpandMovementRangeStep(int16_t& x, int16_t& y, int16_t& cost, int16_t& direction, int16_t&) {
  const int u = cur_unit;
  int allowance = Field(u, UnitField::move_rate);
  const int mode = Field(u, UnitField::move_mode);
  if (mode >= 0 && mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(mode) == 1)
    allowance = std::min<int>(allowance, Field(u, UnitField::fuel));
  const int layer = cur_layer_air == -1 ? 1 : 0;
  const bool air_or_naval = UnitEquipmentWord(u, kTargetTypeWord) >= kFirstAirOrNavalTarget;
  int best = kNothingFound;
  cost = -1;
  for (int16_t s : kNeighbourOrder) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, s);
    if (!OnMap(nx, ny) || maze(nx, ny) < 0) continue;
    const int from = maze(nx, ny);
    const int base = air_or_naval ? -1
                                  : TerrainStepCost(StepTerrain(FlatTerrain{}, x, y, s, nx, ny, Field(u, UnitField::nation)),
                                                    mode, GroundConditionAt(x, y), Field(u, UnitField::move_rate));
    const int step = StepCost(base, from, allowance, ZoneAt(layer, x, y), ZoneAt(layer, nx, ny));
    if (step < kNoStep && from + step < best) {
      best = from + step;
      cost = static_cast<int16_t>(best);
      direction = s;
    }
  }
}

void InitMovementRangeField() {
  const int u = cur_unit;
  StartRouteField(MazeKind::none);
  range_limit = unit_table(u, UnitField::move_rate);
  const int16_t ux = unit_table(u, UnitField::mapx), uy = unit_table(u, UnitField::mapy);
  if (OnMap(ux, uy)) maze(ux, uy) = 1;
  // Rings past the map's farthest hex hold none to mark.
  const int rings = std::min<int>(range_limit, FarthestMapRing(ux, uy));
  for (int i = 1; i <= rings; ++i)
    WalkHexRing(ux, uy, i, RingOrder::kStepThenVisit, [&](int16_t x, int16_t y) {
      if (OnMap(x, y) && std::abs(x - ux) <= range_limit && std::abs(y - uy) <= range_limit)
        maze(x, y) = static_cast<int16_t>(i);
      return false;
    });
}

void ShowTerrainReach() {
  const int u = cur_unit;
  StartRouteField(MazeKind::none);
  const int r = unit_table(u, UnitField::move_rate);
  const int16_t ux = unit_table(u, UnitField::mapx), uy = unit_table(u, UnitField::mapy);
  const Box box = BoxAround(ux, uy, r);
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x) {
      const int terrain = terrain_map(x, y, 0);
      int16_t value = 0;
      if (terrain == 0 || terrain == 15 || terrain == 16) {
        value = -2;
      } else if (terrain == 2 || terrain == 3 || terrain == 4 || IsRiver(terrain)) {
        bool road = false;
        for (int d = 1; d <= kTerrainLayerMax; ++d) road = road || terrain_map(x, y, d) == 1;
        if (ground_stack(x, y) == 0 && !road) value = -2;
      }
      if (value == 0 && ZoneAt(0, x, y) != 0) {
        const int top = ground_stack(x, y);
        if (!IsGameUnit(top) || Field(top, UnitField::side) != current_side) value = -2;
      }
      const int controller = control_map(x, y, 0);
      if (value == 0 && controller != 0 && Allied(current_nation, controller) != 1 &&
          AtWar(current_nation, controller) != 1)
        value = -2;
      maze(x, y) = value;
    }
  if (!OnMap(ux, uy)) return;
  maze(ux, uy) = 1;
  auto entry_cost = [](int terrain) {
    switch (terrain) {
      case 1: case 2: case 5: case 6: case 11: case 12: case 14: return 1;
      default: return 5;
    }
  };
  // The rings past the map's farthest hex hold none to reach: the walk ends there at the latest.
  const int last_ring = std::min(r, FarthestMapRing(ux, uy));
  int idle_rings = 0;
  for (int k = 1;;) {
    bool changed = false, holds_zero = false;
    WalkHexRing(ux, uy, k, RingOrder::kStepThenVisit, [&](int16_t x, int16_t y) {
      if (!OnMap(x, y) || maze(x, y) < -1) return false;
      const int cost = entry_cost(terrain_map(x, y, 0));
      for (int16_t d = 1; d <= 6; ++d) {
        int16_t nx = x, ny = y;
        StepToNeighbourHex(nx, ny, d);
        if (!OnMap(nx, ny) || maze(nx, ny) <= 0) continue;
        const int candidate = maze(nx, ny) + cost;
        if (candidate < maze(x, y) || maze(x, y) == 0) {
          maze(x, y) = static_cast<int16_t>(candidate);
          changed = true;
        }
      }
      holds_zero = holds_zero || maze(x, y) == 0;
      return false;
    });
    idle_rings = changed ? 0 : idle_rings + 1;
    if (k > last_ring || idle_rings > 1000) break;
    if (!(changed && holds_zero)) ++k;
  }
}
