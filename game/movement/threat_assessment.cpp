#include "game/movement/threat_assessment.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/data/hex_stacks.h"
#include "game/fire/fire_resolution.h"
#include "game/fire/shot_assessment.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "game/movement/reach_test.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kArtillery = 4, kAntiAircraft = 5, kAirDefence = 6, kFortification = 7;
constexpr int kFighter = 8, kTacticalBomber = 9;
constexpr int kFirstUncountedClass = 16;
constexpr int kSoftAttackWord = 2, kHardAttackWord = 3, kAirAttackWord = 4, kNavalAttackWord = 5;
constexpr int kTargetTypeWord = 9, kCostWord = 22;
constexpr int kAirTarget = 2, kNavalTarget = 3;

int Field(int u, int f) { return unit_table(u, f); }

// The shelling classes count by their weapon range; every other class must move into contact.
bool Shells(int unit_class) {
  return unit_class == kArtillery || unit_class == kAirDefence || unit_class == kFortification;
}

// The wide totals of one threat query.
struct ThreatTotals {
  long long soft = 0, hard = 0, air = 0, naval = 0;
};

// Whether enemy unit i counts at all in a threat query of `layer`.
bool CountsAsThreat(int i, int layer) {
  return AtWar(Field(i, UnitField::nation), current_nation) == 1 && Field(i, UnitField::strength) > 0 &&
         Field(i, UnitField::status) >= 0 && Field(i, UnitField::surface_or_air) != layer &&
         Field(i, UnitField::ammo) > 0 && Field(i, UnitField::spotted) > 0 &&
         Field(i, UnitField::clss) < kFirstUncountedClass;
}

// How far a contact unit can strike: what it can move plus its weapon range.
int ContactReach(int i) {
  return std::min(Field(i, UnitField::fuel), Field(i, UnitField::move_rate)) + Field(i, UnitField::weapon_range);
}

// Adds what a shelling unit brings against a hex at distance d.
void AddShelling(int i, int d, ThreatTotals& t) {
  if (d <= Field(i, UnitField::weapon_range))
    t.soft += static_cast<long long>(UnitEquipmentWord(i, kSoftAttackWord)) * Field(i, UnitField::strength);
}

// Adds what a contact unit brings once it reaches a neighbour of the hex. The soft attack is the unit's
// own word; the hard, air and naval attack come from its equipment copy, because the unit words after
// the soft attack also hold its morale state and its order hex.
void AddContact(int i, ThreatTotals& t) {
  const long long strength = Field(i, UnitField::strength);
  const int unit_class = Field(i, UnitField::clss);
  t.soft += Field(i, UnitField::soft_attack) * strength;
  t.hard += UnitEquipmentWord(i, kHardAttackWord) * strength;
  if (unit_class == kFighter || unit_class == kAntiAircraft ||
      (unit_class == kTacticalBomber && Field(i, UnitField::bomb_load) == 0))
    t.air += UnitEquipmentWord(i, kAirAttackWord) * strength;
  t.naval += UnitEquipmentWord(i, kNavalAttackWord) * strength;
}

// True when the first neighbour of (x, y) on the map (direction order) that lies in the unit's reach at
// a cost from 0 to m exists; get(x, y) reads the unit's field.
template <class Get>
bool NeighbourWithin(int16_t x, int16_t y, int m, Get&& get) {
  for (int16_t d = 1; d <= 6; ++d) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, d);
    if (!OnMap(nx, ny)) continue;
    const int v = get(nx, ny);
    if (v >= 0 && v <= m) return true;
  }
  return false;
}

void WriteTotals(const ThreatTotals& t, int16_t& soft, int16_t& hard, int16_t& air, int16_t& naval) {
  soft = ClampToInt16(t.soft);
  hard = ClampToInt16(t.hard);
  air = ClampToInt16(t.air);
  naval = ClampToInt16(t.naval);
}

// ---- The cached form -----------------------------------------------------------------------------------

// Side of the square map areas by which the enemies are indexed.
constexpr int kAreaSize = 16;

struct IndexedEnemy {
  int16_t unit = 0;
  int16_t x = 0, y = 0;
  int radius = 0;  // no hex further away can be threatened by it
};

struct Area {
  std::vector<IndexedEnemy> enemies;  // in unit order
  int radius = -1;                    // the largest radius of its enemies
};

struct ThreatCacheState {
  int16_t nation = -1, layer = -1;  // what the index was built for
  int areas_x = 0, areas_y = 0;
  std::vector<Area> areas;
  std::vector<std::unique_ptr<ReachWindow>> reach;  // by unit, once worked out
  bool scratch_cleared = false;                      // original_terrain_map cleared by a reach test

  void Build(int16_t layer_wanted) {
    nation = current_nation;
    layer = layer_wanted;
    areas_x = map_max_x / kAreaSize + 1;
    areas_y = map_max_y / kAreaSize + 1;
    areas.assign(static_cast<size_t>(areas_x) * static_cast<size_t>(areas_y), Area{});
    for (int i = 1; i <= unit_count; ++i) {
      if (!CountsAsThreat(i, layer)) continue;
      const int ux = Field(i, UnitField::mapx), uy = Field(i, UnitField::mapy);
      const int radius = Shells(Field(i, UnitField::clss)) ? Field(i, UnitField::weapon_range) : ContactReach(i) + 1;
      if (radius < 0) continue;
      const int ax = std::clamp(ux / kAreaSize, 0, areas_x - 1), ay = std::clamp(uy / kAreaSize, 0, areas_y - 1);
      Area& area = areas[static_cast<size_t>(ay) * areas_x + ax];
      area.enemies.push_back({static_cast<int16_t>(i), static_cast<int16_t>(ux), static_cast<int16_t>(uy), radius});
      area.radius = std::max(area.radius, radius);
    }
  }

  const ReachWindow& ReachOf(int16_t unit) {
    if (reach.size() <= static_cast<size_t>(unit)) reach.resize(static_cast<size_t>(unit) + 1);
    auto& slot = reach[static_cast<size_t>(unit)];
    if (!slot) slot = std::make_unique<ReachWindow>(ComputeReachWindow(unit));
    return *slot;
  }
};

ThreatCacheState* active_cache = nullptr;

// The plain rules: every unit examined, a reach test for each contact unit near enough.
void AssessPlain(int16_t x, int16_t y, int16_t layer, ThreatTotals& t) {
  VbTable<int16_t> grid;
  grid.Redim(map_max_x, map_max_y);
  for (int i = 1; i <= unit_count; ++i) {
    if (!CountsAsThreat(i, layer)) continue;
    const int d = HexDistance(Field(i, UnitField::mapx), Field(i, UnitField::mapy), x, y);
    if (Shells(Field(i, UnitField::clss))) {
      AddShelling(i, d, t);
      continue;
    }
    const int m = ContactReach(i);
    if (d > m + 1) continue;
    CanUnitReachHex(static_cast<int16_t>(i), grid);
    if (NeighbourWithin(x, y, m, [&](int nx, int ny) { return grid(nx, ny); })) AddContact(i, t);
  }
}

// The same answers from the index and the kept reach.
void AssessCached(ThreatCacheState& cache, int16_t x, int16_t y, int16_t layer, ThreatTotals& t) {
  if (cache.nation != current_nation || cache.layer != layer) {
    cache.Build(layer);
    cache.reach.clear();
  }
  // The enemies near enough, in unit order, so that the last reach test is the plain rules' last.
  std::vector<const IndexedEnemy*> near;
  for (int ay = 0; ay < cache.areas_y; ++ay) {
    const int y0 = ay * kAreaSize, y1 = y0 + kAreaSize - 1;
    const int dy = y < y0 ? y0 - y : (y > y1 ? y - y1 : 0);
    for (int ax = 0; ax < cache.areas_x; ++ax) {
      const Area& area = cache.areas[static_cast<size_t>(ay) * cache.areas_x + ax];
      if (area.enemies.empty()) continue;
      const int x0 = ax * kAreaSize, x1 = x0 + kAreaSize - 1;
      const int dx = x < x0 ? x0 - x : (x > x1 ? x - x1 : 0);
      // A hex distance is at least the column difference and about half the row difference.
      if (std::max(dx, (dy - 1) / 2) > area.radius) continue;
      for (const IndexedEnemy& e : area.enemies)
        if (HexDistance(e.x, e.y, x, y) <= e.radius) near.push_back(&e);
    }
  }
  std::sort(near.begin(), near.end(), [](const IndexedEnemy* a, const IndexedEnemy* b) { return a->unit < b->unit; });
  bool tested = false;
  int16_t last_reach = 0;
  for (const IndexedEnemy* e : near) {
    const int i = e->unit;
    const int d = HexDistance(e->x, e->y, x, y);
    if (Shells(Field(i, UnitField::clss))) {
      AddShelling(i, d, t);
      continue;
    }
    const int m = ContactReach(i);
    if (d > m + 1) continue;
    const ReachWindow& reach = cache.ReachOf(e->unit);
    last_reach = reach.reach;
    tested = true;
    if (NeighbourWithin(x, y, m, [&](int nx, int ny) { return reach.At(nx, ny); })) AddContact(i, t);
  }
  if (tested) {
    // What the plain rules leave behind after their last reach test.
    range_limit = last_reach;
    if (!cache.scratch_cleared) {
      original_terrain_map.Redim(map_max_x, map_max_y, kTerrainLayerMax);
      cache.scratch_cleared = true;
    }
  }
}

}  // namespace

EnemyThreatCache::EnemyThreatCache() : owner_(active_cache == nullptr) {
  if (owner_) active_cache = new ThreatCacheState;
}

EnemyThreatCache::~EnemyThreatCache() {
  if (!owner_) return;
  delete active_cache;
  active_cache = nullptr;
}

void AssessEnemyThreatAt(int16_t x, int16_t y, int16_t& soft, int16_t& hard, int16_t& air, int16_t& naval,
                         int16_t layer) {
  const int16_t kept_unit = cur_unit;
  ThreatTotals totals;
  if (active_cache != nullptr)
    AssessCached(*active_cache, x, y, layer, totals);
  else
    AssessPlain(x, y, layer, totals);
  WriteTotals(totals, soft, hard, air, naval);
  if (unit_table.Upper(1) >= 0 && unit_table.Upper(2) >= UnitField::nation) {
    unit_table(0, UnitField::side) = 0;
    unit_table(0, UnitField::nation) = 0;
  }
  cur_unit = kept_unit;
}

int16_t SumFriendlyValueAround(int16_t x, int16_t y) {
  long long sum = 0;
  auto add_hex = [&](int hx, int hy) {
    AnyUnitInChain(ground_stack(hx, hy), [&](int u) {
      if (Field(u, UnitField::side) != current_side) return true;
      sum += UnitEquipmentWord(u, kCostWord);
      return false;
    });
    AnyUnitInChain(air_stack(hx, hy), [&](int u) {
      if (Field(u, UnitField::side) != current_side) return true;
      if (Field(u, UnitField::clss) != kFighter && Field(u, UnitField::moved) == 1)
        sum += 3LL * UnitEquipmentWord(u, kCostWord);
      return false;
    });
  };
  if (OnMap(x, y)) add_hex(x, y);
  for (int16_t d = 1; d <= 6; ++d) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, d);
    if (OnMap(nx, ny)) add_hex(nx, ny);
  }
  return ClampToInt16(sum);
}

namespace {

// The answers kept while an EnemyFireCache lives, and the change count they were worked out at.
struct FireCacheState {
  uint64_t change_count = 0;
  std::unordered_map<uint64_t, int16_t> answers;
};
FireCacheState* active_fire_cache = nullptr;

int16_t EnemyFireWorkedOut(int16_t x, int16_t y, int16_t unit, int16_t class_filter);

}  // namespace

EnemyFireCache::EnemyFireCache() : owner_(active_fire_cache == nullptr) {
  if (owner_) active_fire_cache = new FireCacheState{UnitsChangeCount(), {}};
}

EnemyFireCache::~EnemyFireCache() {
  if (!owner_) return;
  delete active_fire_cache;
  active_fire_cache = nullptr;
}

int16_t EnemyFireAgainstUnitAt(int16_t x, int16_t y, int16_t unit, int16_t class_filter) {
  if (active_fire_cache == nullptr || !IsUnit(unit)) return EnemyFireWorkedOut(x, y, unit, class_filter);
  FireCacheState& cache = *active_fire_cache;
  if (cache.change_count != UnitsChangeCount()) {
    cache.answers.clear();
    cache.change_count = UnitsChangeCount();
  }
  // The artillery filter also admits long-range guns while the current unit is a soft target.
  const int current_type = class_filter == 4 ? UnitEquipmentWord(cur_unit, kTargetTypeWord) : 0;
  const uint64_t key = (static_cast<uint64_t>(static_cast<uint16_t>(x)) << 48) |
                       (static_cast<uint64_t>(static_cast<uint16_t>(y)) << 32) |
                       (static_cast<uint64_t>(static_cast<uint16_t>(unit)) << 16) |
                       (static_cast<uint64_t>(static_cast<uint8_t>(class_filter)) << 8) |
                       static_cast<uint64_t>(static_cast<uint8_t>(current_type));
  const auto kept = cache.answers.find(key);
  if (kept != cache.answers.end()) return kept->second;
  const int16_t answer = EnemyFireWorkedOut(x, y, unit, class_filter);
  cache.answers.emplace(key, answer);
  return answer;
}

namespace {

int16_t EnemyFireWorkedOut(int16_t x, int16_t y, int16_t unit, int16_t class_filter) {
  if (!IsUnit(unit)) return 0;
  const bool nation_word = current_nation >= 0 && current_nation <= NationRecord.spare_word_b.Upper();
  const int16_t kept_word = nation_word ? NationRecord.spare_word_b(current_nation) : 0;
  const int16_t kept_x = unit_table(unit, UnitField::mapx), kept_y = unit_table(unit, UnitField::mapy);
  unit_table(unit, UnitField::mapx) = x;
  unit_table(unit, UnitField::mapy) = y;
  const int target_nation = Field(unit, UnitField::nation);
  const int target_class = Field(unit, UnitField::clss);
  const int target_type = UnitEquipmentWord(unit, kTargetTypeWord);
  const int current_type = UnitEquipmentWord(cur_unit, kTargetTypeWord);
  // The nations at war with the unit's, looked up once.
  std::vector<char> hostile(static_cast<size_t>(std::max(0, war_matrix.Upper(1)) + 1), 0);
  for (size_t n = 0; n < hostile.size(); ++n) hostile[n] = static_cast<char>(AtWar(static_cast<int>(n), target_nation) == 1);
  // The unit table is read a field at a time: each field's column holds every unit in a row.
  const size_t stride = static_cast<size_t>(unit_table.Upper(1)) + 1;
  const int16_t* const table = unit_table.data();
  auto column = [&](int field) { return table + stride * static_cast<size_t>(field); };
  const int16_t *nation = column(UnitField::nation), *status = column(UnitField::status),
                *strength = column(UnitField::strength), *morale = column(UnitField::morale_state);
  const int last = std::min<int>(unit_count, unit_table.Upper(1));
  long long total = 0;
  for (int i = 1; i <= last; ++i) {
    const int firer_nation = nation[i];
    if (firer_nation < 0 || static_cast<size_t>(firer_nation) >= hostile.size() || !hostile[static_cast<size_t>(firer_nation)] ||
        status[i] < 0 || strength[i] <= 0 || morale[i] != 0)
      continue;
    // A ground transport is not unloaded for its shot: the assessment does not read its load, so every
    // load and hex chain stays as it was.
    const int firer_class = Field(i, UnitField::clss);
    const bool ranged = firer_class >= 0 && target_class >= 0 && firer_class <= class_ranges.Upper(1) &&
                        target_class <= class_ranges.Upper(2) && class_ranges(firer_class, target_class) != 255;
    if (!ranged) continue;
    const int firer_type = UnitEquipmentWord(i, kTargetTypeWord);
    bool admitted = false;
    switch (class_filter) {
      case -1: admitted = firer_type != kAirTarget; break;
      case 4: admitted = firer_class == kArtillery || (Field(i, UnitField::weapon_range) > 1 && current_type == 0); break;
      case 5:
      case 6: admitted = firer_class == kAntiAircraft || firer_class == kAirDefence; break;
      case 8:
        admitted = firer_class == kFighter || (firer_class == kTacticalBomber && Field(i, UnitField::bomb_load) == 0);
        break;
      default: admitted = firer_class == class_filter; break;
    }
    if (!admitted) continue;
    int reach = Field(i, UnitField::move_rate);
    if (firer_type == kAirTarget && Naval_Air_Rules == 1) reach = Field(i, UnitField::max_fuel) / 2;
    if (firer_type != kAirTarget && firer_type != kNavalTarget && (firer_class == kArtillery || firer_class == kAirDefence))
      reach = 0;
    const int range = Field(i, UnitField::weapon_range) == 0 ? 1 : Field(i, UnitField::weapon_range);
    if (Field(i, UnitField::ammo) <= 0 ||
        HexDistance(Field(i, UnitField::mapx), Field(i, UnitField::mapy), x, y) > range + reach)
      continue;
    const int16_t mode = firer_class == kArtillery ? FireMode::assess_artillery : FireMode::assess_other;
    int score = ShotAssessmentScore(static_cast<int16_t>(i), unit, mode);
    if (score == 0 && (firer_class == kAirDefence || (firer_class == kAntiAircraft && target_type == kAirTarget)))
      score = static_cast<int>(RoundHalfEven(Field(i, UnitField::strength) / 2.0));
    if (score > 0) total += score;
  }
  if (nation_word) NationRecord.spare_word_b(current_nation) = kept_word;
  unit_table(unit, UnitField::mapx) = kept_x;
  unit_table(unit, UnitField::mapy) = kept_y;
  return ClampToInt16(total);
}

}  // namespace
