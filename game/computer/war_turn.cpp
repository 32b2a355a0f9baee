/*
 * Plays the whole war turn of one computer nation, from the set-up through the phases to the
 * clean-up. RunAiNationTurn draws a posture, then runs RunBody once, or once for each window of
 * sectors when scenario_type is 2, and closes with EndStep. RunBody turns losses, field strength
 * and class tallies into ai_strategy, which with the game options decides which phases run. The
 * phases work on shared globals such as cur_unit, ai_phase, maze_kind and the `moved` column of
 * the unit table, so moving one changes what the later ones find.
 */
#include "game/computer/war_turn.h"

#include <algorithm>
#include <exception>
#include <set>

#include "game/commands/main_map_window.h"
#include "game/computer/ai_phase.h"
#include "game/computer/air_attack_phase.h"
#include "game/computer/air_naval_purchases.h"
#include "game/computer/blockades.h"
#include "game/computer/carrier_operations.h"
#include "game/computer/city_lists.h"
#include "game/computer/command_tree.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/equipment_choice.h"
#include "game/computer/garrison_regroup_refit.h"
#include "game/computer/ground_phases.h"
#include "game/computer/ground_purchases.h"
#include "game/computer/naval_combat.h"
#include "game/computer/naval_depots.h"
#include "game/computer/naval_landing.h"
#include "game/computer/production_budgets.h"
#include "game/computer/recon_and_air_layer.h"
#include "game/computer/river_crossings.h"
#include "game/computer/turn_resets.h"
#include "game/computer/war_turn_air_steps.h"
#include "game/computer/war_turn_ground_steps.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/scenario_file.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/dialogs/debug_switches.h"
#include "game/mapview/map_view.h"
#include "game/movement/human_move.h"
#include "game/movement/route_field.h"
#include "game/turns/history_log.h"
#include "platform/forms/constants.h"
#include "platform/forms/pump.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"

VbTable<uint8_t> sector_marks;
std::set<std::string> ai_plan_files_told;

namespace {

// The index is checked against the table first, so a side without a row counts as not played by
// the computer.
bool SidePlayedByComputer() {
  return current_side >= 0 && current_side <= SideRecord.computer.Upper() && SideRecord.computer(current_side) > 0;
}

// The turn may run with no main window loaded, and then captions are dropped. With repaint the
// label is drawn at once; otherwise the new text waits for the next paint.
void SetPhaseCaption(const char* caption, bool repaint) {
  if (!Form1.Loaded()) return;
  Form1->Label3->SetCaption(caption);
  if (repaint) Form1->Label3->Refresh();
}

void SetMapPointer(int pointer) {
  if (Form1.Loaded()) Form1->Picture1->SetMousePointer(pointer);
}

// Set-up step 6: on turn 1 the posture is 10; later a posture below 10, or a 6-in-100 draw, draws a
// new one: a strategy 1..9 times 10 plus a units digit 0..8, which is also the purchase mix.
void DrawPosture() {
  // A reference: the assignments below store the posture in the nation's table, where the next
  // turn finds it.
  int16_t& posture = NationRecord.ai_posture(current_nation);
  if (turn == 1) {
    posture = 10;
    return;
  }
  // A whole number from 1 to 100. It is drawn even when a posture below 10 makes a new one
  // certain.
  const int r = static_cast<int>(Rnd() * 100 + 1);
  if (posture >= 10 && r > 6) return;
  // For example, a draw of 0.5 gives int(5.5) = 5 and so 50; a second 0.5 gives the units digit
  // int(4.5) = 4, for a posture of 54.
  posture = static_cast<int16_t>(10 * static_cast<int>(Rnd() * 9 + 1));
  const int units_digit = static_cast<int>(Rnd() * 9);
  ai_submode = static_cast<uint8_t>(units_digit);
  posture = static_cast<int16_t>(posture + units_digit);
}

// ---- World-map windows ------------------------------------------------------------------------------

bool SectorMarked(int col, int row) { return sector_marks(col, row) != 0; }

// Chooses the next window of 3 by 3 sectors and loads it; false when no sector is left to cover.
bool ChooseWorldWindow() {
  int col = -1, row = -1, most = -1;
  // Among unmarked sectors whose field 0 is above 0, the one with the highest field 3 wins. The
  // start value of -1 lets a sector with 0 there qualify, and `>=` gives a tie to the sector
  // scanned last.
  for (int c = 0; c <= world_sector_max_col; ++c)
    for (int r = 0; r <= world_sector_max_row; ++r)
      if (!SectorMarked(c, r) && sector_summary(c, r, 0) > 0 && sector_summary(c, r, 3) >= most) {
        most = sector_summary(c, r, 3);
        col = c;
        row = r;
      }
  // With no such sector left, the nation's own objectives are tried in table order and the first
  // in an unmarked sector is taken.
  if (col < 0) {
    for (int k = 1; k <= world_objective_count && col < 0; ++k) {
      if (world_objectives(k, WorldObjectiveField::owner) != current_nation) continue;
      int16_t& c = world_objectives(k, WorldObjectiveField::sector_col);
      if (c > world_sector_max_col) c = static_cast<int16_t>(c - world_sector_max_col);
      const int r = world_objectives(k, WorldObjectiveField::sector_row);
      if (c < 0 || r < 0 || c > world_sector_max_col || r > world_sector_max_row) continue;
      // A sector with nothing in field 3 is marked instead of chosen, so no window is spent on it.
      if (sector_summary(c, r, 3) == 0) sector_marks(c, r) = 1;
      if (!SectorMarked(c, r)) {
        col = c;
        row = r;
      }
    }
  }
  if (col < 0) return false;
  // Kept apart because the row may be clamped next, while the mark at the end must go to the
  // sector really chosen.
  const int chosen_col = col, chosen_row = row;
  row = std::min<int>(row, world_sector_max_row - 2);
  // The window starts one column and one row before the chosen sector, which puts that sector in
  // the middle; for column 0 the start is -1.
  sector_col = static_cast<int16_t>(col - 1);
  sector_row = static_cast<int16_t>(row - 1);
  computer_busy = -1;
  LoadWorldSector();
  // Every sector of the window is marked, the last sector row and column included, so that a chosen
  // sector is never chosen again this turn.
  for (int c = sector_col; c <= sector_col + 2; ++c)
    for (int r = sector_row; r <= sector_row + 2; ++r) {
      // A column past the right edge wraps round: with world_sector_max_col 11, column 12 marks
      // column 0. A column of -1 is not wrapped but clamped to 0.
      const int mc = c > world_sector_max_col ? c - world_sector_max_col - 1 : std::max(c, 0);
      const int mr = std::clamp<int>(r, 0, world_sector_max_row);
      sector_marks(mc, mr) = 1;
    }
  // The clamped row can leave the chosen sector outside the window: with world_sector_max_row 10
  // and row 10 chosen, sector_row is set to 7, for rows 7 to 9. Each successful call thus marks at
  // least one new sector, which is what ends the window loop in RunAiNationTurn.
  sector_marks(chosen_col, chosen_row) = 1;
  return true;
}

// ---- The body ---------------------------------------------------------------------------------------

// Body step 4: the strategy from the posture, the class tallies and the share of the side's losses.
void ChooseStrategy(int64_t own_strength, int64_t own_losses, int64_t sum_a, int64_t sum_b) {
  // A zero tally becomes 1 to keep the division below defined; two empty tallies give a ratio of
  // exactly 1.
  if (sum_a == 0) sum_a = 1;
  if (sum_b == 0) sum_b = 1;
  // The posture's own strategy survives only at a ratio of exactly 1, since the two tests below
  // replace it on either side of that.
  ai_strategy = static_cast<int16_t>(NationRecord.ai_posture(current_nation) / 10);
  // At least one loss keeps the denominator of the share above 0 when the side has no strength in
  // the field either.
  if (own_losses == 0) own_losses = 1;
  const double ratio = static_cast<double>(sum_b) / static_cast<double>(sum_a);
  if (ratio < 1.0) ai_strategy = 7;
  if (ratio > 1.0) ai_strategy = 1;
  ai_strategy = std::clamp<int16_t>(ai_strategy, 1, 7);
  // Strength and losses are summed wide: a large side would wrap a 16-bit sum.
  const float share = static_cast<float>(own_losses) * (100.0f / static_cast<float>(own_strength + own_losses));
  // Set after the clamp, so 9 can stand although the clamp ends at 7. Losses of 300 against a
  // strength of 200 give a share of 60 and strategy 9; equal losses and strength give 50, which is
  // not enough.
  if (share > 50.0f) ai_strategy = 9;
}

// Runs once a turn, or once for each world-map window, so everything here that draws dice, folds
// budgets or buys is repeated for each window.
void RunBody() {
  const int nation = current_nation;
  // 1. The side's losses since the game began.
  int64_t own_losses = 0;
  for (int n = 1; n <= nation_count; ++n) {
    if (NationRecord.side(n) != current_side) continue;
    for (int c = 0; c <= 10 && c <= NationRecord.factors_lost.Upper(2); ++c) own_losses += NationRecord.factors_lost(n, c);
  }
  // 2. The class tallies.
  ResetClassTallies();
  dialog_kind = 0;
  int64_t sum_a = 0, sum_b = 0;
  for (int c = 0; c <= last_class_index; ++c) {
    sum_a += ai_class_tally_a(c);
    sum_b += ai_class_tally_b(c);
  }
  // 3. The side's strength in the field; the budgets go back into the points.
  int64_t own_strength = 0;
  // Only living units already on their entry turn count; reinforcements still to come would
  // otherwise hide how weak the side is now.
  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, UnitField::side) == current_side && unit_table(u, UnitField::strength) > 0 &&
        unit_table(u, UnitField::status) >= 0 && unit_table(u, UnitField::EnterTurn) <= turn)
      own_strength += unit_table(u, UnitField::strength);
  // The budgets must be folded before the dice of step 5, which read the production points.
  FoldBudget(NationRecord.reserve_budget(nation), NationRecord.production_points(nation));
  FoldBudget(NationRecord.air_budget(nation), NationRecord.production_points(nation));
  FoldBudget(NationRecord.naval_budget(nation), NationRecord.production_points(nation));
  if (scenario_type != 0 && turn == 1) AiPlanPurchases();
  // 4. The strategy.
  ChooseStrategy(own_strength, own_losses, sum_a, sum_b);
  // 5. Two dice, less a point per 100 production points: 2 or less buys at the nearest city.
  const int r1 = static_cast<int>(Rnd() * 6 + 1);
  const int r2 = static_cast<int>(Rnd() * 6 + 1);
  // With 800 points the dice lose 8, so a roll of 10 or less buys; below 100 points only a double
  // one does, and from 1000 points every roll does.
  if (r1 + r2 - NationRecord.production_points(nation) / 100 <= 2) PurchaseAtNearestCity();
  // 6 - 10.
  BuildAiCommandTree();
  AiHeadquartersGroups();
  AiRiderVehicles();
  // The strategy is stored as the next turn's starting posture. Strategy 7 gives 70 and a submode
  // of 70 % 3 = 1; strategy 9 gives 90 and submode 0.
  NationRecord.ai_posture(nation) = static_cast<int16_t>(ai_strategy * 10);
  ai_submode = static_cast<uint8_t>(NationRecord.ai_posture(nation) % 3);
  if (ai_strategy == 7) AiHoldTheCities();

  // 11. The phases.
  AiAttackPhase();
  if (Leader_Command_Control == 1) RegroupPhase();
  AiAdvancePhase();
  // side_phases_done stays 0 until EndStep sets it, so phases under this test are skipped for
  // nations of the side that play after that, yet they run in every window of a world map.
  if (Supply_Rules == 3 && side_phases_done == 0) AiHandleNavalDepots();
  // Must precede AiReturnAndResupplyAircraft, which reads the last_airfield_unsafe mark left here.
  AiListSafeAirfields();
  if (side_phases_done == 0) AiRunCarrierOperations();
  AiReturnAndResupplyAircraft();
  // With Prestige_Production 0 the fuel stock is looked up by side, otherwise by nation.
  const int stock_owner = Prestige_Production == 0 ? current_side : nation;
  if (stock_owner <= NationRecord.fuel_stock.Upper() && NationRecord.fuel_stock(stock_owner) < fuel_threshold)
    AiHoldAircraftOnLowFuel();
  // Filled in by the equipment choice; only price_limit is used afterwards, as the least number of
  // points AiLocalAttacks needs to buy.
  int16_t row = 0, clss = 0, equipment = 0, best = 0, price_limit = 0;
  ChooseEquipmentOfCategory(row, clss, equipment, best, price_limit);
  SetPhaseCaption("Local Attacks", true);
  AiLocalAttacks(price_limit);
  if (Form1.Loaded()) Form1->Label1->SetCaption(AiStatusLine());
  PauseMilliseconds(1000);
  // Cleared before DoEvents, so that whatever the pending window messages start finds no current
  // unit.
  cur_unit = 0;
  DoEvents();
  AiHomeNationHexes();
  if (side_phases_done == 0 && scenario_type != 0)
    for (int n = 1; n <= nation_count; ++n)
      if (NationRecord.side(n) == current_side && NationRecord.ai_posture(n) > 0) AiNationStub(static_cast<int16_t>(n));
  if (side_phases_done == 0) AiReconPhase();
  if (side_phases_done == 0) AiAirAttackPhase();
  ai_phase = 0;
  RunAiEngineers();
  AiAttackPhase();
  AiNationStub(static_cast<int16_t>(nation));
  RefitPhase();
  // The phase number is a global that called code can read, so 99 is set for this one phase and
  // taken back right after it.
  ai_phase = 99;
  AiSpPhase();
  ai_phase = 0;
  AiWeakenedUnits();
  AiEngageTheEnemy();
  ai_phase = 0;
  AiNavalCombatPhase();
  AiNavalLandingPhase();
  BlockadePhase();
  AiMoveFleets();
  AiAmphibiousAssault();
  if (Leader_Command_Control == 1) RegroupPhase();
  SetPhaseCaption("Moving", true);
  if (ai_strategy_switch == 1) AiMovingPhase();
  SetPhaseCaption("Grab objectives 1", false);
  AiSeizeEnemyHexes();
  if (ai_strategy_switch == 2) GuardRiverCrossings();
  if ((hostile_objective_count == 0 || ai_strategy_switch == 0 || ai_strategy_switch == 1) && ai_strategy != 7) {
    // The move flags are reset first so that units can serve as garrisons. Afterwards the loop
    // turns the reserved mark 7 back to 0, which frees those units for the phases that follow.
    AiResetUnitMoveFlags();
    AiGarrisonConqueredHexes();
    for (int u = 1; u <= unit_count; ++u)
      if (unit_table(u, UnitField::moved) == 7) unit_table(u, UnitField::moved) = 0;
  }
  if (NationRecord.air_budget(nation) > 100) PurchaseAirUnits();
  if (NationRecord.naval_budget(nation) > 100) PurchaseNavalUnits();
  // The index test comes first because the tallies need not reach class 8. With a tally a of 2, b
  // must be at least 7.
  if (last_class_index >= 8 && ai_class_tally_b(8) > 3 * ai_class_tally_a(8)) AiBuyLevelBombers();
  if (ai_strategy_switch == 2 && NationRecord.strategic_commander(nation) != 0) PickCityToReinforce();
  AiArtilleryAirDefence();
  if (hostile_objective_count > 0) GrabObjectivesPhase();
  SetPhaseCaption("Finding Targets", false);
  AiFindTargets();
  AiCheckMissionUnits();
  AiLeaders();
  AiAttackPhaseTwo();
  AiEmptyTransports();
  SetPhaseCaption("CAP", false);
  maze_kind = 0;
  AiFighterCoverAndEscape();
  AiMoveAirLayerUnits();
  // 56. Income, the order display, the final fire pass.
  if (New_Unit_Placement == 0 && NationRecord.strategic_commander(nation) != 0 &&
      GetNationProductionPoints() + NationRecord.reserve_budget(nation) > 100)
    AiCollectIncome();
  cur_unit = 0;
  if (debug_mode == 13) ShowAiOrders();
  // This pass takes units of the nation that have a `moved` mark but have not fired, so it must
  // run before EndStep clears the marks.
  AiFinalFirePass();
  AiAttackPhaseTwo();
}

void EndStep() {
  // Clears the working marks such as 3, 7 and 9 from units of every side; only 1, a unit that has
  // really moved, is kept.
  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, UnitField::moved) != 1) unit_table(u, UnitField::moved) = 0;
  cur_unit = click_x = click_y = 0;
  computer_busy = 0;
  SetMapPointer(vbArrow);
  // In this scenario type the points belong to the side: what the nation has left goes back there,
  // and its own count is emptied so that the points do not exist twice.
  if (scenario_type == 0 && current_side <= SideRecord.points.Upper()) {
    SideRecord.points(current_side) = NationRecord.production_points(current_nation);
    NationRecord.production_points(current_nation) = 0;
  }
  side_phases_done = 1;
}

}  // namespace

std::string AiStatusLine() {
  const int n = current_nation;
  // The submode is an 8-bit value, and the cast has it printed as a number rather than taken for a
  // character.
  return "Cmdr:" + Str(ai_strategy) + "(" + Str(static_cast<int>(ai_submode)) + ")" + " AS:" + Str(ai_as_value) +
         " HC:" + Str(0) + "/" + Str(0) + "\r" + "P:" + Str(NationRecord.production_points(n)) +
         "/E:" + Str(NationRecord.reserve_budget(n)) + "/A:" + Str(NationRecord.air_budget(n)) +
         "/N:" + Str(NationRecord.naval_budget(n));
}

std::string AiPlanFilePath() { return CheckedGamePath("\\ai\\" + scenario_file, "the scenario's name"); }

void EnsureAiPlanFile() {
  std::set<std::string>& named = ai_plan_files_told;
  // The unchecked path is set before the try, so the log line can name the file even when building
  // the checked path is what fails.
  std::string path = "\\ai\\" + scenario_file;
  try {
    path = AiPlanFilePath();
    CreateFolder(GamePath("\\ai"));
    BinaryFile file(path);
  } catch (const std::exception& fault) {
    // The plan only guides the computer's purchases: the turn goes on, and the fault is told once.
    if (named.insert(path).second) AppendEventLog("The AI plan file " + path + " cannot be made: " + fault.what());
  }
}

void RunAiNationTurn() {
  // A nation outside the table ends the turn before anything is changed, so EndStep is not needed.
  if (current_nation < 1 || current_nation > NationRecord.ai_posture.Upper()) return;
  // Set-up.
  maze_kind = 0;
  computer_busy = -1;
  if (SidePlayedByComputer()) strategic_view_open = 0;
  SetMapPointer(vbHourglass);
  show_range_buffer = 0;
  ai_buy_class = -1;
  // Under this option points do not carry over: from turn 2 on, what was left is dropped before
  // any phase can spend it.
  if (Prestige_Production == 2 && turn > 1) NationRecord.production_points(current_nation) = 0;
  EnsureAiPlanFile();
  // The game's one generator, seeded once per game, makes every draw of the turn.
  DrawPosture();
  // Both values are split from the posture: 54 gives strategy 5 and submode 54 % 3 = 0.
  // ChooseStrategy and RunBody set them again later.
  ai_strategy = static_cast<int16_t>(NationRecord.ai_posture(current_nation) / 10);
  ai_submode = static_cast<uint8_t>(NationRecord.ai_posture(current_nation) % 3);
  ClearPurchaseEquipmentList();
  LoadPurchaseEquipmentList(0, current_nation);
  AiCheckMissionUnits();
  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, UnitField::side) == current_side && unit_table(u, UnitField::spotted) < 0)
      unit_table(u, UnitField::spotted) = 0;
  if (scenario_type == 2) {
    // New marks for every turn, so each sector can be chosen again. The lower limit of 0 keeps the
    // table's bounds valid when the world has no sectors.
    sector_marks.Redim(std::max<int>(world_sector_max_col, 0), std::max<int>(world_sector_max_row, 0));
    CountWorldObjectivesPerSector();
    while (ChooseWorldWindow()) RunBody();
  } else {
    BuildAiCityLists();
    RunBody();
  }
  EndStep();
}
