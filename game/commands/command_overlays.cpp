// The command overlays: the batteries an active unit can call on, the hexes within its weapon range and
// the units of its command, each shown on the map; and the automatic move, which hands the active unit
// to the computer's unit logic for one move.

#include <algorithm>

#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/computer/unit_moves.h"
#include "game/computer/unit_orders.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/data/hex_info_file.h"
#include "game/mapview/hex_drawing.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "game/movement/mounting.h"
#include "game/movement/route_field.h"

namespace {

// Unit classes the overlays and the automatic move single out.
constexpr int kArtilleryClass = 4;
constexpr int kAirDefenceClass = 6;
constexpr int kGroundTransportClass = 15;
constexpr int kNavalTransportClass = 17;
constexpr int kLeaderClass = 20;
// Equipment words read: the radio flag and the target type (0 soft, 1 hard, 2 air, 3 naval).
constexpr int kRadioWord = 24;
constexpr int kTargetTypeWord = 9;
// How far a unit calls batteries with a radio, and without one.
constexpr int kRadioCallRange = 30;
constexpr int kVoiceCallRange = 1;
// How many levels below a leader the command chain is marked.
constexpr int kCommandLevelsShown = 5;
// The automatic move holds a unit next to its commander, and leaves it with the skip order.
constexpr int16_t kHeldState = 3;
constexpr int16_t kSkipOrder = 13;
// The range view lights every value from 1 to this limit.
constexpr int16_t kOverlayLimit = 1000;

int16_t& F(int u, int field) { return unit_table(u, field); }
bool InMaze(int x, int y) { return x >= 0 && y >= 0 && x <= maze.Upper(1) && y <= maze.Upper(2); }

// Draws the blue hex marker at each hex straight onto the map picture, and shows the picture once.
void DrawBlueHexes(const std::vector<std::pair<int16_t, int16_t>>& hexes) {
  if (hexes.empty() || !Form1.Loaded()) return;
  MainMapWindow& window = *Form1;
  for (const auto& [x, y] : hexes) {
    int32_t px = 0, py = 0;
    HexBufferPosition(x, y, px, py);
    DrawHexMarker(window.Picture1->Image(), px - column_step, py - row_step, kBlueHexMarker);
  }
  window.Picture1->Refresh();
}

// The group of a unit that is neither a leader nor a commanding unit: its head (an artillery unit
// heads its own, any other unit's head is its commander) and every unit the head commands, of the
// unit's side, on the map or carried, arrived and not destroyed.
void AddGroupHexes(int16_t u, std::vector<std::pair<int16_t, int16_t>>& hexes) {
  if (F(u, UnitField::cmdr) <= 0) return;
  const int head = F(u, UnitField::clss) == kArtilleryClass ? u : F(u, UnitField::cmdr);
  const int side = F(u, UnitField::side);
  for (int i = 1; i <= unit_count; ++i) {
    if (i != head && F(i, UnitField::cmdr) != head) continue;
    if (F(i, UnitField::side) != side || F(i, UnitField::status) < -1 || F(i, UnitField::EnterTurn) > turn ||
        F(i, UnitField::strength) <= 0)
      continue;
    hexes.emplace_back(F(i, UnitField::mapx), F(i, UnitField::mapy));
  }
}

// A leader or commanding unit and its subordinates, level by level down to five levels below it. A
// unit that a damaged chain names twice is marked once.
void AddChainHexes(int16_t u, std::vector<std::pair<int16_t, int16_t>>& hexes) {
  hexes.emplace_back(F(u, UnitField::mapx), F(u, UnitField::mapy));
  std::vector<char> in_level(static_cast<size_t>(unit_count) + 1, 0), seen(in_level);
  in_level[static_cast<size_t>(u)] = seen[static_cast<size_t>(u)] = 1;
  std::vector<int> next;
  for (int level = 1; level <= kCommandLevelsShown; ++level) {
    next.clear();
    for (int i = 1; i <= unit_count; ++i) {
      const int commander = F(i, UnitField::cmdr);
      if (commander < 1 || commander > unit_count || !in_level[static_cast<size_t>(commander)]) continue;
      if (seen[static_cast<size_t>(i)] || F(i, UnitField::strength) <= 0) continue;
      next.push_back(i);
    }
    if (next.empty()) break;
    std::fill(in_level.begin(), in_level.end(), 0);
    for (int i : next) {
      in_level[static_cast<size_t>(i)] = seen[static_cast<size_t>(i)] = 1;
      hexes.emplace_back(F(i, UnitField::mapx), F(i, UnitField::mapy));
    }
  }
}

bool CommandsOthers(int16_t u) { return F(u, UnitField::clss) == kLeaderClass || F(u, UnitField::command_level) > 0; }

// c may be followed by u: a live unit of `nation` on the map or carried.
bool LiveCommanderOf(int c, int nation) {
  return IsUnit(c) && F(c, UnitField::nation) == nation && F(c, UnitField::strength) > 0 && F(c, UnitField::status) >= -1;
}

}  // namespace

void MarkBatteriesInReach() {
  StartRouteField(MazeKind::none);
  const int16_t u = cur_unit;
  if (!IsUnit(u)) return;
  const int reach = unit_equipment(kRadioWord, u) != 0 ? kRadioCallRange : kVoiceCallRange;
  const int ux = F(u, UnitField::mapx), uy = F(u, UnitField::mapy);
  for (int i = 1; i <= unit_count; ++i) {
    const int clss = F(i, UnitField::clss);
    if (F(i, UnitField::side) != current_side || (clss != kArtilleryClass && clss != kAirDefenceClass)) continue;
    if (F(i, UnitField::EnterTurn) > turn || F(i, UnitField::strength) <= 0 || F(i, UnitField::status) < 0) continue;
    const int x = F(i, UnitField::mapx), y = F(i, UnitField::mapy);
    if (InMaze(x, y) && HexDistance(ux, uy, x, y) <= reach) maze(x, y) = 1;
  }
}

void MarkSupportingArtillery() {
  MarkBatteriesInReach();
  show_range_buffer = -1;
  range_limit = kOverlayLimit;
  if (Form1.Loaded()) Form1->RedrawBuffers();
}

void BuildFireRangeOverlay() {
  StartRouteField(MazeKind::none);
  const int16_t u = cur_unit;
  const int reach = IsUnit(u) ? F(u, UnitField::weapon_range) : 0;
  // Rings past the map's farthest hex hold none to mark.
  const int rings = IsUnit(u) ? std::min(reach, FarthestMapRing(F(u, UnitField::mapx), F(u, UnitField::mapy))) : 0;
  for (int ring = 1; ring <= rings; ++ring)
    WalkHexRing(F(u, UnitField::mapx), F(u, UnitField::mapy), ring, RingOrder::kStepThenVisit, [](int16_t x, int16_t y) {
      if (OnMap(x, y) && InMaze(x, y)) maze(x, y) = 1;
      return false;
    });
  range_limit = static_cast<int16_t>(reach < 1 ? 1 : reach + 1);
  if (Form1.Loaded()) Form1->RedrawBuffers();
}

std::vector<std::pair<int16_t, int16_t>> CommandChainHexes(int16_t u) {
  std::vector<std::pair<int16_t, int16_t>> hexes;
  if (!IsUnit(u)) return hexes;
  if (CommandsOthers(u)) AddChainHexes(u, hexes);
  else AddGroupHexes(u, hexes);
  return hexes;
}

void HighlightCommandChain() {
  const int16_t u = cur_unit;
  if (!IsUnit(u)) return;
  DrawBlueHexes(CommandChainHexes(u));
  if (CommandsOthers(u) || scenario_type == 2) return;
  // A unit sent toward an objective: the scratch record stands on the objective's hex, and no unit is
  // active any longer.
  const int target = F(u, UnitField::order_target);
  if (target >= 1 && target <= objective_count && target <= objectives.Upper(1)) {
    cur_unit = 0;
    F(0, UnitField::mapx) = objectives(target, ObjectiveField::x);
    F(0, UnitField::mapy) = objectives(target, ObjectiveField::y);
  }
}

int16_t TestUnitStrikeRange(int16_t, int16_t) { return 1; }

void AutoMoveActiveUnit() {
  // Without an active unit there is nothing to move: the scratch record is never handed to the computer.
  const int16_t u = cur_unit;
  if (!IsUnit(u)) return;
  const int clss = F(u, UnitField::clss);
  if (clss == kGroundTransportClass && F(u, UnitField::mounted_on) == 1) MountDismount(u);
  if (clss == kArtilleryClass) AiUnitOrders();

  // Back to the commander: a ground unit walks toward him, or holds when it stands next to him.
  const int commander = F(u, UnitField::cmdr);
  if (commander > 0 && commander != u && unit_equipment(kTargetTypeWord, u) < 2 &&
      LiveCommanderOf(commander, F(u, UnitField::nation))) {
    if (HexDistance(F(u, UnitField::mapx), F(u, UnitField::mapy), F(commander, UnitField::mapx),
                    F(commander, UnitField::mapy)) > 1) {
      maze_kind = MazeKind::none;
      MoveUnitTowardTarget(u, F(commander, UnitField::mapx), F(commander, UnitField::mapy));
    } else {
      F(u, UnitField::moved) = kHeldState;
    }
  }
  // A naval transport carries its load toward the load's commander.
  if (clss == kNavalTransportClass) {
    const int load = F(u, UnitField::trans2);
    const int load_commander = IsUnit(load) ? F(load, UnitField::cmdr) : 0;
    if (load_commander > 0 && load_commander != load && LiveCommanderOf(load_commander, F(load, UnitField::nation))) {
      maze_kind = MazeKind::none;
      MoveUnitTowardTarget(u, F(load_commander, UnitField::mapx), F(load_commander, UnitField::mapy));
    }
  }
  if (F(u, UnitField::strength) < F(u, UnitField::full_strength)) {
    AiResupplyUnit();
    if (F(u, UnitField::moved) == 0) NoteActiveUnitAirborne();
  }
  if (F(u, UnitField::moved) == 0) AiUnitOrders();
  F(u, UnitField::order) = kSkipOrder;
  if (Form1.Loaded()) Form1->RedrawBuffers();
}
