// The turn cycle: the end-turn command, the turn loop that ends one side and starts the next, the AI
// options command and the numbered autosave, with the rules of the loop's steps.

#include "game/turns/turn_cycle.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/game_messages.h"
#include "game/commands/main_map_window.h"
#include "game/commands/organization_window.h"
#include "game/commands/show_hex.h"
#include "game/commands/unit_info_window.h"
#include "game/computer/computer_sides.h"
#include "game/data/carrier_lists.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/save_names.h"
#include "game/data/save_window.h"
#include "game/data/scenario_file.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/dialogs/casualties_window.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/player_control_window.h"
#include "game/fire/unit_elimination.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_view_window.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/human_move.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/zones_of_control.h"
#include "game/purchase/purchase_lists.h"
#include "game/turns/airfield_lists.h"
#include "game/turns/diplomatic_events.h"
#include "game/turns/free_states.h"
#include "game/turns/game_date.h"
#include "game/turns/go_to_orders.h"
#include "game/turns/leader_phase.h"
#include "game/turns/partisans.h"
#include "game/turns/production_phase.h"
#include "game/turns/turn_banner.h"
#include "game/turns/waiting_units.h"
#include "game/turns/war_and_sides.h"
#include "game/turns/weather_phase.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {

// Unit classes below this one fight: they count for victory and morale.
constexpr int kFirstSupportClass = 15;
constexpr int kCarrierClass = 14;
// Standing orders that an enemy in sight cancels at the start of the side's turn.
constexpr int kFirstAlertOrder = 11;
constexpr int kLastAlertOrder = 19;
// The spotting range in the unit's own equipment copy.
constexpr int kSpottingWord = 14;
// The unit filter that shows leaders, under command control.
constexpr int16_t kLeaderFilter = 320;
// Victory points stay within this range.
constexpr int kVictoryPointLimit = 100;
// The answer to the end-turn command while a side still deploys.
constexpr const char* kFinishDeploymentFirst =
    "Finish the deployment first: place your units, then click \"Finished\" in the Deployment window.";

// Set while the turn loop runs.
bool turn_loop_running = false;
// Set while an end-turn command is asked or carried out: a second one meanwhile (E pressed twice
// quickly) is dropped.
bool end_turn_requested = false;

// Sets a flag for as long as it lives.
class FlagGuard {
 public:
  explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagGuard() { flag_ = false; }
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;

 private:
  bool& flag_;
};

int16_t& Field(int u, int field) { return unit_table(u, field); }

int SideOfNation(int nation) {
  return nation >= 0 && nation <= NationRecord.side.Upper() ? NationRecord.side(nation) : 0;
}

bool AtWar(int a, int b) {
  return a >= 0 && b >= 0 && a <= war_matrix.Upper(1) && b <= war_matrix.Upper(2) && war_matrix(a, b) == 1;
}

// True for a unit still waiting off the map whose entry turn lies after the scenario's last turn.
bool NeverArrives(int u) {
  return Field(u, UnitField::status) == -2 && Field(u, UnitField::EnterTurn) > last_turn;
}

std::string SideName(int side) { return side >= 0 && side <= SideRecord.name.Upper() ? SideRecord.name(side) : ""; }

// The victory (200) or defeat (201) picture with its sounds, then the casualties, each waiting for
// the player.
void EndOfGameSequence(int16_t kind) {
  ShowEndOfGamePicture(kind);
  if (!Form1.Loaded()) return;
  Form3->Show(vbModal);
}

// Takes unit u out of the deck chain of the carrier it stands on, when it stands on one.
void TakeOffDeck(int16_t u) {
  if (hangar_table.Dimensions() != 2) return;
  const int rows = std::min<int>(hangar_table(0, 0), hangar_table.Upper(1));
  for (int row = 1; row <= rows; ++row) {
    int16_t* link = &hangar_table(row, 1);
    for (int steps = 0; IsUnit(*link) && steps <= unit_count; ++steps) {
      if (*link == u) {
        *link = Field(u, UnitField::next_unit);
        Field(u, UnitField::next_unit) = 0;
        return;
      }
      link = &Field(*link, UnitField::next_unit);
    }
  }
}

// The end-of-side autosave: the side's name followed by "auto.sav", whoever plays the side.
void SaveAtSideChange(MainMapWindow& window) {
  const std::string name = SideName(current_side) + "auto.sav";
  window.Picture1->SetMousePointer(vbHourglass);
  window.Label3->SetCaption("Saving Game: " + name);
  window.Label3->Refresh();
  try {
    SaveRunningGame(SavedGamePath(SideName(current_side) + "auto", ".sav", "the side's name"));
  } catch (const DataFileError& error) {
    MsgBox(std::string(error.what()) + "\rThe game was not saved.", vbOKOnly);
  }
  if (Form1.Loaded()) window.Picture1->SetMousePointer(vbArrow);
}

// Every hex: the sight the move executor uses becomes what the side sees now.
void KeepSightForMoves() {
  if (recon_map.Dimensions() != 3) return;
  for (int x = 0; x <= recon_map.Upper(2); ++x)
    for (int y = 0; y <= recon_map.Upper(3); ++y) recon_map(0, x, y) = recon_map(1, x, y);
}

}  // namespace

bool TurnLoopRunning() { return turn_loop_running; }

bool SidePlayedByPerson(int side) {
  return side >= 0 && side <= SideRecord.computer.Upper() && SideRecord.computer(side) == 0;
}

int16_t FirstNationOfSide(int side) {
  for (int n = 1; n <= NationRecord.side.Upper(); ++n)
    if (NationRecord.side(n) == side) return static_cast<int16_t>(n);
  return 0;
}

int16_t ActingNationOfSide(int side) {
  for (int n = 1; n <= nation_count && n <= NationRecord.side.Upper(); ++n)
    if (NationRecord.side(n) == side && NationRecord.ai_posture(n) == 0) return static_cast<int16_t>(n);
  return FirstNationOfSide(side);
}

int WarCountOfSide(int side) {
  int count = 0;
  for (int n = 1; n <= nation_count && n <= NationRecord.side.Upper(); ++n) {
    if (NationRecord.side(n) != side) continue;
    for (int other = 1; other <= nation_count; ++other)
      if (AtWar(n, other)) ++count;
  }
  return count;
}

std::vector<SideForces> ForcesOfSides() {
  std::vector<SideForces> forces(static_cast<size_t>(std::max<int>(side_count, 0)) + 1);
  auto of_side = [&forces](int side) -> SideForces* {
    return side >= 1 && side <= side_count ? &forces[static_cast<size_t>(side)] : nullptr;
  };
  for (int u = 1; u <= unit_count; ++u) {
    if (Field(u, UnitField::clss) >= kFirstSupportClass) continue;
    if (SideForces* side = of_side(SideOfNation(Field(u, UnitField::nation)))) {
      // A unit due after the last turn never comes: it is on record, but no strength in the battle.
      if (!NeverArrives(u)) side->strength += Field(u, UnitField::strength);
      side->fielded = true;
    }
  }
  // A side whose destroyed units' records were taken by new units still shows by its losses.
  for (int n = 1; n <= nation_count && n <= NationRecord.factors_lost.Upper(1); ++n) {
    SideForces* side = of_side(SideOfNation(n));
    if (side == nullptr) continue;
    for (int c = 0; c < kFirstSupportClass && c <= NationRecord.factors_lost.Upper(2); ++c)
      side->fielded = side->fielded || NationRecord.factors_lost(n, c) > 0;
  }
  return forces;
}

int16_t SoleSideWithStrength() {
  const std::vector<SideForces> forces = ForcesOfSides();
  int16_t winner = 0;
  for (int s = 1; s <= side_count; ++s) {
    if (forces[static_cast<size_t>(s)].strength <= 0) continue;
    if (winner != 0) return 0;
    winner = static_cast<int16_t>(s);
  }
  return winner;
}

SideMorale MoraleOfSide(int side) {
  SideMorale morale;
  for (int u = 1; u <= unit_count; ++u)
    if (Field(u, UnitField::side) == side && Field(u, UnitField::clss) < kFirstSupportClass &&
        Field(u, UnitField::strength) > 0)
      morale.strength += Field(u, UnitField::strength);
  for (int n = 1; n <= nation_count && n <= NationRecord.side.Upper(); ++n) {
    if (NationRecord.side(n) != side) continue;
    for (int c = 0; c < kFirstSupportClass && c <= NationRecord.factors_lost.Upper(2); ++c)
      morale.lost += NationRecord.factors_lost(n, c);
  }
  return morale;
}

// Compared in whole numbers (10 L > 7 S), so that a loss of exactly seven tenths does not break.
bool SideBreaks(const SideMorale& morale) {
  return morale.strength > 0 && 10LL * morale.lost > 7LL * morale.strength;
}

bool SideAlreadyGone(const SideMorale& morale) { return morale.strength <= 0 && morale.lost > 0; }

void TakeSideOutOfPlay(int side) {
  for (int16_t u = 1; u <= unit_count; ++u) {
    if (Field(u, UnitField::side) != side || Field(u, UnitField::strength) <= 0) continue;
    const int16_t status = Field(u, UnitField::status);
    if (status == -1) {
      if (IsUnit(Field(u, UnitField::mounted_on))) UnlinkPassenger(u);
      TakeOffDeck(u);
    } else if (status >= 0) {
      UnlinkUnitFromHex(u);
    }
    Field(u, UnitField::strength) = 0;
    if (Field(u, UnitField::clss) == kCarrierClass) RemoveCarrierFromList(u);
  }
}

int16_t DriftedVictoryPoints(int16_t points) {
  int value = points;
  if (value < 0) value += std::max(-value / 10, 1);
  else if (value > 0) value -= std::max(value / 10, 1);
  return static_cast<int16_t>(std::clamp(value, -kVictoryPointLimit, kVictoryPointLimit));
}

void DriftVictoryPoints() {
  for (int n = 1; n <= nation_count && n <= NationRecord.victory_points.Upper(); ++n)
    NationRecord.victory_points(n) = DriftedVictoryPoints(NationRecord.victory_points(n));
}

void AnnounceVictoryPointLeaders() {
  const int nations = std::min<int>(nation_count, NationRecord.victory_points.Upper());
  int best = 0;
  for (int n = 1; n <= nations; ++n) best = std::max<int>(best, NationRecord.victory_points(n));
  if (best < 1) return;
  for (int n = 1; n <= nations; ++n) {
    if (NationRecord.victory_points(n) != best) continue;
    message_text = NationRecord.name(n) + " has the most Victory Points with " + PlainNumber(best);
    ShowGameMessage(message_text);
    if (!Form1.Loaded()) return;
  }
}

void RaiseStandingOrderAlerts() {
  const bool follow = !InstantMode();
  for (int u = 1; u <= unit_count; ++u) {
    if (Field(u, UnitField::side) != current_side || Field(u, UnitField::strength) <= 0) continue;
    if (Field(u, UnitField::spotted) < 0) Field(u, UnitField::spotted) = 0;
    int16_t& order = Field(u, UnitField::order);
    if (order < kFirstAlertOrder || order > kLastAlertOrder) continue;
    const int16_t ux = Field(u, UnitField::mapx), uy = Field(u, UnitField::mapy);
    const int reach = unit_equipment(kSpottingWord, u);
    const int nation = Field(u, UnitField::nation);
    for (int x = std::max(ux - reach, 0); x <= std::min(ux + reach, static_cast<int>(map_max_x)) && order != 0; ++x)
      for (int y = std::max(uy - reach, 0); y <= std::min(uy + reach, static_cast<int>(map_max_y)) && order != 0; ++y) {
        if (recon_map(1, x, y) == 0) continue;
        const int ground = ground_stack(x, y), air = air_stack(x, y);
        if (IsUnit(ground) && AtWar(Field(ground, UnitField::nation), nation)) {
          if (follow) {
            ShowHexOnMaps(ux, uy);
            ShowHexOnMaps(static_cast<int16_t>(x), static_cast<int16_t>(y));
          }
          order = 0;
        }
        if (IsUnit(air) && AtWar(Field(air, UnitField::nation), nation)) {
          if (follow) ShowHexOnMaps(ux, uy);
          order = 0;
        }
      }
  }
}

void ResetSideUnits() {
  for (int u = 1; u <= unit_count; ++u) {
    if (Field(u, UnitField::side) != current_side) continue;
    Field(u, UnitField::moves_used) = 0;
    Field(u, UnitField::moved) = 0;
    Field(u, UnitField::fired) = 0;
  }
}

void CountNewTurnHolding() {
  for (int n = 1; n <= nation_count && n <= NationRecord.rail_moves_used.Upper(); ++n) {
    NationRecord.rail_moves_used(n) = 0;
    if (n <= NationRecord.turn_countdown.Upper() && NationRecord.turn_countdown(n) > 0) --NationRecord.turn_countdown(n);
  }
  if (scenario_type == 2) return;
  for (int k = 1; k <= objective_count && k <= objectives.Upper(1); ++k)
    objectives(k, ObjectiveField::turns_held) = ClampToInt16(objectives(k, ObjectiveField::turns_held) + 1);
  for (int k = 0; k <= airfield_count && k <= airfields.Upper(1); ++k)
    airfields(k, AirfieldField::turns_held) = ClampToInt16(airfields(k, AirfieldField::turns_held) + 1);
}

// ---- The end-turn command ---------------------------------------------------------------------------

void MainMapWindow::EndButton() {
  if (turn_loop_running || end_turn_requested) return;
  FlagGuard requested(end_turn_requested);
  // The deployment ends with its own "Finished": the turn cycle cannot start under it.
  if (deployment_pending == -1) {
    MsgBox(kFinishDeploymentFirst, vbOKOnly);
    if (Loaded() && Form6.Loaded()) Form6->Show();
    return;
  }
  // A question still standing from before is closed, so that the one asked here shows its own words.
  Form13.Unload();
  if (objective_selection == -1 && objectives_to_select > 0) {
    dialog_kind = kEndSelectionKind;
    Form13->Show(vbModal);
    return;
  }
  dialog_answer = 0;
  dialog_kind = kEndTurnKind;
  Form13->Show(vbModal);
  if (!Loaded()) return;
  const bool yes = dialog_answer == 1;
  if (yes) {
    unit_info_shown = 0;
    Label9->SetVisible(false);
    Form7.Unload();
  }
  if (strategic_view_open == -1) Form18->Show(vbModeless);
  if (!yes) return;
  ExecuteGoToOrders();
  if (!Loaded() || dialog_answer != 1) return;
  if (pbem_mode == 0) {
    EndTurn();
    return;
  }
  // Play by e-mail: this computer does not end the turn; the side's computer nations finish and the
  // e-mail turn is saved for the other player, who ends it on opening.
  if (SidePlayedByPerson(current_side)) RunComputerSides();
  if (!Loaded() || quit_requested != 0) return;
  dialog_answer = 0;
  dialog_kind = kEndTurnKind;
  Form8->Show(vbModal);
  if (dialog_answer == 1) return_to_start = -1;
}

// ---- The turn loop ----------------------------------------------------------------------------------

void MainMapWindow::EndTurn() {
  // An event served inside the loop (a key, a click) cannot start it again.
  if (turn_loop_running) return;
  {
    FlagGuard running(turn_loop_running);
    RunTurnLoop();
  }
  // A quit chosen while the computer moved is carried out once the loop has returned.
  if (quit_requested != 0 && Loaded()) QuitGame();
}

bool MainMapWindow::StartFirstTurn() {
  if (turn != 0 || deployment_pending != 0) return false;
  current_side = 0;
  EndTurn();
  return true;
}

void MainMapWindow::RunTurnLoop() {
  // The game can be left while the loop serves window events: then the tables are gone, and the loop
  // stops without touching them. A quit chosen while the computer moves stops it too, before the
  // window closes.
  auto left = [this] { return !Loaded() || quit_requested != 0; };
  if (left()) return;

  computer_busy = 0;
  CmbtInfoLabel->SetCaption("Combat Info");
  if (turn == last_turn + 1) {
    return_to_start = -1;
  } else {
    free_purchase = 0;
    undo_unit = 0;
    if (SidePlayedByPerson(current_side) && FileExists(LossLogPath(current_side))) DeleteFile(LossLogPath(current_side));
    Form25.Unload();

    for (;;) {
      // ---- End of the side that has moved ----
      // A game opened from the save made between two turns (every side has moved, and the side to move
      // stands past the last) has ended its sides already: it goes on at the passage to the new turn. The
      // neutral side (0, to move only as turn 1 begins, and in the save made then) passes the steps of a
      // side's end, of which only the save is its own.
      const bool a_side_has_moved = current_side <= side_count;
      if (turn > 1 && a_side_has_moved) {
        if (const int16_t winner = SoleSideWithStrength(); winner != 0) {
          dialog_kind = 0;
          next_message_modal = 1;
          message_text = "The " + SideName(winner) + " has won the Battle !";
          ShowGameMessage(message_text);
          if (left()) return;
          EndOfGameSequence(kVictoryKind);
          if (left()) return;
          if (SideRecord.computer(winner) == 1) SideRecord.computer(winner) = 0;
        }
      }
      if (turn == 0) {
        RunProductionPhase();
        turn = 1;
      }
      if (AutoSave == 1 && turn >= 1 && a_side_has_moved) {
        SaveAtSideChange(*this);
        if (left()) return;
      }
      const bool person_ended = SidePlayedByPerson(current_side);
      if (pbem_mode == 0 && person_ended && current_side >= 1) {
        RunComputerSides();
        if (left()) return;
      }
      if (turn >= 1 && current_side >= 1 && a_side_has_moved) {
        FinalPhase();
        if (left()) return;
      }
      if (person_ended) KeepSightForMoves();

      // ---- Passage to the next side ----
      if (a_side_has_moved) ++current_side;
      if (current_side == 1 && turn == 1) ApplyScenarioSprFile();
      if (current_side > side_count) {
        bool anyone_plays = false;
        for (int s = 1; s <= side_count; ++s) anyone_plays = anyone_plays || SidePlayedByPerson(s);
        if (!anyone_plays) {
          if (AutoSave == 1) AutoSaveGame();
          if (left()) return;
          Form2->Show(vbModal);
          if (left()) return;
        }
        current_side = 0;
        CountNewTurnHolding();
        ++turn;
        current_side = 1;
        AdvanceGameClock();
        dialog_kind = 0;
        ShowGameMessage(FormatDate(current_datetime, "dd mmm, yyyy") + "\r" + FormatDate(current_datetime, "hh:mm"));
        if (left()) return;
        command_state = 0;
        RunWeatherPhase();
        AnnounceVictoryPointLeaders();
        if (left()) return;
        RunProductionPhase();
        PayReparations();
        RunPartisanPhase();
        if (left()) return;
        if (politics == -1) {
          for (int n = 1; n <= nation_count && n <= NationRecord.political_leader.Upper(); ++n) {
            if (NationRecord.political_leader(n) == 0) continue;
            current_nation = static_cast<int16_t>(n);
            DeclareFreeStates();
          }
          if (left()) return;
        }
        DriftVictoryPoints();
      }

      // ---- Start of the next side ----
      if (turn > 1) {
        const SideMorale morale = MoraleOfSide(current_side);
        // A side at war with nobody has nobody to run from: losses it took while it fought (before a
        // peace, or on the side it stood with then) do not break it now.
        const bool breaks = SideBreaks(morale) && WarCountOfSide(current_side) > 0;
        if (breaks) {
          dialog_kind = 0;
          next_message_modal = 1;
          message_text = "The " + SideName(current_side) + " side has broken, and is running away !";
          ShowGameMessage(message_text);
          if (left()) return;
          command_state = 0;
          if (SideRecord.computer(current_side) == 1) SideRecord.computer(current_side) = 0;
          TakeSideOutOfPlay(current_side);
          EndOfGameSequence(kDefeatKind);
          if (left()) return;
        }
        // A broken side keeps its losses with nothing left to lose: its turn passes without a word.
        // When every side is gone so, the game still ends after its last turn.
        if (breaks || SideAlreadyGone(morale)) {
          current_nation = FirstNationOfSide(current_side);
          if (turn > last_turn) break;
          continue;
        }
      }
      if (turn > last_turn) break;
      Picture1->SetFocus();
      current_nation = ActingNationOfSide(current_side);
      if (current_nation == 0) continue;
      if (scenario_type == 0) NationRecord.production_points(current_nation) = SideRecord.points(current_side);
      const int war_count = WarCountOfSide(current_side);
      const bool person = SidePlayedByPerson(current_side);
      ArriveReinforcements();
      if (left()) return;
      Check_Bonus_Prestige();
      if (left()) return;
      SetWarBetweenSides();
      if (left()) return;
      if (person || war_count > 0) CheckLinesOfSight(1);
      const std::vector<SightPost> seen_from = SightPostsOfSideToMove();
      ReleaseCarrierDeckAircraft();
      ResetSideUnits();
      if (person) RaiseStandingOrderAlerts();
      ValidateUnits();
      if (left()) return;
      if (person || war_count > 0) {
        BuildZoneOfControlMap();
        if (Supply_Rules >= 2) ShowSupplyPhaseBanner();
      }
      ListSideAirfields();
      ListFriendlyCarriers();
      RunLeaderPhase();
      if (left()) return;
      // The side sees from where its units stand when its turn begins. The decks and the leader phase
      // may have put units on the map or moved them since the sight was built (a broken unit falls
      // back): the sight is built again from there, as a game saved now and opened again builds it.
      if ((person || war_count > 0) && SightPostsOfSideToMove() != seen_from) {
        CheckLinesOfSight(1);
        BuildZoneOfControlMap();
      }
      cur_unit = 0;
      // The labels of the unit the last side had in hand or under the mouse go with it.
      Label1->SetCaption("");
      Label4->SetCaption("");
      if (person) {
        show_range_buffer = 0;
        RedrawBuffers();
        BlitPic1();
      }
      StartTurnBanner();
      if (left()) return;
      if (turn != 0 && person && AutoSave == 1) {
        SaveAtSideChange(*this);
        if (left()) return;
      }
      if (!SidePlayedByPerson(current_side)) {
        RunComputerSides();
        if (left()) return;
      }
      if (!SidePlayedByPerson(current_side)) continue;
      cur_unit = 0;
      break;
    }
  }

  // ---- Closing steps ----
  if (turn > last_turn) {
    StartWindow::VictoryStep();
    if (left()) return;
    current_side = 1;
    if (SideRecord.computer.Upper() >= 1) SideRecord.computer(1) = 0;
    // The date label no longer names the side that moved last, as if its turn still ran, and the
    // caption above the map no longer names the weather phase of a turn that is never played.
    ShowDateBanner(EndOfBattleBannerText());
    Label3->SetCaption("");
  }
  if (Leader_Command_Control == 1) display_filter = kLeaderFilter;
}

// ---- The AI options command and the numbered autosave ---------------------------------------------

void MainMapWindow::AIoptions() {
  if (turn_loop_running) return;
  Form2->Show(vbModal);
  if (!Loaded()) return;
  if (turn <= 0 || current_side < 1 || current_side > SideRecord.computer.Upper() || SideRecord.computer(current_side) < 1)
    return;
  Show();
  // The side handed to the computer is played at once, and its turn ends through the loop.
  RunComputerSides();
  if (Loaded()) EndTurn();
}

void MainMapWindow::AutoSaveGame() {
  const std::string name = "autosav" + PlainNumber(current_side) + ".sav";
  Picture1->SetMousePointer(vbHourglass);
  Label3->SetCaption("Saving game as " + name);
  Label3->Refresh();
  SaveRunningGame(GamePath("\\sav\\" + name));
  if (Loaded()) Picture1->SetMousePointer(vbArrow);
}
