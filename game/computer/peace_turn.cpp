/*
 * Plays the peace turn of current_nation: it loads the purchase list, tries to buy research, draws
 * a random posture and then runs PeaceBody, once for the map or, in scenario type 2, once for each
 * world window still to be handled. Inside the body, units move first and most buying follows,
 * because purchases compare the class tallies that CountTallies fills on the way. The steps talk
 * through globals. The main one is cur_unit, which is both the subject of many calls and the
 * counter of several loops, so a loop puts its own unit back after calls that may change it.
 */
#include "game/computer/peace_turn.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/computer/ai_tallies.h"
#include "game/computer/air_naval_purchases.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/equipment_choice.h"
#include "game/computer/garrison_regroup_refit.h"
#include "game/computer/ground_purchases.h"
#include "game/computer/move_primitives.h"
#include "game/computer/naval_depots.h"
#include "game/computer/production_budgets.h"
#include "game/computer/recon_and_air_layer.h"
#include "game/computer/turn_resets.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_moves.h"
#include "game/computer/unit_tasks.h"
#include "game/data/game_state.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/movement/computer_routes.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/human_move.h"
#include "game/movement/mounting.h"
#include "game/movement/move_executor.h"
#include "game/movement/objective_searches.h"
#include "game/movement/route_field.h"
#include "game/purchase/purchase_lists.h"
#include "game/turns/history_log.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

constexpr int16_t kInfantry = 0, kArtillery = 4, kFortifications = 7, kFighter = 8, kNavalTransport = 17;
constexpr int kPortTerrain = 14;
constexpr int kAirMode = MoveMode::air, kShipMode = MoveMode::naval;

int16_t& F(int u, int field) { return unit_table(u, field); }
bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
// Checks the count and the table's bound, and rejects 0, which the searches here leave in their
// result when nothing is found.
bool ValidObjective(int t) { return t > 0 && t <= objective_count && t <= objectives.Upper(1); }
bool ValidUnit(int u) { return u > 0 && u <= unit_count; }
// An index outside the table reads as no relation, so callers need no range test of their own.
bool Matrix(const VbTable<uint8_t>& m, int a, int b) {
  return a >= 0 && b >= 0 && a <= m.Upper(1) && b <= m.Upper(2) && m(a, b) != 0;
}

void SetPeaceCaption(const char* caption) {
  if (!Form1.Loaded()) return;
  Form1->Label3->SetCaption(caption);
  Form1->Label3->Refresh();
}
void SetPointer(int pointer) {
  if (Form1.Loaded()) Form1->Picture1->SetMousePointer(pointer);
}

// Research bought from the reserve, once a turn, at ten times the price of the cheapest infantry. A list
// without infantry gives no price, and no price buys no research: the reserve is never spent below 0 on it.
void ResearchFromReserve(int n) {
  int16_t row = 0, price = 0;
  FindCheapestEquipment(row, kInfantry, price);
  if (price <= 0) return;
  if (NationRecord.reserve_budget(n) > 10 * price) {
    // Held within 16 bits as every investment's level is: a wrapped level would be a negative one.
    NationRecord.rd_level(n) = ClampToInt16(NationRecord.rd_level(n) + 1);
    NationRecord.rd_progress(n) += 1.0f;
    NationRecord.reserve_budget(n) = static_cast<int16_t>(NationRecord.reserve_budget(n) - 100);
  }
}

// The tens digit runs from 1 to 9 and the units from 0 to 8, so the posture lies between 10 and 98
// and never falls below the 1 that marks a computer nation. Draws of 0.5 and 0.5 give 5 and 4:
// posture 54, strategy 5, submode 54 % 3 = 0.
void DrawPeacePosture(int n) {
  const int s = static_cast<int>(Rnd() * 9 + 1);
  const int u = static_cast<int>(Rnd() * 9);
  NationRecord.ai_posture(n) = static_cast<int16_t>(10 * s + u);
  ai_strategy = static_cast<int16_t>(NationRecord.ai_posture(n) / 10);
  ai_submode = static_cast<uint8_t>(NationRecord.ai_posture(n) % 3);
}

// Artillery to the nearest own objective: mounted for a long way, dismounted and held once there.
void ArtilleryToObjectives(int n) {
  for (cur_unit = 1; cur_unit <= unit_count; ++cur_unit) {
    const int16_t u = cur_unit;
    // Status -1 is let through because a carried gun still travels, by way of its carrier below.
    if (F(u, UnitField::clss) != kArtillery || F(u, UnitField::nation) != n || F(u, UnitField::move_rate) <= 0 ||
        F(u, UnitField::strength) <= 0 || F(u, UnitField::status) < -1)
      continue;
    AiMoveByForceAssessment();
    // The assessment works on cur_unit and may leave another unit there. The order target is read
    // only afterwards, so that a target it sets is the one used.
    cur_unit = u;
    const int t = F(u, UnitField::order_target);
    if (!ValidObjective(t)) continue;
    const int16_t tx = objectives(t, ObjectiveField::x), ty = objectives(t, ObjectiveField::y);
    const int d = HexDistance(F(u, UnitField::mapx), F(u, UnitField::mapy), tx, ty);
    // From here on m is the unit that really moves: the gun itself, or its carrier while the gun
    // is aboard. The distance d is still the one measured from the gun's own hex.
    int16_t m = u;
    if (F(u, UnitField::status) == -1) m = F(u, UnitField::carrier);
    // A unit carried without a carrier record (one riding a vehicle) has no mover here: it is skipped,
    // rather than moving or marking unit record 0.
    if (!ValidUnit(m)) continue;
    cur_unit = m;
    // Mounting pays only when the objective is more than one move away: at distance 5 a mover with
    // rate 3 mounts, at distance 3 it stays as it is.
    if (d > F(m, UnitField::move_rate) && F(m, UnitField::mounted_on) == 0 && F(m, UnitField::trans1) > 0)
      MountDismount(m);
    if (d <= 0) {
      if (F(m, UnitField::mounted_on) == 1 && F(m, UnitField::trans1) > 0) MountDismount(m);
      // A nonzero value marks the mover as used. PeaceBody later clears only the value 7, so that
      // loop leaves this 3 alone.
      F(m, UnitField::moved) = 3;
    } else {
      // The objective is within reach but already has a ground stack on it, so this extra step is
      // tried before the ordinary move. Its result is not used.
      if (d <= F(m, UnitField::move_rate) && OnMap(tx, ty) && ground_stack(tx, ty) != 0) {
        int16_t result = 0;
        AiStepFromHex(tx, ty, 0, 0, result);
      }
      MoveUnitTowardTarget(m, tx, ty);
    }
    // Without this the loop would go on from the carrier's number: a gun 40 on carrier 12 would
    // send it back to 13, and it could come round to 40 again and again.
    cur_unit = u;
  }
  cur_unit = 0;  // no index past the unit table is left behind
}

// Units on the ground of a nation neither at war nor allied go home, unless a treaty lets them stay.
void LeaveNeutralGround(int n) {
  // A local counter is used here, so the search and the move cannot disturb the loop whatever they
  // do to cur_unit.
  for (int i = 1; i <= unit_count; ++i) {
    if (F(i, UnitField::nation) != n || F(i, UnitField::status) < 0 || F(i, UnitField::strength) <= 0) continue;
    const int x = F(i, UnitField::mapx), y = F(i, UnitField::mapy);
    if (!OnMap(x, y)) continue;
    const int c = control_map(x, y, 0);
    if (c <= 0 || Matrix(war_matrix, n, c) || Matrix(alliance_matrix, n, c)) continue;
    // The treaty still holds in its last turn: one until turn 12 covers turn 12 but not 13. An
    // entry of 0 is no treaty.
    const bool treaty = c <= treaty_until_turn.Upper(1) && n <= treaty_until_turn.Upper(2) &&
                        treaty_until_turn(n, c) != 0 && treaty_until_turn(n, c) >= turn;
    // A treaty protects the stay only while supply is not negative; a unit below 0 goes home all
    // the same.
    if (treaty && F(i, UnitField::supply) >= 0) continue;
    int16_t o = 0;
    // Word 9 of the equipment is the target type and 3 is naval, so ships search with kind 5 and
    // all other units with kind 4.
    FindNearestOwnObjective(static_cast<int16_t>(x), static_cast<int16_t>(y),
                            unit_equipment(9, i) == 3 ? 5 : 4, o);
    if (ValidObjective(o))
      MoveUnitTowardTarget(static_cast<int16_t>(i), objectives(o, ObjectiveField::x), objectives(o, ObjectiveField::y));
  }
}

void CountTallies(int n) {
  const int last = last_class_index;
  ai_class_tally_a.Redim(last);
  ai_tally_scratch.Redim(last);
  ai_class_tally_b.Redim(last);
  // Runs before the count, so the tallies describe the unit table as the refit leaves it.
  RefitPhase();
  for (cur_unit = 1; cur_unit <= unit_count; ++cur_unit) {
    const int u = cur_unit;
    // Units that enter this turn or later are left out, as are carried ones, whose status is below
    // 0.
    if (F(u, UnitField::strength) <= 0 || F(u, UnitField::status) < 0 || F(u, UnitField::EnterTurn) >= turn) continue;
    const int c = F(u, UnitField::clss);
    if (c < 0 || c > last) continue;
    const int nation = F(u, UnitField::nation);
    // Three groups: the nation's own units go to the scratch tally, those of nations with a
    // positive relation to tally b, and the rest to tally a. A nation outside the relations table
    // also falls into a.
    if (nation == n) ai_tally_scratch(c) += 1;
    else if (n <= relations.Upper(1) && nation >= 0 && nation <= relations.Upper(2) && relations(n, nation) > 0)
      ai_class_tally_b(c) += 1;
    else ai_class_tally_a(c) += 1;
  }
  cur_unit = 0;
}

// A class beyond the tally counts as 0, so comparisons also work when the class list is shorter
// than the class asked for.
int32_t Tally(const VbTable<int32_t>& tally, int c) { return c >= 0 && c <= tally.Upper() ? tally(c) : 0; }

// The nation's units to their nearest own objectives, those next to their commander staying there.
void UnitsToObjectives(int n) {
  for (cur_unit = 1; cur_unit <= unit_count; ++cur_unit) {
    const int16_t u = cur_unit;
    if (F(u, UnitField::nation) != n || F(u, UnitField::strength) <= 0 || F(u, UnitField::status) < 0) continue;
    const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
    if (!OnMap(x, y)) continue;
    // A unit on an ally's ground stays where it is if the hex's second control value is set.
    if (control_map(x, y, 1) != 0 && Matrix(alliance_matrix, control_map(x, y, 0), n)) continue;
    if (F(u, UnitField::full_strength) <= 1 || F(u, UnitField::clss) == kFortifications ||
        F(u, UnitField::move_mode) == kAirMode || F(u, UnitField::moved) != 0)
      continue;
    int16_t t = 0;
    if (F(u, UnitField::move_mode) == kShipMode && F(u, UnitField::clss) != kNavalTransport) {
      FindFreeHexNearUnit();
      FindNearestOwnObjective(x, y, 13, t);
    } else {
      FindNearestOwnObjective(x, y, 12, t);
      // dialog_answer is read straight after the search, so no other call may come between them.
      // With a move rate of 3, an answer above 30 drops the objective and the search of kind 0
      // below takes over.
      if (dialog_answer > 10 * F(u, UnitField::move_rate)) t = 0;
    }
    if (t == 0) FindNearestOwnObjective(x, y, 0, t);
    const int16_t cmdr = F(u, UnitField::cmdr);
    if (cmdr > 0 && cmdr != u && ValidUnit(cmdr)) {
      int16_t hx = F(cmdr, UnitField::mapx), hy = F(cmdr, UnitField::mapy), value = 0, found = 0;
      if (OnMap(hx, hy)) {
        // hx and hy go in as the commander's hex and come back as the hex found within one step of
        // it, so they are usable only when found is above 0.
        FindHexByCondition(hx, hy, 1, 0, value, found);
        if (found > 0) {
          AiMoveUnitTo(u, hx, hy);
          // Having moved beside its commander, the unit gives up its objective for this turn. If
          // the move failed, the objective still stands.
          if (F(u, UnitField::moved) > 0) t = 0;
        }
      }
    }
    cur_unit = u;
    if (!ValidObjective(t)) continue;
    const int16_t tx = objectives(t, ObjectiveField::x), ty = objectives(t, ObjectiveField::y);
    // An objective within one move is near enough, and the unit keeps its place. The position is
    // read afresh because the move towards the commander may have changed it.
    if (HexDistance(F(u, UnitField::mapx), F(u, UnitField::mapy), tx, ty) <= F(u, UnitField::move_rate)) continue;
    if (F(u, UnitField::mounted_on) == 0 && F(u, UnitField::trans1) > 0) MountDismount(u);
    maze_kind = 0;
    MoveUnitTowardTarget(u, tx, ty);
    cur_unit = u;
    // Copied at once, since the moves below may write move_blocker again.
    const int16_t b = move_blocker;
    if (F(u, UnitField::moved) == 0 && ValidUnit(b)) {
      cur_unit = b;
      // A blocker standing on the objective itself cannot be sent there, so it is set to close
      // with the enemy; one standing elsewhere is sent on to the objective to clear the way.
      if (F(b, UnitField::mapx) == tx && F(b, UnitField::mapy) == ty) AiCloseWithEnemy(b);
      else AiMoveUnitTo(b, tx, ty);
      cur_unit = u;
      // If the blocker moved, the way may be open and a plain second try is enough. Otherwise an
      // approach field to the objective is built first, and the move follows it.
      if (F(b, UnitField::moved) > 0) {
        AiMoveUnitTo(u, tx, ty);
      } else {
        int16_t result = 0;
        BuildApproachField(tx, ty, result);
        AiMoveUnitTo(u, tx, ty);
      }
    }
    cur_unit = u;
  }
  cur_unit = 0;
}

void PeacePurchases(int n) {
  if (NationRecord.strategic_commander(n) == 0) return;
  AiBuyLevelBombers();
  if (GetNationProductionPoints() > 100) {
    while (true) {
      const int32_t before = GetNationProductionPoints();
      PurchaseCityGarrisons();
      const int32_t after = GetNationProductionPoints();
      // Equal points mean the last call bought nothing, and without this test the loop would never
      // end. Falling from 250 to 170 goes on; falling to 90 stops.
      if (after == before || after < 100) break;
    }
  }
  int16_t category = 0;
  PurchaseAndPlaceUnits(category);
  bool short_of_ships = false;
  // One class short is enough: 4 against 5 in class 12 sets the flag even if 11 and 13 are ahead.
  // The naval budget must also exceed 100.
  for (int c : {11, 12, 13}) short_of_ships = short_of_ships || Tally(ai_class_tally_b, c) < Tally(ai_class_tally_a, c);
  if (NationRecord.naval_budget(n) > 100 && short_of_ships) PurchaseNavalUnits();
}

// The map-bound steps, once a turn or once per world window.
void PeaceBody(int n) {
  SetPointer(vbHourglass);
  BuildAiCityLists();
  ResetClassTallies();
  if (Supply_Rules == 3 && side_phases_done == 0) AiHandleNavalDepots();
  ai_strategy_switch = -1;
  ArtilleryToObjectives(n);
  if (Leader_Command_Control == 1) RegroupPhase();
  AiHomeNationHexes();
  AiResetUnitMoveFlags();
  AiGarrisonConqueredHexes();
  // Clears the mark 7 for units of every nation. UnitsToObjectives skips units whose moved is not
  // 0, so this has to come before it.
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::moved) == 7) F(u, UnitField::moved) = 0;
  LeaveNeutralGround(n);
  CountTallies(n);
  AiMoveAirLayerUnits();
  // Needs the tallies just counted: the nation's own fighters are compared with those in tally a.
  if (Tally(ai_tally_scratch, kFighter) < Tally(ai_class_tally_a, kFighter)) PurchaseAirUnits();
  SetPeaceCaption("Purchasing & Placing new units.");
  if (turn == 1) AiPlanPurchases();
  for (int i = 1; i <= own_objective_count && i <= own_objectives.Upper(); ++i) {
    const int o = own_objectives(i);
    if (!ValidObjective(o)) continue;
    const int16_t x = objectives(o, ObjectiveField::x), y = objectives(o, ObjectiveField::y);
    if (OnMap(x, y) && terrain_map(x, y, 0) == kPortTerrain) AiPlacementPhaseE(x, y, 14);
  }
  UnitsToObjectives(n);
  // Units that are still mounted and have not moved get down again, among them those mounted for a
  // march that then failed. It must therefore follow UnitsToObjectives.
  for (cur_unit = 1; cur_unit <= unit_count; ++cur_unit) {
    const int16_t u = cur_unit;
    if (F(u, UnitField::nation) == n && F(u, UnitField::strength) > 0 && F(u, UnitField::status) >= 0 &&
        F(u, UnitField::moved) == 0 && F(u, UnitField::mounted_on) == 1 && F(u, UnitField::trans1) > 0)
      MountDismount(u);
  }
  cur_unit = 0;
  PeacePurchases(n);
}

// The world windows: each body run handles the 3 x 3 sectors around the next unhandled world objective
// of the nation. Columns wrap as the world's window wraps them; rows stop at the last row.
void RunWorldWindows(int n) {
  const int cols = world_sector_max_col + 1, rows = world_sector_max_row + 1;
  // An empty grid would leave nothing to mark and would make the column wrap below divide by zero.
  if (cols <= 0 || rows <= 0 || world_objectives.Upper(2) < WorldObjectiveField::owner) return;
  std::vector<uint8_t> handled(static_cast<size_t>(cols) * static_cast<size_t>(rows), 0);
  auto cell = [&](int c, int r) -> uint8_t& { return handled[static_cast<size_t>(r) * cols + static_cast<size_t>(c)]; };
  // Each round marks at least the cell of the objective it chose, so the rounds end. Owners are
  // read again every time, since a body run may have changed them.
  while (true) {
    int w = 0;
    for (int k = 1; k <= world_objective_count && k <= world_objectives.Upper(1) && w == 0; ++k) {
      if (world_objectives(k, WorldObjectiveField::owner) != n) continue;
      const int c = world_objectives(k, WorldObjectiveField::sector_col);
      const int r = world_objectives(k, WorldObjectiveField::sector_row);
      // An objective outside the sector grid names no window.
      if (c < 0 || r < 0 || c >= cols || r >= rows) continue;
      if (cell(c, r) == 0) w = k;
    }
    if (w == 0) return;
    const int c = world_objectives(w, WorldObjectiveField::sector_col);
    // The window starts no lower than two rows above the last, so that three rows fit: with last
    // row 9, an objective in row 9 gives rows 7 to 9. A grid of fewer than three rows starts at 0.
    const int r = std::max(0, std::min<int>(world_objectives(w, WorldObjectiveField::sector_row),
                                            world_sector_max_row - 2));
    // A window that is already loaded is used as it stands.
    if (c != sector_col || r != sector_row) {
      sector_col = static_cast<int16_t>(c);
      sector_row = static_cast<int16_t>(r);
      try {
        LoadWorldSector();
      } catch (const std::exception& fault) {
        // A failed load ends the remaining windows too; the body must not run on a map that was
        // not loaded.
        AppendEventLog(std::string("The peace turn could not load its world window: ") + fault.what());
        return;
      }
    }
    // Marks from the sector now in force, not from c and r. With 20 columns and sector_col 19, the
    // columns marked are 19, 0 and 1.
    for (int dc = 0; dc <= 2; ++dc)
      for (int dr = 0; dr <= 2; ++dr) cell((sector_col + dc) % cols, std::min(sector_row + dr, rows - 1)) = 1;
    // The objective that chose the window is handled whatever window was loaded.
    cell(c, world_objectives(w, WorldObjectiveField::sector_row)) = 1;
    PeaceBody(n);
  }
}

}  // namespace

void RunAiPeaceTurn() {
  const int n = current_nation;
  if (n < 1 || n > NationRecord.ai_posture.Upper()) return;
  ClearPurchaseEquipmentList();
  // Must come before the research step, which takes its price from the cheapest infantry on this
  // list.
  LoadPurchaseEquipmentList(0, static_cast<int16_t>(n));
  ai_as_value = 0;
  ResearchFromReserve(n);
  AiLoadNationEquipmentLists();
  DrawPeacePosture(n);
  ai_strategy_switch = -1;
  if (scenario_type == 2) {
    RunWorldWindows(n);
  } else {
    PeaceBody(n);
  }
  // Reached after either branch, also when the world windows stop early, so the hourglass does not
  // stay on.
  SetPointer(vbArrow);
}
