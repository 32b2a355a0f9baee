#include "game/turns/waiting_units.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/mapview/hex_drawing.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "game/movement/mounting.h"
#include "game/turns/entry_hexes.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

namespace {

int16_t& Field(int u, int field) { return unit_table(u, field); }

int SideOfSides(int side) { return side >= 0 && side <= SideRecord.computer.Upper() ? SideRecord.computer(side) : -1; }

// True when unit v stands on the map with strength left and belongs to a nation at war with `nation`
// (by `nation`'s row of the war table).
bool EnemyOnMap(int nation, int v) {
  const int other = Field(v, UnitField::nation);
  return nation >= 0 && nation <= war_matrix.Upper(1) && Field(v, UnitField::status) >= 0 && Field(v, UnitField::strength) > 0 &&
         OnMap(Field(v, UnitField::mapx), Field(v, UnitField::mapy)) && other >= 0 && other <= war_matrix.Upper(2) &&
         war_matrix(nation, other) == 1;
}

// The direction from unit u's hex toward the nearest enemy among `units` (in unit order, the first of
// them at the least distance, none in u's own hex); 0 when there is none or u stands off the map.
template <class Units>
int16_t TowardNearest(int16_t u, const Units& units) {
  const int x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy), nation = Field(u, UnitField::nation);
  if (!OnMap(x, y) || nation < 0 || nation > war_matrix.Upper(1)) return 0;
  int best = -1;
  int16_t toward = 0;
  for (const int v : units) {
    if (!EnemyOnMap(nation, v)) continue;
    const int vx = Field(v, UnitField::mapx), vy = Field(v, UnitField::mapy);
    const int distance = HexDistance(x, y, vx, vy);
    if (distance == 0 || (best >= 0 && distance >= best)) continue;
    best = distance;
    GetHexDirection(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(vx), static_cast<int16_t>(vy), toward);
  }
  return toward;
}

// Unit u's covered arc takes direction `toward` (1 to 6) and its counter faces it; no direction leaves
// the unit as it stands.
void TurnToward(int16_t u, int16_t toward) {
  if (toward < 1 || toward > 6) return;
  Field(u, UnitField::vca) = toward;
  if (toward == 6 || toward == 1) Field(u, UnitField::facing) = 1;
  if (toward == 3 || toward == 4) Field(u, UnitField::facing) = 0;
}

// The nearest enemies of the arrivals of one pass. Arrivals only add units to the map, so each nation's
// enemies on the map are listed once (an arrival that is an enemy of a nation listed joins its list) and
// the direction from a hex toward a nation's nearest enemy is found once: thousands of arrivals in a few
// hexes look at the enemies once for each hex, not the whole unit table each.
class NearestEnemies {
 public:
  // The direction from arrival u's hex toward the nearest enemy of its nation, as FaceNearestEnemy finds it.
  int16_t Toward(int16_t u) {
    const int x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy), nation = Field(u, UnitField::nation);
    const auto [kept, first_asked] = toward_.try_emplace({x, y, nation}, 0);
    if (first_asked) kept->second = TowardNearest(u, EnemiesOf(nation));
    return kept->second;
  }
  // Notes that unit u has come onto the map: the enemies listed of each nation at war with it.
  void Arrived(int16_t u) {
    bool joined = false;
    for (auto& [nation, enemies] : enemies_) {
      if (!EnemyOnMap(nation, u)) continue;
      enemies.insert(std::lower_bound(enemies.begin(), enemies.end(), u), u);
      joined = true;
    }
    if (joined) toward_.clear();
  }

 private:
  // The enemies of `nation` on the map, in unit order, listed at the first call.
  const std::vector<int16_t>& EnemiesOf(int nation) {
    const auto [listed, first_asked] = enemies_.try_emplace(nation);
    if (first_asked)
      for (int16_t v = 1; v <= unit_count; ++v)
        if (EnemyOnMap(nation, v)) listed->second.push_back(v);
    return listed->second;
  }
  std::map<int, std::vector<int16_t>> enemies_;           // each nation's enemies on the map, in unit order
  std::map<std::tuple<int, int, int>, int16_t> toward_;  // the direction by hex and nation
};

}  // namespace

void PlaceWaitingUnits(int16_t mode) {
  if (SideRecord.computer.Upper() >= 0) SideRecord.computer(0) = 1;
  // A world game's waiting units stand off the loaded window in world coordinates: the window's
  // loading brings them on.
  for (int16_t u = 1; u <= unit_count && scenario_type != 2; ++u) {
    // A killed leader is kept off the map with no strength: he does not come back.
    if (Field(u, UnitField::status) != -2 || Field(u, UnitField::strength) <= 0) continue;
    if (Field(u, UnitField::EnterTurn) > turn) continue;
    if (mode != 2 && SideOfSides(Field(u, UnitField::side)) != mode) continue;
    if (!OnMap(Field(u, UnitField::mapx), Field(u, UnitField::mapy))) continue;
    if (Field(u, UnitField::EnterTurn) == -1) Field(u, UnitField::EnterTurn) = 0;
    PlaceUnitInHex(Field(u, UnitField::mapx), Field(u, UnitField::mapy), u);
    // As the deployment places a side's units: the scenario's load of a transport stands on the map
    // by its own row, so the transport carries nothing, and its moves take no one along.
    ForgetLoadNotAboard(u);
  }
  // Tank riders of the side that arrived ride their vehicles again.
  for (int16_t u = 1; u <= unit_count; ++u) {
    if (Field(u, UnitField::side) != current_side || Field(u, UnitField::status) != 0) continue;
    if (Field(u, UnitField::EnterTurn) > turn || Field(u, UnitField::mounted_on) != 1 || Field(u, UnitField::trans1) <= 0)
      continue;
    Field(u, UnitField::trans1) = 0;
    MountDismount(u);
  }
}

namespace {

// Every unit number from 1 to unit_count, in order, without a list of them.
struct AllUnitNumbers {
  struct Number {
    int value;
    int operator*() const { return value; }
    Number& operator++() { return ++value, *this; }
    bool operator!=(const Number& other) const { return value != other.value; }
  };
  Number begin() const { return {1}; }
  Number end() const { return {unit_count + 1}; }
};

}  // namespace

void FaceNearestEnemy(int16_t u) {
  TurnToward(u, TowardNearest(u, AllUnitNumbers{}));
}

void FaceTheEnemyAtTheStart() {
  for (int16_t u = 1; u <= unit_count; ++u)
    if (Field(u, UnitField::status) >= 0 && Field(u, UnitField::strength) > 0 && Field(u, UnitField::vca) == 0)
      FaceNearestEnemy(u);
}

void ArriveReinforcements() {
  int arrived = 0;
  EntryHexSearch entry_hexes;
  NearestEnemies enemies;
  for (int16_t u = 1; u <= unit_count; ++u) {
    const int entry_turn = Field(u, UnitField::EnterTurn);
    if (entry_turn <= 0 || entry_turn != turn || Field(u, UnitField::status) != -2) continue;
    // Every nation of the side brings its own reinforcements, not only the one acting for it.
    const int nation = Field(u, UnitField::nation);
    if (nation < 0 || nation > NationRecord.side.Upper() || NationRecord.side(nation) != current_side) continue;
    int16_t x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
    if (!entry_hexes.Find(u, x, y)) {
      // No way onto the map this turn: the unit tries again at the next.
      Field(u, UnitField::EnterTurn) = ClampToInt16(turn + 1);
      continue;
    }
    PlaceUnitInHex(x, y, u);
    Field(u, UnitField::EnterTurn) = 0;
    TurnToward(u, enemies.Toward(u));
    enemies.Arrived(u);
    if (Form1.Loaded() && BackBuffersExist()) {
      draw_dc = &map_buffer_dc;
      Form1->Print_hex(x, y, HexTarget::normal);
      if (!InstantMode()) ShowHexOnMaps(x, y);
    }
    ++arrived;
  }
  if (arrived > 0) MsgBox("Re-inforcements have arrived.", vbOKOnly);
}
