// The move executor: one unit walked toward a hex for the computer opponent and the standing orders.
// One call runs the set-up, one or more passes (an aircraft that turns back after a fight starts a new
// pass toward its base), the end of the move and a single retry along an approach field when a full
// stack held the unit.

#include "game/movement/move_executor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/computer/ai_phase.h"
#include "game/computer/equipment_choice.h"
#include "game/computer/force_counts.h"
#include "game/computer/unit_finders.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/move_modes.h"
#include "game/data/world_map.h"
#include "game/data/options_file.h"
#include "game/fire/fire_resolution.h"
#include "game/mapview/map_sounds.h"
#include "game/mapview/map_view.h"
#include "game/movement/computer_routes.h"
#include "game/movement/ground_path.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/human_move.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/map_facts.h"
#include "game/movement/move_state.h"
#include "game/movement/movement_range.h"
#include "game/movement/sea_routes.h"
#include "game/movement/route_field.h"
#include "game/movement/threat_assessment.h"
#include "game/purchase/engineer_abilities.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

int16_t move_blocker = 0;

namespace {

// Unit classes with rules of their own.
constexpr int kArtillery = 4, kAirDefence = 6, kFighter = 8, kTacticalBomber = 9, kLevelBomber = 10;
constexpr int kCarrier = 14, kAirTransport = 16, kNavalTransport = 17, kDepot = 18;
// Move modes with rules of their own.
constexpr int kTowed = MoveMode::towed, kAirMode = MoveMode::air, kNavalMode = MoveMode::naval,
              kRailMode = MoveMode::rail;
// Terrain kinds.
constexpr int kSea = 0, kCity = 5, kAirfield = 6, kPort = 14;
constexpr int kRoadClass = 5;
// Equipment words read.
constexpr int kTargetTypeWord = 9, kPassengerTypeWord = 30;
constexpr int kAirTargetType = 2, kNavalTargetType = 3;
// A naval supply depot sent further than this asks first and moves with four times its rate.
constexpr int kFarDepotDistance = 100;
// Ship routes are flooded over the sea when the target lies further than this and beyond the allowance.
constexpr int kNavalRouteDistance = 50;
// The points that stop a step: any value above an allowance the executor gives.
constexpr int kStop = 999;
// The blocker word after a contact with an enemy unit.
constexpr int16_t kContactBlocker = -98;
// The pause of each drawn step.
constexpr int16_t kStepPause = 75;
// ai_phase values the executor tests.
constexpr int kAirRangeUnchecked = 13, kAirAttackPhase = 8, kAttackPhase = 2, kNoBomberEscortPhase = 10;
constexpr int kPortAnyPhase = 22, kDepotRangeUnchecked = 607;
// The message boxes of the move.
constexpr const char* kDepotMovingFar = "Depot moving far ?";
constexpr const char* kDebugMe = "debug me";
// The standing order that walks straight at its target.
constexpr int kDirectOrder = 6;

int16_t& F(int u, int field) { return unit_table(u, field); }
bool IsRiver(int kind) { return kind == 2 || kind == 11 || kind == 12; }
bool UsesFuel(int mode) { return mode >= 0 && mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(mode) == 1; }
int TerrainAt(int x, int y) { return OnMap(x, y) ? terrain_map(x, y, 0) : -1; }
int LinkAt(int x, int y, int direction) {
  return OnMap(x, y) && direction >= 1 && direction <= 6 ? terrain_map(x, y, direction) : 0;
}
int ControllerAt(int x, int y) { return OnMap(x, y) ? control_map(x, y, 0) : 0; }
int LandMassAt(int x, int y) {
  return land_mass.Dimensions() == 2 && x >= 0 && y >= 0 && x <= land_mass.Upper(1) && y <= land_mass.Upper(2)
             ? land_mass(x, y)
             : 0;
}
int SideOfNation(int nation) {
  return nation >= 0 && nation <= NationRecord.side.Upper() ? NationRecord.side(nation) : -1;
}
int SupplyAt(int x, int y) {
  return supply_map.Dimensions() == 2 && x >= 0 && y >= 0 && x <= supply_map.Upper(1) && y <= supply_map.Upper(2)
             ? supply_map(x, y)
             : 0;
}
// The side to move is played by the computer.
bool ComputerSide() {
  return current_side >= 0 && current_side <= SideRecord.computer.Upper() && SideRecord.computer(current_side) != 0;
}
// The map window is open and shows the move (not in instant mode, which draws nothing as it goes).
bool Showing() { return Form1.Loaded() && BackBuffersExist() && !InstantMode(); }
// The strength stacked at (x, y) in the layer cur_layer_air names, as the stacking limit counts it.
int StackSum(int x, int y) {
  int16_t sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y);
  int sum = 0;
  SumStackStrengthInHex(sx, sy, sum);
  return sum;
}
void SetMaze(int x, int y, int16_t value) {
  if (maze.Dimensions() == 2 && x >= 0 && y >= 0 && x <= maze.Upper(1) && y <= maze.Upper(2)) maze(x, y) = value;
}
int MazeAt(int x, int y) {
  return maze.Dimensions() == 2 && x >= 0 && y >= 0 && x <= maze.Upper(1) && y <= maze.Upper(2) ? maze(x, y) : 0;
}
bool LiveTreaty(int a, int b) {
  if (a < 0 || b < 0 || treaty_until_turn.Dimensions() != 2 || a > treaty_until_turn.Upper(1) ||
      b > treaty_until_turn.Upper(2))
    return false;
  return treaty_until_turn(a, b) != 0 && turn <= treaty_until_turn(a, b);
}
// A unit of current_side with assault boats stands somewhere in the ground stack of (x, y).
bool OwnSideBoatsInStack(int x, int y) {
  return AnyUnitInChain(ground_stack(x, y), [](int u) {
    return F(u, UnitField::side) == current_side && HasAssaultBoats(static_cast<int16_t>(u)) == 1;
  });
}

// Where the call goes next after a stage.
enum class Next {
  on,        // the next stage
  loop_test, // back to the loop test of the steps, which a stop ends
  new_pass,  // a new pass from step 12 (an aircraft turned back toward its base)
  end_move,  // the end of the move (E1)
  to_e6,     // E6 onward: no step was made, or the unit stayed on its start hex
  to_e9,     // E9: the unit stays as it is
  to_t1,     // the tail: the move is over
};

class UnitMove {
 public:
  UnitMove(int16_t unit, int16_t x, int16_t y) : u_(unit), target_x_(x), target_y_(y) {}

  void Run() {
    if (!OnMap(target_x_, target_y_)) return;
    const int16_t kept_unit = cur_unit;
    cur_unit = u_;
    move_blocker = 0;
    if (Form1.Loaded()) {
      int16_t shown = u_;
      Form1->uLabel4(shown);
    }
    bool retried = false;
    for (;;) {
      Next next = SetUp();
      if (next == Next::on) {
        do next = Pass();
        while (next == Next::new_pass);
      }
      if (next == Next::end_move) next = EndOfMove();
      if (next == Next::to_e6) {
        AfterTheSteps();
        next = Next::to_e9;
      }
      if (next == Next::to_e9) StandingTransport();
      // T1: one retry along an approach field when a full stack held the unit.
      if (F(u_, UnitField::moved) == 0 && move_blocker > 0) {
        if (!retried && dist_ > 3) {
          retried = true;
          int16_t result = 0;
          BuildApproachField(target_x_, target_y_, result);
          solver_result_ = result;
          if (result > 0) continue;
        }
        F(u_, UnitField::moved) = 3;
      }
      break;
    }
    if (F(u_, UnitField::moved) == 1 && strategic_view_open == -1 && !InstantMode())
      ShowHexOnMaps(F(u_, UnitField::mapx), F(u_, UnitField::mapy));
    cur_unit = kept_unit;
  }

 private:
  int16_t X() const { return unit_table(u_, UnitField::mapx); }
  int16_t Y() const { return unit_table(u_, UnitField::mapy); }
  int Mode() const { return unit_table(u_, UnitField::move_mode); }
  bool Surface() const { return unit_table(u_, UnitField::surface_or_air) == 0; }
  bool Air() const { return unit_table(u_, UnitField::surface_or_air) == 1; }
  int Layer() const { return unit_table(u_, UnitField::surface_or_air); }
  bool NavalDepot() const {
    return UnitEquipmentWord(u_, kTargetTypeWord) == kNavalTargetType && F(u_, UnitField::clss) == kDepot;
  }

  // Set-up, steps 3 to 11 (the retry starts here again).
  Next SetUp() {
    undo_x = undo_y = 0;
    dist_ = HexDistance(X(), Y(), target_x_, target_y_);
    if (Form1.Loaded()) {
      Form1->Label10->SetCaption("unit " + PlainWhole(u_) + " -> (" + Str(target_x_) + "," + Str(target_y_) + ") " +
                                 Str(static_cast<int16_t>(dist_)));
      if (!InstantMode()) Form1->Refresh();
    }
    if (NavalDepot() && dist_ > kFarDepotDistance) {
      MsgBox(kDepotMovingFar);
      F(u_, UnitField::move_rate) = ClampToInt16(4 * F(u_, UnitField::move_rate));
      F(u_, UnitField::fired) = 1;
    }
    if (strategic_view_open == -1 && !InstantMode()) ShowHexOnMaps(X(), Y());
    cur_layer_air = static_cast<int16_t>(Mode() == kAirMode ? -1 : 0);
    if (Mode() == kAirMode) air_fuel_start_ = F(u_, UnitField::fuel);
    if (UsesFuel(Mode()) && F(u_, UnitField::fuel) == 0) return Next::to_e9;
    if (Air() && ai_phase != kAirRangeUnchecked && !AirRangeAllows()) return Next::to_e9;
    if (!OnMap(target_x_, target_y_)) {
      MsgBox(kDebugMe);
      return Next::to_t1;
    }
    RedirectFromEnemyAirfield();
    if (scenario_type == 0 && move_stop_code == 200) {
      move_stop_code = 0;
      return Next::to_t1;
    }
    return Next::on;
  }

  // Step 8: an aircraft may fly only where it can still reach a base afterwards.
  bool AirRangeAllows() {
    const int fuel = F(u_, UnitField::fuel);
    const int carrier = F(u_, UnitField::cmdr);
    int16_t airfield = 0;
    if (!IsGameUnit(carrier) || F(carrier, UnitField::clss) != kCarrier) {
      const int a = NearestOwnAirfield(target_x_, target_y_, airfield);
      return fuel - dist_ >= a - 1 || TerrainAt(target_x_, target_y_) == kAirfield;
    }
    const int c = F(carrier, UnitField::strength) > 0 && F(carrier, UnitField::status) >= 0
                      ? HexDistance(target_x_, target_y_, F(carrier, UnitField::mapx), F(carrier, UnitField::mapy))
                      : 0;
    const int m = std::max<int>(dist_, F(u_, UnitField::move_rate) / 2);
    if (fuel - m >= c) return true;
    if (NearestOwnAirfield(target_x_, target_y_, airfield) <= 1) return true;
    return CanAirUnitStrikeHex(target_x_, target_y_, u_) != 0;
  }

  // Step 10: an aircraft sent to an airfield of its own side under an enemy zone strikes the enemy next
  // to it instead, when it can.
  void RedirectFromEnemyAirfield() {
    if (Mode() != kAirMode || ai_phase == kAirAttackPhase || ai_phase == kAttackPhase) return;
    if (TerrainAt(target_x_, target_y_) != kAirfield || ZoneAt(0, target_x_, target_y_) == 0) return;
    if (SideOfNation(ControllerAt(target_x_, target_y_)) != current_side) return;
    int16_t x = target_x_, y = target_y_, value = 0, found = 0;
    FindHexByCondition(x, y, 1, 63, value, found);
    if (found != 0 && CanAirUnitStrikeHex(x, y, u_) == 1) {
      target_x_ = x;
      target_y_ = y;
    }
  }

  // One pass: steps 12 to 24, the route and the steps.
  Next Pass() {
    if (Form1.Loaded()) Form1->StartTimer();
    if (F(u_, UnitField::moved) > 0) return Next::to_e9;
    const int16_t sector_col_before = sector_col, sector_row_before = sector_row;
    mp_ = F(u_, UnitField::move_rate);
    if (UsesFuel(Mode()) && F(u_, UnitField::fuel) < mp_) mp_ = F(u_, UnitField::fuel);
    if (Naval_Air_Rules == 1) {
      if (Surface()) {
        mp_ -= F(u_, UnitField::moves_used);
      } else if (Air()) {
        mp_ = F(u_, UnitField::fuel);
        maze_kind = MazeKind::no_route;
      }
    }
    const int strength = F(u_, UnitField::strength);
    if (Mode() == kNavalMode && mp_ > 1 && strength < F(u_, UnitField::full_strength) && strength < 10)
      mp_ = std::max(mp_ - (10 - strength), 1);
    if (mp_ == 0) {
      F(u_, UnitField::moved) = 9;
      return Next::to_e9;
    }
    if (Mode() == kNavalMode && maze_kind == MazeKind::none && dist_ > kNavalRouteDistance && dist_ > mp_) {
      int16_t result = 0;
      SolveNavalRoute(target_x_, target_y_, result);
      solver_result_ = result;
    }
    if (dist_ == 0) return Next::to_e9;
    show_range_buffer = 0;
    FollowTheUnit();
    if (scenario_type == 2 && (sector_col != sector_col_before || sector_row != sector_row_before)) {
      // The window of sectors moved under the target: it keeps its place in the world.
      const int shift_x = WrappedSectorColumnShift(sector_col_before, sector_col) * sector_width;
      const int shift_y = (sector_row_before - sector_row) * sector_height;
      target_x_ = static_cast<int16_t>(std::clamp<int>(target_x_ + shift_x, 0, map_max_x));
      target_y_ = static_cast<int16_t>(std::clamp<int>(target_y_ + shift_y, 0, map_max_y));
    }
    kind_before_route_ = maze_kind;
    spot_mark = static_cast<int16_t>(u_ + 10);
    show_range_buffer = 0;
    if (BomberTurnsBack()) {
      F(u_, UnitField::moved) = 99;
      return Next::to_e9;
    }
    contact_ = false;
    contact_hex_known_ = false;
    if (ZoneAt(Layer(), X(), Y()) == 1) MarkContactHere();
    start_x_ = X();
    start_y_ = Y();
    start_moves_used_ = F(u_, UnitField::moves_used);
    click_x = target_x_;
    click_y = target_y_;
    no_undo = 0;
    if (F(u_, UnitField::order) == kDirectOrder) maze_kind = MazeKind::no_route;
    if (maze_kind == MazeKind::none) {
      const bool no_route = ChooseRoute();
      if (no_route) return Next::to_e6;
    } else if (solver_result_ <= -1) {
      return Next::to_e6;
    }
    return Steps();
  }

  // Step 19: the map follows the unit: always on a person's side, on the computer's only where the
  // side sees the unit or its target within reach.
  void FollowTheUnit() {
    if (!Showing()) return;
    const bool follow = !ComputerSide() || (SightAt(0, target_x_, target_y_) != 0 && dist_ <= mp_) ||
                        SightAt(0, X(), Y()) != 0;
    if (!follow) return;
    const int16_t left = view_left, top = view_top;
    Form1->Center_Hex(X(), Y());
    if (view_left != left || view_top != top) Form1->RedrawBuffers();
  }

  // Step 22: a bomber without a fighter at its target turns back when the fire it would meet there
  // (less a roll) is more than it meets where it stands.
  bool BomberTurnsBack() {
    const int clss = F(u_, UnitField::clss);
    if (clss != kTacticalBomber && clss != kLevelBomber) return false;
    int16_t count = 0, fighter = 0;
    FindFriendlyUnitOfClassNear(target_x_, target_y_, 1, kFighter, count, fighter);
    if (fighter != 0 || ai_phase == kNoBomberEscortPhase) return false;
    const int a = EnemyFireAgainstUnitAt(X(), Y(), u_, 8);
    int b = EnemyFireAgainstUnitAt(target_x_, target_y_, u_, 8);
    const int r = static_cast<int>(Int(Rnd() * 10)) + 1;
    if (r > b) b = 0;
    return b > a;
  }

  void MarkContactHere() {
    contact_ = true;
    contact_hex_known_ = true;
    contact_x_ = X();
    contact_y_ = Y();
  }

  // R1 to R4: builds a route field; true when it found none (no step is made).
  bool ChooseRoute() {
    int16_t tx = target_x_, ty = target_y_;
    int16_t result = 0;
    auto unit_value = [this] { return MazeAt(X(), Y()); };
    const int rate = F(u_, UnitField::move_rate);
    if (dist_ > rate + 1 && dist_ >= 20) {
      // Unless it reaches the unit, the approach field is replaced whole by the fields below (each
      // starts afresh; only the unit's own value is read first), so it need not be finished then.
      BuildApproachField(tx, ty, result, false);
      if (result < 0) BuildTargetDistanceField(tx, ty, result);
      if (unit_value() <= 0) BuildBoxedCostField(tx, ty, 0);
    } else if (dist_ == 1) {
      maze_kind = MazeKind::no_route;
      return false;
    } else {
      bool approach = false;
      if (current_side == 2) {
        BuildApproachField(tx, ty, result);
        approach = result > 0;
      }
      if (!approach) {
        int16_t fx = X(), fy = Y(), mover = u_, mode = 0, direction = 0;
        SolveGroundPath(fx, fy, tx, ty, mover, mode, direction);
        if (unit_value() < 0) BuildBoxedCostField(tx, ty, 20);
        if (unit_value() == 0) {
          int16_t none = 0;
          BuildTargetDistanceField(tx, ty, none);
        }
        if (unit_value() == 0 && UnitEquipmentWord(u_, kPassengerTypeWord) > 0) {
          int16_t amphibious = 0;
          SolveAmphibiousRoute(tx, ty, amphibious);
        }
      }
    }
    return unit_value() <= -1;
  }

  // The step loop, L1 to L22.
  Next Steps() {
    int spent = 0;
    int16_t previous_x = start_x_, previous_y = start_y_;
    int16_t direction = 0, reverse = 0;
    bool centred_on_seen_step = false;
    last_legal_x_ = start_x_;
    last_legal_y_ = start_y_;
    while (spent < mp_) {
      const int16_t ux = X(), uy = Y();
      // L1: the path never returns to the hex it has just left.
      if (maze_kind != MazeKind::distance_flood) SetMaze(previous_x, previous_y, -1);
      previous_x = ux;
      previous_y = uy;
      // L2
      int16_t d = direction;
      if (dist_ <= 1 || maze_kind == MazeKind::no_route) {
        GetHexDirection(ux, uy, target_x_, target_y_, d);
      } else if (maze_kind == MazeKind::ground_path) {
        int16_t x = ux, y = uy, spare = 0, best = 0;
        if (mp_ == 1) NextStepDownField(x, y, best, d);
        else PickLowestHexsideLink(x, y, spare, d);
      } else if (maze_kind == MazeKind::boxed_costs || maze_kind == MazeKind::approach ||
                 maze_kind == MazeKind::distance_flood) {
        int16_t x = ux, y = uy, best = 0;
        NextStepDownField(x, y, best, d);
      }
      // L3: a step straight back ends the move.
      if (direction != 0 && d != 0 && d == reverse) break;
      reverse = OppositeDirection(d);
      // L4
      if (spent == 0 && d != 0) {
        const bool audible = !ComputerSide() || (SightAt(0, target_x_, target_y_) != 0 && dist_ <= mp_) ||
                             SightAt(0, ux, uy) != 0;
        if (audible) PlayUnitSound(u_);
      }
      // L5
      if (d == 0) break;
      direction = d;
      // L6
      int16_t nx = ux, ny = uy;
      StepToNeighbourHex(nx, ny, d);
      if (!OnMap(nx, ny)) break;
      F(u_, UnitField::vca) = d;
      // L7
      if (AnyUnitInChain(ground_stack(nx, ny), [this](int v) { return F(v, UnitField::side) != F(u_, UnitField::side); }))
        contact_ = true;
      // L8
      if (NavalDepot() && ai_phase != kDepotRangeUnchecked) {
        const int supply = SupplyAt(nx, ny);
        if (supply < 0 || supply > depot_fuel_max) {
          if (!InstantMode()) ShowHexOnMaps(nx, ny);
          spent = kStop;
        }
      }
      // L9: the hex's own ground is read into a local; the map's weather saved with the game stays.
      const int condition = GroundConditionAt(nx, ny);
      // L10
      if (F(u_, UnitField::clss) == kArtillery && ZoneAt(Layer(), ux, uy) == 0 && ZoneAt(Layer(), nx, ny) == 1)
        spent = kStop;
      // L11
      if (debug_mode == 13 && !ComputerSide() && Showing() &&
          (nx < view_left || nx > view_left + view_columns || ny < view_top || ny > view_top + view_rows)) {
        Form1->Center_Hex(nx, ny);
        Form1->RedrawBuffers();
      }
      // L12: neutral ground stops a surface unit, unless a live treaty lets it pass.
      const int holder = ControllerAt(nx, ny);
      if (Surface() && holder > 0 && Allied(holder, current_nation) == 0 && AtWar(holder, current_nation) == 0 &&
          !LiveTreaty(F(u_, UnitField::nation), holder))
        spent = kStop;
      // L13
      if (d == 6 || d == 1) F(u_, UnitField::facing) = 1;
      if (d == 3 || d == 4) F(u_, UnitField::facing) = 0;
      // L14
      if (Mode() == kNavalMode) {
        const Next ship = ShipRules(nx, ny, condition, spent);
        if (ship == Next::to_e9) return Next::to_e9;
        if (ship == Next::loop_test) continue;
      }
      // L15
      if (spent == 0 && Surface() && Mode() != kNavalMode && Naval_Transport == 0 && TerrainAt(nx, ny) == kSea &&
          (LandMassAt(target_x_, target_y_) != LandMassAt(nx, ny) || TerrainAt(target_x_, target_y_) == kSea)) {
        const Next crossing = CrossingByThePool(nx, ny, spent);
        if (crossing == Next::to_t1) return Next::to_t1;
        if (crossing == Next::loop_test) continue;
      }
      // L16
      if (Surface() && (nx != target_x_ || ny != target_y_) && condition != 2 && IsRiver(TerrainAt(nx, ny)) &&
          ZoneAt(0, nx, ny) != 0)
        spent = kStop;
      // L17
      if (Mode() == kRailMode && Allied(holder, F(u_, UnitField::nation)) == 0) {
        if (spent == 0) return Next::to_e9;
        spent = kStop;
        F(u_, UnitField::moved) = 1;
      }
      // L18
      if (contact_) {
        const Next met = Contact(nx, ny, spent);
        if (met == Next::to_e9 || met == Next::new_pass) return met;
        if (contact_) continue;
      }
      // L19
      int cost = 1;
      if (Mode() != kAirMode && Mode() != kNavalMode) {
        const int here = TerrainAt(X(), Y());
        bool road = LinkAt(nx, ny, OppositeDirection(d)) == 1 &&
                    (LinkAt(X(), Y(), d) == 1 || here == kCity || here == kPort);
        if (Mode() == kRailMode && HexHasOpenLinks(X(), Y()) == 1 && HexHasOpenLinks(nx, ny) == 1) road = true;
        int kind = road ? kRoadClass : TerrainAt(nx, ny);
        if (!road && Mode() == kRailMode) {
          if (spent == 0) return Next::to_e9;
          spent = kStop;
          F(u_, UnitField::moved) = 1;
        }
        if (IsRiver(kind) && condition != 2 && OwnSideBoatsInStack(nx, ny)) kind = 1;
        cost = MoveCost(kind, Mode(), condition);
        if (cost == kAllRemainingCost) cost = F(u_, UnitField::move_rate);
        if (spent == 0 && cost > mp_ && cost < kImpassableCost) cost = F(u_, UnitField::move_rate);
      }
      // L20
      spent += cost;
      if (spent <= mp_) {
        TakeStep(nx, ny, cost, centred_on_seen_step);
        if (X() == target_x_ && Y() == target_y_) spent = mp_;
        RevealAroundUnit(u_);
      }
      // L22
      if (ZoneAt(Layer(), X(), Y()) == 1) MarkContactHere();
    }
    return Next::end_move;
  }

  // L14: a ship's ports and shores. on: the step goes on; loop_test: the move ends at the loop test;
  // to_e9: the call ends there.
  Next ShipRules(int16_t nx, int16_t ny, int condition, int& spent) {
    const int terrain = TerrainAt(nx, ny);
    if (terrain == kPort && ai_phase != kPortAnyPhase) {
      int16_t cx = nx, cy = ny, enemies = 0, own = 0;
      int32_t enemy_power = 0, own_power = 0;
      VbTable<int16_t> enemy_by_class, own_by_class;
      AssessForcesAround(cx, cy, enemy_by_class, own_by_class, enemies, enemy_power, own, own_power, 1, 0);
      if (enemies > 0) {
        spent = mp_ + 1;
        return Next::loop_test;
      }
      if (ZoneAt(0, nx, ny) != 0 && ground_stack(nx, ny) == 0) {
        spent = kStop;
        return Next::loop_test;
      }
    }
    const bool unmoved_transport = F(u_, UnitField::clss) == kNavalTransport && F(u_, UnitField::moves_used) == 0;
    const bool loaded = F(u_, UnitField::trans2) > 0;
    if (terrain == kPort && unmoved_transport && loaded) {
      const int first = ground_stack(nx, ny);
      if (!IsGameUnit(first)) {
        ShowNoCodeYet(u_, nx, ny);
        return Next::to_e9;
      }
      if (F(first, UnitField::side) == current_side) {
        if (F(u_, UnitField::strength) + StackSum(nx, ny) <= stack_limit) ShowNoCodeYet(u_, nx, ny);
        else move_blocker = static_cast<int16_t>(first);
        return Next::to_e9;
      }
    }
    if (MoveCost(terrain, kNavalMode, condition) == kImpassableCost) {
      if (!unmoved_transport) {
        spent = kStop;
        if (F(u_, UnitField::moves_used) > 0) F(u_, UnitField::moved) = 1;
        return Next::on;
      }
      if (!loaded) return Next::on;
      const int first = ground_stack(nx, ny);
      bool message = false;
      if (IsGameUnit(first) && F(first, UnitField::side) != current_side) {
        ShowNoCodeYet(u_, X(), Y());
        message = true;
      } else if (F(u_, UnitField::strength) + StackSum(nx, ny) <= stack_limit) {
        ShowNoCodeYet(u_, nx, ny);
        message = true;
      }
      if (message && !ComputerSide() && Form1.Loaded()) Form1->RedrawBuffers();
      return Next::to_e9;
    }
    return Next::on;
  }

  // L15: a land unit's first step into the sea calls on the side's pool of naval transports, bought by
  // a computer nation when the pool is used up. on: the step goes on; loop_test: a failed purchase stops
  // the move; to_t1: the call ends.
  Next CrossingByThePool(int16_t nx, int16_t ny, int& spent) {
    int16_t flag = 6;
    IsOutnumberedInAir(flag);
    if (flag != 0) return Next::on;
    const int s = current_side;
    auto owned = [s] { return s >= 0 && s <= SideRecord.naval_transport_owned.Upper() ? SideRecord.naval_transport_owned(s) : 0; };
    auto used = [s] { return s >= 0 && s <= SideRecord.naval_transport_used.Upper() ? SideRecord.naval_transport_used(s) : 0; };
    const int n = current_nation;
    const bool nation_known = n >= 0 && n <= NationRecord.production_points.Upper() &&
                              n <= NationRecord.naval_budget.Upper() && n <= NationRecord.strategic_commander.Upper();
    if (used() == owned() && nation_known) {
      const int32_t p = NationRecord.strategic_commander(n) != 0 && scenario_type != 0 ? NationRecord.naval_budget(n)
                                                                                      : NationRecord.production_points(n);
      const int cost = s >= 0 && s <= SideRecord.naval_transport_record.Upper(1) && SideRecord.naval_transport_record.Upper(2) >= 22
                           ? SideRecord.naval_transport_record(s, 22)
                           : 0;
      if (p > cost) {
        const int32_t kept = NationRecord.production_points(n);
        NationRecord.production_points(n) = NationRecord.naval_budget(n);
        int16_t clss = kNavalTransport;
        ChooseCheapestEquipment(clss);
        NationRecord.naval_budget(n) = ClampToInt16(NationRecord.production_points(n));
        NationRecord.production_points(n) = kept;
        cur_unit = u_;
        if (clss < 1) {
          spent = kStop;
          return Next::loop_test;
        }
      }
    }
    if (used() < owned()) {
      ShowCodeNotWrittenAt(u_, nx, ny);
      if (F(u_, UnitField::status) == -1) {
        F(u_, UnitField::moved) = 1;
        if (!ComputerSide() && Form1.Loaded()) Form1->RedrawBuffers();
        return Next::to_t1;
      }
      if (F(u_, UnitField::clss) == kNavalTransport) return Next::to_t1;
    }
    return Next::on;
  }

  // L18: the unit in contact meets what stands in the next hex. on: the step goes on when the contact
  // flag was cleared; to_e9 when the mover was destroyed; new_pass when an aircraft turns back.
  Next Contact(int16_t& nx, int16_t& ny, int& spent) {
    const int t = Mode() == kAirMode ? air_stack(nx, ny) : ground_stack(nx, ny);
    const int16_t here_x = contact_hex_known_ ? contact_x_ : X();
    const int16_t here_y = contact_hex_known_ ? contact_y_ : Y();
    if (IsGameUnit(t) && F(t, UnitField::side) != F(u_, UnitField::side)) {
      int16_t firer = u_, target = static_cast<int16_t>(t);
      int16_t mode = static_cast<int16_t>(F(t, UnitField::spotted) == spot_mark ? 2 : 0);
      bool fired = false;
      const bool fighter_meets = F(u_, UnitField::clss) == kFighter ||
                                 (F(t, UnitField::clss) == kFighter && F(t, UnitField::ammo) > 0);
      if (F(t, UnitField::surface_or_air) == 0) {
        // A surface unit is fired at only where no nation holds its hex.
        if (ControllerAt(F(t, UnitField::mapx), F(t, UnitField::mapy)) != 0) mode = 0;
        if (mode == 2) {
          ResolveFire(firer, target, mode);
          fired = true;
        }
        nx = here_x;
        ny = here_y;
        spent = kStop;
      } else if (Naval_Air_Rules == 0) {
        if (fighter_meets) {
          if (mode == 2 && F(t, UnitField::clss) != kFighter) mode = 0;
          ResolveFire(firer, target, mode);
          fired = true;
        }
        nx = here_x;
        ny = here_y;
      } else {
        int16_t ax = nx, ay = ny, value = 0, airfield = 0;
        FindHexByCondition(ax, ay, 1, 57, value, airfield);
        if (airfield != 0) mode = 0;
        if (mode == 2 && fighter_meets) {
          if (F(t, UnitField::clss) != kFighter) mode = 0;
          const int strength_before = F(u_, UnitField::strength);
          ResolveFire(firer, target, mode);
          fired = true;
          nx = here_x;
          ny = here_y;
          F(t, UnitField::spotted) = 1;
          const int strength = F(u_, UnitField::strength);
          if (strength < strength_before && strength >= 1) {
            // Hurt but flying: back to the safest base within reach, by a new pass.
            int16_t bx = X(), by = Y(), refuel_mode = 2, carrier = 0;
            FindRefuelPoint(bx, by, refuel_mode, carrier);
            target_x_ = bx;
            target_y_ = by;
            maze_kind = MazeKind::none;
            return Next::new_pass;
          }
        }
      }
      if (fired && F(u_, UnitField::strength) < 1) return Next::to_e9;
      move_blocker = kContactBlocker;
    }
    if (spent > 0) {
      if (Surface() || (Air() && Naval_Air_Rules == 0)) spent = mp_ + 1;
    } else {
      contact_ = false;
    }
    if (Air() && Naval_Air_Rules == 1) contact_ = false;
    return Next::on;
  }

  // L21: the step into (nx, ny), drawn as the side to move may see it.
  void TakeStep(int16_t nx, int16_t ny, int cost, bool& centred_on_seen_step) {
    const int h = Mode() == kAirMode ? air_stack(nx, ny) : ground_stack(nx, ny);
    if (!IsGameUnit(h)) {
      last_legal_x_ = nx;
      last_legal_y_ = ny;
    } else if (Allied(F(h, UnitField::nation), F(u_, UnitField::nation)) == 1) {
      const int sum = Air() && Naval_Air_Rules == 1 ? 0 : StackSum(nx, ny);
      if (F(u_, UnitField::strength) + sum <= stack_limit) {
        last_legal_x_ = nx;
        last_legal_y_ = ny;
      } else {
        // A full stack is passed through; the move may not end on it.
        click_x = nx;
        click_y = ny;
        move_blocker = static_cast<int16_t>(h);
        if (F(h, UnitField::moved) == 0) {
          undo_x = nx;
          undo_y = ny;
        }
      }
    }
    if (UsesFuel(Mode())) F(u_, UnitField::fuel) = ClampToInt16(F(u_, UnitField::fuel) - cost);
    const int16_t ox = X(), oy = Y();
    UnlinkUnitFromHex(u_);
    const bool visible = nx >= view_left - 1 && nx <= view_left + view_columns + 1 && ny >= view_top - 1 &&
                         ny <= view_top + view_rows + 1;
    const bool drawn = Showing() && visible && (!ComputerSide() || SightAt(0, ox, oy) != 0);
    if (drawn && ComputerSide() && !centred_on_seen_step) {
      centred_on_seen_step = true;
      Form1->Center_Hex(ox, oy);
      Form1->RedrawBuffers();
    }
    if (drawn) {
      // Both hexes are drawn into the buffer shown, so that the step shows on the map as it is made.
      draw_dc = &map_buffer_dc;
      Form1->Print_hex(ox, oy, 0);
    }
    PlaceUnitInHex(nx, ny, u_);
    if (drawn) {
      Form1->Print_hex(nx, ny, 0);
      Form1->BlitPic1();
      PauseMilliseconds(kStepPause);
    }
    F(u_, UnitField::moves_used) = ClampToInt16(F(u_, UnitField::moves_used) + cost);
  }

  // E1 to E5. Always continues with E6.
  Next EndOfMove() {
    const bool left_start = X() != start_x_ || Y() != start_y_;
    if ((Surface() || (Air() && Naval_Air_Rules == 0)) && left_start && StackSum(X(), Y()) > stack_limit) {
      // E1: no room where the move ended: back to the last hex of the path where the unit fitted.
      const int16_t ox = X(), oy = Y();
      UnlinkUnitFromHex(u_);
      if (Showing() && SightAt(0, ox, oy) != 0) {
        draw_dc = &map_buffer_dc;
        Form1->Print_hex(ox, oy, 0);
      }
      F(u_, UnitField::mapx) = last_legal_x_;
      F(u_, UnitField::mapy) = last_legal_y_;
      PlaceUnitInHex(last_legal_x_, last_legal_y_, u_);
      if (Showing()) {
        if (!ComputerSide() || SightAt(0, last_legal_x_, last_legal_y_) != 0) {
          draw_dc = &map_buffer_dc;
          Form1->Print_hex(last_legal_x_, last_legal_y_, 0);
        }
        Form1->BlitPic1();
      }
    }
    if (X() == start_x_ && Y() == start_y_) {
      // E2
      F(u_, UnitField::moves_used) = start_moves_used_;
      if (no_undo > 0) F(u_, UnitField::moved) = 1;
      return Next::to_e6;
    }
    const int clss = F(u_, UnitField::clss);
    if (clss == kCarrier) {
      // E3: the carrier takes the allied aircraft of the hex it left along.
      std::vector<int16_t> aboard;
      AnyUnitInChain(air_stack(start_x_, start_y_), [&](int a) {
        if (Allied(F(a, UnitField::nation), F(u_, UnitField::nation)) == 1) aboard.push_back(static_cast<int16_t>(a));
        return false;
      });
      for (int16_t a : aboard) {
        UnlinkUnitFromHex(a);
        PlaceUnitInHex(X(), Y(), a);
      }
      if (Showing()) {
        draw_dc = &map_buffer_dc;
        Form1->Print_hex(start_x_, start_y_, 0);
      }
    }
    // E4
    F(u_, UnitField::moved) = 1;
    if (UnitEquipmentWord(u_, kTargetTypeWord) == kAirTargetType && Naval_Air_Rules == 1)
      F(u_, UnitField::moved) = static_cast<int16_t>(clss == kAirTransport ? 1 : 0);
    // E5
    F(u_, UnitField::spotted) = 0;
    if (clss == kArtillery || clss == kAirDefence) F(u_, UnitField::fired) = 1;
    if (Mode() == kTowed && F(u_, UnitField::moves_used) > 1) F(u_, UnitField::fired) = 1;
    return Next::to_e6;
  }

  // E6 to E8.
  void AfterTheSteps() {
    const int first = F(u_, UnitField::trans2);
    if (Naval_Transport == 1 && F(u_, UnitField::clss) == kNavalTransport && IsGameUnit(first)) {
      F(first, UnitField::mapx) = X();
      F(first, UnitField::mapy) = Y();
    }
    if (Mode() == kAirMode) {
      // Every flight burns at least half the move rate, and the tank never reads below empty.
      const int fuel = std::min<int>(F(u_, UnitField::fuel), air_fuel_start_ - F(u_, UnitField::move_rate) / 2);
      F(u_, UnitField::fuel) = ClampToInt16(std::max(fuel, 0));
    }
    maze_kind = kind_before_route_;
    if (Form1.Loaded()) Form1->HaltTimer();
  }

  // E9: a naval transport of the side's pool keeps its passenger at its hex, and one that did not move
  // points at the free shore beside it.
  void StandingTransport() {
    if (F(u_, UnitField::clss) != kNavalTransport || Naval_Transport != 0 || F(u_, UnitField::strength) <= 0) return;
    const int first = F(u_, UnitField::trans2);
    if (IsGameUnit(first)) {
      F(first, UnitField::mapx) = X();
      F(first, UnitField::mapy) = Y();
    }
    if (F(u_, UnitField::moved) != 0) return;
    int16_t x = X(), y = Y(), value = 0, found = 0;
    FindHexByCondition(x, y, 1, 55, value, found);
    if (found != 0 && HexDistance(x, y, target_x_, target_y_) <= dist_) {
      ShowNoCodeYet(u_, x, y);
      if (Form1.Loaded()) Form1->RedrawBuffers();
    }
  }

  const int16_t u_;
  int16_t target_x_, target_y_;
  int dist_ = 0;                 // from the unit to the target, measured at set-up
  int mp_ = 0;                   // the allowance of the pass
  int air_fuel_start_ = 0;       // an aircraft's fuel before the move
  int16_t solver_result_ = 0;    // the result of the last route solver this call called itself
  int16_t kind_before_route_ = MazeKind::none;
  int16_t start_x_ = 0, start_y_ = 0, start_moves_used_ = 0;
  int16_t last_legal_x_ = 0, last_legal_y_ = 0;
  bool contact_ = false;         // the unit stands (or started) in contact with the enemy
  bool contact_hex_known_ = false;
  int16_t contact_x_ = 0, contact_y_ = 0;  // where it last came to stand in a zone of its layer
};

}  // namespace

int WrappedSectorColumnShift(int before, int after) {
  const int count = world_sector_max_col + 1;
  int shift = before - after;
  if (count < 1) return shift;
  shift = ((shift % count) + count) % count;
  if (shift > count / 2) shift -= count;
  return shift;
}

void ExecuteUnitMove(int16_t unit, int16_t x, int16_t y) {
  if (!IsGameUnit(unit)) return;
  UnitMove(unit, x, y).Run();
}
