#include "game/turns/waiting_units.h"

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
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

int16_t& Field(int u, int field) { return unit_table(u, field); }

int SideOfSides(int side) { return side >= 0 && side <= SideRecord.computer.Upper() ? SideRecord.computer(side) : -1; }

// True when the first unit of hex (x, y)'s ground stack belongs to a nation at war with `nation`.
bool EnemyHeadsHex(int x, int y, int nation) {
  const int head = ground_stack(x, y);
  if (!IsUnit(head)) return false;
  const int other = Field(head, UnitField::nation);
  return other >= 0 && nation >= 0 && other <= war_matrix.Upper(1) && nation <= war_matrix.Upper(2) &&
         war_matrix(other, nation) == 1;
}

// The step along the map's edge from (x, y) that a draw of 1 (clockwise) or 2 (counter-clockwise)
// takes; x grows to the east and y to the south.
int16_t EdgeStep(int x, int y, int draw) {
  constexpr int16_t kEast = 1, kWest = 2, kSouth = 3, kNorth = 4;
  const int right = map_max_x, bottom = map_max_y;
  if (y == 0) {
    if (x < right) return draw == 1 ? kEast : x > 0 ? kWest : kSouth;
    return draw == 1 ? kSouth : kWest;
  }
  if (y == bottom) {
    if (x > 0) return draw == 1 ? kWest : x < right ? kEast : kNorth;
    return draw == 1 ? kNorth : kEast;
  }
  if (x == 0) return draw == 1 ? kNorth : kSouth;
  return draw == 1 ? kSouth : kNorth;
}

bool OnEdge(int x, int y) { return x == 0 || y == 0 || x == map_max_x || y == map_max_y; }

// True when unit u may come onto hex (x, y): no enemy heads it, its terrain suits the unit, and its
// stack has room for the unit: an arrival never fills a hex past the limit, which the game's own save
// would then carry to the next opening.
bool HexTakesUnit(int u, int x, int y) {
  return !EnemyHeadsHex(x, y, Field(u, UnitField::nation)) && TerrainTakesUnit(u, x, y) &&
         HexStackHasRoomFor(static_cast<int16_t>(u), x, y);
}

// The walk along the edge: at most once round it (as many steps as the edge has hexes).
bool WalkTheEdge(int u, int16_t& x, int16_t& y) {
  const int round = 2 * (map_max_x + map_max_y);
  int16_t cx = x, cy = y;
  for (int step = 0; step < round; ++step) {
    const int draw = static_cast<int>(Int(2 * Rnd() + 1));
    switch (EdgeStep(cx, cy, draw)) {
      case 1: ++cx; break;
      case 2: --cx; break;
      case 3: ++cy; break;
      default: --cy; break;
    }
    // A map one hex wide or high has no edge to go round.
    if (!OnMap(cx, cy)) return false;
    if (HexTakesUnit(u, cx, cy)) {
      x = cx;
      y = cy;
      return true;
    }
  }
  return false;
}

// The nearest hex to (x, y) that takes unit u, ring by ring; with `edge_only` only hexes of the map's
// edge count.
bool NearestHexTakingUnit(int u, bool edge_only, int16_t& x, int16_t& y) {
  const int reach = map_max_x + map_max_y + 1;
  for (int radius = 1; radius <= reach; ++radius) {
    int16_t found_x = -1, found_y = -1;
    WalkHexRing(x, y, radius, RingOrder::kVisitThenStep, [&](int16_t cx, int16_t cy) {
      if (!OnMap(cx, cy) || (edge_only && !OnEdge(cx, cy)) || !HexTakesUnit(u, cx, cy)) return false;
      found_x = cx;
      found_y = cy;
      return true;
    });
    if (found_x >= 0) {
      x = found_x;
      y = found_y;
      return true;
    }
  }
  return false;
}

}  // namespace

bool FindEntryHex(int16_t u, int16_t& x, int16_t& y) {
  if (!OnMap(x, y)) return false;
  if (HexTakesUnit(u, x, y)) return true;
  // An entry hex the unit cannot stand on (a land unit's hex at sea): it comes on at the nearest hex
  // that takes it, on the edge where there is one.
  if (!TerrainTakesUnit(u, x, y))
    return (OnEdge(x, y) && NearestHexTakingUnit(u, true, x, y)) || NearestHexTakingUnit(u, false, x, y);
  return OnEdge(x, y) ? WalkTheEdge(u, x, y) : NearestHexTakingUnit(u, false, x, y);
}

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

void FaceNearestEnemy(int16_t u) {
  const int x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy), nation = Field(u, UnitField::nation);
  if (!OnMap(x, y) || nation < 0 || nation > war_matrix.Upper(1)) return;
  int best = -1;
  int16_t toward = 0;
  for (int16_t v = 1; v <= unit_count; ++v) {
    const int other = Field(v, UnitField::nation), vx = Field(v, UnitField::mapx), vy = Field(v, UnitField::mapy);
    if (Field(v, UnitField::status) < 0 || Field(v, UnitField::strength) <= 0 || !OnMap(vx, vy) || other < 0 ||
        other > war_matrix.Upper(2) || war_matrix(nation, other) != 1)
      continue;
    const int distance = HexDistance(x, y, vx, vy);
    if (distance == 0 || (best >= 0 && distance >= best)) continue;
    best = distance;
    GetHexDirection(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(vx), static_cast<int16_t>(vy), toward);
  }
  if (toward < 1 || toward > 6) return;
  Field(u, UnitField::vca) = toward;
  if (toward == 6 || toward == 1) Field(u, UnitField::facing) = 1;
  if (toward == 3 || toward == 4) Field(u, UnitField::facing) = 0;
}

void FaceTheEnemyAtTheStart() {
  for (int16_t u = 1; u <= unit_count; ++u)
    if (Field(u, UnitField::status) >= 0 && Field(u, UnitField::strength) > 0 && Field(u, UnitField::vca) == 0)
      FaceNearestEnemy(u);
}

void ArriveReinforcements() {
  int arrived = 0;
  for (int16_t u = 1; u <= unit_count; ++u) {
    const int entry_turn = Field(u, UnitField::EnterTurn);
    if (entry_turn <= 0 || entry_turn != turn || Field(u, UnitField::status) != -2) continue;
    // Every nation of the side brings its own reinforcements, not only the one acting for it.
    const int nation = Field(u, UnitField::nation);
    if (nation < 0 || nation > NationRecord.side.Upper() || NationRecord.side(nation) != current_side) continue;
    int16_t x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
    if (!FindEntryHex(u, x, y)) {
      // No way onto the map this turn: the unit tries again at the next.
      Field(u, UnitField::EnterTurn) = ClampToInt16(turn + 1);
      continue;
    }
    PlaceUnitInHex(x, y, u);
    Field(u, UnitField::EnterTurn) = 0;
    FaceNearestEnemy(u);
    if (Form1.Loaded() && BackBuffersExist()) {
      draw_dc = &map_buffer_dc;
      Form1->Print_hex(x, y, HexTarget::normal);
      if (!InstantMode()) ShowHexOnMaps(x, y);
    }
    ++arrived;
  }
  if (arrived > 0) MsgBox("Re-inforcements have arrived.", vbOKOnly);
}
