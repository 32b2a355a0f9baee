#include "game/computer/unit_tasks.h"

#include <algorithm>
#include <string>

#include "game/commands/main_map_window.h"
#include "game/computer/ai_phase.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/air_strikes.h"
#include "game/computer/move_primitives.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/unit_finders.h"
#include "game/computer/attack_loop.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/tables.h"
#include "game/fire/fire_resolution.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/movement/mounting.h"
#include "game/movement/move_executor.h"
#include "game/movement/movement_range.h"
#include "game/movement/objective_searches.h"
#include "game/movement/rail_movement.h"
#include "game/movement/route_field.h"
#include "game/movement/threat_assessment.h"

namespace {

constexpr int16_t kMoved = 1;
constexpr int16_t kFinishedFiring = 9;

}  // namespace

// Nothing when the unit stands on the hex already; a rider at the head of its vehicle's load (its
// vehicle in mounted_on, or the riding flag 1 in mounted_on with the vehicle in trans1) moves the
// vehicle, which carries all its riders; a unit that moved is marked as fired (9).
void AiMoveUnitTo(int16_t unit, int16_t x, int16_t y) {
  if (!IsGameUnit(unit)) return;
  NoteAiStep("AiMoveUnitTo");
  if (unit_table(unit, UnitField::mapx) == x && unit_table(unit, UnitField::mapy) == y) return;
  const int16_t mover = UnitThatMoves(unit);
  if (unit_table(mover, UnitField::status) < 0) return;
  ExecuteUnitMove(mover, x, y);
  NoteUnitsChanged();
  if (unit_table(mover, UnitField::moved) == kMoved) unit_table(mover, UnitField::fired) = kFinishedFiring;
}

namespace {

constexpr int kArtillery = 4;
constexpr int kNavalTransport = 17;
constexpr int kTargetTypeWord = 9, kPassengerTypeWord = 30;
constexpr int16_t kRailEscapePhase = 99;
constexpr int16_t kRailReach = 60;
constexpr int kObjectiveScore = 6;

int Field(int u, int f) { return unit_table(u, f); }

// "Run Away !" in the phase caption while a retreat runs, the caption before it back afterwards, however
// the retreat ends; message_text holds the old caption meanwhile.
class RunAwayCaption {
 public:
  RunAwayCaption() : kept_(Form1.Loaded() ? Form1->Label3->Caption() : std::string()) {
    message_text = kept_;
    Show("Run Away !");
  }
  // The caption comes back from the copy kept here: a fire during the retreat writes message_text.
  ~RunAwayCaption() {
    Show(kept_);
    message_text.clear();
  }
  RunAwayCaption(const RunAwayCaption&) = delete;
  RunAwayCaption& operator=(const RunAwayCaption&) = delete;

 private:
  static void Show(const std::string& caption) {
    if (!Form1.Loaded()) return;
    Form1->Label3->SetCaption(caption);
    if (!InstantMode()) Form1->Label3->Refresh();
  }

  std::string kept_;
};

// A naval transport's retreat: the reachable hex, in column then row order inside the map's rim, that
// scores best (6 an objective, else the landing hexes beside it) among those under no enemy fire.
bool RetreatNavalTransport(int16_t u) {
  ComputeMovementRange(0);
  const int limit = range_limit;
  const int ux = Field(u, UnitField::mapx), uy = Field(u, UnitField::mapy);
  int best_score = 0, best_danger = 0;
  int16_t chosen_x = -1, chosen_y = -1;
  for (int hx = std::max(1, ux - limit); hx <= std::min<int>(map_max_x, ux + limit); ++hx)
    for (int hy = std::max(1, uy - limit); hy <= std::min<int>(map_max_y, uy + limit); ++hy) {
      if (maze(hx, hy) < 1 || maze(hx, hy) > limit) continue;
      int score = kObjectiveScore;
      if (control_map(hx, hy, 1) == 0) {
        int16_t cx = static_cast<int16_t>(hx), cy = static_cast<int16_t>(hy), value = 0, found = 0;
        FindHexByCondition(cx, cy, 1, 64, value, found);
        score = found;
      }
      if (score <= best_score) continue;
      const int danger = EnemyFireAgainstUnitAt(static_cast<int16_t>(hx), static_cast<int16_t>(hy), u, -1);
      if (danger > best_danger) continue;
      chosen_x = static_cast<int16_t>(hx);
      chosen_y = static_cast<int16_t>(hy);
      best_score = score;
      best_danger = danger;
    }
  if (chosen_x < 0) return false;
  AiMoveUnitTo(u, chosen_x, chosen_y);
  return true;
}

// The rail escape of a surface unit: beside friendly artillery the rail net reaches, the nation's guns
// first, then the side's. True when the unit moved.
bool RailEscape(int16_t u) {
  const int ux = Field(u, UnitField::mapx), uy = Field(u, UnitField::mapy);
  const int controller = control_map(ux, uy, 0);
  const bool rail_left = controller <= NationRecord.rail_points.Upper() && controller <= NationRecord.rail_moves_used.Upper() &&
                         NationRecord.rail_points(controller) > NationRecord.rail_moves_used(controller);
  if (Rail_Movement_Rule != 0 || UnitEquipmentWord(u, kTargetTypeWord) >= 2 ||
      UnitEquipmentWord(u, kPassengerTypeWord) <= 0 || ZoneAt(0, ux, uy) != 0 || Field(u, UnitField::fired) != 0 ||
      HexHasOpenLinks(static_cast<int16_t>(ux), static_cast<int16_t>(uy)) != 1 || !rail_left)
    return false;
  FloodRailNetwork(static_cast<int16_t>(ux), static_cast<int16_t>(uy), kRailReach);
  for (int pass = 1; pass <= 2; ++pass)
    for (int a = 1; a <= unit_count; ++a) {
      const bool ours = pass == 1 ? Field(a, UnitField::nation) == current_nation : Field(a, UnitField::side) == current_side;
      if (a == u || Field(a, UnitField::clss) != kArtillery || !ours || Field(a, UnitField::status) < 0 ||
          Field(a, UnitField::strength) <= 0)
        continue;
      const int ax = Field(a, UnitField::mapx), ay = Field(a, UnitField::mapy);
      if (!OnMap(ax, ay) || maze(ax, ay) <= 0) continue;
      for (int16_t direction = 1; direction <= 6; ++direction) {
        int16_t nx = static_cast<int16_t>(ax), ny = static_cast<int16_t>(ay);
        StepToNeighbourHex(nx, ny, direction);
        if (!OnMap(nx, ny) || maze(nx, ny) < 1 || ground_stack(nx, ny) != 0) continue;
        ai_phase = kRailEscapePhase;
        RailMoveUnitToHex(cur_unit, nx, ny);
        if (Field(u, UnitField::moved) > 0) return true;
      }
    }
  return false;
}

// A target the near-hex finder left behind is fired at only while it is an enemy in play.
bool LiveEnemy(int t) {
  return IsGameUnit(t) && Field(t, UnitField::strength) > 0 && Field(t, UnitField::status) >= 0 &&
         AtWar(Field(t, UnitField::nation), current_nation) == 1;
}

}  // namespace

void RetreatUnitToSafety() {
  const int16_t u = cur_unit;
  if (!IsGameUnit(u)) return;
  RunAwayCaption caption;
  if (Field(u, UnitField::clss) == kNavalTransport && RetreatNavalTransport(u)) return;
  const int16_t ux = Field(u, UnitField::mapx), uy = Field(u, UnitField::mapy);
  if (Field(u, UnitField::surface_or_air) == 1) {
    int16_t objective = 0;
    FindNearestOwnObjective(ux, uy, 8, objective);
    if (objective > 0) AiMoveUnitTo(u, objectives(objective, ObjectiveField::x), objectives(objective, ObjectiveField::y));
    return;
  }
  if (RailEscape(u)) return;
  int16_t column = ux, row = uy, result = 0;
  AiEngageNearestEnemy(column, row, result);
  if (result == 0) unit_table(u, UnitField::moved) = 7;
  if (Field(u, UnitField::moved) > 0 || result <= 1) return;
  // The engage step clears its hex variables: a hex no search chose is no place to clear or to go to.
  const bool destination = !(column == 0 && row == 0) && OnMap(column, row);
  if (destination) {
    int16_t hx = column, hy = row;
    int sum = 0;
    const int16_t layer = cur_layer_air;
    cur_layer_air = 0;
    SumStackStrengthInHex(hx, hy, sum);
    cur_layer_air = layer;
    if (sum + Field(u, UnitField::strength) > stack_limit) {
      int16_t remaining = 0;
      AiStepFromHex(column, row, 0, 0, remaining);
    }
  }
  if (Field(u, UnitField::mounted_on) == 0 && Field(u, UnitField::fired) == 0 && Field(u, UnitField::ammo) > 0) {
    int16_t tx = 0, ty = 0, measure = 0, centre_x = ux, centre_y = uy;
    FindTargetNearHexStub(target_unit, tx, ty, measure, centre_x, centre_y);
    if (LiveEnemy(target_unit)) {
      int16_t firer = u, mode = FireMode::ordered;
      ResolveFire(firer, target_unit, mode);
    }
  }
  if (Field(u, UnitField::clss) == kArtillery && Field(u, UnitField::mounted_on) == 1) {
    int16_t air_defence = 0, fighter = 0;
    AiSendFighterCover(ux, uy, air_defence, fighter);
    if (air_defence == 0 && fighter == 0) MountDismount(u);
  }
  maze_kind = MazeKind::none;
  if (destination && Field(u, UnitField::strength) > 0) AiMoveUnitTo(u, column, row);
}
